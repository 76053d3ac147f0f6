#include "ui/ReleaseNotesForm.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/HelpForm.h"
#include "ui/ScrollBarStyle.h"

namespace zelvora {

QString ReleaseNotesText() {
    InitHelpResources();
    QFile file(":/release-notes.txt");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove('\r');
    while (text.endsWith('\n')) text.chop(1);
    return text;
}

namespace {
constexpr int kTabWidth = 40;
}  // namespace

TReleaseNotesForm::TReleaseNotesForm(QWidget* parent) : QDialog(parent) {
    setObjectName("ReleaseNotesForm");
    setWindowTitle("Release Notes");

    RichEdit1 = new QTextEdit(this);
    MarkScrollBarHandles(RichEdit1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setToolTipDuration(0);
    RichEdit1->setTabStopDistance(kTabWidth);
    RichEdit1->setPlainText(ReleaseNotesText());
    // A change too long for one line wraps under its own text, not under the date.
    for (QTextBlock block = RichEdit1->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QStringLiteral("\t\t"))) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(2 * kTabWidth);
        format.setTextIndent(-2 * kTabWidth);
        QTextCursor(block).setBlockFormat(format);
    }
    RichEdit1->document()->setModified(false);

    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(640, 480);
}

}  // namespace zelvora
