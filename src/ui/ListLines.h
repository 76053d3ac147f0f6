// The lines of a result list put into its text box.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QTextEdit;

namespace zelvora {

void ShowLines(QTextEdit* list, const std::vector<std::string>& lines);

// The lines for Qt's text types.
QStringList ToStringList(const std::vector<std::string>& lines);

}  // namespace zelvora
