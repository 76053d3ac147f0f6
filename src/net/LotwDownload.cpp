/*
 * Fetches a report into temporary answer files beside the local copy, then merges them into that
 * copy on a worker thread. Start builds one query for a full report or two for an update;
 * StartRequest and RequestEnded take turns until each query has its answer, and StartMerge
 * follows. Finish ends the run: it wipes the password, removes the answer files and reports once.
 * The network callbacks and Finish run on the object's own thread; the merge thread shares just
 * stop_ with it and posts its result back.
 */
#include "net/LotwDownload.h"

#include <fcntl.h>
#include <unistd.h>

#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/UniqueFile.h"
#include "base/UserTexts.h"
#include "engine/LotwMerge.h"

namespace zelvora {

namespace {

constexpr const char* kNotChanged = "\n\nThe local copy was not changed.";

void Wipe(std::string& secret) {
    // volatile: the stores must happen although the string is about to be cleared.
    volatile char* bytes = secret.data();
    // The length is read before clear() sets it to 0, so the characters in use are the ones
    // overwritten.
    for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = '\0';
    secret.clear();
}

QByteArray Encoded(const std::string& value) {
    // Everything but letters, digits and "-._~" percent-encoded: "+" and "&" in a password
    // must reach LoTW as themselves.
    return QUrl::toPercentEncoding(QString::fromStdString(value));
}

// A reason that could carry the request's address (Qt puts it into some of its error texts)
// is told in general words: the address holds the password.
std::string SafeReason(const std::string& reason, const LotwAccount& account) {
    // An empty password is skipped because find("") matches at 0 and would turn every reason into
    // "network error". The encoded form is looked for too, since that is how the query carries the
    // password.
    const bool carriesAddress =
        reason.find('?') != std::string::npos || reason.find("password") != std::string::npos ||
        (!account.Password.empty() &&
         (reason.find(account.Password) != std::string::npos ||
          reason.find(Encoded(account.Password).toStdString()) != std::string::npos));
    return carriesAddress ? "network error" : reason;
}

}  // namespace

std::string LotwReportUrl() {
    const char* set = std::getenv("ZELVORA_LOTW_URL");
    return set != nullptr && *set != '\0' ? set : LotwReportAddress;
}

LotwAccount::LotwAccount(std::string user, std::string password, std::string ownCall)
    : User(std::move(user)), Password(std::move(password)), OwnCall(std::move(ownCall)) {}

LotwAccount::~LotwAccount() {
    WipePassword();
}

// Password is copied, not moved: moving a short string can leave its characters in the source with
// the length set to 0, and Wipe, which goes by the length, would then miss them.
LotwAccount::LotwAccount(LotwAccount&& other) noexcept
    : User(std::move(other.User)), Password(other.Password), OwnCall(std::move(other.OwnCall)) {
    other.WipePassword();
}

LotwAccount& LotwAccount::operator=(LotwAccount&& other) noexcept {
    // Without this test, assigning an object to itself would wipe its own password.
    if (this != &other) {
        // The old password goes first, as the assignment below may free its buffer with the
        // characters still in it.
        WipePassword();
        User = std::move(other.User);
        Password = other.Password;
        OwnCall = std::move(other.OwnCall);
        other.WipePassword();
    }
    return *this;
}

void LotwAccount::WipePassword() {
    Wipe(Password);
}

LotwDownload::LotwDownload(std::string address, LotwAccount account, std::string copyPath,
                           net::TransferLimits limits, QObject* parent)
    : QObject(parent),
      address_(std::move(address)),
      account_(std::move(account)),
      copyPath_(std::move(copyPath)),
      limits_(limits) {}

LotwDownload::~LotwDownload() {
    // The transfer goes first, so no chunk is written to a closed descriptor. The merge must be
    // joined because destroying a joinable std::thread ends the process; setting stop_ beforehand
    // keeps that wait short.
    get_.reset();
    stop_ = true;
    if (merge_.joinable()) merge_.join();
    if (answerFd_ >= 0) ::close(answerFd_);
    RemoveAnswers();
}

void LotwDownload::Start(std::function<void(qint64)> received, std::function<void(Outcome)> done) {
    receivedHook_ = std::move(received);
    done_ = std::move(done);
    std::string common = "qso_query=1&qso_qsldetail=yes";
    if (!account_.OwnCall.empty())
        common += "&qso_owncall=" + Encoded(account_.OwnCall).toStdString();
    // With a last receipt date known, two queries follow: contacts received since then, and
    // confirmations since LastQsl, or since LastQsoRx when the copy has no confirmation date yet.
    // Without one, a single query asks for everything.
    const LotwSince since = ReadLotwSince(copyPath_);
    incremental_ = !since.LastQsoRx.empty();
    if (incremental_) {
        queries_.push_back(common +
                           "&qso_qsl=no&qso_qsorxsince=" + Encoded(since.LastQsoRx).toStdString());
        queries_.push_back(
            common + "&qso_qsl=yes&qso_qslsince=" +
            Encoded(since.LastQsl.empty() ? since.LastQsoRx : since.LastQsl).toStdString());
    } else {
        queries_.push_back(common + "&qso_qsl=no");
    }
    StartRequest();
}

void LotwDownload::StartRequest() {
    std::string answer = copyPath_ + ".answer-XXXXXX";
    answerFd_ = CreateUniqueFile(answer, 0);
    if (answerFd_ < 0) {
        Finish({End::Failed, WriteErrorText(errno, answer) + "." + kNotChanged});
        return;
    }
    // Listed only once it exists, so RemoveAnswers unlinks nothing this object did not create.
    answers_.push_back(answer);
    // Each answer is judged by itself, so nothing the check saw in the previous one may remain.
    check_ = {};

    // The file just listed pairs with the query at the same index: the first answer takes
    // queries_[0], the second queries_[1].
    const std::size_t index = answers_.size() - 1;
    QUrl url(QString::fromStdString(address_));
    QByteArray query =
        "login=" + Encoded(account_.User) + "&password=" + Encoded(account_.Password);
    query += "&" + QByteArray::fromStdString(queries_[index]);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    query.fill('\0');
    // The password is needed no more once the last request is on its way.
    const bool last = index + 1 == queries_.size();
    get_ = std::make_unique<net::Get>(
        url, limits_,
        [this](const QByteArray& chunk) {
            check_.Feed(std::string_view(chunk.constData(), chunk.size()));
            const char* at = chunk.constData();
            qsizetype left = chunk.size();
            while (left > 0) {
                // write() may take less than it is given: if 40000 of 65536 bytes go out, the
                // pointer moves on by 40000 and the loop writes the other 25536.
                const ssize_t written = ::write(answerFd_, at, static_cast<std::size_t>(left));
                if (written < 0) {
                    if (errno == EINTR) continue;
                    // Returning false ends the transfer as Stopped; the saved errno lets
                    // RequestEnded name the disk error instead.
                    writeError_ = errno;
                    return false;
                }
                at += written;
                left -= written;
            }
            // Not reset between requests, so the caller sees one count that grows over both
            // answers.
            received_ += chunk.size();
            if (receivedHook_) receivedHook_(received_);
            return true;
        },
        [this](net::TransferEnd end) { RequestEnded(end); });
    url.clear();
    if (last) account_.WipePassword();
}

void LotwDownload::RequestEnded(net::TransferEnd end) {
    const std::string reason = get_->Failure();
    // Deleted from the event loop: this call comes from inside it.
    get_.release()->deleteLater();
    // An earlier write error is kept: the errno of a failing fsync counts only when writing itself
    // had gone well.
    const bool synced = ::fsync(answerFd_) == 0 || writeError_ != 0;
    if (!synced) writeError_ = errno;
    ::close(answerFd_);
    answerFd_ = -1;
    if (writeError_ != 0) {
        Finish({End::Failed, WriteErrorText(writeError_, answers_.back()) + "." + kNotChanged});
        return;
    }
    if (end != net::TransferEnd::Complete) {
        Finish({End::Failed, "The download from Logbook of the World failed: " +
                                 SafeReason(reason, account_) + "." + kNotChanged});
        return;
    }
    if (const std::string failure = check_.Failure(); !failure.empty()) {
        Finish({End::Failed, failure + kNotChanged});
        return;
    }
    // With two queries, the first answer gives 1 < 2 and starts the second request; after that 2 <
    // 2 is false and the merge begins.
    if (answers_.size() < queries_.size())
        StartRequest();
    else
        StartMerge();
}

// An update merges the answers into the existing copy; a first download has no copy, so its single
// answer is the base and the updates stay empty. The thread gets its own copies of the strings and
// reads no member but stop_.
void LotwDownload::StartMerge() {
    // A large copy takes a while to rewrite: off the window's thread.
    std::string base = incremental_ ? copyPath_ : answers_.front();
    std::vector<std::string> updates;
    if (incremental_) updates = answers_;
    merge_ = std::thread([this, base = std::move(base), updates = std::move(updates),
                          target = copyPath_, user = account_.User] {
        LotwMergeResult merged = MergeLotwCopy(
            base, updates, target, user, [this](std::uint64_t, std::uint64_t) { return !stop_; });
        // Queued, so that Finish runs on the object's thread and its members need no lock. If the
        // object is destroyed first, its destructor joins the thread and QObject drops the pending
        // call.
        QMetaObject::invokeMethod(
            this,
            [this, merged = std::move(merged)] {
                // The thread has nothing left to do after posting this, so the join is brief; it
                // also leaves merge_ safe to destroy.
                merge_.join();
                if (merged.Stopped)
                    Finish({End::Cancelled, {}});
                else if (!merged.Error.empty())
                    Finish({End::Failed, merged.Error + "." + kNotChanged});
                else
                    Finish({End::Done, {}});
            },
            Qt::QueuedConnection);
    });
}

void LotwDownload::Cancel() {
    if (finished_) return;
    // Deleting the transfer aborts it without calling RequestEnded, so the Finish below is the one
    // report.
    get_.reset();
    stop_ = true;
    if (merge_.joinable()) return;  // the merge stops at its next record and reports it
    Finish({End::Cancelled, {}});
}

void LotwDownload::Finish(Outcome outcome) {
    if (finished_) return;
    // Set before done_ is called, so a Cancel from inside the callback does nothing.
    finished_ = true;
    account_.WipePassword();
    if (answerFd_ >= 0) ::close(answerFd_);
    answerFd_ = -1;
    RemoveAnswers();
    if (done_) done_(std::move(outcome));
}

void LotwDownload::RemoveAnswers() {
    for (const std::string& answer : answers_) ::unlink(answer.c_str());
    answers_.clear();
}

}  // namespace zelvora
