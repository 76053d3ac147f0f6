/*
 * Runs one analysis, from the log on disk to the filled session. ReadFile empties the session,
 * lets ReformatFile turn the log into a working file, then pulls records from that file through
 * TagReader and RecordScanner and hands each one to DisposeRecord. FileLoaded is set only once the
 * last record has been read without a read error. AnalyzeLog loads the countries before it starts
 * the run.
 */
#include "engine/LogReader.h"

#include "base/UserTexts.h"
#include "engine/AdifNormaliser.h"
#include "engine/CurrentRecord.h"
#include "engine/RecordDisposition.h"
#include "engine/RecordScanner.h"
#include "engine/TagReader.h"

namespace zelvora {

namespace {

// Clears the screen state when a run is abandoned; the working file removes itself.
class AbandonGuard {
  public:
    explicit AbandonGuard(AnalysisView& view) : view_(view) {}
    ~AbandonGuard() {
        if (!armed_) return;
        view_.ProgressHide();
        view_.UpdateStatus("");
    }
    void Disarm() { armed_ = false; }

  private:
    AnalysisView& view_;
    bool armed_ = true;
};

}  // namespace

bool ReadFile(Session& session, const std::string& FileName, AnalysisView& view,
              DialogService& dialogs) {
    session.ZeroData();
    session.LogFileName = FileName;
    session.RecordsAnalyzed = 0;
    WorkingFile work;
    if (!ReformatFile(FileName, work, session.NumOfRecords, view, dialogs)) return false;

    long long RecCount = 0;
    session.QSLFound = false;
    view.ProgressStart(session.NumOfRecords);
    view.SetIgnoredCountriesEnabled(false);
    view.UpdateStatus(AnalyzingStatusText);

    TagReader in(OpenFile{work.Reopen()});
    if (!in.IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error, FileErrorMessage(in.OpenError(), FileName));
        view.UpdateStatus("");
        return false;
    }

    // Each return below disarms the guard first, so it acts only when an exception leaves the
    // record loop.
    AbandonGuard guard(view);
    RecordScanner records(in, FileName, session.QSLFound);
    CurrentRecord record;
    CountryRowMemo rows;
    while (records.NextRecord(record)) {
        view.ProgressStep();
        ++RecCount;
        DisposeRecord(session, record, view, &rows);
        // The same record object serves the whole loop; without this, a field missing from the
        // next record would keep the value of the last.
        record.Clear();
    }
    // The loop ends in the same way at the end of the file and on a failed read, so this must come
    // before anything marks the run as complete.
    if (in.ReadError() != 0) {
        guard.Disarm();
        dialogs.ShowMessage(MessageKind::Error, ReadErrorText(in.ReadError(), FileName));
        view.UpdateStatus("");
        return false;
    }
    guard.Disarm();
    session.Tallies.FinishAdding();

    session.RecordsAnalyzed = RecCount;
    view.SetRecordsAnalyzed(RecordsAnalyzedText(RecCount));
    session.FileLoaded = true;
    view.UpdateStatus("");
    view.ProgressHide();
    work.Remove();
    EndOfRunReport(session, view, dialogs);
    return true;
}

bool AnalyzeLog(Session& session, const std::string& FileName, const CountryFileOptions& countries,
                AnalysisView& view, DialogService& dialogs) {
    LoadCountries(session.Reference, session.CountryFlags, countries, view, dialogs);
    return ReadFile(session, FileName, view, dialogs);
}

}  // namespace zelvora
