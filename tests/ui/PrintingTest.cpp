// Printing is checked on paper: each test prints to a PDF file and reads it back with
// poppler's pdftotext (words and their positions) and pdfinfo (job name, pages).
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "WindowTestSupport.h"
#include "reference/CountryListFile.h"
#include "ui/AnalysisDocument.h"
#include "ui/BackgroundPrint.h"
#include "ui/PageGeometry.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {
namespace {

using test::RunTool;

struct Word {
    QString text;
    double x;
    double y;
    double height;
    int page = 0;
    double right = 0;
};

class PrintToPdf : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString pdf = dir.filePath("out.pdf");

    // A fresh 600 dpi A4 printer writing to the PDF file, as the print dialog would hand it.
    std::unique_ptr<QPrinter> Printer() {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setResolution(600);
        return printer;
    }

    QStringList Lines() {
        QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
        text.remove(QLatin1Char('\f'));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) line = line.trimmed();
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    // Words with their left edge and baseline-ish top, in points from the paper's corner.
    std::vector<Word> Words() {
        const QString xml = RunTool("pdftotext", {"-bbox", pdf, "-"});
        static const QRegularExpression word(
            R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re");
        std::vector<Word> words;
        const QStringList pages = xml.split(QStringLiteral("<page "));
        for (int page = 1; page < pages.size(); ++page) {
            for (const auto& m : word.globalMatch(pages[page])) {
                const double top = m.captured(2).toDouble();
                QString text = m.captured(5);
                text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
                text.replace("&apos;", "'").replace("&amp;", "&");
                words.push_back({text, m.captured(1).toDouble(), top,
                                 m.captured(4).toDouble() - top, page - 1,
                                 m.captured(3).toDouble()});
            }
        }
        return words;
    }

    double PageWidthPt() {
        // "Page size:      595.28 x 841.89 pts (A4)"
        return Info("Page size").section(' ', 0, 0).toDouble();
    }

    QString Info(const QString& key) {
        for (const QString& line : RunTool("pdfinfo", {pdf}).split(QLatin1Char('\n')))
            if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
        return {};
    }
};

constexpr double kMarginPt = 20 / 25.4 * 72;  // 56.69 pt: PDF pages are printable to the edge
constexpr double kA4WidthPt = 595.28;

// Where a printed table cell starts: page and top of its first word.
struct Spot {
    int page = -1;
    double y = 0;
};

bool Below(const Spot& later, const Spot& earlier) {
    return later.page > earlier.page || (later.page == earlier.page && later.y > earlier.y + 0.5);
}

QString Spaceless(QString text) {
    return text.remove(QLatin1Char(' '));
}

// Checks a table read back from the PDF. Every page carries the header row (when there is one)
// at the columns' x positions. Below it (and below firstPageTop on the first page) every word
// stays inside its column, every line of a cell starts at the column's x, each column holds its
// cells' texts whole, in order and each below the one before, and the cells of one row start on
// one line. columns[c][r] is the text of row r, column c; empty cells print nothing.
void ExpectTable(const std::vector<Word>& words, const std::vector<double>& columnX,
                 double rightEdge, const QStringList& header,
                 const std::vector<QStringList>& columns, double firstPageTop) {
    const int ncol = static_cast<int>(columnX.size());
    int pages = 0;
    for (const Word& w : words) pages = std::max(pages, w.page + 1);
    std::vector<std::vector<Word>> body(static_cast<std::size_t>(ncol));
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page + 1);
        double top = page == 0 ? firstPageTop : -1;
        if (!header.isEmpty()) {
            double headerY = -1;
            for (int c = 0; c < ncol; ++c) {
                const auto it = std::find_if(words.begin(), words.end(), [&](const Word& w) {
                    return w.page == page && w.text == header[c] &&
                           std::abs(w.x - columnX[static_cast<std::size_t>(c)]) < 1.0;
                });
                ASSERT_NE(it, words.end()) << "heading " << header[c].toStdString();
                if (headerY < 0) headerY = it->y;
                EXPECT_NEAR(it->y, headerY, 0.5) << header[c].toStdString();
            }
            top = headerY + 0.5;
        }
        for (const Word& w : words) {
            if (w.page != page || w.y <= top) continue;
            int col = ncol - 1;
            while (col > 0 && w.x < columnX[static_cast<std::size_t>(col)] - 0.5) --col;
            EXPECT_GE(w.x, columnX[0] - 0.5) << w.text.toStdString();
            const double limit =
                col + 1 < ncol ? columnX[static_cast<std::size_t>(col) + 1] : rightEdge;
            EXPECT_LE(w.right, limit + 0.5) << w.text.toStdString() << " runs out of its column";
            body[static_cast<std::size_t>(col)].push_back(w);
        }
    }

    std::map<int, Spot> rowStart;  // the first column's start of each row, or the next one's
    for (int c = 0; c < ncol; ++c) {
        SCOPED_TRACE(::testing::Message() << "column " << c + 1);
        auto& list = body[static_cast<std::size_t>(c)];
        std::stable_sort(list.begin(), list.end(), [](const Word& a, const Word& b) {
            if (a.page != b.page) return a.page < b.page;
            if (std::abs(a.y - b.y) > 0.5) return a.y < b.y;
            return a.x < b.x;
        });
        Spot line;
        for (const Word& w : list) {
            const Spot here{w.page, w.y};
            if (Below(here, line)) {  // the first word of a line
                EXPECT_NEAR(w.x, columnX[static_cast<std::size_t>(c)], 1.0) << w.text.toStdString();
                line = here;
            }
        }
        std::size_t next = 0;
        Spot previousEnd;
        const QStringList& cells = columns[static_cast<std::size_t>(c)];
        for (int r = 0; r < cells.size(); ++r) {
            const QString want = Spaceless(cells[r]);
            if (want.isEmpty()) continue;
            SCOPED_TRACE(cells[r].toStdString());
            ASSERT_LT(next, list.size()) << "missing";
            const Spot start{list[next].page, list[next].y};
            EXPECT_TRUE(Below(start, previousEnd)) << "shares a line with the cell above";
            QString got;
            while (next < list.size() && got.size() < want.size()) {
                got += list[next].text;
                previousEnd = {list[next].page, list[next].y};
                ++next;
            }
            ASSERT_EQ(got.toStdString(), want.toStdString());
            const auto known = rowStart.find(r);
            if (known == rowStart.end()) {
                rowStart[r] = start;
            } else {
                EXPECT_EQ(start.page, known->second.page) << "row " << r;
                EXPECT_NEAR(start.y, known->second.y, 0.5) << "row " << r;
            }
        }
        EXPECT_EQ(next, list.size()) << "words left over in the column";
    }
}

TEST(PageRect, MarginFromThePapersEdgeRoundedToNearest) {
    struct Case {
        int margin, dpiX, dpiY, offX, offY, width, height;
        QRect expected;
    };
    const Case cases[] = {
        // 20 mm at 600 dpi is 472.44 px, less the 100 px the printer cannot reach.
        {20, 600, 600, 100, 100, 4760, 6814, QRect(372, 372, 4760 - 744, 6814 - 744)},
        // 20 mm at 300 dpi is 236.22 px; each direction uses its own resolution.
        {20, 300, 600, 0, 0, 2480, 7016, QRect(236, 472, 2480 - 472, 7016 - 944)},
        // 2 mm at 600 dpi is 47.24 px: an offset wider than the margin leaves no margin.
        {2, 600, 600, 60, 30, 4800, 6900, QRect(0, 17, 4800, 6900 - 34)},
        // 12 mm at 300 dpi is 141.73 px: rounds up.
        {12, 300, 300, 0, 0, 2400, 3000, QRect(142, 142, 2400 - 284, 3000 - 284)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.margin << " mm at " << c.dpiX << "x" << c.dpiY);
        EXPECT_EQ(PageRectFor(c.margin, c.dpiX, c.dpiY, {c.offX, c.offY}, c.width, c.height),
                  c.expected);
    }
}

TEST(PageRect, MarginTooLargeForThePaperMeansTheWholePrintableArea) {
    // 110 mm each side of a 210 mm wide page leaves nothing between the margins.
    EXPECT_EQ(PageRectFor(110, 600, 600, {0, 0}, 4960, 7016), QRect(0, 0, 0, 0));
    // Exactly half the width: left meets right, which is no page either.
    EXPECT_EQ(PageRectFor(20, 600, 600, {0, 0}, 944, 7016), QRect(0, 0, 0, 0));
    // Too tall only.
    EXPECT_EQ(PageRectFor(20, 600, 600, {0, 0}, 4960, 900), QRect(0, 0, 0, 0));
}

TEST(PageRect, MaxTakesTheLarger) {
    EXPECT_EQ(Max(3, 3), 3);
    EXPECT_EQ(Max(-1, 0), 0);
    EXPECT_EQ(Max(7, -7), 7);
}

// A printout of a few rows per list, as the window makes it.
Printout SmallAnalysis(const ResultLists& lists) {
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    return AnalysisPrintout("sample-log.adi", "DX Analysis, 20M, CW",
                            QDateTime(QDate(2024, 7, 22), QTime(14, 5)),
                            std::make_shared<const ResultLists>(lists), font);
}

PrintEnd Paint(const Printout& printout, QPrinter& printer) {
    PrintProgress progress;
    return PaintPrintout(printout, 20, printer, progress);
}

TEST_F(PrintToPdf, AnalysisSaysWhatItIsAndPrintsEachListUnderItsCountAcrossThePage) {
    ResultLists lists;
    for (int i = 0; i < 40; ++i) lists.Confirmed.push_back("Confirmed" + std::to_string(i));
    lists.Unconfirmed = {"Austria  (OE8ZMA, OE2ZYN)",
                         "Agalega & St. Brandon  (3B6A, 3B6RF, 3B6B/P, 3B6C, 3B8AA, 3B8AB, "
                         "3B8AC, 3B8AD, 3B8AE, 3B8AF, 3B8AG, 3B8AH, 3B8AI, 3B8AJ, 3B8AK)"};
    for (int i = 0; i < 60; ++i) lists.Needed.push_back("Needed" + std::to_string(i));
    auto printer = Printer();
    const PrintEnd end = Paint(SmallAnalysis(lists), *printer);
    EXPECT_TRUE(end.Complete);
    EXPECT_EQ(end.Pages, 1);

    EXPECT_EQ(Info("Title"), "QSO Analysis");
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(),
              "sample-log.adi \u2014 DX Analysis, 20M, CW as of 2024-07-22 at 14:05");
    for (const char* title :
         {"Confirmed (40)", "Worked But Unconfirmed (2)", "Unworked Needed (60)"})
        EXPECT_TRUE(lines.contains(title)) << title;

    // Every name once; the short names fill several columns across the page, and nothing
    // runs into the right margin.
    std::map<QString, int> seen;
    std::set<int> neededColumns;
    double right = 0;
    for (const Word& w : Words()) {
        ++seen[w.text];
        right = std::max(right, w.right);
        if (w.text.startsWith("Needed")) neededColumns.insert(static_cast<int>(w.x));
    }
    for (const auto* list : {&lists.Confirmed, &lists.Needed})
        for (const std::string& name : *list)
            EXPECT_EQ(seen[QString::fromStdString(name)], 1) << name;
    EXPECT_GE(neededColumns.size(), 4u);
    EXPECT_GT(*neededColumns.rbegin(), kA4WidthPt / 2) << "the names use the page's width";
    EXPECT_LE(right, kA4WidthPt - kMarginPt + 0.5);
    EXPECT_EQ(seen["3B8AK)"], 1) << "the long line wraps rather than run off the page";
}

TEST_F(PrintToPdf, LongListRunsOverPagesWithEveryLinePrintedOnceAndItsTitleAgain) {
    ResultLists lists;
    for (int i = 0; i < 3000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Entity%04d", i);
        lists.Needed.push_back(name);
    }
    auto printer = Printer();
    const PrintEnd end = Paint(SmallAnalysis(lists), *printer);
    ASSERT_TRUE(end.Complete);
    EXPECT_EQ(Info("Pages").toInt(), end.Pages);
    EXPECT_GE(end.Pages, 3);

    std::map<QString, int> seen;
    double lowest = 0;
    std::set<int> pagesWithTitle;
    for (const Word& w : Words()) {
        ++seen[w.text];
        lowest = std::max(lowest, w.y + w.height);
        if (w.text == "(continued)") pagesWithTitle.insert(w.page);
    }
    for (const std::string& name : lists.Needed)
        EXPECT_EQ(seen[QString::fromStdString(name)], 1) << name;
    EXPECT_EQ(static_cast<int>(pagesWithTitle.size()), end.Pages - 1);
    // The pages are full but for the last: no page is left with empty columns.
    EXPECT_LE(lowest, 841.89 - kMarginPt + 0.5) << "nothing in the bottom margin";
}

// A cell taller than what is left of a page, or than a whole page, goes on line by line on
// the next pages: every line once, none in the bottom margin, the rows in order.
TEST_F(PrintToPdf, ATableCellWrappingOverAPageBreakPrintsEachLineOnce) {
    for (const int words : {30, 150, 900}) {  // a few lines, most of a page, several pages
        SCOPED_TRACE(words);
        QStringList tall;
        for (int i = 0; i < words; ++i)
            tall << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        std::vector<QStringList> rows;
        for (int r = 0; r < 55; ++r) rows.push_back({QStringLiteral("r%1").arg(r), "short"});
        rows.push_back({"tall", tall.join(' ')});
        for (int r = 55; r < 60; ++r) rows.push_back({QStringLiteral("r%1").arg(r), "after"});
        Printout printout;
        printout.JobName = "Table";
        printout.Heading = {"Heading"};
        printout.Font = QFont("DejaVu Sans", 9);
        printout.Sections.push_back(
            {"Rows", {60, 0}, static_cast<int>(rows.size()), [&rows](int r) {
                 return rows[static_cast<std::size_t>(r)];
             }});
        auto printer = Printer();
        const PrintEnd end = Paint(printout, *printer);
        ASSERT_TRUE(end.Complete);

        std::map<QString, int> seen;
        std::vector<Word> cell;
        for (const Word& w : Words()) {
            ++seen[w.text];
            EXPECT_LE(w.y + w.height, 841.89 - kMarginPt + 0.5)
                << w.text.toStdString() << " in the bottom margin of page " << w.page + 1;
            if (w.text.startsWith('w')) cell.push_back(w);
        }
        for (const QString& word : tall) EXPECT_EQ(seen[word], 1) << word.toStdString();
        for (std::size_t i = 1; i < cell.size(); ++i)
            EXPECT_TRUE(Below({cell[i].page, cell[i].y}, {cell[i - 1].page, cell[i - 1].y}) ||
                        (cell[i].page == cell[i - 1].page && cell[i].x > cell[i - 1].x))
                << cell[i].text.toStdString() << " before " << cell[i - 1].text.toStdString();
        EXPECT_EQ(seen["after"], 5);
        EXPECT_EQ(Info("Pages").toInt(), end.Pages);
    }
}

TEST_F(PrintToPdf, EmptyAnalysisPrintsItsHeadingAndThreeEmptyLists) {
    auto printer = Printer();
    ASSERT_TRUE(Paint(SmallAnalysis({}), *printer).Complete);
    const QStringList lines = Lines();
    QStringList text;
    for (const QString& line : lines)
        if (!line.isEmpty()) text << line;
    EXPECT_EQ(text.join('|').toStdString(),
              "sample-log.adi \u2014 DX Analysis, 20M, CW as of 2024-07-22 at 14:05|Confirmed "
              "(0)|Worked But Unconfirmed (0)|Unworked Needed (0)");
}

TEST_F(PrintToPdf, ACancelledPrintoutLeavesNoFileAndAFailedOneSaysSo) {
    ResultLists lists;
    lists.Needed.assign(5000, "Entity");
    Printout printout = SmallAnalysis(lists);
    PrintProgress progress;
    auto row = printout.Sections[2].Row;
    // The user presses Cancel while row 1,000 is being painted.
    printout.Sections[2].Row = [&progress, row](int r) {
        if (r == 1000) progress.Cancel = true;
        return row(r);
    };
    auto printer = Printer();
    const PrintEnd cancelled = PaintPrintout(printout, 20, *printer, progress);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_FALSE(cancelled.Complete);
    EXPECT_FALSE(QFile::exists(pdf));

    auto unwritable = Printer();
    unwritable->setOutputFileName(dir.filePath("no such folder/out.pdf"));
    const PrintEnd failed = Paint(SmallAnalysis(lists), *unwritable);
    EXPECT_FALSE(failed.Complete);
    EXPECT_FALSE(failed.Cancelled);
    EXPECT_EQ(PrintFailedText(*unwritable), "The printout could not be made: \"" +
                                                dir.filePath("no such folder/out.pdf") +
                                                "\" cannot be written.");
}

// The window's printout on its worker thread: the event loop goes on meanwhile, and a
// printout that cannot be written is reported.
TEST_F(PrintToPdf, ABackgroundPrintoutKeepsTheEventLoopGoing) {
    test::RecordingWindowDialogs dialogs;
    QWidget window;
    BackgroundPrint printing(dialogs, &window);
    ResultLists lists;
    lists.Needed.assign(20000, "Entity");
    printing.Start(Printer(), SmallAnalysis(lists));
    ASSERT_TRUE(printing.Running());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.Running(); }, 60000));
    EXPECT_TRUE(printing.LastEnd().Complete);
    EXPECT_GE(ticks, 3) << "the window went on answering while the pages were painted";
    EXPECT_EQ(Info("Pages").toInt(), printing.LastEnd().Pages);
    EXPECT_TRUE(dialogs.Messages.empty());

    auto unwritable = Printer();
    unwritable->setOutputFileName(dir.filePath("no such folder/out.pdf"));
    printing.Start(std::move(unwritable), SmallAnalysis(lists));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.Running(); }, 60000));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    // The progress window is gone, and a printout quicker than its delay does not bring it
    // back afterwards.
    auto* progressWindow = window.findChild<QWidget*>(QStringLiteral("PrintProgress"));
    ASSERT_NE(progressWindow, nullptr);
    QTest::qWait(600);
    EXPECT_FALSE(progressWindow->isVisible());
}

TEST_F(PrintToPdf, PixelSizedFontPrintsAtItsScreenSize) {
    QTextEdit edit;
    QFont font("DejaVu Sans");
    font.setPixelSize(24);  // 18 pt at 96 dpi
    edit.setFont(font);
    edit.setPlainText("Sizable");
    auto printer = Printer();
    PrintDocument(*edit.document(), "Size", 20, *printer);
    const auto words = Words();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].height, 18 * 1.17, 18 * 0.3);  // the box is the font's line height
}

TEST_F(PrintToPdf, MarginWiderThanHalfThePagePrintsOverTheWholeArea) {
    QTextEdit edit;
    edit.setPlainText("Edge");
    auto printer = Printer();
    PrintDocument(*edit.document(), "Edge", 110, *printer);
    const auto words = Words();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_LT(words[0].x, 2.0);
    EXPECT_LT(words[0].y, 4.0);
}

// A paragraph of a printed document, in a table cell (as the Summary's awards) or not, that
// goes on over a page break: each line once and on its page, none again in the next page's
// top margin, where Qt draws it clipped.
TEST_F(PrintToPdf, ADocumentParagraphOverAPageBreakPrintsEachLineOnce) {
    QStringList words;
    for (int i = 0; i < 600; ++i) words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    for (const bool inTable : {true, false}) {
        for (const int filler : {45, 56}) {  // the break after the paragraph's first or fifth line
            SCOPED_TRACE(::testing::Message() << (inTable ? "table, " : "paragraph, ") << filler);
            QTextDocument doc;
            doc.setDefaultFont(QFont("DejaVu Sans", 9));
            QTextCursor cursor(&doc);
            for (int i = 0; i < filler; ++i) cursor.insertText(QStringLiteral("filler%1\n").arg(i));
            if (inTable) {
                QTextTableFormat format;
                format.setCellPadding(3);
                format.setBorder(1);
                format.setHeaderRowCount(1);
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
                QTextTable* table = cursor.insertTable(3, 2, format);
                table->cellAt(0, 0).firstCursorPosition().insertText("Award");
                table->cellAt(1, 0).firstCursorPosition().insertText("DXCC");
                table->cellAt(1, 1).firstCursorPosition().insertText(words.join(' '));
                table->cellAt(2, 1).firstCursorPosition().insertText("after");
            } else {
                cursor.insertText(words.join(' ') + "\nafter");
            }
            auto printer = Printer();
            PrintDocument(doc, "Doc", 20, *printer);

            std::map<QString, int> seen;
            std::vector<Word> lines;
            for (const Word& w : Words()) {
                ++seen[w.text];
                EXPECT_GE(w.y, kMarginPt - 0.5) << w.text.toStdString() << " in the top margin";
                EXPECT_LE(w.y + w.height, 841.89 - kMarginPt + 0.5) << w.text.toStdString();
                if (w.text.startsWith('w')) lines.push_back(w);
            }
            for (const QString& word : words) EXPECT_EQ(seen[word], 1) << word.toStdString();
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_TRUE(
                    Below({lines[i].page, lines[i].y}, {lines[i - 1].page, lines[i - 1].y}) ||
                    (lines[i].page == lines[i - 1].page && lines[i].x > lines[i - 1].x))
                    << lines[i].text.toStdString();
            EXPECT_EQ(seen["after"], 1);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front().page, 0);
            EXPECT_EQ(lines.back().page, 1) << "the paragraph goes on over the page break";
        }
    }
}

TEST(SetAsideTexts, HeadersAndHeadings) {
    const QDate day(2024, 7, 22);
    EXPECT_EQ(CountryErrorsCopyHeader(), "Logged countries not in current country list:\n");
    EXPECT_EQ(CountryErrorsPrintHeading(day),
              "Logged countries not in current country list as of 2024-07-22:\n");
    EXPECT_EQ(IgnoredCountriesCopyHeader(),
              "Countries Ignored due to \"Zelvora-Ignore\" note in record:\n");
    EXPECT_EQ(IgnoredCountriesPrintHeading(day),
              "Countries Ignored due to \"Zelvora-Ignore\" note in record as of 2024-07-22:\n");
    EXPECT_STREQ(CountryErrorsJobName, "Country Error List");
    EXPECT_STREQ(IgnoredCountriesJobName, "Ignored Countries");
}

TEST_F(PrintToPdf, SetAsideListPrintsUnderItsHeadingInTheWindowsColumns) {
    struct Case {
        const char* job;
        bool byCountry;
        double firstColumnPt;
        std::vector<SetAsideContact> contacts;
    };
    const Case cases[] = {
        {CountryErrorsJobName,
         false,
         85,
         {{.country = "Aruba", .call = "N0CALL", .date = "2024-01-02"},
          {.country = "Albania", .call = "N9CALL", .date = "2024-01-01"}}},
        {IgnoredCountriesJobName,
         true,
         120,
         {{.country = "United States", .call = "K1ABC", .date = "2023-05-06"}}},
        // A long call sign and a long country name stay in their own columns; so does a
        // contact without a date.
        {CountryErrorsJobName,
         false,
         85,
         {{.country = "Federal Republic of Germany (West)",
           .call = "VP2E/N0CALL/QRP/MM",
           .date = "2024-01-02"},
          {.country = "Japan", .call = "JA1A"}}},
        {CountryErrorsJobName, false, 85, {}},
        {CountryErrorsJobName,
         true,
         120,
         {{"Atlantis", "N0CALL", "2024-01-02", "12:34", "20M", "CW",
           "country not in the country list"},
          {"[No country entered]", "K1ABC/MM", "2024-01-03", "07:00", "40M", "SSB",
           "maritime mobile counts for no entity"}}},
    };
    const QStringList heading = {"sample-log.adi \u2014 Country Errors (2)",
                                 CountryErrorsPrintHeading(QDate(2024, 7, 22))};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        auto list = std::make_shared<SetAsideList>();
        for (const SetAsideContact& contact : c.contacts) list->Add(contact);
        auto printer = Printer();
        ASSERT_TRUE(Paint(SetAsideListPrintout(list, c.byCountry, c.firstColumnPt,
                                               QFont("DejaVu Sans", 9), heading, c.job),
                          *printer)
                        .Complete);

        EXPECT_EQ(Info("Title"), c.job);
        EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("Bold"));  // the heading
        const QStringList lines = Lines();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], heading[0]);
        EXPECT_EQ(lines[1], heading[1].chopped(1));
        std::vector<double> starts = {kMarginPt};
        for (const qreal start : SetAsideColumnsPt(c.firstColumnPt))
            starts.push_back(kMarginPt + start);
        std::vector<QStringList> columns(starts.size());
        const auto& entries = c.byCountry ? list->ByCountry.Entries() : list->ByCall.Entries();
        for (const std::string& entry : entries) {
            const QStringList parts = QString::fromStdString(entry).split('\t');
            for (std::size_t i = 0; i < columns.size(); ++i)
                columns[i] << parts.value(static_cast<qsizetype>(i));
        }
        ExpectTable(Words(), starts, kA4WidthPt - kMarginPt, {}, columns, kMarginPt + 24);
        if (c.contacts.empty()) {
            EXPECT_EQ(lines.size(), 2);
        }
    }
}

}  // namespace
}  // namespace zelvora
