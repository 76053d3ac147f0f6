#include "ui/AnalysisDocument.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/PrintTable.h"

namespace zelvora {

QString LocaleTimeHhMm(const QTime& time) {
    // The separator is whatever follows the hours in the locale's short time format.
    QString separator = QStringLiteral(":");
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hours >= 0) {
        qsizetype i = hours;
        while (i < format.size() &&
               (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
            ++i;
        if (i < format.size() && !format[i].isLetter()) separator = format[i];
    }
    return QStringLiteral("%1%2%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

void ComposeAnalysisPrint(QTextDocument* doc, const QString& analysisLabel, const QDateTime& now,
                          const QStringList& confirmed, const QStringList& unconfirmed,
                          const QStringList& needed) {
    doc->clear();
    QTextCursor cursor(doc);

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat underline;
    underline.setFontWeight(QFont::Normal);
    underline.setFontUnderline(true);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    regular.setFontUnderline(false);
    regular.setForeground(Qt::black);

    cursor.setBlockCharFormat(bold);
    cursor.insertText(analysisLabel + QStringLiteral(" as of ") +
                          now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" at ") + LocaleTimeHhMm(now.time()),
                      bold);
    cursor.insertBlock(QTextBlockFormat(), bold);

    const QStringList* lists[] = {&confirmed, &unconfirmed, &needed};
    PrintTableLayout table;
    table.WidthsPt = {120, 120, 0};
    table.Header = {QStringLiteral("Confirmed"), QStringLiteral("Unconfirmed"),
                    QStringLiteral("Needed")};
    table.Rows = static_cast<int>(std::max({confirmed.size(), unconfirmed.size(), needed.size()}));
    table.Cell = [&lists](int row, int column) {
        const QStringList& list = *lists[column];
        return row < list.size() ? list[row] : QString();
    };
    InsertPrintTable(cursor, table, underline, regular);
}

}  // namespace zelvora
