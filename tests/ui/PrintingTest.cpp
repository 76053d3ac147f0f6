// Printing is checked on paper: each test prints to a PDF file and reads it back with
// poppler's pdftotext (words and their positions) and pdfinfo (job name, pages).
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <map>
#include <vector>

#include "Printing.h"
#include "TestSupport.h"

namespace zelvora {
namespace {

using test::RunTool;

struct Word {
    QString text;
    double x;
    double y;
    double height;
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
            R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="[\d.]+" yMax="(-?[\d.]+)">([^<]*)</word>)re");
        std::vector<Word> words;
        for (const auto& m : word.globalMatch(xml)) {
            const double top = m.captured(2).toDouble();
            words.push_back(
                {m.captured(4), m.captured(1).toDouble(), top, m.captured(3).toDouble() - top});
        }
        return words;
    }

    QString Info(const QString& key) {
        for (const QString& line : RunTool("pdfinfo", {pdf}).split(QLatin1Char('\n')))
            if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
        return {};
    }
};

constexpr double kMarginPt = 20 / 25.4 * 72;  // 56.69 pt: PDF pages are printable to the edge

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

TEST(AnalysisPrint, DocumentHasTitleEmptyLineHeaderAndRowsWithTheirStyles) {
    QTextEdit edit;
    const QDateTime when(QDate(2024, 7, 22), QTime(14, 5, 59));
    ComposeAnalysisPrint(&edit, "WAS Analysis, 20M, CW", when, {"Ohio", "Texas", "Utah"}, {"Iowa"},
                         {"Maine", "Idaho", "Kansas", "Alaska", "Hawaii"});
    const QTextDocument* doc = edit.document();
    ASSERT_EQ(doc->blockCount(), 8);
    const QStringList expected = {"WAS Analysis, 20M, CW as of 2024-07-22 at 14:05",
                                  "",
                                  "Confirmed\tUnconfirmed\tNeeded",
                                  "Ohio\tIowa\tMaine",
                                  "Texas\t\tIdaho",
                                  "Utah\t\tKansas",
                                  "\t\tAlaska",
                                  "\t\tHawaii"};
    EXPECT_EQ(doc->toPlainText().split(QChar::ParagraphSeparator).join('\n'), expected.join('\n'));

    QTextBlock block = doc->begin();
    EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    block = block.next().next();
    const QTextCharFormat header = block.begin().fragment().charFormat();
    EXPECT_TRUE(header.fontUnderline());
    EXPECT_NE(header.fontWeight(), QFont::Bold);
    block = block.next();
    const QTextCharFormat row = block.begin().fragment().charFormat();
    EXPECT_FALSE(row.fontUnderline());
    EXPECT_NE(row.fontWeight(), QFont::Bold);
    EXPECT_EQ(row.foreground().color(), QColor(Qt::black));

    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const auto tabs = b.blockFormat().tabPositions();
        ASSERT_EQ(tabs.size(), 2) << "block " << b.blockNumber();
        // 120 and 240 points at the screen's 96 logical dpi.
        EXPECT_DOUBLE_EQ(tabs[0].position, 160.0);
        EXPECT_DOUBLE_EQ(tabs[1].position, 320.0);
    }

    // A second print starts from scratch.
    ComposeAnalysisPrint(&edit, "DXCC Analysis", when, {}, {}, {});
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

TEST_F(PrintToPdf, AnalysisPrintsThreeColumnsAtTheirTabStops) {
    QTextEdit edit;
    ComposeAnalysisPrint(&edit, "DXCC Analysis, All Bands, All Modes",
                         QDateTime(QDate(2024, 7, 22), QTime(14, 5)), {"C1", "C2", "C3"}, {"U1"},
                         {"N1", "N2", "N3", "N4", "N5"});
    auto printer = Printer();
    PrintRichEdit(&edit, "QSO Analysis", 20, *printer);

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

TEST_F(PrintToPdf, EmptyAnalysisPrintsTitleEmptyLineAndHeaderOnly) {
    QTextEdit edit;
    ComposeAnalysisPrint(&edit, "DXCC Analysis, 40M, Digital",
                         QDateTime(QDate(2025, 1, 2), QTime(9, 7)), {}, {}, {});
    auto printer = Printer();
    PrintRichEdit(&edit, "QSO Analysis", 20, *printer);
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
    ComposeAnalysisPrint(&edit, "DXCC Analysis", QDateTime(QDate(2024, 1, 1), QTime(0, 0)), {}, {},
                         needed);
    auto printer = Printer();
    PrintRichEdit(&edit, "QSO Analysis", 20, *printer);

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
    PrintRichEdit(&edit, "Size", 20, *printer);
    const auto words = Words();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].height, 18 * 1.17, 18 * 0.3);  // the box is the font's line height
}

TEST_F(PrintToPdf, MarginWiderThanHalfThePagePrintsOverTheWholeArea) {
    QTextEdit edit;
    edit.setPlainText("Edge");
    auto printer = Printer();
    PrintRichEdit(&edit, "Edge", 110, *printer);
    const auto words = Words();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_LT(words[0].x, 2.0);
    EXPECT_LT(words[0].y, 4.0);
}

TEST(SetAsideTexts, HeadersAndHeadings) {
    const QDate day(2024, 7, 22);
    EXPECT_EQ(CountryErrorsCopyHeader(), "Logged countries not in current country list:\r");
    EXPECT_EQ(CountryErrorsPrintHeading(day),
              "Logged countries not in current country list as of 2024-07-22:\r");
    EXPECT_EQ(IgnoredCountriesCopyHeader(),
              "Countries Ignored due to \"Zelvora-Ignore\" note in record:\r");
    EXPECT_EQ(IgnoredCountriesPrintHeading(day),
              "Countries Ignored due to \"Zelvora-Ignore\" note in record as of 2024-07-22:\r");
    EXPECT_STREQ(CountryErrorsJobName, "Country Error List");
    EXPECT_STREQ(IgnoredCountriesJobName, "Ignored Countries");
}

TEST_F(PrintToPdf, SetAsideListPrintsUnderItsHeadingAndStaysAsItWas) {
    struct Case {
        QString heading;
        const char* job;
        QStringList list;
    };
    const QDate day(2024, 7, 22);
    const Case cases[] = {
        {CountryErrorsPrintHeading(day),
         CountryErrorsJobName,
         {"N0CALL\tAruba\t2024-01-02", "N9CALL\tAlbania\t2024-01-01"}},
        {IgnoredCountriesPrintHeading(day),
         IgnoredCountriesJobName,
         {"K1ABC\tUnited States\t2023-05-06"}},
        {CountryErrorsPrintHeading(day), CountryErrorsJobName, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        QTextEdit edit;
        edit.setPlainText(c.list.join('\n'));
        SetTabStopsInPoints(edit.document(), {85, 210});
        const QString before = edit.toHtml();
        const bool modified = edit.document()->isModified();
        const int blocks = edit.document()->blockCount();

        auto printer = Printer();
        PrintSetAsideList(&edit, c.heading, c.job, *printer);

        EXPECT_EQ(edit.toHtml(), before);
        EXPECT_EQ(edit.document()->blockCount(), blocks);
        EXPECT_EQ(edit.document()->isModified(), modified);
        EXPECT_EQ(Info("Title"), c.job);
        EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("Bold"));  // the heading
        const QStringList lines = Lines();
        ASSERT_EQ(lines.size(), c.list.isEmpty() ? 1 : 2 + c.list.size());
        EXPECT_EQ(lines[0].toStdString(), c.heading.chopped(1).toStdString());
        for (int i = 0; i < c.list.size(); ++i) {
            EXPECT_EQ(lines[2 + i].simplified().toStdString(),
                      QString(c.list[i]).replace('\t', ' ').toStdString());
        }
    }
}

}  // namespace
}  // namespace zelvora
