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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <map>
#include <vector>

#include "WindowTestSupport.h"
#include "reference/CountryListFile.h"
#include "ui/AnalysisDocument.h"
#include "ui/PageGeometry.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {
namespace {

using test::RunTool;

QTextTable* FirstTable(const QTextDocument* doc) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (auto* table = qobject_cast<QTextTable*>(QTextCursor(b).currentFrame())) return table;
    return nullptr;
}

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

TEST(AnalysisPrint, DocumentHasTitleEmptyLineAndATableWithItsHeaderRow) {
    QTextEdit edit;
    const QDateTime when(QDate(2024, 7, 22), QTime(14, 5, 59));
    ComposeAnalysisPrint(edit.document(), "WAS Analysis, 20M, CW", when, {"Ohio", "Texas", "Utah"},
                         {"Iowa"}, {"Maine", "Idaho", "Kansas", "Alaska", "Hawaii"});
    const QTextDocument* doc = edit.document();
    QTextBlock block = doc->begin();
    EXPECT_EQ(block.text(), "WAS Analysis, 20M, CW as of 2024-07-22 at 14:05");
    EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    block = block.next();
    EXPECT_EQ(block.text(), "");
    EXPECT_EQ(QTextCursor(block).currentFrame(), doc->rootFrame());
    auto* table = FirstTable(doc);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns(), 3);
    ASSERT_EQ(table->rows(), 6);
    const QTextTableFormat format = table->format();
    EXPECT_EQ(format.headerRowCount(), 1);
    // 120 and 120 points at the screen's 96 logical dpi, the rest for the last column.
    const auto widths = format.columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 160));
    EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 160));
    EXPECT_EQ(widths[2].type(), QTextLength::VariableLength);

    const std::vector<QStringList> rows = {{"Confirmed", "Unconfirmed", "Needed"},
                                           {"Ohio", "Iowa", "Maine"},
                                           {"Texas", "", "Idaho"},
                                           {"Utah", "", "Kansas"},
                                           {"", "", "Alaska"},
                                           {"", "", "Hawaii"}};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(text.selectedText(), rows[static_cast<std::size_t>(r)][c]) << r << "," << c;
        }
    }
    const QTextCharFormat header = table->cellAt(0, 1).firstCursorPosition().charFormat();
    EXPECT_TRUE(header.fontUnderline());
    EXPECT_NE(header.fontWeight(), QFont::Bold);
    const QTextCharFormat row =
        table->cellAt(1, 0).firstCursorPosition().block().begin().fragment().charFormat();
    EXPECT_FALSE(row.fontUnderline());
    EXPECT_NE(row.fontWeight(), QFont::Bold);
    EXPECT_EQ(row.foreground().color(), QColor(Qt::black));

    // A second print starts from scratch: title, empty line, header row alone.
    ComposeAnalysisPrint(edit.document(), "DXCC Analysis", when, {}, {}, {});
    const QString plain = edit.document()->toPlainText();
    EXPECT_TRUE(plain.startsWith("DXCC Analysis as of ")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("Ohio"));
    auto* empty = FirstTable(edit.document());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->rows(), 1);
}

TEST_F(PrintToPdf, AnalysisPrintsThreeColumnsAtTheirTabStops) {
    QTextEdit edit;
    ComposeAnalysisPrint(edit.document(), "DXCC Analysis, All Bands, All Modes",
                         QDateTime(QDate(2024, 7, 22), QTime(14, 5)), {"C1", "C2", "C3"}, {"U1"},
                         {"N1", "N2", "N3", "N4", "N5"});
    auto printer = Printer();
    PrintDocument(*edit.document(), "QSO Analysis", 20, *printer);

    EXPECT_EQ(Info("Title"), "QSO Analysis");
    EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("Bold"));  // the title
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].toStdString(),
              "DXCC Analysis, All Bands, All Modes as of 2024-07-22 at 14:05");
    EXPECT_EQ(lines[1].toStdString(), "");
    EXPECT_EQ(lines[2].simplified().toStdString(), "Confirmed Unconfirmed Needed");

    std::map<QString, Word> at;
    for (const Word& w : Words()) at[w.text] = w;
    const double columns[] = {kMarginPt, kMarginPt + 120, kMarginPt + 240};
    const std::vector<std::vector<QString>> rows = {{"Confirmed", "Unconfirmed", "Needed"},
                                                    {"C1", "U1", "N1"},
                                                    {"C2", "", "N2"},
                                                    {"C3", "", "N3"},
                                                    {"", "", "N4"},
                                                    {"", "", "N5"}};
    double previousY = at["DXCC"].y;
    EXPECT_NEAR(at["DXCC"].x, kMarginPt, 1.0);
    EXPECT_NEAR(at["DXCC"].y, kMarginPt, 12.0);
    for (const auto& row : rows) {
        double rowY = -1;
        for (int col = 0; col < 3; ++col) {
            if (row[col].isEmpty()) continue;
            SCOPED_TRACE(row[col].toStdString());
            ASSERT_TRUE(at.count(row[col]));
            EXPECT_NEAR(at[row[col]].x, columns[col], 1.0);
            if (rowY < 0) rowY = at[row[col]].y;
            EXPECT_NEAR(at[row[col]].y, rowY, 0.5);
        }
        EXPECT_GT(rowY, previousY);
        previousY = rowY;
    }
    // Nothing stands in the middle column of rows 2 to 5 but U1's row.
    int middle = 0;
    for (const Word& w : Words())
        if (std::abs(w.x - columns[1]) < 1.0) ++middle;
    EXPECT_EQ(middle, 2);  // "Unconfirmed" and "U1"
}

TEST_F(PrintToPdf, LongEntriesWrapInsideTheirOwnColumnOnEveryPage) {
    // Long unconfirmed lines, a name with no place to break, and enough rows for three pages.
    QStringList confirmed, unconfirmed, needed;
    for (int i = 0; i < 160; ++i) {
        confirmed << QStringLiteral("Bosnia-Herzegovina %1").arg(i);
        unconfirmed << (i % 3 == 0 ? QStringLiteral("Austria  (OE8ZMA, OE2ZYN)")
                        : i % 3 == 1
                            ? QStringLiteral("Agalega & St. Brandon  (3B6A, 3B6RF, 3B6B/P, 3B6C)")
                            : QStringLiteral("Fiji  (3D2AG)"));
        if (i < 120)
            needed << (i % 2 == 0 ? QStringLiteral("Agalega & St. Brandon")
                                  : QStringLiteral("Sovereign-Military-Order-of-Malta-%1").arg(i));
    }
    unconfirmed[5] = QStringLiteral("VeryLongRowNameWithoutAnyPlaceToBreakItAnywhere  (K1ABC)");
    QTextEdit edit;  // as the window's hidden print box
    edit.setLineWrapMode(QTextEdit::NoWrap);
    QFont font = edit.font();
    font.setPixelSize(11);
    edit.setFont(font);
    ComposeAnalysisPrint(edit.document(), "DX Analysis, Mixed, Any Mode",
                         QDateTime(QDate(2024, 7, 22), QTime(14, 5)), confirmed, unconfirmed,
                         needed);
    auto printer = Printer();
    PrintDocument(*edit.document(), "QSO Analysis", 20, *printer);
    ASSERT_GE(Info("Pages").toInt(), 3);
    const double firstPageTop = kMarginPt + 12;  // below the title
    ExpectTable(Words(), {kMarginPt, kMarginPt + 120, kMarginPt + 240}, kA4WidthPt - kMarginPt,
                {"Confirmed", "Unconfirmed", "Needed"}, {confirmed, unconfirmed, needed},
                firstPageTop);
}

TEST_F(PrintToPdf, ExampleLogsAnalysisPrintsAsATableWithItsHeadingsOnEveryPage) {
    test::QtScratchFolder folder;
    folder.Write(QStringLiteral("CountryIDs.txt"), test::BuiltInList());
    test::QuietNetwork network;
    test::StartedForm form(test::QuietOptions(folder.Path(), network));
    form.ui.FileName->setText(QStringLiteral(ZELVORA_EXAMPLES "/sample-log.adi"));
    form.AnalyzeAndWait();
    ASSERT_TRUE(form.session.Result);
    ASSERT_EQ(form.ui.AnalysisTypeLabel->text(), QStringLiteral("DX Analysis, Mixed, Any Mode"));
    form.dialogs.PrintToPdf = pdf;
    form.ui.Print1->trigger();

    std::vector<QStringList> columns;
    for (const QTextEdit* shown : form.ui.ResultListBoxes())
        columns.push_back(shown->toPlainText().split(QLatin1Char('\n')));
    // Some unconfirmed line is wider than its column, so wrapping is put to the test.
    const QFontMetricsF metrics(form->PrintedAnalysis().defaultFont());
    EXPECT_TRUE(std::any_of(columns[1].begin(), columns[1].end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) > PointsToScreenPixels(120);
    }));
    EXPECT_EQ(Info("Title"), "QSO Analysis");
    ASSERT_GE(Info("Pages").toInt(), 2);
    const double width = PageWidthPt();
    ASSERT_GT(width, 500);
    ExpectTable(Words(), {kMarginPt, kMarginPt + 120, kMarginPt + 240}, width - kMarginPt,
                {"Confirmed", "Unconfirmed", "Needed"}, columns, kMarginPt + 12);
}

TEST_F(PrintToPdf, EmptyAnalysisPrintsTitleEmptyLineAndHeaderOnly) {
    QTextEdit edit;
    ComposeAnalysisPrint(edit.document(), "DXCC Analysis, 40M, Digital",
                         QDateTime(QDate(2025, 1, 2), QTime(9, 7)), {}, {}, {});
    auto printer = Printer();
    PrintDocument(*edit.document(), "QSO Analysis", 20, *printer);
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0].toStdString(), "DXCC Analysis, 40M, Digital as of 2025-01-02 at 09:07");
    EXPECT_EQ(lines[1].toStdString(), "");
    EXPECT_EQ(lines[2].simplified().toStdString(), "Confirmed Unconfirmed Needed");
}

TEST_F(PrintToPdf, LongListRunsOverPagesWithEveryLinePrintedOnce) {
    QTextEdit edit;
    QStringList needed;
    for (int i = 0; i < 300; ++i)
        needed << QStringLiteral("Entity%1").arg(i, 3, 10, QLatin1Char('0'));
    ComposeAnalysisPrint(edit.document(), "DXCC Analysis",
                         QDateTime(QDate(2024, 1, 1), QTime(0, 0)), {}, {}, needed);
    auto printer = Printer();
    PrintDocument(*edit.document(), "QSO Analysis", 20, *printer);

    EXPECT_GE(Info("Pages").toInt(), 2);
    std::map<QString, int> seen;
    double lowest = 0;
    for (const Word& w : Words()) {
        ++seen[w.text];
        lowest = std::max(lowest, w.y + w.height);
    }
    for (const QString& name : needed) EXPECT_EQ(seen[name], 1) << name.toStdString();
    // Nothing prints into the bottom margin (A4 is 841.89 pt tall).
    EXPECT_LE(lowest, 841.89 - kMarginPt + 0.5);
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
        QString heading;
        const char* job;
        double firstColumnPt;
        std::vector<std::string> list;
    };
    const QDate day(2024, 7, 22);
    const Case cases[] = {
        {CountryErrorsPrintHeading(day),
         CountryErrorsJobName,
         85,
         {"N0CALL\tAruba\t2024-01-02", "N9CALL\tAlbania\t2024-01-01"}},
        {IgnoredCountriesPrintHeading(day),
         IgnoredCountriesJobName,
         120,
         {"United States\tK1ABC\t2023-05-06"}},
        // A long call sign and a long country name stay in their own columns; so does a
        // contact without a date.
        {CountryErrorsPrintHeading(day),
         CountryErrorsJobName,
         85,
         {"VP2E/N0CALL/QRP/MM\tFederal Republic of Germany (West)\t2024-01-02", "JA1A\tJapan\t"}},
        {CountryErrorsPrintHeading(day), CountryErrorsJobName, 85, {}},
        {CountryErrorsPrintHeading(day),
         CountryErrorsJobName,
         120,
         {"Atlantis\tN0CALL\t2024/01/02\t12:34\t20M\tCW\tcountry not in the country list",
          "[No country entered]\tK1ABC/MM\t2024/01/03\t07:00\t40M\tSSB\tmaritime mobile "
          "counts for no entity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        auto printer = Printer();
        PrintSetAsideList(c.list, c.firstColumnPt, QFont("DejaVu Sans", 9), c.heading, c.job,
                          *printer);

        EXPECT_EQ(Info("Title"), c.job);
        EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("Bold"));  // the heading
        const QStringList lines = Lines();
        ASSERT_GE(lines.size(), 1);
        EXPECT_EQ(lines[0].toStdString(), c.heading.chopped(1).toStdString());
        std::vector<double> starts = {kMarginPt};
        for (const qreal start : SetAsideColumnsPt(c.firstColumnPt))
            starts.push_back(kMarginPt + start);
        std::vector<QStringList> columns(starts.size());
        for (const std::string& entry : c.list) {
            const QStringList parts = QString::fromStdString(entry).split('\t');
            for (std::size_t i = 0; i < columns.size(); ++i)
                columns[i] << parts.value(static_cast<qsizetype>(i));
        }
        ExpectTable(Words(), starts, kA4WidthPt - kMarginPt, {}, columns, kMarginPt + 12);
        if (c.list.empty()) {
            EXPECT_EQ(lines.size(), 1);
        }
    }
}

}  // namespace
}  // namespace zelvora
