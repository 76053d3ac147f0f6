// The analysis on screen: Analyze fills the three lists, their labels and the hidden detail
// list as the result lists compute them; band, mode and DX/WAS redisplay without reading the
// log; More Bands and a new file name discard the analysis.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QUrl>

#include "WindowTestSupport.h"
#include "engine/RecordDisposition.h"
#include "engine/ResultLists.h"
#include "reference/CountryListFile.h"
#include "ui/AboutForm.h"
#include "ui/EntryListView.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"

namespace zelvora::test {
namespace {

// Drives the main window as a user would, by clicks, menu actions, drops and file names, and
// compares what it shows with the analysis held in form->session.Result. Analyze runs a log text
// through the window and leaves the shared result there; band, mode, award and confirmation
// choices then only rebuild the lists from it. ExpectShown recomputes those lists from the same
// result, so it proves the display matches the computation, while the literal lists in the tests
// pin the computation itself. Dialogs are recorded instead of shown, which lets tests count
// messages and read modal windows.
std::string SampleLog() {
    // Six contacts chosen so that awards and confirmations differ. Albania has a card on 20m CW
    // and an unconfirmed 40m contact; the United States has LoTW for Massachusetts and nothing for
    // New York; Germany is worked twice on 15m without confirmation. For DX that makes two
    // confirmed and one unconfirmed, for WAS one of each.
    return "Test log <EOH>\n" +
           AdifRecord({{"CALL", "N0CALL"},
                       {"BAND", "20m"},
                       {"MODE", "CW"},
                       {"COUNTRY", "Albania"},
                       {"QSO_DATE", "20240315"},
                       {"TIME_ON", "1234"},
                       {"QSL_RCVD", "Y"}}) +
           AdifRecord({{"CALL", "N9CALL"},
                       {"BAND", "40m"},
                       {"MODE", "SSB"},
                       {"COUNTRY", "Albania"},
                       {"QSO_DATE", "20240316"},
                       {"TIME_ON", "0915"},
                       {"QSL_RCVD", "N"}}) +
           AdifRecord({{"CALL", "K1ABC"},
                       {"BAND", "20m"},
                       {"MODE", "FT8"},
                       {"DXCC", "291"},
                       {"STATE", "MA"},
                       {"QSO_DATE", "20240317"},
                       {"LOTW_QSL_RCVD", "Y"}}) +
           AdifRecord({{"CALL", "W2XYZ"},
                       {"BAND", "20m"},
                       {"MODE", "SSB"},
                       {"DXCC", "291"},
                       {"STATE", "NY"},
                       {"QSO_DATE", "20240318"},
                       {"TIME_ON", "2359"}}) +
           AdifRecord({{"CALL", "DL1AAA"},
                       {"BAND", "15m"},
                       {"MODE", "CW"},
                       {"DXCC", "230"},
                       {"QSO_DATE", "20240319"},
                       {"TIME_ON", "0001"}}) +
           AdifRecord({{"CALL", "DL1AAA/P"},
                       {"BAND", "15m"},
                       {"MODE", "RTTY"},
                       {"DXCC", "230"},
                       {"QSO_DATE", "20240320"},
                       {"TIME_ON", "0002"}});
}

// Adds to the analysis fixture the comparison of the whole display with one selection, and clicks
// on the selectors by index. Index 0 is Mixed for bands and Any Mode for modes; in the short band
// list 4 is 40m and 6 is 20m.
class MainWindowAnalysis : public AnalysisWindowTest {
  protected:
    // Needs an analysis: session.Result is dereferenced without a check, so callers assert it
    // first or know that Analyze succeeded. The hidden details are compared as well as the visible
    // lines, because they must belong to the unconfirmed list on screen.
    void ExpectShown(AnalysisKind kind, int band, int mode, ConfirmedBy by = ConfirmedBy::Any) {
        const ResultLists expected = BuildResultLists(*form->session.Result, kind, band, mode, by);
        EXPECT_EQ(Lines(Ui().RichEditConfirmed), expected.Confirmed);
        EXPECT_EQ(Lines(Ui().RichEditUnconfirmed), expected.Unconfirmed);
        EXPECT_EQ(Lines(Ui().RichEditNeeded), expected.Needed);
        EXPECT_EQ(Ui().RichEditUnconfirmed->Details(), expected.Details);
        EXPECT_EQ(Ui().AnalysisTypeLabel->text().toStdString(), expected.AnalysisTypeLabel);
        EXPECT_EQ(Ui().ConfirmedLabel->text().toStdString(), expected.ConfirmedLabel);
        EXPECT_EQ(Ui().UnconfirmedLabel->text().toStdString(), expected.UnconfirmedLabel);
        EXPECT_EQ(Ui().NeededLabel->text().toStdString(), expected.NeededLabel);
        // isVisibleTo asks whether the label would show if the window did, so the answer does not
        // depend on the window itself being shown.
        EXPECT_EQ(Ui().ClickforDetailsLabel->isVisibleTo(&F()), !expected.Unconfirmed.empty());
    }

    void ClickBand(int index) {
        // The group's buttons are found by the object names Item0, Item1 and so on. click() goes
        // through the same signals as a user's click, and an index the current list does not have
        // would give a null button.
        Ui().RadioBandBtn->findChild<QRadioButton*>(QStringLiteral("Item%1").arg(index))->click();
    }
    void ClickMode(int index) {
        Ui().RadioModeBtn->findChild<QRadioButton*>(QStringLiteral("Item%1").arg(index))->click();
    }
};

TEST_F(MainWindowAnalysis, AnalyzeShowsTheListsOfTheSelectedBandAndMode) {
    Analyze(SampleLog());
    ASSERT_TRUE(form->session.Result);
    ExpectShown(AnalysisKind::DX, 0, 0);
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 6"));
    // One line per entity with its calls in parentheses. Albania also has an unconfirmed contact,
    // but the card for N0CALL confirms the entity, so it appears only among the confirmed.
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed),
              (std::vector<std::string>{"Fed. Rep. of Germany  (DL1AAA, DL1AAA/P)"}));
    EXPECT_EQ(Lines(Ui().RichEditConfirmed),
              (std::vector<std::string>{"Albania", "United States"}));
    EXPECT_EQ(Ui().ConfirmedLabel->text(), QStringLiteral("Confirmed (2)"));
    EXPECT_TRUE(Ui().Print1->isEnabled());
    EXPECT_TRUE(Ui().ViewQRZ->isEnabled());
    // The sample has no unknown country and no ignored contact, so these two commands have nothing
    // to show.
    EXPECT_FALSE(Ui().CountryErrors1->isEnabled());
    EXPECT_FALSE(Ui().IgnoredCountries1->isEnabled());
    EXPECT_FALSE(Ui().ProgressBar1->isVisible());
    EXPECT_TRUE(Ui().StatusPanel->text().isEmpty());
    // The caret of every list at its start, the focus on the needed list, no tooltip yet.
    EXPECT_EQ(F().focusWidget(), Ui().RichEditNeeded);
    for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_EQ(list->textCursor().position(), 0);
    EXPECT_TRUE(Ui().RichEditUnconfirmed->toolTip().isEmpty());
    EXPECT_TRUE(Dialogs().Messages.empty());
}

TEST_F(MainWindowAnalysis, BandModeAndAwardRedisplayWithoutReadingTheLog) {
    Analyze(SampleLog());
    // The log is gone: a redisplay that read it again would fail.
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("log.adi"))));

    ClickBand(6);  // 20m
    ExpectShown(AnalysisKind::DX, 6, 0);
    EXPECT_EQ(Ui().AnalysisTypeLabel->text(), QStringLiteral("DX Analysis, 20M, Any Mode"));

    ClickMode(1);  // CW
    ExpectShown(AnalysisKind::DX, 6, 1);

    // The two award boxes exclude each other: one click on DXCheck clears it and sets StateCheck,
    // and a click on StateCheck later does the reverse. The band and mode chosen before stay in
    // force.
    Ui().DXCheck->click();
    EXPECT_FALSE(Ui().DXCheck->isChecked());
    EXPECT_TRUE(Ui().StateCheck->isChecked());
    ExpectShown(AnalysisKind::WAS, 6, 1);
    EXPECT_EQ(Ui().AnalysisTypeLabel->text(), QStringLiteral("WAS Analysis, 20M, CW"));

    ClickMode(0);
    ExpectShown(AnalysisKind::WAS, 6, 0);
    // Any mode on 20m brings back both state contacts: K1ABC in FT8, confirmed by LoTW, and W2XYZ
    // in SSB, unconfirmed. Under CW neither counted. The 50 states less these two leave 48 needed.
    EXPECT_EQ(Lines(Ui().RichEditConfirmed), (std::vector<std::string>{"Massachusetts"}));
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed), (std::vector<std::string>{"New York  (W2XYZ)"}));
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size(), 48u);

    Ui().StateCheck->click();
    EXPECT_TRUE(Ui().DXCheck->isChecked());
    EXPECT_FALSE(Ui().StateCheck->isChecked());
    ExpectShown(AnalysisKind::DX, 6, 0);
    EXPECT_TRUE(Dialogs().Messages.empty());
}

// The View menu's "Confirmed by" items count cards, LoTW or both from the same analysis.
TEST_F(MainWindowAnalysis, TheConfirmationChoiceRedisplaysWithoutReadingTheLog) {
    Analyze(SampleLog());
    // Holding the pointer keeps this result alive, so a new analysis could not be placed at the
    // same address and pass the comparison at the end.
    const auto result = form->session.Result;
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("log.adi"))));
    const auto choose = [this](const char* name) {
        F().findChild<QAction*>(QLatin1String(name))->trigger();
    };

    // With LoTW alone Albania loses its confirmation, because N0CALL has only a card. It moves to
    // the unconfirmed list, where both of its calls are now named.
    choose("ConfirmedByLotw");
    ExpectShown(AnalysisKind::DX, 0, 0, ConfirmedBy::Lotw);
    EXPECT_EQ(Ui().AnalysisTypeLabel->text(),
              QStringLiteral("DX Analysis, Mixed, Any Mode, LoTW only"));
    EXPECT_EQ(Lines(Ui().RichEditConfirmed), std::vector<std::string>{"United States"});
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed),
              (std::vector<std::string>{"Albania  (N0CALL, N9CALL)",
                                        "Fed. Rep. of Germany  (DL1AAA, DL1AAA/P)"}));

    // With cards alone the LoTW confirmation of K1ABC no longer counts, so Massachusetts joins New
    // York among the unconfirmed.
    choose("ConfirmedByCard");
    Ui().DXCheck->click();
    ExpectShown(AnalysisKind::WAS, 0, 0, ConfirmedBy::Card);
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed),
              (std::vector<std::string>{"Massachusetts  (K1ABC)", "New York  (W2XYZ)"}));
    // The summary counts the same confirmations and names them.
    QString heading, mixedAny;
    // Runs while the summary window is open, which is when its labels and table can be read. The
    // handler writes to the two local strings, so it is removed as soon as the command has
    // returned.
    Dialogs().OnModal = [&](QDialog& window) {
        heading = window.findChild<QLabel*>(QStringLiteral("HeadingLabel"))->text();
        mixedAny =
            window.findChild<QTableWidget*>(QStringLiteral("SummaryTable"))->item(0, 0)->text();
    };
    Ui().Summary1->trigger();
    Dialogs().OnModal = nullptr;
    EXPECT_EQ(heading, QStringLiteral("WAS Summary (Card only): log.adi"));
    // No state is confirmed by card and two are worked.
    EXPECT_EQ(mixedAny, QStringLiteral("0 / 2"));

    choose("ConfirmedByAny");
    ExpectShown(AnalysisKind::WAS, 0, 0);
    // Still the very same object: the three choices and the summary left the analysis alone.
    EXPECT_EQ(form->session.Result, result);
    EXPECT_TRUE(Dialogs().Messages.empty());
}

TEST_F(MainWindowAnalysis, EveryLongListOpensScrolledToItsTop) {
    QFile example(QStringLiteral(ZELVORA_EXAMPLES "/sample-log.adi"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    Analyze(example.readAll().toStdString());
    ASSERT_TRUE(form->session.Result);
    const auto expectAtTop = [this](const char* when) {
        QApplication::processEvents();  // the layout the user would see settles
        for (QTextEdit* list : Ui().ResultListBoxes()) {
            SCOPED_TRACE(when + (" " + list->objectName().toStdString()));
            EXPECT_EQ(list->verticalScrollBar()->value(), 0);
            EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
            // cursorRect is relative to the viewport, so its top equals the document margin only
            // when the caret is on the first line and that line is not scrolled away.
            EXPECT_EQ(list->cursorRect().top(), list->document()->documentMargin());
        }
        // The example's lists are longer than their boxes, so the check has something to see.
        EXPECT_GT(Ui().RichEditConfirmed->verticalScrollBar()->maximum(), 0);
        EXPECT_GT(Ui().RichEditNeeded->verticalScrollBar()->maximum(), 0);
    };
    expectAtTop("after Analyze");

    // A redisplay starts at the top again, wherever the user had scrolled to.
    ClickMode(1);
    // Each list is pushed to its far end first; otherwise the next check would pass even if a
    // redisplay kept the old scroll position.
    for (QTextEdit* list : Ui().ResultListBoxes())
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ClickMode(0);
    expectAtTop("after a redisplay");
}

// A handle at the top must look like one: darker than the empty track below it, or the user
// reads the track as a handle at the bottom.
TEST_F(MainWindowAnalysis, AListsScrollBarHandleIsDarkerThanItsTrack) {
    QFile example(QStringLiteral(ZELVORA_EXAMPLES "/sample-log.adi"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    Analyze(example.readAll().toStdString());
    QApplication::processEvents();
    // Only the two lists that the example makes longer than their boxes, so that a handle and a
    // free track both exist.
    for (QTextEdit* list : {Ui().RichEditConfirmed, Ui().RichEditNeeded}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const HandleAndTrack grey = HandleAndTrackGrey(list->verticalScrollBar());
        // A lower grey is darker, and the gap must be more than 20 levels: a handle of 150 needs a
        // track of at least 171.
        EXPECT_LT(grey.Handle + 20, grey.Track);
    }
}

TEST_F(MainWindowAnalysis, SelectorsBeforeAnyAnalysisLeaveTheListsEmpty) {
    ClickBand(3);
    ClickMode(2);
    Ui().DXCheck->click();
    EXPECT_TRUE(Ui().StateCheck->isChecked());
    for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
    // The label keeps its opening text: without an analysis the band, mode and award clicks change
    // the selectors but not the heading.
    EXPECT_EQ(Ui().AnalysisTypeLabel->text(), QStringLiteral("Countries, Mixed, Any Mode"));
}

TEST_F(MainWindowAnalysis, ANewFileNameDiscardsTheAnalysis) {
    Analyze(SampleLog());
    // One more character is enough. The reset follows the text change itself, whether or not a
    // file of that name exists.
    Ui().FileName->setText(Ui().FileName->text() + QStringLiteral("x"));
    EXPECT_FALSE(form->session.Result);
    for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
    // The details are not visible on screen, so they are checked separately; left behind, they
    // would describe lines that are gone.
    EXPECT_TRUE(Ui().RichEditUnconfirmed->Details().empty());
    EXPECT_FALSE(Ui().Print1->isEnabled());
    EXPECT_FALSE(Ui().ViewQRZ->isEnabled());
    EXPECT_FALSE(Ui().ClickforDetailsLabel->isVisibleTo(&F()));
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 0"));
    // The labels lose their counts and return to the plain headings.
    EXPECT_EQ(Ui().ConfirmedLabel->text(), QStringLiteral("Confirmed"));
    EXPECT_EQ(Ui().UnconfirmedLabel->text(), QStringLiteral("Worked But Unconfirmed"));
    EXPECT_EQ(Ui().NeededLabel->text(), QStringLiteral("Unworked Needed"));
    EXPECT_EQ(Ui().AnalysisTypeLabel->text(), QStringLiteral("DX Analysis, Mixed, Any Mode"));

    // Emptying the box by hand still leaves Analyze enabled.
    Ui().FileName->clear();
    EXPECT_TRUE(Ui().AnalyzeBtn->isEnabled());

    // Band changes now show nothing.
    ClickBand(6);
    // The click must find no stored result; a list appearing here would mean the old analysis had
    // survived the new name.
    EXPECT_TRUE(Ui().RichEditNeeded->document()->isEmpty());
}

TEST_F(MainWindowAnalysis, BrowseChoosesTheLogAndResetsEvenForTheSameFile) {
    const QString path =
        folder.Write(QStringLiteral("logs/my log.adi"), QByteArray::fromStdString(SampleLog()));
    // The answers are used up in order, one for each question: a cancel, then the same path twice.
    Dialogs().OpenFileAnswers = {std::nullopt, path.toStdString(), path.toStdString()};

    Ui().FindURLdir->click();  // cancelled: nothing changes
    EXPECT_TRUE(Ui().FileName->text().isEmpty());
    EXPECT_FALSE(Ui().AnalyzeBtn->isEnabled());

    Ui().FindURLdir->click();
    EXPECT_EQ(Ui().FileName->text(), path);
    EXPECT_TRUE(Ui().AnalyzeBtn->isEnabled());
    // The chosen file's folder is remembered, with its trailing slash, and becomes the start
    // folder of the next question.
    EXPECT_EQ(F().PreferredDir, folder.File(QStringLiteral("logs/")));
    form->AnalyzeAndWait();
    ASSERT_TRUE(form->session.Result);

    // QLineEdit emits no textChanged when it is given the text it already holds, so a reset that
    // hung on that signal alone would be missed here. Choosing the file must discard the analysis
    // by itself.
    Ui().OpenADIFFile1->trigger();  // the same file again
    EXPECT_FALSE(form->session.Result);
    EXPECT_TRUE(Ui().RichEditNeeded->document()->isEmpty());

    ASSERT_EQ(Dialogs().OpenFileQuestions.size(), 3u);
    EXPECT_EQ(Dialogs().OpenFileQuestions[0].Title, "ADIF File to Import:");
    EXPECT_EQ(Dialogs().OpenFileQuestions[0].Filter, "ADIF file (*.adi)");
    // The first question starts in the folder from the options. The third starts in logs/, learned
    // from the second answer; the cancelled first one left the folder alone.
    EXPECT_EQ(Dialogs().OpenFileQuestions[0].StartFolder, folder.Path().toStdString());
    EXPECT_EQ(Dialogs().OpenFileQuestions[2].StartFolder,
              folder.File(QStringLiteral("logs/")).toStdString());
}

TEST_F(MainWindowAnalysis, DroppingALogOnTheWindowChoosesIt) {
    Analyze(SampleLog());
    // The upper-case extension is deliberate input: the suffix must be matched without regard to
    // case.
    const QString dropped =
        folder.Write(QStringLiteral("drop/Other.ADI"), QByteArray::fromStdString(SampleLog()));
    // Sends the two events of a real drop. A refused enter ends it with false, since a window that
    // refuses the drag gets no drop. The mime data is local to the call and outlives both events,
    // which only point to it.
    auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&F(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent event(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&F(), &event);
        return true;
    };
    EXPECT_FALSE(drop(folder.Write(QStringLiteral("notes.txt"), "x"))) << "only ADIF files";
    // The refused drop must leave the current analysis in place.
    EXPECT_TRUE(form->session.Result);

    ASSERT_TRUE(drop(dropped));
    EXPECT_EQ(Ui().FileName->text(), dropped);
    // The dropped log has the same contents as the analysed one, yet the result goes: it belongs
    // to the file name, not to the contents.
    EXPECT_FALSE(form->session.Result);
    EXPECT_TRUE(Ui().RichEditNeeded->document()->isEmpty());
    EXPECT_TRUE(Ui().AnalyzeBtn->isEnabled());
    EXPECT_EQ(F().PreferredDir, folder.File(QStringLiteral("drop/")));
}

TEST_F(MainWindowAnalysis, MenuCommandsOpenTheSecondaryWindows) {
    // The texts FormShow put into the About window.
    EXPECT_EQ(Ui().AboutForm->findChild<QLabel*>(QStringLiteral("VersionText"))->text(),
              QStringLiteral("Version 1.5.2.0"));
    // The country list is loaded by the first analysis and not at start-up, so there is nothing to
    // view before it.
    EXPECT_FALSE(Ui().CountryList1->isEnabled());
    Analyze(SampleLog());
    ASSERT_TRUE(Ui().CountryList1->isEnabled());
    QString countryList;
    Dialogs().OnModal = [&countryList](QDialog& window) {
        // The handler runs for each of the four windows, and the object name picks out the one
        // whose text is wanted.
        if (window.objectName() == QStringLiteral("CountryListViewForm"))
            countryList = window.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
    };
    for (QAction* action : {Ui().About1, Ui().Help1, Ui().ReleaseNotes1, Ui().CountryList1})
        action->trigger();
    EXPECT_EQ(Dialogs().ModalWindows,
              (std::vector<std::string>{"AboutForm", "HelpForm", "ReleaseNotesForm",
                                        "CountryListViewForm"}));
    const QStringList names = countryList.split(QLatin1Char('\n'));
    // One entity per line, 340 in all, the figure that the counts of needed entities further down
    // rest on.
    EXPECT_EQ(names.size(), 340);
    EXPECT_EQ(names.first(), QStringLiteral("Afghanistan"));
}

TEST_F(MainWindowAnalysis, EveryCopyUsesLfAndLeavesSelectionAndCaretAsTheyWere) {
    Analyze(SampleLog());
    const QString germany = QStringLiteral("Fed. Rep. of Germany  (DL1AAA, DL1AAA/P)");
    struct Case {
        QAction* command;
        QTextEdit* list;
        QString header;
    };
    // Pasted into a mail, a copy says which log, award, band, mode and list it is.
    const auto header = [this](const QString& list, QTextEdit* box) {
        return QStringLiteral("log.adi \u2014 DX Analysis, Mixed, Any Mode \u2014 %1 (%2)\n")
            .arg(list)
            .arg(Lines(box).size());
    };
    // Each list has two copy commands, and both must give the same text.
    const Case cases[] = {
        {Ui().CopyConfirmedList1, Ui().RichEditConfirmed,
         header("Confirmed", Ui().RichEditConfirmed)},
        {Ui().CopyAllConfirmed, Ui().RichEditConfirmed,
         header("Confirmed", Ui().RichEditConfirmed)},
        {Ui().CopyUnconfirmedList1, Ui().RichEditUnconfirmed,
         header("Worked But Unconfirmed", Ui().RichEditUnconfirmed)},
        {Ui().CopyAllUnconfirmed, Ui().RichEditUnconfirmed,
         header("Worked But Unconfirmed", Ui().RichEditUnconfirmed)},
        {Ui().CopyNeededList1, Ui().RichEditNeeded, header("Unworked Needed", Ui().RichEditNeeded)},
        {Ui().CopyAllNeeded, Ui().RichEditNeeded, header("Unworked Needed", Ui().RichEditNeeded)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        // The user's choice: a few characters of the first line, caret after them.
        QTextCursor chosen(c.list->document());
        chosen.setPosition(1);
        // The anchor is at 1 and the caret at 3. Both are compared after the copy, because a copy
        // made by selecting the whole list would move them.
        chosen.setPosition(3, QTextCursor::KeepAnchor);
        c.list->setTextCursor(chosen);
        c.command->trigger();
        QString expected = c.header;
        // Each line ends in a single LF, the last one included.
        for (const std::string& line : Lines(c.list))
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
        EXPECT_EQ(c.list->textCursor().anchor(), 1);
        EXPECT_EQ(c.list->textCursor().position(), 3);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), header("Unworked Needed", Ui().RichEditNeeded) +
                                                        Ui().RichEditNeeded->toPlainText() + "\n");
    Ui().CopyUnconfirmedList1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              header("Worked But Unconfirmed", Ui().RichEditUnconfirmed) + germany + "\n");

    // A selection over two lines pastes as two lines.
    QTextCursor two(Ui().RichEditNeeded->document());
    // From the start of the document, Down and then EndOfBlock select the first two lines whole.
    // Qt keeps paragraph breaks in a selection's text as U+2029, so the LF expected below has to
    // be put in by the copy.
    two.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    two.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Ui().RichEditNeeded->setTextCursor(two);
    Ui().CopySelection3->trigger();
    const QStringList needed = Ui().RichEditNeeded->toPlainText().split('\n');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), needed[0] + "\n" + needed[1]);
}

TEST_F(MainWindowAnalysis, PrintTheLists) {
    Analyze(SampleLog());
    // No PDF path is set yet, so the recorded dialog answers as cancelled. The question is still
    // counted and its document name kept, but no printing may start.
    Ui().Print1->trigger();  // cancelled
    EXPECT_EQ(Dialogs().PrintQuestions, 1);
    EXPECT_EQ(Dialogs().PrintDocName, "log DX Mixed Any Mode") << "the name a PDF is offered";
    EXPECT_FALSE(F().Printing().Running());
    const QString pdf = folder.File(QStringLiteral("analysis.pdf"));
    Dialogs().PrintToPdf = pdf;
    Ui().Print1->trigger();
    // Printing goes on after the command returns, so the file may be read only once it has stopped
    // running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().Printing().Running(); }, 30000));
    // Having stopped is not enough, since a print can also end early.
    EXPECT_TRUE(F().Printing().LastEnd().Complete);
    const QStringList lines = RunTool("pdftotext", {"-layout", pdf, "-"}).split('\n');
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("log.adi \u2014 DX Analysis, Mixed, Any Mode as of ")));
    for (const QString& line : {QStringLiteral("Worked But Unconfirmed (1)"),
                                QStringLiteral("Fed. Rep. of Germany (DL1AAA, DL1AAA/P)")})
        EXPECT_TRUE(lines.contains(line) ||
                    std::any_of(lines.begin(), lines.end(),
                                [&](const QString& l) { return l.simplified() == line; }))
            << line.toStdString();
}

TEST_F(MainWindowAnalysis, MoreBandsSwitchesTheListAndAnalysesAgain) {
    Analyze(SampleLog());
    // Kept so that the new result can be told from the old by address; while this pointer lives
    // the address cannot be reused.
    const std::shared_ptr<const AnalysisResult> before = form->session.Result;
    Ui().MoreBands1->trigger();
    EXPECT_EQ(Ui().MoreBands1->text(), QStringLiteral("Less &Bands"));
    // The band list and the menu text change at once, before the new analysis has ended, and the
    // selection is back at Mixed.
    const QStringList items = Ui().RadioBandBtn->Items();
    ASSERT_EQ(items.size(), 19);
    EXPECT_EQ(items.first(), QStringLiteral("Mixed"));
    EXPECT_EQ(Ui().RadioBandBtn->ItemIndex(), 0);

    // The command only starts the analysis, so the result and the lists may be looked at after
    // this wait and not before.
    form->WaitForAnalysis();
    ASSERT_TRUE(form->session.Result);
    EXPECT_NE(form->session.Result, before);
    EXPECT_EQ(form->session.Result->Bands.size(), 19u);
    ExpectShown(AnalysisKind::DX, 0, 0);
    // The last of the 19 bands, present only in the long list. Its name is taken from the
    // reference table, so the label is checked against the same source as the selector.
    ClickBand(18);
    ExpectShown(AnalysisKind::DX, 18, 0);
    EXPECT_EQ(Ui().AnalysisTypeLabel->text().toStdString(),
              "DX Analysis, " + form->session.Reference.Band[18] + ", Any Mode");

    Ui().MoreBands1->trigger();
    EXPECT_EQ(Ui().MoreBands1->text(), QStringLiteral("More &Bands"));
    EXPECT_EQ(Ui().RadioBandBtn->Items().size(), 13);
    EXPECT_EQ(Ui().RadioBandBtn->Items()[1], QStringLiteral("160M"))
        << "the table's names after a switch";
}

TEST_F(MainWindowAnalysis, CountryErrorsAndIgnoredContactsAreReportedAtTheEnd) {
    std::string log = SampleLog();
    // Two contacts with countries outside the list, logged in reverse order of call sign, and one
    // contact that is to be ignored. The last names a real entity, so it is the marker inside its
    // comment that sets it aside.
    log += AdifRecord({{"CALL", "N9CALL"},
                       {"BAND", "20m"},
                       {"COUNTRY", "Kingdom of Nowhere"},
                       {"QSO_DATE", "20240315"}});
    log += AdifRecord(
        {{"CALL", "N0CALL"}, {"BAND", "20m"}, {"COUNTRY", "Atlantis"}, {"QSO_DATE", "20240101"}});
    log += AdifRecord({{"CALL", "N1IGN"},
                       {"BAND", "20m"},
                       {"COUNTRY", "Albania"},
                       {"COMMENT", "please zelvora-ignore this"},
                       {"QSO_DATE", "20240102"}});
    QString shownList;
    // Set before Analyze because the analysis itself opens the errors window at its end. The list
    // pointer is used unchecked, so a modal window opened in this test must have an EntryListView
    // named RichEdit1.
    Dialogs().OnModal = [&shownList](QDialog& window) {
        const auto* list = window.findChild<EntryListView*>(QStringLiteral("RichEdit1"));
        QStringList lines;
        for (int i = 0; i < list->LineCount(); ++i) lines << list->Line(i);
        shownList = lines.join('\n');
    };
    Analyze(log);

    EXPECT_EQ(Dialogs().ModalWindows, (std::vector<std::string>{"CountryErrorsForm"}));
    // Sorted by call sign, the initial choice; each with its band and why it was set aside.
    EXPECT_EQ(shownList,
              QStringLiteral("N0CALL\tAtlantis\t2024-01-01\t\t20M\t\tcountry not in the country "
                             "list\nN9CALL\tKingdom of Nowhere\t2024-03-15\t\t20M\t\tcountry not "
                             "in the country list"));
    EXPECT_EQ(Dialogs().Messages,
              (std::vector<ShownMessage>{{MessageKind::Information, IgnoredNoticeText}}));
    EXPECT_TRUE(Ui().CountryErrors1->isEnabled());
    EXPECT_TRUE(Ui().IgnoredCountries1->isEnabled());
    // The six of the sample and the three added: contacts set aside or ignored are still counted
    // as read.
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 9"));
    ExpectShown(AnalysisKind::DX, 0, 0);

    // The View menu shows the ignored contact.
    Ui().IgnoredCountries1->trigger();
    EXPECT_EQ(Dialogs().ModalWindows.back(), "IgnoredCountriesForm");
    // The ignored contact has no mode and no reason, and its line ends at the band without
    // trailing tabs.
    EXPECT_EQ(shownList, QStringLiteral("N1IGN\tAlbania\t2024-01-02\t\t20M"));

    // The next analysis's windows show its own contacts only.
    Dialogs().ModalWindows.clear();
    // Now one unknown country and no ignored contact: the errors window must show N2NEW alone, and
    // the command for ignored contacts must be disabled again.
    Analyze(SampleLog() + AdifRecord({{"CALL", "N2NEW"},
                                      {"BAND", "20m"},
                                      {"COUNTRY", "Lemuria"},
                                      {"QSO_DATE", "20240103"}}));
    EXPECT_EQ(Dialogs().ModalWindows, (std::vector<std::string>{"CountryErrorsForm"}));
    EXPECT_EQ(
        shownList,
        QStringLiteral("N2NEW\tLemuria\t2024-01-03\t\t20M\t\tcountry not in the country list"));
    EXPECT_FALSE(Ui().IgnoredCountries1->isEnabled());

    // A new file name empties them.
    Ui().FileName->setText(QStringLiteral("other.adi"));
    EXPECT_FALSE(Ui().CountryErrors1->isEnabled());
    EXPECT_FALSE(form->session.Result);
    // The window is not open at this point; its list must be emptied all the same, or opening it
    // later would show the old log's contacts.
    EXPECT_EQ(Child<EntryListView>(*Ui().CountryErrorsForm, "RichEdit1")->LineCount(), 0);
}

TEST_F(MainWindowAnalysis, ALogWithoutConfirmationFieldsWarnsAfterEveryRedisplay) {
    // The record has neither a card nor a LoTW field, so nothing in the log could confirm a
    // contact. The messages are not cleared between the steps, so the counts 1, 2 and 3 add up.
    Analyze("<EOH>\n" + AdifRecord({{"CALL", "N0CALL"}, {"BAND", "20m"}, {"COUNTRY", "Albania"}}));
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Information),
              (std::vector<std::string>{QslWarningText}));
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed), (std::vector<std::string>{"Albania  (N0CALL)"}));
    ClickMode(1);
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Information).size(), 2u);
    Ui().DXCheck->click();
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Information).size(), 3u) << "one redisplay per click";
}

// The same file name analysed again after it went bad: nothing of the first analysis stays to
// pass for the second's.
TEST_F(MainWindowAnalysis, AFailedSecondAnalysisLeavesNoListsAndNoResult) {
    const QString log = folder.File(QStringLiteral("log.adi"));
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::string error;
    } cases[] = {
        {"a field length that is no number",
         [this] {
             folder.Write(QStringLiteral("log.adi"),
                          QByteArray::fromStdString("<EOH>\n<CALL:x>N0CALL <EOR>\n"));
         },
         "Line 2 of \"" + log.toStdString() + "\": \"<CALL:x>\" has no valid length."},
        {"the log gone", [&log] { QFile::remove(log); },
         "File \"" + log.toStdString() + "\" Not Found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unknown country and an ignored contact are added so that both commands are enabled
        // beforehand; the later checks that they are disabled would otherwise prove nothing.
        std::string withErrors = SampleLog();
        withErrors += AdifRecord({{"CALL", "N9CALL"}, {"BAND", "20m"}, {"COUNTRY", "Atlantis"}});
        withErrors +=
            AdifRecord({{"CALL", "N1IGN"}, {"COUNTRY", "Albania"}, {"COMMENT", "zelvora-ignore"}});
        Analyze(withErrors);
        ASSERT_TRUE(form->session.Result);
        ASSERT_TRUE(Ui().IgnoredCountries1->isEnabled());
        // The first analysis has reported its ignored contact, which must not be mistaken for a
        // message of the second.
        Dialogs().Messages.clear();

        c.spoil();
        // Through the event loop, as a click arrives.
        QMetaObject::invokeMethod(Ui().AnalyzeBtn, "click", Qt::QueuedConnection);
        // The queued click has not run yet, so waiting for the analysis at once could find none
        // under way. The error box shows that the second run has taken place.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Dialogs().Messages.empty(); }, 10000));
        form->WaitForAnalysis();

        EXPECT_EQ(Dialogs().Messages, (std::vector<ShownMessage>{{MessageKind::Error, c.error}}));
        EXPECT_FALSE(form->session.Result);
        for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
        EXPECT_TRUE(Ui().RichEditUnconfirmed->Details().empty());
        for (QAction* action : {Ui().Print1, Ui().ViewQRZ, Ui().Summary1, Ui().CountryErrors1,
                                Ui().IgnoredCountries1})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(Ui().ProgressBar1->isVisible());
        EXPECT_FALSE(
            F().findChild<QPushButton*>(QStringLiteral("CancelAnalysisButton"))->isVisible());
        EXPECT_TRUE(Ui().StatusPanel->text().isEmpty());
        EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 0"));
        // The errors window had one contact after the first analysis.
        EXPECT_EQ(Child<EntryListView>(*Ui().CountryErrorsForm, "RichEdit1")->LineCount(), 0);

        // A band or mode click shows nothing and says nothing.
        ClickBand(6);
        ClickMode(1);
        for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
        EXPECT_EQ(Dialogs().Messages.size(), 1u);
        // Back to Mixed and Any Mode, the selection that ExpectShown assumes after the loop.
        ClickBand(0);
        ClickMode(0);
    }
    // The window goes on working.
    Analyze(SampleLog());
    ExpectShown(AnalysisKind::DX, 0, 0);
}

TEST_F(MainWindowAnalysis, AMissingLogIsReportedAndNothingIsShown) {
    Ui().FileName->setText(folder.File(QStringLiteral("gone.adi")));
    form->AnalyzeAndWait();
    EXPECT_FALSE(form->session.Result);
    ASSERT_EQ(Dialogs().TextsOf(MessageKind::Error).size(), 1u);
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Error)[0],
              "File \"" + folder.File(QStringLiteral("gone.adi")).toStdString() + "\" Not Found.");
    EXPECT_TRUE(Ui().RichEditNeeded->document()->isEmpty());
}

TEST_F(MainWindowAnalysis, AMissingCountryFileIsFetchedThenTheBuiltInListIsUsed) {
    // Removed after the window has started, so the analysis is the first to miss it. The network
    // of the fixture delivers nothing, which leaves the built-in list.
    QFile::remove(folder.File(QStringLiteral("CountryIDs.txt")));
    Analyze(SampleLog());
    ASSERT_EQ(network.Downloads.size(), 1u);
    EXPECT_NE(network.Downloads[0].find("/CountryIDs.txt"), std::string::npos);
    // One failure, one box: the warning says the built-in list is used.
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Warning),
              std::vector<std::string>{DownloadWarningText(network.Downloads[0])});
    EXPECT_TRUE(Dialogs().TextsOf(MessageKind::Error).empty());
    EXPECT_TRUE(Ui().CountryList1->isEnabled());
    EXPECT_TRUE(Ui().CountryDateLabel->text().startsWith(QStringLiteral("Country List Date: ")));
    ExpectShown(AnalysisKind::DX, 0, 0);
    // Two confirmed entities and one unconfirmed make up the 3, so the built-in list has the full
    // 340.
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size() + 3, 340u);
}

// Three unconfirmed contacts without a header line. DXCC 81 is a deleted entity that the loaded
// list does not contain, so the analysis has to add a row for it; Ghana and Gibraltar are in the
// list already.
std::string DeletedEntityLog() {
    return AdifRecord({{"CALL", "DL1OLD"}, {"BAND", "20m"}, {"DXCC", "81"}, {"QSL_RCVD", "N"}}) +
           AdifRecord(
               {{"CALL", "9G1AA"}, {"BAND", "20m"}, {"COUNTRY", "Ghana"}, {"QSL_RCVD", "N"}}) +
           AdifRecord({{"CALL", "ZB2A"}, {"BAND", "20m"}, {"DXCC", "233"}, {"QSL_RCVD", "N"}});
}

TEST_F(MainWindowAnalysis, EachLogStartsFromTheLoadedList) {
    Analyze(DeletedEntityLog());
    const std::vector<std::string> unconfirmed = {"Germany  (DL1OLD)", "Ghana  (9G1AA)",
                                                  "Gibraltar  (ZB2A)"};
    EXPECT_EQ(Lines(Ui().RichEditUnconfirmed), unconfirmed);
    // The 340 entities of the list less Ghana and Gibraltar. The row added for Germany is worked,
    // so it does not appear here either.
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size(), 338u);
    ClickBand(4);  // 40m: the deleted entity is nowhere
    // Nothing was worked on 40m, so the full list is needed. A deleted entity must not be asked
    // for, or the count would be 341.
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size(), 340u);
    ExpectShown(AnalysisKind::DX, 4, 0);
    ClickBand(0);

    // The same file name again, then another log: no row of the first run stays.
    Analyze(AdifRecord({{"CALL", "9G1AA"}, {"COUNTRY", "Ghana"}, {"QSL_RCVD", "Y"}}));
    EXPECT_EQ(Lines(Ui().RichEditConfirmed), std::vector<std::string>{"Ghana"});
    // 340 less Ghana. A row left over from the first log would make it 340 again. The contact has
    // no band and still counts under Mixed.
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size(), 339u);
    ExpectShown(AnalysisKind::DX, 0, 0);
    EXPECT_TRUE(Dialogs().Messages.empty());

    // A log without records says so in place of the confirmation-fields notice.
    const QString notes = folder.Write(QStringLiteral("notes.txt"), "no ADIF here\n");
    // Plain text without a single record is not an error: the analysis ends normally with all 340
    // entities needed.
    Ui().FileName->setText(notes);
    form->AnalyzeAndWait();
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 0"));
    EXPECT_EQ(Lines(Ui().RichEditNeeded).size(), 340u);
    const std::string notice = "No ADIF records were found in \"" + notes.toStdString() + "\".";
    EXPECT_EQ(Dialogs().Messages, (std::vector<ShownMessage>{{MessageKind::Information, notice}}));
}

TEST_F(MainWindowAnalysis, AnUpdatedCountryListEndsTheAnalysisOnScreen) {
    // The fixture's window is destroyed before another is started, because this test needs its own
    // download function from the start.
    form.reset();
    MainWindowOptions options = QuietOptions(folder.Path(), network);
    // Stands in for a successful download: it writes the list to the path it is given and returns
    // true.
    options.Download = [](const std::string&, const std::string& file) {
        // The same list again: the reload alone drops the row the log inserted.
        QFile out(QString::fromStdString(file));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(test::BuiltInList());
        return true;
    };
    form = std::make_unique<StartedForm>(std::move(options));
    Analyze(DeletedEntityLog());
    ASSERT_TRUE(form->session.Result);
    Dialogs().Messages.clear();

    Ui().UpdateCountryFile1->trigger();
    EXPECT_EQ(Dialogs().Messages,
              (std::vector<ShownMessage>{{MessageKind::Information, "Country List Updated."}}));
    // The result was computed with the row that the reload has dropped, so it must not be shown
    // against the new list.
    EXPECT_FALSE(form->session.Result);
    EXPECT_EQ(Ui().StatusPanel->text(), QString::fromUtf8(CountryListChangedText));
    // Ends on band 0, so that the analysis at the end of the test is shown under Mixed.
    for (int band : {6, 0}) {
        ClickBand(band);
        for (QTextEdit* list : Ui().ResultListBoxes())
            EXPECT_TRUE(list->document()->isEmpty()) << band;
    }
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 0"));

    // Analysed again with the new list, every call is under its own entity.
    form->AnalyzeAndWait();
    EXPECT_EQ(
        Lines(Ui().RichEditUnconfirmed),
        (std::vector<std::string>{"Germany  (DL1OLD)", "Ghana  (9G1AA)", "Gibraltar  (ZB2A)"}));
}

}  // namespace
}  // namespace zelvora::test
