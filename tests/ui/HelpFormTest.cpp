// The Help window and the user guide built into the program.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "WindowTestSupport.h"
#include "ui/HelpForm.h"

using zelvora::THelpForm;
using zelvora::test::Child;

namespace {

TEST(HelpForm, ShowsThePlaceholderUntilTheGuideIsLoaded) {
    THelpForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Help & Hints");
    EXPECT_TRUE(Child<QTextEdit>(form, "RichEdit1")->isReadOnly());
    EXPECT_EQ(Child<QPushButton>(form, "Button1")->text().toStdString(), "&OK");
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->toPlainText().toStdString(),
              "Help_Zelvora.rtf file must be in the same directory as the application.");
}

TEST(HelpForm, LoadsTheGuideAsFormattedText) {
    THelpForm form;
    ASSERT_TRUE(form.loadHelp());
    const QString text = Child<QTextEdit>(form, "RichEdit1")->toPlainText();
    EXPECT_FALSE(text.contains("Help_Zelvora.rtf file must be"));
    // The topics a newcomer needs, each with the program's own words.
    for (const char* topic : {"LOTW_QSL_RCVD", "QSL_RCVD", "Zelvora-Ignore", "Country Errors",
                              "Update Country File", "Zelvora.ini", "CountryIDs.txt", "Tab",
                              "Print Analysis", "Alaska", "Hawaii", "Unworked Needed"}) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(text.contains(topic));
    }
    // Rendered, not shown as mark-up: headings are headings, no "##" or "**" left over.
    EXPECT_FALSE(text.contains("## "));
    EXPECT_FALSE(text.contains("**"));
    int headings = 0;
    for (QTextBlock b = Child<QTextEdit>(form, "RichEdit1")->document()->begin(); b.isValid();
         b = b.next())
        if (b.blockFormat().headingLevel() > 0) ++headings;
    EXPECT_GE(headings, 5);

    // The title stands out from the text: its lines are clearly taller than a paragraph's.
    form.show();
    QTextDocument* doc = Child<QTextEdit>(form, "RichEdit1")->document();
    doc->documentLayout()->documentSize();  // lays the whole text out
    const auto lineHeight = [doc](const QTextBlock& b) {
        return doc->documentLayout()->blockBoundingRect(b).height() / b.layout()->lineCount();
    };
    const QTextBlock title = doc->begin();
    ASSERT_EQ(title.blockFormat().headingLevel(), 1);
    EXPECT_GT(lineHeight(title), 1.3 * lineHeight(title.next()));
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->textCursor().position(), 0);
}

}  // namespace
