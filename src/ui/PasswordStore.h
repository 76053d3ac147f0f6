// Where a Logbook of the World password may be kept between runs: the desktop's keyring, and
// only when the user asks. Tests use a fake in its place.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zelvora {

class PasswordStore {
  public:
    virtual ~PasswordStore() = default;
    // Calls `answer` once, perhaps before returning, with the password kept for the user, or
    // nothing when none is kept, there is no keyring, or it did not answer in time.
    virtual void Read(const QString& user, std::function<void(std::optional<QString>)> answer) = 0;
    // Keeps the password; `done` gets an empty text, or why it could not be kept.
    virtual void Write(const QString& user, const QString& password,
                       std::function<void(const QString& error)> done) = 0;
    // Forgets the user's password, if one is kept.
    virtual void Remove(const QString& user) = 0;
};

}  // namespace zelvora
