#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace zelvora {

void ListToClipboard(QTextEdit* RichEdit, const QString& Header) {
    QString text = Header;
    const QTextDocument* doc = RichEdit->document();
    if (!doc->isEmpty()) {
        // A paragraph mark after the last line does not make another line of the list.
        const QTextBlock last = doc->lastBlock();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (block == last && block.length() <= 1 && block != doc->begin()) break;
            text += block.text() + QLatin1Char('\n');
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

void CopySelectionToClipboard(QTextEdit* RichEdit) {
    if (RichEdit->textCursor().hasSelection()) RichEdit->copy();
}

}  // namespace zelvora
