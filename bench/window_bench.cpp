// Times the main window's analysis of a log, from Analyze to the three lists on screen, the
// way a user meets it: the real window (offscreen), the worker thread, the end-of-run windows
// answered at once.
//   window_bench LOG.adi [RUNS [copy]]
// Prints one line per run: "window_ms=…", the wall time in milliseconds. With "copy", then the
// longest pause of the event loop while each list's Copy List and the unconfirmed list's Copy
// Selection of all its text are made: "copy_pause_ms=… COMMAND characters=…".
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "EventLoopPause.h"
#include "engine/Session.h"
#include "ui/MainWindow.h"
#include "ui/UiDialogService.h"

namespace {

// Answers every dialog at once, as a user who closes each window straight away.
class QuietDialogs final : public zelvora::UiDialogService {
  public:
    void ShowMessage(zelvora::MessageKind, const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> AskOpenFileName(const std::string&, const std::string&,
                                               const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string&) override {}
    bool AskPrint(QPrinter&) override { return false; }
    void ShowModal(QDialog&) override {}
};

// Runs the event loop until `done` holds, looking every millisecond.
template <typename Done>
void WaitFor(Done&& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(1);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_bench LOG.adi [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString log = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::atoi(argv[2]) : 1;
    QApplication app(argc, argv);

    QuietDialogs dialogs;
    zelvora::Session session;
    zelvora::MainWindowOptions options = zelvora::ProgramOptions({QStringLiteral("0")});
    options.ServerURL.clear();  // no update check, no download
    options.HomeFolder.clear();
    zelvora::MainWindow window(session, dialogs, options);
    window.show();
    // The deferred start-up: the country list and the settings.
    auto* analyze = window.findChild<QPushButton*>(QStringLiteral("AnalyzeBtn"));
    auto* fileName = window.findChild<QLineEdit*>(QStringLiteral("FileName"));
    auto* confirmed = window.findChild<QLabel*>(QStringLiteral("ConfirmedLabel"));
    QElapsedTimer started;
    started.start();
    WaitFor([&] { return started.elapsed() > 500; });

    for (int run = 0; run < runs; ++run) {
        fileName->clear();
        fileName->setText(log);  // a new log name empties the lists
        const zelvora::AnalysisResult* before = session.Result.get();
        QElapsedTimer clock;
        clock.start();
        analyze->click();
        // The lists are on screen once a new result's counts are in the labels.
        WaitFor([&] {
            return session.Result && session.Result.get() != before &&
                   confirmed->text().contains(QLatin1Char('('));
        });
        std::printf("window_ms=%.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (argc > 3 && std::strcmp(argv[3], "copy") == 0) {
        // The command, then the event loop until the copy is on the clipboard.
        const auto copy = [&window](const char* command) {
            QApplication::clipboard()->setText(QString());
            const qint64 longestGap = LongestEventLoopPause(
                [&] { window.findChild<QAction*>(QLatin1String(command))->trigger(); },
                [&window] { return !window.Copying().Running(); });
            std::printf("copy_pause_ms=%lld %s characters=%lld\n",
                        static_cast<long long>(longestGap), command,
                        static_cast<long long>(QApplication::clipboard()->text().size()));
        };
        for (const char* command :
             {"CopyConfirmedList1", "CopyUnconfirmedList1", "CopyNeededList1"})
            copy(command);
        window.findChild<QTextEdit*>(QStringLiteral("RichEditUnconfirmed"))->selectAll();
        copy("CopySelection2");
    }
    return 0;
}
