#include "ui/ListLines.h"

#include <QTextEdit>

namespace zelvora {

QStringList LinesOf(const QTextEdit* list) {
    if (list->document()->isEmpty()) return {};
    return list->toPlainText().split(QLatin1Char('\n'));
}

void ShowLines(QTextEdit* list, const std::vector<std::string>& lines) {
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) text << QString::fromStdString(line);
    list->setPlainText(text.join(QLatin1Char('\n')));
}

}  // namespace zelvora
