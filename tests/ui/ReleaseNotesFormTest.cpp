// The Release Notes window: one entry per version in the fixed layout.
#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "WindowTestSupport.h"
#include "ui/ReleaseNotesForm.h"

using zelvora::ReleaseNotesWindow;
using zelvora::test::Child;

namespace {

// Walks the release notes as a small parser: a heading with date and version, at least one change
// line, then one empty line if another entry follows. The second test compares the window's text
// with the same ReleaseNotesText(), so the layout checked here is also the one on screen.
TEST(ReleaseNotesForm, EntriesFromOneZeroToOneFiveOldestFirstInTheirLayout) {
    const QStringList lines = zelvora::ReleaseNotesText().split('\n');
    ASSERT_GT(lines.size(), 6);
    static const QRegularExpression head(R"(^  (\d{4}-\d\d-\d\d)\tVer (\d+\.\d+)$)");
    static const QRegularExpression change(R"(^\t\t\S.*$)");

    QStringList versions;
    // Stays invalid until the first heading is read, so the order check starts with the second;
    // two equal dates fail it.
    QDate previous;
    int i = 0;
    while (i < lines.size()) {
        SCOPED_TRACE(lines[i].toStdString());
        const auto m = head.match(lines[i]);
        ASSERT_TRUE(m.hasMatch());
        const QDate date = QDate::fromString(m.captured(1), Qt::ISODate);
        ASSERT_TRUE(date.isValid());
        if (previous.isValid()) {
            EXPECT_GT(date, previous);
        }
        previous = date;
        versions << m.captured(2);
        ++i;
        int changes = 0;
        while (i < lines.size() && !lines[i].isEmpty()) {
            EXPECT_TRUE(change.match(lines[i]).hasMatch()) << lines[i].toStdString();
            ++changes;
            ++i;
        }
        EXPECT_GE(changes, 1);
        if (i < lines.size()) {
            ++i;  // the empty line before the next entry
            // A text ending in '\n' splits into a last empty element; i then equals lines.size()
            // and the test stops here. Two empty lines in a row fail at the heading match instead.
            ASSERT_LT(i, lines.size()) << "empty line after the last entry";
        }
    }
    EXPECT_EQ(versions, QStringList({"1.0", "1.1", "1.2", "1.3", "1.4", "1.5"}));
}

TEST(ReleaseNotesForm, WindowShowsTheNotesReadOnly) {
    ReleaseNotesWindow form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Release Notes");
    EXPECT_TRUE(Child<QTextEdit>(form, "RichEdit1")->isReadOnly());
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Child<QPushButton>(form, "Button1")->text().toStdString(), "&OK");
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->toPlainText(), zelvora::ReleaseNotesText());
}

}  // namespace
