/*
 * Reads the notes from a text file in the Qt resources and shows them in a read-only text view,
 * giving each change line a hanging indent. InitHelpResources is called before the resource is
 * opened. If the file cannot be opened the text is empty and the window still appears.
 */
#include "ui/ReleaseNotesForm.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/HelpForm.h"
#include "ui/ScreenFit.h"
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
// In pixels; the tab stops and the hanging indent both use it, so they must change together.
constexpr int kTabWidth = 40;
}  // namespace

ReleaseNotesWindow::ReleaseNotesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("ReleaseNotesForm");
    setWindowTitle("Release Notes");

    notes_ = new QTextEdit(this);
    MarkScrollBarHandles(notes_);
    notes_->setObjectName("RichEdit1");
    notes_->setReadOnly(true);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes_->setToolTipDuration(0);
    notes_->setTabStopDistance(kTabWidth);
    notes_->setPlainText(ReleaseNotesText());
    // A change too long for one line wraps under its own text, not under the date.
    for (QTextBlock block = notes_->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QStringLiteral("\t\t"))) continue;
        QTextBlockFormat format = block.blockFormat();
        // The margin of 80 and the indent of -80 cancel out on the first line, which starts at 0
        // and reaches 80 through its two tabs; wrapped lines start at 80 directly.
        format.setLeftMargin(2 * kTabWidth);
        format.setTextIndent(-2 * kTabWidth);
        QTextCursor(block).setBlockFormat(format);
    }
    notes_->document()->setModified(false);

    okButton_ = new QPushButton("&OK", this);
    okButton_->setObjectName("Button1");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notes_, 1);
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);
    FitOnScreen(*this, QSize(640, 480));
}

}  // namespace zelvora
