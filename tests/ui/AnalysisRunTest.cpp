// The analysis on its worker thread: the window goes on working while a run goes on, Cancel
// and Esc stop it and keep the analysis on screen, a new run takes the place of the running
// one, and the update check's questions wait for the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

#include "WindowTestSupport.h"
#include "engine/ResultLists.h"

namespace zelvora::test {
namespace {

using namespace std::chrono_literals;

// The real analysis, held at its first report of progress while `hold` is set: there it
// reports a quarter of the log read and waits until the test lets it go on, or the window
// cancels it. Runs on the worker thread, hence the atomics.
struct HeldAnalysis {
    std::atomic<bool> hold{false};
    std::atomic<bool> release{false};
    std::atomic<bool> throwError{false};
    std::atomic<bool> throwOutOfMemory{false};
    std::atomic<int> held{0};       // runs that reached the hold
    std::atomic<int> cancelled{0};  // runs that ended cancelled
    std::atomic<int> ended{0};

    AnalysisFunction Function() {
        return [this](const std::string& file, const ReferenceData& reference,
                      const CallSignLookup& calls, const ProgressHook& progress) {
            if (throwError) throw std::runtime_error("The disk went away.");
            if (throwOutOfMemory) throw std::bad_alloc();
            bool waited = !hold;
            const ProgressHook wrapped = [&](std::uint64_t read, std::uint64_t total) {
                if (!waited) {
                    waited = true;
                    ++held;
                    const auto deadline = std::chrono::steady_clock::now() + 20s;
                    while (!release && std::chrono::steady_clock::now() < deadline) {
                        if (!progress(250, 1000)) return false;
                        std::this_thread::sleep_for(1ms);
                    }
                }
                return progress(read, total);
            };
            AnalysisOutcome outcome = AnalyzeLog(file, reference, calls, wrapped);
            if (outcome.error && outcome.error->kind == AnalysisError::Kind::Cancelled) ++cancelled;
            ++ended;
            return outcome;
        };
    }
};

std::string FirstLog() {
    return "<EOH>\n" +
           AdifRecord({{"CALL", "ZA1A"}, {"BAND", "20m"}, {"DXCC", "7"}, {"QSL_RCVD", "Y"}}) +
           AdifRecord({{"CALL", "DL1AAA"}, {"BAND", "20m"}, {"DXCC", "230"}, {"QSL_RCVD", "N"}});
}

std::string SecondLog() {
    return "<EOH>\n" +
           AdifRecord({{"CALL", "F5AB"}, {"BAND", "40m"}, {"DXCC", "227"}, {"QSL_RCVD", "Y"}});
}

class AnalysisRun : public AnalysisWindowTest {
  protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        form.reset();
        form = std::make_unique<StartedForm>(Options());
    }

    MainWindowOptions Options() {
        MainWindowOptions options = QuietOptions(folder.Path(), network);
        options.Analyze = analysis.Function();
        return options;
    }

    // Starts a run of this log that stops at the hold, and waits until it is there.
    void StartHeld(const std::string& log) {
        analysis.hold = true;
        Ui().FileName->setText(
            folder.Write(QStringLiteral("log.adi"), QByteArray::fromStdString(log)));
        const int before = analysis.held;
        Ui().AnalyzeBtn->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return analysis.held == before + 1; }, 10000));
        analysis.hold = false;
    }

    QPushButton* CancelButton() {
        return F().findChild<QPushButton*>(QStringLiteral("CancelAnalysisButton"));
    }

    std::vector<std::vector<std::string>> ShownLists() {
        std::vector<std::vector<std::string>> lists;
        for (const QTextEdit* list : Ui().ResultListBoxes()) lists.push_back(Lines(list));
        return lists;
    }

    void ExpectShownOf(const AnalysisResult& result) {
        const ResultLists expected = BuildResultLists(result, AnalysisKind::DX, 0, 0);
        EXPECT_EQ(ShownLists(), (std::vector<std::vector<std::string>>{
                                    expected.Confirmed, expected.Unconfirmed, expected.Needed}));
        EXPECT_EQ(Ui().RichEditUnconfirmed->Details(), expected.Details);
    }

    HeldAnalysis analysis;
};

TEST_F(AnalysisRun, TheEventLoopGoesOnWhileTheLogIsRead) {
    int ticksDuringRun = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (analysis.ended == 0) ++ticksDuringRun;
    });
    ticker.start();
    StartHeld(FirstLog());

    EXPECT_TRUE(F().AnalysisRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticksDuringRun >= 5; }, 5000));
    // The progress bar follows the bytes read, beside the Cancel button.
    EXPECT_TRUE(Ui().ProgressBar1->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui().ProgressBar1->value() == 250; }, 5000));
    EXPECT_EQ(Ui().ProgressBar1->maximum(), 1000);
    EXPECT_TRUE(CancelButton()->isVisible());
    EXPECT_FALSE(CancelButton()->geometry().intersects(Ui().ProgressBar1->geometry()));
    EXPECT_LE(CancelButton()->geometry().right(), F().centralWidget()->width());
    EXPECT_EQ(Ui().StatusPanel->text(), QStringLiteral("Analyzing log"));
    QMenu* fileMenu = F().menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    fileMenu->popup(F().mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileMenu->isVisible(); }, 5000));
    fileMenu->close();
    EXPECT_EQ(analysis.ended, 0);

    analysis.release = true;
    form->WaitForAnalysis();
    ASSERT_TRUE(form->session.Result);
    ExpectShownOf(*form->session.Result);
    EXPECT_FALSE(Ui().ProgressBar1->isVisible());
    EXPECT_FALSE(CancelButton()->isVisible());
    EXPECT_TRUE(Ui().StatusPanel->text().isEmpty());
}

TEST_F(AnalysisRun, CancelAndEscStopTheRunAndKeepTheAnalysisOnScreen) {
    const std::function<void()> ways[] = {
        [this] { QTest::mouseClick(CancelButton(), Qt::LeftButton); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    Analyze(FirstLog());
    const std::shared_ptr<const AnalysisResult> first = form->session.Result;
    ASSERT_TRUE(first);
    const auto shown = ShownLists();
    const int ended = analysis.ended;
    F().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        // The same log name, other contacts: a run that went through would change the lists.
        StartHeld(SecondLog());
        ways[way]();
        EXPECT_FALSE(F().AnalysisRunning());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return analysis.ended == ended + static_cast<int>(way) + 1; }, 1000))
            << "the run stops within a second";
        EXPECT_EQ(analysis.cancelled, static_cast<int>(way) + 1);
        QTest::qWait(100);  // an outcome that came through would be on screen by now

        EXPECT_EQ(form->session.Result, first);
        EXPECT_EQ(ShownLists(), shown);
        ExpectShownOf(*first);
        EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 2"));
        EXPECT_TRUE(Ui().Print1->isEnabled());
        EXPECT_FALSE(Ui().ProgressBar1->isVisible());
        EXPECT_FALSE(CancelButton()->isVisible());
        EXPECT_TRUE(Ui().StatusPanel->text().isEmpty());
        EXPECT_TRUE(Dialogs().Messages.empty());
    }
}

TEST_F(AnalysisRun, AnalyzeDuringARunCancelsItAndShowsOnlyTheNewRun) {
    StartHeld(FirstLog());
    folder.Write(QStringLiteral("log.adi"), QByteArray::fromStdString(SecondLog()));
    form->AnalyzeAndWait();

    EXPECT_EQ(analysis.cancelled, 1);
    EXPECT_EQ(analysis.ended, 2);
    ASSERT_TRUE(form->session.Result);
    EXPECT_EQ(form->session.Result->Records, 1);
    EXPECT_EQ(Lines(Ui().RichEditConfirmed), std::vector<std::string>{"France"});
    ExpectShownOf(*form->session.Result);
    EXPECT_EQ(Ui().RecordNumLabel->text(), QStringLiteral("Records Analyzed: 1"));
    QTest::qWait(100);  // the cancelled run's outcome, had it come, would be on screen now
    EXPECT_EQ(Lines(Ui().RichEditConfirmed), std::vector<std::string>{"France"});
    EXPECT_TRUE(Dialogs().Messages.empty());
}

TEST_F(AnalysisRun, ANewLogNameDuringARunCancelsItAndShowsNothing) {
    Analyze(FirstLog());
    StartHeld(SecondLog());
    Ui().FileName->setText(folder.File(QStringLiteral("other.adi")));
    EXPECT_FALSE(F().AnalysisRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return analysis.cancelled == 1; }, 1000));
    QTest::qWait(100);
    EXPECT_FALSE(form->session.Result);
    for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
    EXPECT_FALSE(Ui().ProgressBar1->isVisible());
}

TEST_F(AnalysisRun, ClosingTheWindowDuringARunEndsIt) {
    StartHeld(FirstLog());
    form.reset();
    EXPECT_EQ(analysis.cancelled, 1);
    EXPECT_EQ(analysis.ended, 1);
}

// What the user reads is the error's own sentence; memory refused has one of its own rather
// than the bare name of its exception.
TEST_F(AnalysisRun, AnErrorThrownByTheRunIsShownLikeAFailedRun) {
    const std::pair<std::atomic<bool>*, std::string> cases[] = {
        {&analysis.throwError, "The disk went away."},
        {&analysis.throwOutOfMemory, "Not enough memory to analyse this log"},
    };
    for (const auto& [thrown, text] : cases) {
        SCOPED_TRACE(text);
        Analyze(FirstLog());
        Dialogs().Messages.clear();
        *thrown = true;
        form->AnalyzeAndWait();
        *thrown = false;
        EXPECT_EQ(Dialogs().Messages, (std::vector<ShownMessage>{{MessageKind::Error, text}}));
        EXPECT_FALSE(form->session.Result);
        for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_TRUE(list->document()->isEmpty());
    }
}

// The update check's question never comes up over a run: it waits until the lists are shown.
TEST_F(AnalysisRun, AnUpdateAnswerDuringARunWaitsForItsEnd) {
    std::function<void(UpdateOffer)> answer;
    form.reset();
    MainWindowOptions options = Options();
    options.Arguments = {};  // the update check on
    options.CheckForUpdate = [&answer](const std::string&,
                                       std::function<void(UpdateOffer)> answered) {
        answer = std::move(answered);
    };
    form = std::make_unique<StartedForm>(std::move(options));
    ASSERT_TRUE(answer);

    StartHeld(FirstLog());
    bool offered = false;
    bool listsShownWhenOffered = false;
    answer([&](bool&) {
        offered = true;
        listsShownWhenOffered = !Ui().RichEditConfirmed->document()->isEmpty();
    });
    QTest::qWait(100);
    EXPECT_FALSE(offered);

    analysis.release = true;
    form->WaitForAnalysis();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered; }, 5000));
    EXPECT_TRUE(listsShownWhenOffered);
}

}  // namespace
}  // namespace zelvora::test
