// Copying a list to the clipboard, as every window that copies one does.
#pragma once

#include <QString>

class QTextEdit;

namespace zelvora {

// Header, then every line of the list followed by LF, as plain text on the clipboard: a
// paste on Linux keeps the lines apart. The lines are the document's paragraphs; an empty
// list gives the header alone. The list's selection and caret stay as they were.
void ListToClipboard(QTextEdit* RichEdit, const QString& Header);

// The control's own copy of its selection; a selection of 0 characters leaves the
// clipboard as it was.
void CopySelectionToClipboard(QTextEdit* RichEdit);

}  // namespace zelvora
