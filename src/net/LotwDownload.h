// A user's report from Logbook of the World fetched into the local copy "LoTW-<user>.adi":
// everything the first time, then only the contacts and confirmations that are new.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/LotwAnswer.h"
#include "net/Transfer.h"

namespace zelvora {

inline constexpr const char* LotwReportAddress = "https://lotw.arrl.org/lotwuser/lotwreport.adi";
// ZELVORA_LOTW_URL when it is set, else LotwReportAddress.
std::string LotwReportUrl();

struct LotwAccount {
    LotwAccount() = default;
    LotwAccount(std::string user, std::string password, std::string ownCall = {});
    // The password's bytes are overwritten before its memory goes back.
    ~LotwAccount();
    LotwAccount(const LotwAccount&) = delete;
    LotwAccount& operator=(const LotwAccount&) = delete;
    LotwAccount(LotwAccount&& other) noexcept;
    LotwAccount& operator=(LotwAccount&& other) noexcept;
    void WipePassword();

    std::string User;
    std::string Password;
    std::string OwnCall;  // empty: the contacts of every own call
};

// The limits of each request: LoTW is slow, a report may be large.
inline constexpr net::TransferLimits LotwLimits{.Stall = std::chrono::seconds(60),
                                                .Total = std::chrono::minutes(10),
                                                .MaxBytes = 200LL * 1024 * 1024};

class LotwDownload : public QObject {
  public:
    enum class End { Done, Failed, Cancelled };
    struct Outcome {
        End How = End::Failed;
        std::string Message;  // why it failed, as the user is told it
    };

    // `copyPath` is the local copy, which this download creates or brings up to date.
    LotwDownload(std::string address, LotwAccount account, std::string copyPath,
                 net::TransferLimits limits = LotwLimits, QObject* parent = nullptr);
    // Cancels what still runs; `done` is not called then.
    ~LotwDownload() override;
    LotwDownload(const LotwDownload&) = delete;
    LotwDownload& operator=(const LotwDownload&) = delete;

    // Starts the requests. `received` is called with the bytes received so far, `done` once,
    // from the event loop, when the copy is replaced or nothing was changed. The copy is
    // replaced only after every answer arrived whole.
    void Start(std::function<void(qint64 bytes)> received, std::function<void(Outcome)> done);
    // Stops at once; `done` gets Cancelled and the copy stays as it was.
    void Cancel();

  private:
    void StartRequest();
    void RequestEnded(net::TransferEnd end);
    void StartMerge();
    void Finish(Outcome outcome);
    void RemoveAnswers();

    std::string address_;
    LotwAccount account_;
    std::string copyPath_;
    net::TransferLimits limits_;
    std::vector<std::string> queries_;  // without login and password
    bool incremental_ = false;
    std::vector<std::string> answers_;  // the answers' files, beside the copy
    int answerFd_ = -1;
    int writeError_ = 0;
    qint64 received_ = 0;
    std::unique_ptr<net::Get> get_;
    LotwAnswerCheck check_;  // the answer of the request under way
    std::thread merge_;
    std::atomic<bool> stop_{false};
    bool finished_ = false;
    std::function<void(qint64)> receivedHook_;
    std::function<void(Outcome)> done_;
};

}  // namespace zelvora
