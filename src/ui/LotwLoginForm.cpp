/*
 * Asks for the login data of a download and hands it to the caller through getters after the
 * dialog is accepted. Changes to the user name or password, typed or set by code, run UpdateOk,
 * which decides whether Download can be pressed. The window itself neither downloads nor touches
 * the keyring; the caller passes a stored password in and reads the remember choice.
 */
#include "ui/LotwLoginForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvora {

LotwLoginWindow::LotwLoginWindow(bool keyringAvailable, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LotwLoginForm"));
    setWindowTitle(QStringLiteral("Download from Logbook of the World"));

    user_ = new QLineEdit(this);
    user_->setObjectName(QStringLiteral("LotwUser"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("LotwPassword"));
    password_->setEchoMode(QLineEdit::Password);
    ownCall_ = new QLineEdit(this);
    ownCall_->setObjectName(QStringLiteral("LotwOwnCall"));
    ownCall_->setPlaceholderText(QStringLiteral("all of your calls"));
    remember_ = new QCheckBox(QStringLiteral("&Remember the password"), this);
    remember_->setObjectName(QStringLiteral("LotwRemember"));
    if (!keyringAvailable) {
        // SetRemember relies on this disabled state to keep the box unticked.
        remember_->setEnabled(false);
        remember_->setToolTip(
            QStringLiteral("No keyring is available: the password is asked each time."));
    }

    auto* intro = new QLabel(
        QStringLiteral(
            "Your Logbook of the World report is downloaded into a copy in the program's "
            "folder and analysed. The first download takes all contacts; later ones "
            "only what is new."),
        this);
    intro->setWordWrap(true);
    auto* keyringNote =
        new QLabel(QStringLiteral("The password is kept only in the desktop's keyring, and only "
                                  "when you ask. It is never written to a file."),
                   this);
    keyringNote->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&User name:"), user_);
    form->addRow(QStringLiteral("&Password:"), password_);
    form->addRow(QStringLiteral("Own &call (optional):"), ownCall_);
    form->addRow(QString(), remember_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the caption changes; the button keeps its Ok role, so accepted still fires.
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Download"));
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("LotwDownloadButton"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(keyringNote);
    layout->addWidget(buttons_);

    connect(user_, &QLineEdit::textChanged, this, &LotwLoginWindow::UpdateOk);
    connect(password_, &QLineEdit::textChanged, this, &LotwLoginWindow::UpdateOk);
    // Sets the first state, as no text has changed yet. It needs the boxes and buttons made above.
    UpdateOk();
    setMinimumWidth(420);
}

LotwLoginWindow::~LotwLoginWindow() {
    // The child widgets still exist here; QWidget's destructor deletes them after this body.
    WipePassword();
}

void LotwLoginWindow::SetUser(const QString& user) {
    user_->setText(user);
    // With the name known, typing can start at the password.
    if (!user.isEmpty()) password_->setFocus();
}

void LotwLoginWindow::SetOwnCall(const QString& ownCall) {
    ownCall_->setText(ownCall);
}

void LotwLoginWindow::SetRemember(bool remember) {
    // A saved wish to remember is dropped when there is no keyring.
    remember_->setChecked(remember && remember_->isEnabled());
}

void LotwLoginWindow::OfferPassword(const QString& password) {
    // The answer may come late, so typed text wins. Setting the text also enables Download if a
    // user name is present.
    if (password_->text().isEmpty()) password_->setText(password);
}

QString LotwLoginWindow::User() const {
    return user_->text().trimmed();
}

QString LotwLoginWindow::Password() const {
    // Not trimmed, unlike the other fields, since a space can be part of a password.
    return password_->text();
}

QString LotwLoginWindow::OwnCall() const {
    // " dl1abc " gives "DL1ABC"; an empty result stands for all of the user's calls.
    return ownCall_->text().trimmed().toUpper();
}

bool LotwLoginWindow::Remember() const {
    return remember_->isChecked();
}

void LotwLoginWindow::WipePassword() {
    // This also disables Download through textChanged. Strings already returned by Password() are
    // not affected.
    password_->clear();
}

void LotwLoginWindow::UpdateOk() {
    buttons_->button(QDialogButtonBox::Ok)
        ->setEnabled(!user_->text().trimmed().isEmpty() && !password_->text().isEmpty());
}

}  // namespace zelvora
