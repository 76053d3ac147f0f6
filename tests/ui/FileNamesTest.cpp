// Log names as the file system holds them: bytes that are no UTF-8 pass through the window
// unchanged, from the command line, a drop and the settings to the analysis.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "WindowTestSupport.h"
#include "support/Files.h"
#include "ui/FileNames.h"

namespace zelvora::test {
namespace {

TEST(FileNames, EveryNameComesBackAsTheBytesItWas) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"/home/op/log.adi", true},
        {"K\xC3\xB6ln.adi", true},
        {"\xF0\x9F\x93\xBB.adi", true},  // outside the 16-bit range
        {"K\xF6ln.adi", false},          // Latin-1
        {"\xC0\xAF", false},             // an overlong "/"
        {"\xED\xA0\x80", false},         // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\xE2\x82", false},             // cut short at the end
        {"\xE2\x82x", false},
        {"\x80\xBF\xFE\xFF", false},
        {"\xED\xB2\x80", false},  // the bytes of an escape itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const QString name = NameFromBytes(c.bytes);
        EXPECT_EQ(BytesFromName(name), c.bytes);
        if (c.utf8) {
            EXPECT_EQ(name,
                      QString::fromUtf8(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        }
    }
    // Only the escapes of single bytes turn back into bytes; any other lone surrogate is
    // no character at all.
    EXPECT_EQ(BytesFromName(QString(QChar(char16_t{0xD800}))), "\xEF\xBF\xBD");
    EXPECT_EQ(BytesFromName(QString(QChar(char16_t{0xDC41}))), "\xEF\xBF\xBD");
}

TEST(FileNames, ALatin1NamedLogOpensAsTheReportOpensIt) {
    QtScratchFolder folder;
    folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    const std::string name = BytesFromName(folder.Path()) + "/K\xF6ln.adi";
    WriteFile(name, "<EOH>\n" + AdifRecord({{"CALL", "ZA1A"}, {"DXCC", "7"}, {"QSL_RCVD", "Y"}}) +
                        AdifRecord({{"CALL", "DL1AAA"}, {"DXCC", "230"}}));
    const auto analysed = [&name](StartedForm& form) {
        EXPECT_TRUE(form.dialogs.TextsOf(MessageKind::Error).empty());
        EXPECT_EQ(BytesFromName(form.ui.FileName->text()), name);
        ASSERT_TRUE(form.session.Result);
        EXPECT_EQ(form.session.Result->LogFileName, name);
        EXPECT_EQ(form.ui.RecordNumLabel->text(), QStringLiteral("Records Analyzed: 2"));
    };

    QuietNetwork network;
    {
        // As main() hands over the arguments: relative to the start folder.
        StartedForm form(QuietOptions(folder.Path(), network,
                                      {QStringLiteral("0"), NameFromBytes("K\xF6ln.adi")}));
        form.WaitForAnalysis();
        analysed(form);
        form->close();
    }
    const QList<QByteArray> lines = folder.Read(QStringLiteral("Zelvora.ini")).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[3].toStdString(), name + "\r");
    EXPECT_EQ(lines[0].toStdString(), BytesFromName(folder.Path()) + "/\r");

    // The settings give it back, and Analyze reads it.
    StartedForm form(QuietOptions(folder.Path(), network));
    form.AnalyzeAndWait();
    analysed(form);

    // A file manager's drop spells the bytes percent-encoded.
    form.ui.FileName->clear();
    QMimeData data;
    data.setUrls(
        {QUrl::fromEncoded("file://" + QByteArray::fromStdString(name).toPercentEncoding("/"))});
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&*form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&*form, &drop);
    form.AnalyzeAndWait();
    analysed(form);
}

}  // namespace
}  // namespace zelvora::test
