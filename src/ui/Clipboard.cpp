#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

namespace zelvora {

void ListToClipboard(const std::vector<std::string>& lines, const QString& header) {
    std::string text = header.toStdString();
    std::size_t size = text.size();
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CopySelectionToClipboard(QTextEdit* RichEdit) {
    if (RichEdit->textCursor().hasSelection()) RichEdit->copy();
}

}  // namespace zelvora
