// zelvora-report: the analysis of a log without a window.
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/ReportOptions.h"
#include "cli/ReportWriter.h"
#include "engine/Analysis.h"
#include "engine/AnalysisTexts.h"
#include "engine/AwardSummary.h"
#include "engine/ResultChanges.h"
#include "engine/ResultLists.h"
#include "engine/ResultSnapshot.h"
#include "engine/Session.h"
#include "reference/CountryListFile.h"
#include "reference/ServerAddress.h"

namespace {

using zelvora::MessageKind;
using zelvora::report::ShownMessage;

// Answers every dialog as a user who cannot be asked: No, Cancel, nothing opened.
class RecordingDialogs final : public zelvora::DialogService {
  public:
    void ShowMessage(MessageKind kind, const std::string& text) override {
        messages.push_back({kind, text});
    }
    bool AskYesNo(const std::string& text) override {
        messages.push_back({MessageKind::Question, text});
        return false;
    }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string&) override {}

    // Questions and messages share one list in the order they came. Run hands it to Report by
    // reference, so this object must live until the report is written.
    std::vector<ShownMessage> messages;
};

class QuietView final : public zelvora::AnalysisView {
  public:
    void UpdateStatus(const std::string&) override {}
};

// True for whatever stat can reach, a directory included; every failure of stat, a refused
// permission as much as a missing file, counts as absent.
bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Returns the exit status: 0 once the report is out, 1 when a file, an analysis or the output
// fails, 2 for a band outside the list. Reference and Calls must be filled before AnalyzeLog,
// which takes both.
int Run(const zelvora::report::ReportOptions& options) {
    zelvora::Session session;
    session.Reference.SetBandList(options.moreBands);
    // Looked up only after SetBandList, since the index refers to the list chosen there;
    // BuildResultLists gets the same index later.
    const int band = session.Reference.BandIndex(options.band);
    if (band < 0) {
        std::cerr << "zelvora-report: band \"" << options.band
                  << "\" is not in the active band list\n"
                  << zelvora::report::UsageText;
        return 2;
    }

    RecordingDialogs dialogs;
    QuietView view;
    zelvora::CountryFileOptions countries;
    countries.CountryURL = zelvora::CountryURL();
    countries.WriteBuiltIn = false;  // the report writes no file
    if (options.countryFile) countries.FileName = *options.countryFile;
    // A file the user named goes to LoadCountries untested, so a missing one is not passed over
    // here in favour of the built-in list; only the default name is tried for existence first.
    if (options.countryFile || FileExists(zelvora::CountryFileName))
        zelvora::LoadCountries(session.Reference, session.CountryFlags, countries, view, dialogs);
    else
        zelvora::LoadBuiltInCountries(session.Reference, session.CountryFlags, view);

    if (options.prefixFile) {
        if (!session.Calls.Load(*options.prefixFile)) {
            std::cerr << "zelvora-report: no call-sign prefixes could be read from \""
                      << *options.prefixFile << "\"\n";
            return 1;
        }
    } else if (options.callLookup) {
        zelvora::LoadPrefixFile(session.Calls,
                                zelvora::PrefixFileCandidates("", zelvora::SystemPrefixFile));
    }

    // The earlier log first, kept only as its record, so that two large logs never stand in
    // memory at once.
    std::optional<zelvora::ResultSnapshot> earlier;
    if (options.compareWith) {
        // `old` ends with this block, so its full result is freed before the second AnalyzeLog.
        // Both logs are read with the same Reference and Calls, so that differences come from the
        // logs alone.
        const zelvora::AnalysisOutcome old =
            zelvora::AnalyzeLog(*options.compareWith, session.Reference, session.Calls);
        // AnalyzeLog sets either the result or the error, never both or neither, so the error can
        // be read here without a test.
        if (!old.result) {
            std::cerr << "zelvora-report: the log to compare with could not be analyzed\n"
                      << old.error->message << '\n';
            return 1;
        }
        earlier = zelvora::SnapshotOf(*old.result, *options.compareWith);
    }

    const zelvora::AnalysisOutcome outcome =
        zelvora::AnalyzeLog(options.logFile, session.Reference, session.Calls);
    if (!outcome.result) {
        for (const auto& message : dialogs.messages)
            if (message.kind == MessageKind::Error) std::cerr << message.text << '\n';
        std::cerr << outcome.error->message << '\n';
        return 1;
    }
    const zelvora::AnalysisResult& result = *outcome.result;
    // Adds the notices on ignored and relayed records to dialogs.messages, so it has to come
    // before the messages are printed. The earlier log gets no such call, and its notices stay
    // unsaid.
    zelvora::EndOfRunReport(result, view, dialogs);

    const auto kind = options.was ? zelvora::AnalysisKind::WAS : zelvora::AnalysisKind::DX;
    const zelvora::ResultLists lists =
        zelvora::BuildResultLists(result, kind, band, options.mode, options.confirmedBy);
    if (!lists.NoRecordsNotice.empty()) {
        dialogs.ShowMessage(MessageKind::Information, lists.NoRecordsNotice);
        if (options.json) std::cerr << lists.NoRecordsNotice << '\n';  // text mode prints all
    } else if (lists.QslWarningDue) {
        dialogs.ShowMessage(MessageKind::Information, zelvora::QslWarningText);
    }

    // These three optionals own what Report only points to, so they must outlive it; an empty one
    // becomes a null pointer, which stands for a part not asked for.
    std::optional<zelvora::AwardSummary> summary;
    if (options.summary) summary = zelvora::BuildAwardSummary(result, kind, options.confirmedBy);
    std::optional<std::vector<zelvora::AwardProgress>> awards;
    if (options.awards) awards = zelvora::BuildAwardProgress(result, options.confirmedBy);
    std::optional<zelvora::ResultChanges> changes;
    if (earlier)
        changes = zelvora::CompareSnapshots(*earlier, zelvora::SnapshotOf(result, options.logFile),
                                            options.confirmedBy);
    const zelvora::report::Report report{lists,
                                         result,
                                         dialogs.messages,
                                         summary ? &*summary : nullptr,
                                         awards ? &*awards : nullptr,
                                         options.confirmedBy,
                                         changes ? &*changes : nullptr,
                                         options.compareWith.value_or("")};
    // An earlier step can leave errno set even in a good run: FileExists on an absent country file
    // leaves ENOENT, which would then be given as the cause of a failed write.
    errno = 0;  // a failed write of the report leaves its reason here
    if (options.json) {
        zelvora::report::WriteJson(std::cout, report);
    } else {
        for (const auto& message : dialogs.messages) std::cerr << message.text << '\n';
        zelvora::report::WriteText(std::cout, report);
    }
    // A report lost on a full disk must not pass for one written.
    std::cout.flush();
    if (!std::cout) {
        // Copied before std::cerr is written to, as that write can change errno. At 0 the reason
        // is unknown and the message goes without one.
        const int error = errno;
        std::cerr << "zelvora-report: cannot write the report"
                  << (error != 0 ? ": " + std::system_category().message(error) : std::string())
                  << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write of the report fails with EFBIG, which the report tells,
    // instead of the signal ending it without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Has to precede the first output. std::cout may then buffer by itself, so text can still be
    // waiting when WriteJson or WriteText returns, which is why Run flushes before it tests the
    // stream.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = zelvora::report::ParseReportOptions(args);
    if (parsed.help) {
        std::cout << zelvora::report::UsageText;
        return 0;
    }
    if (parsed.version) {
        std::cout << "zelvora-report " << ZELVORA_FILE_VERSION << '\n';
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "zelvora-report: " << parsed.error << '\n' << zelvora::report::UsageText;
        return 2;
    }
    // The analysis tells a lack of memory itself; this is for the steps around it.
    try {
        return Run(*parsed.options);
    } catch (const std::bad_alloc&) {
        // By now the session and the results of Run have been destroyed, so their memory is free
        // again for writing this line.
        std::cerr << zelvora::OutOfMemoryText << '\n';
        return 1;
    }
}
