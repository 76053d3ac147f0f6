/*
 * Turns UTF-8 lines into Qt strings and puts them into a text box as plain text, replacing what it
 * held.
 */
#include "ui/ListLines.h"

#include <QTextEdit>

namespace zelvora {

QStringList ToStringList(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

void ShowLines(QTextEdit* list, const std::vector<std::string>& lines) {
    list->setPlainText(ToStringList(lines).join(QLatin1Char('\n')));
}

}  // namespace zelvora
