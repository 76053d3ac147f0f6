// Copying lists and selections, read back from the clipboard in the same process.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/Clipboard.h"
#include "ui/PrintTable.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {
namespace {

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

TEST(Clipboard, ListGoesUnderItsHeaderWithLfAfterEveryLine) {
    struct Case {
        const char* name;
        QString header;
        QString content;  // set as plain text
        std::string expected;
    };
    const Case cases[] = {
        {"needed list", "Needed:\n", "Albania\nAruba", "Needed:\nAlbania\nAruba\n"},
        {"empty list", "Confirmed:\n", "", "Confirmed:\n"},
        {"one empty line inside", "Unconfirmed:\n", "Fiji\n\nPeru", "Unconfirmed:\nFiji\n\nPeru\n"},
        {"paragraph mark after the last line", "Needed:\n", "Albania\n", "Needed:\nAlbania\n"},
        {"country errors: the header is a line of its own", CountryErrorsCopyHeader(),
         "N0CALL\tAruba\t2024-01-02\nN9CALL\tAlbania\t2024-01-01",
         "Logged countries not in current country list:\nN0CALL\tAruba\t2024-01-02\n"
         "N9CALL\tAlbania\t2024-01-01\n"},
        {"ignored countries, empty", IgnoredCountriesCopyHeader(), "",
         "Countries Ignored due to \"Zelvora-Ignore\" note in record:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextEdit edit;
        edit.setPlainText(c.content);
        QGuiApplication::clipboard()->setText("stale");
        ListToClipboard(&edit, c.header);
        EXPECT_EQ(ClipboardText(), c.expected);
        EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    }
}

TEST(Clipboard, ListBuiltLineByLineCopiesTheSameLines) {
    // The windows add their lines one at a time and set tab stops afterwards.
    QTextEdit edit;
    edit.append("Ohio");
    edit.append("Texas");
    SetTabStopsInPoints(edit.document(), {120, 240});
    ListToClipboard(&edit, "Confirmed:\n");
    EXPECT_EQ(ClipboardText(), "Confirmed:\nOhio\nTexas\n");
}

TEST(Clipboard, SelectionIsCopiedOnlyWhenThereIsOne) {
    QTextEdit edit;
    edit.setPlainText("Albania\nAruba");
    QGuiApplication::clipboard()->setText("untouched");

    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(3);
    edit.setTextCursor(cursor);
    CopySelectionToClipboard(&edit);
    EXPECT_EQ(ClipboardText(), "untouched");

    cursor.setPosition(8);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    CopySelectionToClipboard(&edit);
    EXPECT_EQ(ClipboardText(), "Aruba");
}

}  // namespace
}  // namespace zelvora
