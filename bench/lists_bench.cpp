// lists_bench: analyses a log once, then rebuilds the result lists for DX and WAS many times
// and prints the time of one rebuild, as a band or mode change would: the median for Mixed /
// Any Mode, and the slowest band and mode of both awards. Then the award summary (every band
// and mode of one award at once), median of the same number of builds.
//
//   lists_bench LOG.adi [ITERATIONS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Analysis.h"
#include "engine/AwardSummary.h"
#include "engine/ResultLists.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceTables.h"

namespace {

class QuietView final : public zelvora::AnalysisView {
  public:
    void UpdateStatus(const std::string&) override {}
};

// The process's CPU time: other work on a shared machine stretches the wall time, not this.
struct Clock {
    using duration = std::chrono::nanoseconds;
    struct time_point {
        duration sinceStart;
        duration operator-(const time_point& other) const { return sinceStart - other.sinceStart; }
    };
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return {std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec)};
    }
};

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Timing {
    double median;
    double worst;
    std::size_t lines;  // all three lists together
};

Timing TimeRebuild(const zelvora::AnalysisResult& result, zelvora::AnalysisKind kind, int band,
                   int mode, int iterations) {
    std::vector<double> times;
    std::size_t lines = 0;
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        const zelvora::ResultLists lists = zelvora::BuildResultLists(result, kind, band, mode);
        times.push_back(Milliseconds(Clock::now() - start));
        lines = lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), lines};
}

double TimeSummary(const zelvora::AnalysisResult& result, zelvora::AnalysisKind kind,
                   int iterations) {
    std::vector<double> times;
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        const zelvora::AwardSummary summary = zelvora::BuildAwardSummary(result, kind);
        times.push_back(Milliseconds(Clock::now() - start));
        if (summary.Cells.empty()) std::abort();  // keeps the build from being optimised away
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lists_bench LOG.adi [ITERATIONS]\n");
        return 2;
    }
    const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    zelvora::ReferenceData reference;
    zelvora::CountryListFlags flags;
    QuietView view;
    zelvora::LoadBuiltInCountries(reference, flags, view);
    const zelvora::CallSignLookup noLookup;

    const auto start = Clock::now();
    const zelvora::AnalysisOutcome outcome = zelvora::AnalyzeLog(argv[1], reference, noLookup);
    if (!outcome.result) {
        std::fprintf(stderr, "%s\nlists_bench: the analysis of %s failed\n",
                     outcome.error->message.c_str(), argv[1]);
        return 1;
    }
    const zelvora::AnalysisResult& result = *outcome.result;
    const double analysis = Milliseconds(Clock::now() - start);

    const Timing dx = TimeRebuild(result, zelvora::AnalysisKind::DX, 0, 0, iterations);
    const Timing was = TimeRebuild(result, zelvora::AnalysisKind::WAS, 0, 0, iterations);
    double slowest = 0;
    std::string slowestWhat;
    for (const auto kind : {zelvora::AnalysisKind::DX, zelvora::AnalysisKind::WAS})
        for (int band = 0; band < static_cast<int>(result.Bands.size()); ++band)
            for (int mode = 0; mode < zelvora::Modes; ++mode) {
                const double t = TimeRebuild(result, kind, band, mode, 3).median;
                if (t > slowest) {
                    slowest = t;
                    slowestWhat =
                        zelvora::BuildResultLists(result, kind, band, mode).AnalysisTypeLabel;
                }
            }
    const double dxSummary = TimeSummary(result, zelvora::AnalysisKind::DX, iterations);
    const double wasSummary = TimeSummary(result, zelvora::AnalysisKind::WAS, iterations);
    // One line a script can read.
    std::printf(
        "analysis_ms=%.1f dx_median_ms=%.3f dx_worst_ms=%.3f was_median_ms=%.3f "
        "was_worst_ms=%.3f dx_lines=%zu was_lines=%zu slowest_ms=%.3f slowest=\"%s\" "
        "dx_summary_ms=%.3f was_summary_ms=%.3f\n",
        analysis, dx.median, dx.worst, was.median, was.worst, dx.lines, was.lines, slowest,
        slowestWhat.c_str(), dxSummary, wasSummary);
    return 0;
}
