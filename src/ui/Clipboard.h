// Copying a list to the clipboard, as every window that copies one does.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QTextEdit;

namespace zelvora {

// Header, then every line of the list followed by LF, as plain text on the clipboard: a
// paste on Linux keeps the lines apart. An empty list gives the header alone.
void ListToClipboard(const std::vector<std::string>& lines, const QString& header);

// The control's own copy of its selection; a selection of 0 characters leaves the
// clipboard as it was.
void CopySelectionToClipboard(QTextEdit* RichEdit);

}  // namespace zelvora
