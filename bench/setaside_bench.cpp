// Times the Country Errors window over a large list: a log from a program that writes no
// country fields makes every contact a country error. Run offscreen:
//   QT_QPA_PLATFORM=offscreen setaside_bench [ENTRIES]      (default 1,000,000)
// Prints one line per step with its wall time and the process's CPU time in milliseconds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/SetAsideList.h"
#include "ui/EntryListView.h"
#include "ui/QtDialogService.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"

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
            "2024/" + std::to_string(1 + i % 12) + "/" + std::to_string(10 + i % 18);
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

    form.findChild<QPushButton*>(QStringLiteral("CopyListBtn"))->click();
    const qsizetype copied = QGuiApplication::clipboard()->text().size();
    step("Copy List");

    auto* listView = form.findChild<zelvora::EntryListView*>(QStringLiteral("RichEdit1"));
    listView->selectAll();
    form.findChild<QAction*>(QStringLiteral("CopySelection1"))->trigger();
    step("select all, Copy Selection");

    QScrollBar* bar = listView->verticalScrollBar();
    bar->setValue(bar->maximum());
    listView->viewport()->repaint();
    step("scroll to the end and paint");

    std::printf("clipboard characters: %lld\n", static_cast<long long>(copied));
    return 0;
}
