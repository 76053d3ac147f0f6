// Times the Country Errors window over a large list: a log from a program that writes no
// country fields makes every contact a country error. Run offscreen:
//   QT_QPA_PLATFORM=offscreen setaside_bench [ENTRIES [PDF]]   (default 1,000,000; the PDF is
//   kept when named)
// Prints one line per step with its wall time and the process's CPU time in milliseconds, the
// longest pause of the event loop while Copy List and Copy Selection are made, then prints the
// list to a PDF file in the temporary folder the way the window's Print does, on a
// worker thread, with the longest pause of the event loop meanwhile, the pages and the peak
// memory of the process.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "EventLoopPause.h"
#include "engine/SetAsideList.h"
#include "ui/EntryListView.h"
#include "ui/QtDialogService.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"
#include "ui/SetAsideTexts.h"

namespace {

// Calls the way a contest log holds them: prefix, digit, two or three letters, some portable.
std::string CallOf(long i) {
    static const char* const prefixes[] = {"K", "W", "N", "DL", "G", "JA", "VK", "PY", "UA", "EA"};
    std::string call = prefixes[i % 10];
    call += static_cast<char>('0' + (i / 10) % 10);
    long rest = i / 100;
    for (int k = 0; k < 3; ++k) {
        call += static_cast<char>('A' + rest % 26);
        rest /= 26;
    }
    if (i % 7 == 0) call += "/P";
    return call;
}

}  // namespace

int main(int argc, char** argv) {
    const long entries = argc > 1 ? std::atol(argv[1]) : 1000000;
    QApplication app(argc, argv);
    QElapsedTimer clock;
    std::clock_t cpu = 0;
    const auto step = [&clock, &cpu](const char* what) {
        const std::clock_t now = std::clock();
        std::printf("%-40s %9.1f ms wall %9.1f ms CPU\n", what, clock.nsecsElapsed() / 1e6,
                    1000.0 * static_cast<double>(now - cpu) / CLOCKS_PER_SEC);
        std::fflush(stdout);
        clock.restart();
        cpu = now;
    };

    static const char* const countries[] = {
        "Kingdom of Nowhere", "Atlantis",  "Lemuria",    "Mu",
        "Hyperborea",         "El Dorado", "Shangri-La", "Avalon"};
    auto list = std::make_shared<zelvora::SetAsideList>();
    clock.start();
    cpu = std::clock();
    for (long i = 0; i < entries; ++i) {
        const std::string date =
            "2024-" + std::to_string(1 + i % 12) + "-" + std::to_string(10 + i % 18);
        const std::string call = CallOf(i * 104729 % entries);
        list->Add({.country = countries[(i * 7919) % 8],
                   .call = call,
                   .date = date,
                   .time = "12:34",
                   .band = "20M",
                   .mode = "CW",
                   .reason = "country not in the country list"});
    }
    std::printf("entries: %ld\n", entries);
    step("analysis sets the entries aside");

    zelvora::QtDialogService dialogs;
    zelvora::CountryErrorsWindow form(dialogs, nullptr);
    form.SetList(list);
    form.show();  // sorted by call sign
    QApplication::processEvents();
    step("window opens (sort by call sign, paint)");

    auto* sortChoice = form.findChild<QWidget*>(QStringLiteral("RadioBtnSort"));
    auto* byCountry = sortChoice->findChild<QRadioButton*>(QStringLiteral("Item1"));
    auto* byCall = sortChoice->findChild<QRadioButton*>(QStringLiteral("Item0"));
    byCountry->click();
    QApplication::processEvents();
    step("sort by country (first time)");
    byCall->click();
    QApplication::processEvents();
    step("sort by call sign again");

    // A copy is built on a worker thread: the command, then the event loop until the text is
    // on the clipboard.
    const auto copyPause = [&form](const std::function<void()>& command) {
        return LongestEventLoopPause(command, [&form] { return !form.Copying().Running(); });
    };
    QGuiApplication::clipboard()->setText(QString());
    const qint64 listPause =
        copyPause([&] { form.findChild<QPushButton*>(QStringLiteral("CopyListBtn"))->click(); });
    const qsizetype copied = QGuiApplication::clipboard()->text().size();
    step("Copy List");
    std::printf("Copy List: longest event-loop pause %lld ms\n", static_cast<long long>(listPause));

    auto* listView = form.findChild<zelvora::EntryListView*>(QStringLiteral("RichEdit1"));
    listView->selectAll();
    step("select all");
    QGuiApplication::clipboard()->setText(QString());
    const qint64 selectionPause =
        copyPause([&] { form.findChild<QAction*>(QStringLiteral("CopySelection1"))->trigger(); });
    step("Copy Selection");
    std::printf("Copy Selection: longest event-loop pause %lld ms, %lld characters\n",
                static_cast<long long>(selectionPause),
                static_cast<long long>(QGuiApplication::clipboard()->text().size()));

    QScrollBar* bar = listView->verticalScrollBar();
    bar->setValue(bar->maximum());
    listView->viewport()->repaint();
    step("scroll to the end and paint");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    std::printf("peak RSS before printing: %ld MB\n", before.ru_maxrss / 1024);

    std::printf("clipboard characters: %lld\n", static_cast<long long>(copied));

    const bool keep = argc > 2;
    const QString pdf = keep ? QString::fromLocal8Bit(argv[2])
                             : QDir::temp().filePath(QStringLiteral("setaside_bench.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const zelvora::Printout printout = zelvora::SetAsideListPrintout(
        list, false, 85, listView->font(), {QStringLiteral("bench.adi \u2014 Country Errors")},
        QStringLiteral("Country Error List"));
    zelvora::PrintProgress progress;
    zelvora::PrintEnd end;
    std::atomic<bool> done{false};
    std::thread worker;
    // The window's event loop meanwhile.
    const qint64 longestGap = LongestEventLoopPause(
        [&] {
            worker = std::thread([&] {
                end = zelvora::PaintPrintout(printout, 20, printer, progress);
                done = true;
            });
        },
        [&done] { return done.load(); });
    worker.join();
    step("print to PDF on a worker thread");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("pages: %d, PDF: %lld bytes, longest event-loop pause: %lld ms, peak RSS: %ld MB\n",
                end.Pages, static_cast<long long>(QFileInfo(pdf).size()),
                static_cast<long long>(longestGap), usage.ru_maxrss / 1024);
    if (!keep) QFile::remove(pdf);
    return end.Complete ? 0 : 1;
}
