/*
 * Keeps passwords in the keyring through asynchronous jobs, so no call waits for an answer. Read
 * and Write each race the job against a timer; whichever comes first takes the callback out of a
 * shared slot and calls it. Remove has neither callback nor deadline.
 */
#include "ui/KeychainPasswordStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace zelvora {

namespace {

const QString kService = QStringLiteral("Zelvora Logbook of the World");

// The first of the job's answer and the deadline is taken; the other finds it gone.
template <typename Answer>
std::shared_ptr<Answer> Once(Answer answer) {
    return std::make_shared<Answer>(std::move(answer));
}

template <typename Job>
Job* NewJob(const QString& user) {
    auto* job = new Job(kService);
    job->setAutoDelete(true);
    // Never a plain file when there is no keyring.
    job->setInsecureFallback(false);
    job->setKey(user);
    return job;
}

}  // namespace

KeychainPasswordStore::KeychainPasswordStore(std::chrono::milliseconds wait) : wait_(wait) {}

void KeychainPasswordStore::Read(const QString& user,
                                 std::function<void(std::optional<QString>)> answer) {
    auto pending = Once(std::move(answer));
    auto* job = NewJob<QKeychain::ReadPasswordJob>(user);
    QObject::connect(job, &QKeychain::Job::finished, [pending](QKeychain::Job* done) {
        if (!*pending) return;
        // The slot is emptied before the call, so a timer firing while the callback runs finds
        // nothing.
        const auto call = std::exchange(*pending, nullptr);
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(done);
        if (read->error() == QKeychain::NoError)
            call(read->textData());
        else
            call(std::nullopt);
    });
    // The timer is tied to the application, and neither lambda uses the store, which may be gone
    // by then.
    QTimer::singleShot(wait_, QCoreApplication::instance(), [pending] {
        if (*pending) std::exchange(*pending, nullptr)(std::nullopt);
    });
    job->start();
}

void KeychainPasswordStore::Write(const QString& user, const QString& password,
                                  std::function<void(const QString& error)> done) {
    auto pending = Once(std::move(done));
    auto* job = NewJob<QKeychain::WritePasswordJob>(user);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, [pending](QKeychain::Job* finished) {
        if (!*pending) return;
        // An empty string reports success.
        std::exchange(*pending, nullptr)(
            finished->error() == QKeychain::NoError ? QString() : finished->errorString());
    });
    // The deadline ends the waiting only; the write job itself is not cancelled.
    QTimer::singleShot(wait_, QCoreApplication::instance(), [pending] {
        if (*pending)
            std::exchange(*pending, nullptr)(QStringLiteral("the keyring did not answer"));
    });
    job->start();
}

void KeychainPasswordStore::Remove(const QString& user) {
    NewJob<QKeychain::DeletePasswordJob>(user)->start();
}

}  // namespace zelvora
