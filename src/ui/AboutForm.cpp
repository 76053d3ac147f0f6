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

TAboutForm::TAboutForm(DialogService& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    InitHelpResources();
    setObjectName("AboutForm");
    setWindowTitle("About Zelvora");
    // A title bar without system menu or close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Image1 = new QLabel(panel);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(48, 48);
    Image1->setScaledContents(true);
    // The program's icon when its resources are registered, else the About window's own copy.
    QPixmap picture(":/icons/zelvora-48.png");
    if (picture.isNull()) picture.load(":/about/zelvora-48.png");
    Image1->setPixmap(picture);

    Title = new QLabel("Zelvora", panel);
    Title->setObjectName("Title");
    QFont titleFont("Arial");
    titleFont.setPixelSize(24);
    titleFont.setItalic(true);
    Title->setFont(titleFont);

    VersionText = new QLabel("Version ", panel);
    VersionText->setObjectName("VersionText");
    CopyrightText = new QLabel(panel);
    CopyrightText->setObjectName("CopyrightText");
    CopyrightText->setWordWrap(true);

    const QString address = QString::fromStdString(ServerBaseUrl());
    Label1 = new QLabel(panel);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::RichText);
    Label1->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
            .arg(address.toHtmlEscaped()));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The dialog service opens it, never the label itself, so tests can see the address.
    Label1->setOpenExternalLinks(false);
    connect(Label1, &QLabel::linkActivated, this, [this] { Label1Click(); });
    // A build without a server has no home page to show.
    Label1->setVisible(!address.isEmpty());

    auto* head = new QHBoxLayout;
    head->addWidget(Image1, 0, Qt::AlignTop);
    head->addSpacing(12);
    head->addWidget(Title, 1, Qt::AlignVCenter);

    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->addLayout(head);
    inside->addSpacing(10);
    inside->addWidget(VersionText);
    inside->addWidget(CopyrightText);
    inside->addSpacing(6);
    inside->addWidget(Label1);

    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(panel);
    outer->addWidget(Button1, 0, Qt::AlignHCenter);
    // Keeps its design size, whatever the screen.
    setFixedSize(360, 250);
}

void TAboutForm::setVersionText(const QString& text) {
    VersionText->setText(text);
}

void TAboutForm::setCopyrightText(const QString& text) {
    CopyrightText->setText(text);
}

void TAboutForm::Label1Click() {
    const std::string address = ServerBaseUrl();
    if (!address.empty()) dialogs_.OpenUrl(address);
}

}  // namespace zelvora
