/*
 * Shows the built-in guide in a read-only text box. The constructor puts in a placeholder line,
 * which loadHelp replaces once the resource opens. Markdown then gets its margins, heading fonts
 * and table rules from a pass over the finished document, while HTML keeps its own look.
 */
#include "ui/HelpForm.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ScreenFit.h"
#include "ui/ScrollBarStyle.h"

// Q_INIT_RESOURCE declares a function of its own, so it has to be used outside any namespace;
// inside one the name would not link.
static void InitHelpQrc() {
    Q_INIT_RESOURCE(help);
}

namespace zelvora {

void InitHelpResources() {
    InitHelpQrc();
}

namespace {

// Qt's Markdown import leaves paragraphs without spacing and headings very large; give the
// guide the look of a document: modest coloured headings, air between paragraphs, light
// table rules.
void StyleGuide(QTextDocument* doc) {
    QTextCursor edit(doc);
    // Groups the many small format changes into one edit, closed by endEditBlock below.
    edit.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        // A table cell's block outside a list matches neither branch and keeps its margins, so
        // rows stay tight.
        if (block.textList() == nullptr && QTextCursor(block).currentTable() == nullptr) {
            format.setTopMargin(level == 1 ? 2 : level > 0 ? 16 : 0);
            format.setBottomMargin(level > 0 ? 4 : 8);
        } else if (block.textList() != nullptr) {
            // After the document's last block, next() is invalid and has no list, so that item
            // counts as last too. So does an item followed by a nested list.
            const bool lastItem = block.next().textList() != block.textList();
            format.setBottomMargin(lastItem ? 8 : 3);
        }
        QTextCursor cursor(block);
        // This replaces the whole block format, which is why it starts as a copy: heading level
        // and list membership survive.
        cursor.setBlockFormat(format);
        if (level > 0) {
            // The importer's relative size would win over any point size, so it goes.
            static constexpr qreal kPoints[] = {18, 14.5, 12.5, 11.25, 11.25, 11.25};
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                QTextCharFormat heading = fragment.charFormat();
                heading.clearProperty(QTextFormat::FontSizeAdjustment);
                // Levels count from 1 and the table from 0; min keeps a deeper level within the
                // six entries.
                heading.setFontPointSize(kPoints[std::min(level, 6) - 1]);
                heading.setForeground(QColor(0x1f, 0x4e, 0x79));
                QTextCursor part(doc);
                part.setPosition(fragment.position());
                part.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                // Each fragment is set from its own format, so bold or italic parts of a heading
                // keep their style.
                part.setCharFormat(heading);
            }
        }
    }
    // Only tables directly in the root frame are reached, not those nested in another frame.
    for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0xb4, 0xbc, 0xc8));
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        format.setTopMargin(2);
        format.setBottomMargin(10);
        table->setFormat(format);
    }
    edit.endEditBlock();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpForm");
    setWindowTitle("Help & Hints");

    guide_ = new QTextEdit(this);
    MarkScrollBarHandles(guide_);
    guide_->setObjectName("RichEdit1");
    guide_->setReadOnly(true);
    guide_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    guide_->document()->setDocumentMargin(7);
    QFont base("Calibri");
    base.setPointSizeF(11.25);  // 15 px at 96 dpi; pixel sizes would override the headings' sizes
    guide_->setFont(base);
    guide_->setPlainText("Help_Zelvora.rtf file must be in the same directory as the application.");

    okButton_ = new QPushButton("&OK", this);
    okButton_->setObjectName("Button1");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide_, 1);
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);
    FitOnScreen(*this, QSize(680, 620));
}

// Can be called again: the text is replaced and the view returns to the top. A failed open returns
// before the box is touched.
bool HelpWindow::loadHelp() {
    InitHelpResources();
    QFile file(UserGuideResource);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(file.readAll());
    // The guide is Markdown; a guide written in HTML would start with its first tag.
    if (text.trimmed().startsWith('<')) {
        guide_->setHtml(text);
    } else {
        guide_->setMarkdown(text);
        StyleGuide(guide_->document());
    }
    guide_->moveCursor(QTextCursor::Start);
    return true;
}

}  // namespace zelvora
