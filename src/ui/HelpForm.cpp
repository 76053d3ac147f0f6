#include "HelpForm.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

static void InitHelpQrc() {
    Q_INIT_RESOURCE(help);
}

namespace zelvora {

void InitHelpResources() {
    InitHelpQrc();
}

QString FindResource(const QString& name) {
    InitHelpResources();
    // Qt's own resources live under :/qt-project.org; ours are few, so a walk is cheap.
    QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(":/qt-project.org")) continue;
        if (QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0) return path;
    }
    return {};
}

}  // namespace zelvora

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpForm");
    setWindowTitle("Help & Hints");

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->document()->setDocumentMargin(7);
    QFont base("Calibri");
    base.setPixelSize(15);
    RichEdit1->setFont(base);
    RichEdit1->setPlainText(
        "Help_Zelvora.rtf file must be in the same directory as the application.");

    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(680, 620);
}

bool THelpForm::loadHelp() {
    const QString path = zelvora::FindResource("HelpRtf");
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(file.readAll());
    // The guide is Markdown; a guide written in HTML would start with its first tag.
    if (text.trimmed().startsWith('<')) {
        RichEdit1->setHtml(text);
    } else {
        RichEdit1->setMarkdown(text);
    }
    RichEdit1->moveCursor(QTextCursor::Start);
    return true;
}
