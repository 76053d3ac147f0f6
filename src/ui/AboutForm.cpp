/*
 * Builds a small modal-style window of fixed size and fills it once, in the constructor. The
 * version and rights texts come in afterwards through the two setters, so the caller sets them
 * before showing the window. The link shows the server's base address; a click goes through
 * Label1Click to the dialog service, which is held by reference and must outlive the window. Qt's
 * parent chain owns the widgets, and the member pointers merely refer to them.
 */
#include "ui/AboutForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "reference/ServerAddress.h"
#include "ui/HelpForm.h"

namespace zelvora {

AboutWindow::AboutWindow(DialogService& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    // Comes before the icon lookups below, which find just those resources that are registered by
    // then.
    InitHelpResources();
    setObjectName("AboutForm");
    setWindowTitle("About Zelvora");
    // A title bar without system menu or close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    logo_ = new QLabel(panel);
    logo_->setObjectName("Image1");
    logo_->setFixedSize(48, 48);
    logo_->setScaledContents(true);
    // The program's icon when its resources are registered, else the About window's own copy.
    QPixmap picture(":/icons/zelvora-48.png");
    // A pixmap whose file cannot be loaded is null, which is what selects the second path.
    if (picture.isNull()) picture.load(":/about/zelvora-48.png");
    logo_->setPixmap(picture);

    title_ = new QLabel("Zelvora", panel);
    title_->setObjectName("Title");
    QFont titleFont("Arial");
    // Sized in pixels, like the window itself, so the title keeps its proportion to the fixed
    // layout.
    titleFont.setPixelSize(24);
    titleFont.setItalic(true);
    title_->setFont(titleFont);

    // Stands until setVersionText replaces the whole text, the word "Version" included.
    versionLabel_ = new QLabel("Version ", panel);
    versionLabel_->setObjectName("VersionText");
    copyrightLabel_ = new QLabel(panel);
    copyrightLabel_->setObjectName("CopyrightText");
    copyrightLabel_->setWordWrap(true);

    const QString address = QString::fromStdString(ServerBaseUrl());
    homePageLink_ = new QLabel(panel);
    homePageLink_->setObjectName("Label1");
    homePageLink_->setTextFormat(Qt::RichText);
    // The single arg call fills both places marked %1, the target and the visible text. Escaping
    // keeps characters such as & or a quote in the address from breaking the markup.
    homePageLink_->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
            .arg(address.toHtmlEscaped()));
    homePageLink_->setCursor(Qt::PointingHandCursor);
    homePageLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
    // The dialog service opens it, never the label itself, so tests can see the address.
    homePageLink_->setOpenExternalLinks(false);
    // The signal's own link text is ignored, as Label1Click asks for the address again. QLabel
    // emits this signal only while it does not open links itself.
    connect(homePageLink_, &QLabel::linkActivated, this, [this] { Label1Click(); });
    // A build without a server has no home page to show.
    homePageLink_->setVisible(!address.isEmpty());

    auto* head = new QHBoxLayout;
    head->addWidget(logo_, 0, Qt::AlignTop);
    head->addSpacing(12);
    head->addWidget(title_, 1, Qt::AlignVCenter);

    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->addLayout(head);
    inside->addSpacing(10);
    inside->addWidget(versionLabel_);
    inside->addWidget(copyrightLabel_);
    inside->addSpacing(6);
    inside->addWidget(homePageLink_);

    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("Button1");
    // Enter presses this button.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(panel);
    outer->addWidget(okButton_, 0, Qt::AlignHCenter);
    // Keeps its design size, whatever the screen.
    setFixedSize(360, 250);
}

void AboutWindow::setVersionText(const QString& text) {
    versionLabel_->setText(text);
}

void AboutWindow::setCopyrightText(const QString& text) {
    copyrightLabel_->setText(text);
}

void AboutWindow::Label1Click() {
    // Read afresh at the click, not taken from the label. An empty address means no server, and
    // the click then does nothing.
    const std::string address = ServerBaseUrl();
    if (!address.empty()) dialogs_.OpenUrl(address);
}

}  // namespace zelvora
