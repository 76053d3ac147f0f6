// The lines of a result list, read from and put into its text box.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QTextEdit;

namespace zelvora {

// The lines of a list as the user sees them; an empty list has none.
QStringList LinesOf(const QTextEdit* list);

void ShowLines(QTextEdit* list, const std::vector<std::string>& lines);

}  // namespace zelvora
