/*
 * Keeps the changes between two analyses of a log as text lines, and shows, copies and prints
 * them. SetChanges puts the lines in one shared, constant vector: the view reads it through a
 * plain pointer, while copies and printouts take a share of it, so new changes replace the vector
 * and leave the old one unaltered. WhatsNewPrintout rebuilds headings, tables and sentences from
 * the same lines by looking for tabs. The log name stored by SetChanges heads the window, the copy
 * and the page.
 */
#include "ui/WhatsNewForm.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ContextMenuKeys.h"
#include "ui/EntryListView.h"
#include "ui/ListWindowControls.h"
#include "ui/OutputTitles.h"
#include "ui/Printout.h"
#include "ui/ScreenFit.h"
#include "ui/ScrollBarStyle.h"

namespace zelvora {

namespace {

// Award, entity or state, band, mode, call, date: where each column starts, in points.
const QList<qreal> kTabStopsPt = {40, 180, 225, 285, 365};

// The tab alone tells a table row from a heading or sentence: "DXCC\tAlbania\t40M" is a row,
// "Newly worked (2)" is not.
bool IsRow(const std::string& line) {
    return line.find('\t') != std::string::npos;
}

}  // namespace

QString WhatsNewHeading(const QString& logName) {
    return QStringLiteral("What's New in ") + QFileInfo(logName).fileName() +
           QStringLiteral(" since the last analysis:");
}

QString WhatsNewPrintHeading(const QString& logName, const QDate& today) {
    return QStringLiteral("What's New in ") + QFileInfo(logName).fileName() +
           QStringLiteral(" as of ") + today.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(":");
}

WhatsNewWindow::WhatsNewWindow(UiDialogService& dialogs, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      lines_(std::make_shared<const std::vector<std::string>>()),
      copying_(new BackgroundCopy(this)),
      printing_(new BackgroundPrint(dialogs, this)) {
    setObjectName(QStringLiteral("WhatsNewForm"));
    setWindowTitle(QStringLiteral("What's New"));
    const QFont title = SetListWindowFonts(*this);

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("WhatsNewLabel"));
    caption_->setFont(title);

    listView_ = new EntryListView(this);
    MarkScrollBarHandles(listView_);
    listView_->setObjectName(QStringLiteral("WhatsNewList"));
    listView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listView_->setContextMenuPolicy(Qt::ActionsContextMenu);
    OpenContextMenuByKeys(*listView_);
    const CopyActions copy = AddCopyActions(*listView_, listView_);
    connect(copy.selection, &QAction::triggered, this, &WhatsNewWindow::CopySelectionClick);
    connect(copy.all, &QAction::triggered, this, &WhatsNewWindow::CopyListBtnClick);

    const ListWindowButtons buttons = AddListWindowButtons(*this);
    connect(buttons.print, &QPushButton::clicked, this, &WhatsNewWindow::PrintBtnClick);
    connect(buttons.copyList, &QPushButton::clicked, this, &WhatsNewWindow::CopyListBtnClick);

    QHBoxLayout* body = ListBesideButtons(listView_, buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(caption_);
    outer->addLayout(body, 1);
    FitOnScreen(*this, QSize(720, 440));
}

void WhatsNewWindow::SetChanges(const ResultChanges& changes, const QString& logName) {
    // The view holds a plain pointer to the old vector, which the next assignment may free, so it
    // must let go first.
    listView_->ShowEntries(nullptr, kTabStopsPt);
    lines_ = std::make_shared<const std::vector<std::string>>(ChangeLines(changes));
    logName_ = logName;
    caption_->setText(WhatsNewHeading(logName));
    listView_->ShowEntries(lines_.get(), kTabStopsPt);
    listView_->scrollToTop();
}

void WhatsNewWindow::PrintBtnClick() {
    // Checked before the dialog opens, so a click during a running printout asks nothing.
    if (printing_->Busy()) return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(OutputFileStem(logName_, QStringLiteral("What's New")));
    // On a cancel the printer is still owned here and goes away on return.
    if (!dialogs_.AskPrint(*printer)) return;
    printing_->Start(std::move(printer),
                     WhatsNewPrintout(lines_, listView_->font(),
                                      WhatsNewPrintHeading(logName_, QDate::currentDate())));
}

void WhatsNewWindow::CopyListBtnClick() {
    copying_->CopyList(lines_, WhatsNewHeading(logName_) + QLatin1Char('\n'));
}

void WhatsNewWindow::CopySelectionClick() {
    const std::size_t bytes = listView_->SelectedBytes();
    // An empty selection starts no copy.
    if (bytes > 0) copying_->CopyRows(lines_, listView_->SelectedRanges(), bytes);
}

Printout WhatsNewPrintout(std::shared_ptr<const std::vector<std::string>> shared, const QFont& font,
                          const QString& heading) {
    const std::vector<std::string>& lines = *shared;
    Printout printout;
    printout.JobName = QStringLiteral("What's New");
    printout.Heading = {heading};
    printout.Font = PrintFont(font);
    // The outer lambda runs only during this call and may refer to `shared`; the inner one
    // outlives it and so takes its own share.
    const auto cells = [&shared](std::size_t first) {
        return [shared, first](int row) {
            return QString::fromStdString((*shared)[first + static_cast<std::size_t>(row)])
                .split(QLatin1Char('\t'));
        };
    };
    // The head has no step: each branch moves i past at least one line, which is what ends the
    // loop.
    for (std::size_t i = 0; i < lines.size();) {
        PrintSection section;
        const std::size_t first = i;
        if (IsRow(lines[i]) || (i + 1 < lines.size() && IsRow(lines[i + 1]))) {
            // A list under its heading, in the window's columns.
            if (!IsRow(lines[i])) section.Title = QString::fromStdString(lines[i++]);
            // Added up, these widths give the window's tab stops: 40, 180, 225, 285, 365.
            section.WidthsPt = {40, 140, 45, 60, 80, 0};
            const std::size_t rows = i;
            while (i < lines.size() && IsRow(lines[i])) ++i;
            section.Rows = static_cast<int>(i - rows);
            // Counted from `rows`, not `first`, which may be the title.
            section.Row = cells(rows);
        } else {
            // Sentences: one to a line, the page's width for each.
            while (i < lines.size() && !IsRow(lines[i]) &&
                   !(i + 1 < lines.size() && IsRow(lines[i + 1])))
                ++i;
            section.WidthsPt = {0};
            section.Rows = static_cast<int>(i - first);
            section.Row = cells(first);
        }
        printout.Sections.push_back(std::move(section));
    }
    return printout;
}

}  // namespace zelvora
