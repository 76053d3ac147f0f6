/*
 * Shows one award's counts by band and mode, and gives the same numbers as clipboard text and as a
 * printed page. SetSummary stores the summary and the log path, then fills the window from them.
 * The heading, the totals, the copy and the printout are built from those stored values and not
 * from the widgets, so they agree with the screen. SetAwards passes the award progress on to the
 * awards part, which adds its own section to a copy or printout when it holds any awards.
 */
#include "ui/SummaryForm.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

#include "reference/ReferenceTables.h"
#include "ui/AnalysisDocument.h"
#include "ui/AwardsPart.h"
#include "ui/OutputTitles.h"
#include "ui/PageGeometry.h"
#include "ui/ScreenFit.h"
#include "ui/ScrollBarStyle.h"

namespace zelvora {

namespace {

// Passes the length along, because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CountText(int n) {
    return QString::number(n);
}

// "12 / 15": confirmed / worked, as the window and the printout show a cell.
QString CellText(const SummaryCounts& c) {
    return CountText(c.Confirmed) + QStringLiteral(" / ") + CountText(c.Worked);
}

}  // namespace

// Builds the parts that stay the same for every log; the table has its columns but no rows until
// SetSummary. The widgets and layouts belong to the window through Qt's parent ownership, so
// nothing has to be deleted by hand.
SummaryWindow::SummaryWindow(UiDialogService& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("SummaryForm"));
    setWindowTitle(QStringLiteral("Summary"));
    QFont base = font();
    base.setPixelSize(12);
    setFont(base);
    QFont title = base;
    title.setPixelSize(15);
    title.setBold(true);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("HeadingLabel"));
    heading_->setFont(title);
    heading_->setStyleSheet(QStringLiteral("color: blue"));
    auto* legend = new QLabel(
        QStringLiteral("Each cell: confirmed / worked. Point at a cell for the needed count."),
        this);
    legend->setObjectName(QStringLiteral("LegendLabel"));

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("SummaryTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setColumnCount(Modes);
    QStringList modes;
    for (const std::string_view mode : Mode) modes << Text(mode);
    // SetSummary reads these header items for the cell tooltips, so they must exist before it
    // runs.
    table_->setHorizontalHeaderLabels(modes);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(20);
    // Every band without scrolling where the screen has room; it scrolls where it has not.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    MarkScrollBarHandles(table_);

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("TotalsLabel"));
    QFont bold = base;
    bold.setBold(true);
    totals_->setFont(bold);

    awards_ = new AwardsPart(this);

    printButton_ = new QPushButton(QStringLiteral("&Print"), this);
    printButton_->setObjectName(QStringLiteral("PrintBtn"));
    connect(printButton_, &QPushButton::clicked, this, &SummaryWindow::PrintBtnClick);
    copyButton_ = new QPushButton(QStringLiteral("&Copy"), this);
    copyButton_->setObjectName(QStringLiteral("CopyBtn"));
    connect(copyButton_, &QPushButton::clicked, this, &SummaryWindow::CopyBtnClick);
    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QStringLiteral("OKBtn"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(copyButton_);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading_);
    outer->addWidget(legend);
    outer->addWidget(table_);
    outer->addWidget(totals_);
    // The awards part has the only stretch factor among the rows, so it takes the extra height
    // when the window grows.
    outer->addWidget(awards_, 1);
    outer->addLayout(buttons);
}

void SummaryWindow::SetSummary(AwardSummary summary, const QString& logFile) {
    // Stored before anything is shown: Heading and TotalsText below read summary_ and logFile_.
    summary_ = std::move(summary);
    logFile_ = logFile;
    heading_->setText(Heading());
    heading_->setToolTip(logFile_);
    totals_->setText(TotalsText());

    const int bands = static_cast<int>(summary_.Bands.size());
    // Removes the old cells but keeps the column labels; clear() would drop those too, and the
    // tooltips below need them.
    table_->clearContents();
    table_->setRowCount(bands);
    QStringList bandNames;
    for (int b = 0; b < bands; ++b) {
        const QString band = QString::fromStdString(summary_.Bands[static_cast<std::size_t>(b)]);
        bandNames << band;
        for (int m = 0; m < Modes; ++m) {
            // Cells runs parallel to Bands and is then indexed by mode, so it must hold at least
            // Modes counts for every band.
            const SummaryCounts& c =
                summary_.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
            auto* item = new QTableWidgetItem(CellText(c));
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(band + QStringLiteral(", ") + table_->horizontalHeaderItem(m)->text() +
                             QStringLiteral(": ") + CountText(c.Confirmed) +
                             QStringLiteral(" confirmed, ") + CountText(c.Worked) +
                             QStringLiteral(" worked, ") + CountText(c.Needed) +
                             QStringLiteral(" needed"));
            // The first row is set in bold here and in ComposePrint, so a change to one belongs in
            // the other.
            if (b == 0) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item, and deletes it when the next SetSummary
            // clears the contents.
            table_->setItem(b, m, item);
        }
    }
    table_->setVerticalHeaderLabels(bandNames);

    // Room for the header, three rows and both frame edges; at 20 pixels a row the rows need 60.
    // The minimum stays this low so that the window can shrink on a small screen, where the table
    // then scrolls.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             3 * table_->verticalHeader()->defaultSectionSize() +
                             2 * table_->frameWidth());
    // The width asked for is never less than the present one, but the height follows the new row
    // count, so a log with fewer bands can ask for a lower window.
    FitOnScreen(*this, QSize(qMax(width(), 560), sizeHint().height()));
}

// Unlike SetSummary, this never asks for less height than the window has now, so new awards do not
// shrink a window the user has enlarged.
void SummaryWindow::SetAwards(std::vector<AwardProgress> awards) {
    awards_->SetAwards(std::move(awards));
    // Room for the Missing column beside the award's name and count.
    FitOnScreen(*this, QSize(qMax(width(), 780), qMax(height(), sizeHint().height())));
}

// Puts together the award name, the kind of confirmation in brackets unless it is Any, and the
// file name without its folders: for /logs/sample-log.adi the heading ends in "sample-log.adi".
QString SummaryWindow::Heading() const {
    QString heading = Text(AwardName(summary_.Kind)) + QStringLiteral(" Summary");
    if (summary_.By != ConfirmedBy::Any)
        heading += QStringLiteral(" (") + Text(ConfirmedByLabel(summary_.By)) + QLatin1Char(')');
    return heading + QStringLiteral(": ") + QFileInfo(logFile_).fileName();
}

// A deleted entity counts in the cells but not in the band slots or the Challenge, so their
// sums differ: the totals say so.
QString SummaryWindow::CurrentOnly() const {
    return summary_.Kind == AnalysisKind::DX ? QStringLiteral(" (current entities)") : QString();
}

QString SummaryWindow::TotalsText() const {
    QString text = QStringLiteral("Band slots") + CurrentOnly() + QStringLiteral(": ") +
                   CountText(summary_.BandSlotsConfirmed) + QStringLiteral(" confirmed / ") +
                   CountText(summary_.BandSlotsWorked) + QStringLiteral(" worked");
    // Challenge is optional: without a value its part is left out instead of being shown as zero.
    if (summary_.Challenge)
        text += QStringLiteral("    DXCC Challenge") + CurrentOnly() + QStringLiteral(": ") +
                CountText(*summary_.Challenge);
    return text;
}

// Gives one column for the band and three for each mode. A cell with 12 confirmed, 15 worked and 3
// needed becomes the three fields 12, 15 and 3, where the window would show "12 / 15".
QString SummaryWindow::CopyText() const {
    // Pasted alone, the table says which award and log it counts; then separate numbers, so a
    // spreadsheet takes every count as a number.
    QString text = Heading() + QStringLiteral("\nBand");
    for (const std::string_view mode : Mode) {
        const QString name = Text(mode);
        text += QLatin1Char('\t') + name + QStringLiteral(" confirmed\t") + name +
                QStringLiteral(" worked\t") + name + QStringLiteral(" needed");
    }
    text += QLatin1Char('\n');
    for (std::size_t b = 0; b < summary_.Bands.size(); ++b) {
        text += QString::fromStdString(summary_.Bands[b]);
        // Writes as many counts as the band's row holds, so the fields line up with the header
        // only if there is exactly one count per mode, in the order of Mode.
        for (const SummaryCounts& c : summary_.Cells[b])
            text += QLatin1Char('\t') + CountText(c.Confirmed) + QLatin1Char('\t') +
                    CountText(c.Worked) + QLatin1Char('\t') + CountText(c.Needed);
        text += QLatin1Char('\n');
    }
    // An empty line sets the totals apart from the table. Each total is a label, a TAB and a
    // number, so a spreadsheet puts them in its first two columns.
    text += QStringLiteral("\nBand slots confirmed") + CurrentOnly() + QLatin1Char('\t') +
            CountText(summary_.BandSlotsConfirmed) + QStringLiteral("\nBand slots worked") +
            CurrentOnly() + QLatin1Char('\t') + CountText(summary_.BandSlotsWorked) +
            QLatin1Char('\n');
    if (summary_.Challenge)
        text += QStringLiteral("DXCC Challenge") + CurrentOnly() + QLatin1Char('\t') +
                CountText(*summary_.Challenge) + QLatin1Char('\n');
    // The awards text follows after another empty line; without awards the copy ends with the
    // totals.
    if (!awards_->Awards().empty()) text += QLatin1Char('\n') + awards_->CopyText();
    return text;
}

// Writes the page from top to bottom with one cursor: heading, legend, table, totals, awards.
// Whatever the document held before is cleared. The caller supplies the time, so the date and the
// time in the heading come from the same moment.
void SummaryWindow::ComposePrint(QTextDocument& document, const QDateTime& now) const {
    document.clear();
    document.setDefaultFont(font());
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    QTextBlockFormat spaced;  // a little air between heading, table and totals
    spaced.setBottomMargin(6);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);

    cursor.setBlockFormat(spaced);
    cursor.insertText(Heading() + QStringLiteral(" as of ") +
                          now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" at ") + LocaleTimeHhMm(now.time()),
                      bold);
    cursor.insertBlock(spaced, regular);
    cursor.insertText(QStringLiteral("Each cell: confirmed / worked (needed)"), regular);

    const int bands = static_cast<int>(summary_.Bands.size());
    // The band column takes 16 percent and each mode 21, which adds up to the full width when
    // there are four modes.
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, 16)};
    for (int m = 0; m < Modes; ++m) widths << QTextLength(QTextLength::PercentageLength, 21);
    cursor.movePosition(QTextCursor::End);
    // Row 0 and column 0 hold the headings, so the counts of band b and mode m go to row b + 1 and
    // column m + 1.
    QTextTable* table = cursor.insertTable(bands + 1, Modes + 1, PrintTableFormat(widths));

    const auto put = [table](int row, int column, const QString& text,
                             const QTextCharFormat& format, const QTextBlockFormat& block) {
        // Each cell is written through a cursor of its own, so the cells can be filled in any
        // order.
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.setBlockFormat(block);
        cell.insertText(text, format);
    };
    put(0, 0, QStringLiteral("Band"), bold, QTextBlockFormat());
    for (int m = 0; m < Modes; ++m)
        put(0, m + 1, Text(Mode[static_cast<std::size_t>(m)]), bold, centred);
    for (int b = 0; b < bands; ++b) {
        put(b + 1, 0, QString::fromStdString(summary_.Bands[static_cast<std::size_t>(b)]), bold,
            QTextBlockFormat());
        for (int m = 0; m < Modes; ++m) {
            const SummaryCounts& c =
                summary_.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
            put(b + 1, m + 1,
                CellText(c) + QStringLiteral(" (") + CountText(c.Needed) + QLatin1Char(')'),
                b == 0 ? bold : regular, centred);
        }
    }
    // insertTable leaves the cursor in the first cell; without this move the totals would be
    // written inside the table.
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat totals;
    totals.setTopMargin(6);
    cursor.insertBlock(totals, bold);
    cursor.insertText(TotalsText(), bold);
    // The cursor now stands behind the totals, so the awards continue from there.
    if (!awards_->Awards().empty()) awards_->Print(cursor);
}

// Names the print job before asking, on the same printer that is used afterwards. The page is
// composed only once the user has confirmed, so a cancelled dialog does no work and the heading
// carries the time of the confirmation.
void SummaryWindow::PrintBtnClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(
        OutputFileStem(logFile_, Text(AwardName(summary_.Kind)) + QStringLiteral(" Summary")));
    if (!dialogs_.AskPrint(printer)) return;
    QTextDocument document;
    ComposePrint(document, QDateTime::currentDateTime());
    PrintDocument(document, QStringLiteral("Award Summary"), 20, printer);
}

void SummaryWindow::CopyBtnClick() {
    QGuiApplication::clipboard()->setText(CopyText());
}

}  // namespace zelvora
