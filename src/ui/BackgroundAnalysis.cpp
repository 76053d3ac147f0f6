#include "ui/BackgroundAnalysis.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <new>

#include "engine/AnalysisTexts.h"

namespace zelvora {

struct BackgroundAnalysis::Run {
    std::function<void(AnalysisOutcome)> done;  // touched on this object's thread only
    std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> bytesRead{0};
    std::atomic<std::uint64_t> bytesTotal{0};
};

BackgroundAnalysis::BackgroundAnalysis(AnalysisFunction analyze, QObject* parent)
    : QObject(parent), analyze_(analyze ? std::move(analyze) : AnalysisFunction(AnalyzeLog)) {}

BackgroundAnalysis::~BackgroundAnalysis() {
    Cancel();
    JoinWorker();
}

void BackgroundAnalysis::Start(std::string fileName, std::shared_ptr<const ReferenceData> reference,
                               std::shared_ptr<const CallSignLookup> calls,
                               std::function<void(AnalysisOutcome)> done) {
    // Two runs never overlap: the cancelled one ends at its next report of progress.
    Cancel();
    JoinWorker();
    auto run = std::make_shared<Run>();
    run->done = std::move(done);
    awaited_ = run;
    workerRun_ = run;
    worker_ = std::thread([this, run, analyze = analyze_, fileName = std::move(fileName),
                           reference = std::move(reference), calls = std::move(calls)] {
        const ProgressHook progress = [&run = *run](std::uint64_t read, std::uint64_t total) {
            run.bytesRead.store(read, std::memory_order_relaxed);
            run.bytesTotal.store(total, std::memory_order_relaxed);
            return !run.cancelled.load(std::memory_order_relaxed);
        };
        // Shared, since a queued call takes only what it can copy.
        auto outcome = std::make_shared<AnalysisOutcome>();
        // An exception would end the program on this thread; the window shows it instead.
        const auto failed = [&outcome](const char* text) {
            outcome->result.reset();
            outcome->error = AnalysisError{AnalysisError::Kind::Failed, text, 0};
        };
        try {
            *outcome = analyze(fileName, *reference, *calls, progress);
        } catch (const std::bad_alloc&) {
            failed(OutOfMemoryText);
        } catch (const std::exception& error) {
            failed(error.what());
        } catch (...) {
            failed("An unexpected error occurred.");
        }
        // This object outlives the thread (its destructor joins it), and a call still queued
        // when it goes is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, run, outcome] { Deliver(run, std::move(*outcome)); },
            Qt::QueuedConnection);
    });
}

void BackgroundAnalysis::Cancel() {
    if (!awaited_) return;
    awaited_->cancelled.store(true, std::memory_order_relaxed);
    awaited_.reset();
}

int BackgroundAnalysis::PerMille() const {
    if (!awaited_) return 0;
    const std::uint64_t total = awaited_->bytesTotal.load(std::memory_order_relaxed);
    const std::uint64_t read = awaited_->bytesRead.load(std::memory_order_relaxed);
    if (total == 0) return 0;
    return static_cast<int>(std::min<std::uint64_t>(read, total) * 1000 / total);
}

void BackgroundAnalysis::Deliver(const std::shared_ptr<Run>& run, AnalysisOutcome outcome) {
    // The thread has nothing left to do but end.
    if (run == workerRun_) JoinWorker();
    if (run != awaited_) return;
    awaited_.reset();
    auto done = std::move(run->done);
    done(std::move(outcome));
}

void BackgroundAnalysis::JoinWorker() {
    if (worker_.joinable()) worker_.join();
    workerRun_.reset();
}

}  // namespace zelvora
