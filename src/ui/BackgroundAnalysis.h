// The analysis on a worker thread, one run at a time: the window goes on painting and answering
// while a large log is read, and the outcome comes back on the window's thread.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Analysis.h"

namespace zelvora {

// What a run calls on the worker thread; AnalyzeLog unless a test puts a controlled one in its
// place.
using AnalysisFunction =
    std::function<AnalysisOutcome(const std::string& fileName, const ReferenceData& reference,
                                  const CallSignLookup& calls, const ProgressHook& progress)>;

class BackgroundAnalysis : public QObject {
  public:
    explicit BackgroundAnalysis(AnalysisFunction analyze = {}, QObject* parent = nullptr);
    // Cancels the run in progress and waits for its thread.
    ~BackgroundAnalysis() override;
    BackgroundAnalysis(const BackgroundAnalysis&) = delete;
    BackgroundAnalysis& operator=(const BackgroundAnalysis&) = delete;

    // Cancels the run in progress, then starts this one. The inputs are shared with nobody who
    // could change them. `done` is called later from the event loop of this object's thread,
    // with the outcome (an exception of the run comes as an error), unless the run is
    // cancelled first.
    void Start(std::string fileName, std::shared_ptr<const ReferenceData> reference,
               std::shared_ptr<const CallSignLookup> calls,
               std::function<void(AnalysisOutcome)> done);
    // The run in progress stops at its next report of progress; its outcome is dropped.
    void Cancel();
    // A run was started and its outcome is neither delivered nor dropped.
    bool Running() const { return awaited_ != nullptr; }
    // How much of its log the run in progress has read, in thousandths; 0 when none runs.
    int PerMille() const;

  private:
    struct Run;
    void Deliver(const std::shared_ptr<Run>& run, AnalysisOutcome outcome);
    void JoinWorker();

    AnalysisFunction analyze_;
    std::thread worker_;
    std::shared_ptr<Run> workerRun_;  // the run worker_ does or did
    std::shared_ptr<Run> awaited_;    // the run whose outcome will be delivered
};

}  // namespace zelvora
