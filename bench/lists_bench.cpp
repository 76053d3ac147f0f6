// lists_bench: analyses a log once, then rebuilds the result lists for DX and WAS many times
// and prints the time of one rebuild (median and worst), as a band or mode change would.
//
//   lists_bench LOG.adi [ITERATIONS]
//
// Runs in the current folder, where the working file is written and removed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdifNormaliser.h"
#include "CountryListFile.h"
#include "LogReader.h"
#include "ResultLists.h"
#include "Session.h"

namespace {

class QuietView final : public zelvora::AnalysisView {
  public:
    void UpdateStatus(const std::string&) override {}
};

class QuietDialogs final : public zelvora::DialogService {
  public:
    void ShowMessage(zelvora::MessageKind, const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string&) override {}
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Timing {
    double median;
    double worst;
    std::size_t lines;  // all three lists together
};

Timing TimeRebuild(const zelvora::Session& session, zelvora::AnalysisKind kind, int iterations) {
    std::vector<double> times;
    std::size_t lines = 0;
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        const zelvora::ResultLists lists = zelvora::BuildResultLists(session, kind, 0, 0);
        times.push_back(Milliseconds(Clock::now() - start));
        lines = lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), lines};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lists_bench LOG.adi [ITERATIONS]\n");
        return 2;
    }
    const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    zelvora::Session session;
    QuietView view;
    QuietDialogs dialogs;
    zelvora::LoadBuiltInCountries(session.Reference, session.CountryFlags, view);

    const auto start = Clock::now();
    bool ok = false;
    try {
        ok = zelvora::ReadFile(session, argv[1], view, dialogs);
    } catch (const zelvora::ConversionError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    if (!ok) {
        std::fprintf(stderr, "lists_bench: the analysis of %s failed\n", argv[1]);
        return 1;
    }
    const double analysis = Milliseconds(Clock::now() - start);

    const Timing dx = TimeRebuild(session, zelvora::AnalysisKind::DX, iterations);
    const Timing was = TimeRebuild(session, zelvora::AnalysisKind::WAS, iterations);
    // One line a script can read: analysis ms, then median and worst ms per list kind.
    std::printf(
        "analysis_ms=%.1f dx_median_ms=%.3f dx_worst_ms=%.3f was_median_ms=%.3f "
        "was_worst_ms=%.3f dx_lines=%zu was_lines=%zu\n",
        analysis, dx.median, dx.worst, was.median, was.worst, dx.lines, was.lines);
    return 0;
}
