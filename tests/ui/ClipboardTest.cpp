// Copying lists and selections, read back from the clipboard in the same process.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include "Printing.h"

namespace zelvora {
namespace {

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

TEST(Clipboard, ListGoesUnderItsHeaderWithCrLfAfterEveryLine) {
    struct Case {
        const char* name;
        QString header;
        QString content;  // set as plain text
        std::string expected;
    };
    const Case cases[] = {
        {"needed list", "Needed:\r\n", "Albania\nAruba", "Needed:\r\nAlbania\r\nAruba\r\n"},
        {"empty list", "Confirmed:\r\n", "", "Confirmed:\r\n"},
        {"one empty line inside", "Unconfirmed:\r\n", "Fiji\n\nPeru",
         "Unconfirmed:\r\nFiji\r\n\r\nPeru\r\n"},
        {"paragraph mark after the last line", "Needed:\r\n", "Albania\n",
         "Needed:\r\nAlbania\r\n"},
        {"country errors: header ends in CR alone", CountryErrorsCopyHeader(),
         "N0CALL\tAruba\t2024-01-02\nN9CALL\tAlbania\t2024-01-01",
         "Logged countries not in current country list:\rN0CALL\tAruba\t2024-01-02\r\n"
         "N9CALL\tAlbania\t2024-01-01\r\n"},
        {"ignored countries, empty", IgnoredCountriesCopyHeader(), "",
         "Countries Ignored due to \"Zelvora-Ignore\" note in record:\r"},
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
    ListToClipboard(&edit, "Confirmed:\r\n");
    EXPECT_EQ(ClipboardText(), "Confirmed:\r\nOhio\r\nTexas\r\n");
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
