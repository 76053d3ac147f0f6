#include "ui/SetAsideTexts.h"

#include <QTextCursor>
#include <QTextDocument>

#include "ui/PageGeometry.h"
#include "ui/PrintTable.h"

namespace zelvora {

namespace {

QString WithoutLineEnd(QString text) {
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

QString CountryErrorsCopyHeader() {
    return QStringLiteral("Logged countries not in current country list:\n");
}

QString CountryErrorsPrintHeading(const QDate& today) {
    return QStringLiteral("Logged countries not in current country list as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\n");
}

QString IgnoredCountriesCopyHeader() {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record:\n");
}

QString IgnoredCountriesPrintHeading(const QDate& today) {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\n");
}

QList<qreal> SetAsideColumnsPt(qreal firstWidthPt) {
    return {firstWidthPt, 210, 270, 305, 345, 390};
}

void PrintSetAsideList(const std::vector<std::string>& entries, qreal firstWidthPt,
                       const QFont& font, const QString& heading, const QString& jobName,
                       QPrinter& printer) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    cursor.setBlockCharFormat(bold);
    cursor.insertText(WithoutLineEnd(heading), bold);
    cursor.insertBlock(QTextBlockFormat(), bold);
    if (!entries.empty()) {
        PrintTableLayout table;
        const QList<qreal> starts = SetAsideColumnsPt(firstWidthPt);
        table.WidthsPt = {starts[0]};
        for (qsizetype i = 1; i < starts.size(); ++i) table.WidthsPt << starts[i] - starts[i - 1];
        table.WidthsPt << 0;  // the reason takes the rest of the line
        table.Rows = static_cast<int>(entries.size());
        table.Cell = [&entries](int row, int column) {
            const QString line = QString::fromStdString(entries[static_cast<std::size_t>(row)]);
            return line.section(QLatin1Char('\t'), column, column);
        };
        InsertPrintTable(cursor, table, regular, regular);
    }
    PrintDocument(doc, jobName, 20, printer);
}

}  // namespace zelvora
