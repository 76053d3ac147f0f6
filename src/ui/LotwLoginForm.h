// The Download from Logbook of the World window: user name, password, own call and whether
// the keyring keeps the password.
#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

namespace zelvora {

class LotwLoginWindow : public QDialog {
  public:
    // Without a keyring the password cannot be remembered, and the box says so.
    LotwLoginWindow(bool keyringAvailable, QWidget* parent = nullptr);
    ~LotwLoginWindow() override;

    void SetUser(const QString& user);
    void SetOwnCall(const QString& ownCall);
    void SetRemember(bool remember);
    // The keyring's password, unless the user has typed one meanwhile.
    void OfferPassword(const QString& password);

    QString User() const;
    QString Password() const;
    QString OwnCall() const;
    bool Remember() const;
    // Empties the password box.
    void WipePassword();

  private:
    void UpdateOk();

    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* ownCall_;
    QCheckBox* remember_;
    QDialogButtonBox* buttons_;
};

}  // namespace zelvora
