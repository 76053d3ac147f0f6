// The desktop's keyring (Secret Service, KWallet) through QtKeychain, never a file: without a
// keyring a password is not kept and is asked each time.
#pragma once

#include <chrono>

#include "ui/PasswordStore.h"

namespace zelvora {

class KeychainPasswordStore : public PasswordStore {
  public:
    // A keyring that has not answered after `wait` counts as none: a missing D-Bus session
    // must not hold the window up.
    explicit KeychainPasswordStore(std::chrono::milliseconds wait = std::chrono::seconds(5));

    void Read(const QString& user, std::function<void(std::optional<QString>)> answer) override;
    void Write(const QString& user, const QString& password,
               std::function<void(const QString& error)> done) override;
    void Remove(const QString& user) override;

  private:
    std::chrono::milliseconds wait_;
};

}  // namespace zelvora
