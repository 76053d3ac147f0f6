// The real keyring store where there is no keyring, as on CI: it answers, and in time.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "support/ScopedEnv.h"
#include "ui/KeychainPasswordStore.h"

namespace zelvora::test {
namespace {

TEST(KeychainPasswordStore, WithoutAKeyringNothingIsKeptAndNobodyWaitsLong) {
    const ScopedEnv noSession("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvora-bus");
    KeychainPasswordStore store(std::chrono::milliseconds(1500));

    int writes = 0;
    QString writeError;
    store.Write(QStringLiteral("n0own"), QStringLiteral("secret"), [&](const QString& error) {
        ++writes;
        writeError = error;
    });
    int reads = 0;
    std::optional<QString> read = QStringLiteral("untouched");
    QElapsedTimer clock;
    clock.start();
    store.Read(QStringLiteral("n0own"), [&](std::optional<QString> kept) {
        ++reads;
        read = kept;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads > 0 && writes > 0; }, 5000));
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(writeError.isEmpty());
    EXPECT_EQ(read, std::nullopt);

    QTest::qWait(1800);  // past the deadline: neither answers twice
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace zelvora::test
