// Copying lists and selections, read back from the clipboard in the same process.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/Clipboard.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {
namespace {

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// The header brings its own line feed and each line gets one after it, the last included:
// "Needed:\n" with Albania and Aruba gives "Needed:\nAlbania\nAruba\n". An empty list leaves the
// header alone.
TEST(Clipboard, ListGoesUnderItsHeaderWithLfAfterEveryLine) {
    struct Case {
        const char* name;
        QString header;
        std::vector<std::string> lines;
        std::string expected;
    };
    const Case cases[] = {
        {"needed list", "Needed:\n", {"Albania", "Aruba"}, "Needed:\nAlbania\nAruba\n"},
        {"empty list", "Confirmed:\n", {}, "Confirmed:\n"},
        {"one empty line inside",
         "Unconfirmed:\n",
         {"Fiji", "", "Peru"},
         "Unconfirmed:\nFiji\n\nPeru\n"},
        {"country errors: the header is a line of its own",
         CountryErrorsCopyHeader(),
         {"N0CALL\tAruba\t2024-01-02", "N9CALL\tAlbania\t2024-01-01"},
         "Logged countries not in current country list:\nN0CALL\tAruba\t2024-01-02\n"
         "N9CALL\tAlbania\t2024-01-01\n"},
        {"ignored countries, empty",
         IgnoredCountriesCopyHeader(),
         {},
         "Countries Ignored due to \"Zelvora-Ignore\" note in record:\n"},
        {"not ASCII", "Needed:\n", {"S\xC3\xA3o Tom\xC3\xA9"}, "Needed:\nS\xC3\xA3o Tom\xC3\xA9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces what the case before left, so a call that copies nothing is caught.
        QGuiApplication::clipboard()->setText("stale");
        ListToClipboard(c.lines, c.header);
        EXPECT_EQ(ClipboardText(), c.expected);
        // Plain text only, so a paste brings no fonts or colours along.
        EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    }
}

TEST(Clipboard, SelectionIsCopiedOnlyWhenThereIsOne) {
    QTextEdit edit;
    edit.setPlainText("Albania\nAruba");
    QGuiApplication::clipboard()->setText("untouched");

    QTextCursor cursor = edit.textCursor();
    // Without KeepAnchor the anchor moves along with the position, so the cursor stands at 3 with
    // nothing selected. textCursor() is a copy; setTextCursor() is what puts it into the edit.
    cursor.setPosition(3);
    edit.setTextCursor(cursor);
    CopySelectionToClipboard(&edit);
    EXPECT_EQ(ClipboardText(), "untouched");

    // "Albania" and its line break take positions 0 to 7, so "Aruba" runs from 8 to 13. The first
    // call sets the anchor, the second moves only the position and so selects the word.
    cursor.setPosition(8);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    CopySelectionToClipboard(&edit);
    EXPECT_EQ(ClipboardText(), "Aruba");
}

}  // namespace
}  // namespace zelvora
