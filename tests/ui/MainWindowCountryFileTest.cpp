// File / Update Country File from the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <functional>
#include <new>
#include <stdexcept>

#include "WindowTestSupport.h"
#include "net/Download.h"
#include "reference/CountryListFile.h"
#include "reference/ServerAddress.h"
#include "support/HttpsTestServer.h"
#include "support/RecordingView.h"
#include "ui/TransferWindow.h"

namespace zelvora::test {
namespace {

// One form goes through a failed update and then a good one, so the second half also shows that a
// failure leaves the command usable.
TEST(MainWindowCountryFile, UpdateReloadsTheListOnlyAfterADownloadThatWorked) {
    QtScratchFolder folder;
    QuietNetwork network;
    MainWindowOptions options = QuietOptions(folder.Path(), network);
    bool serverUp = false;
    // The stub holds serverUp by reference, so flipping the flag later changes what the already
    // installed function does. While it is false, the stub returns before it creates any file.
    options.Download = [&serverUp](const std::string& url, const std::string& file) {
        EXPECT_EQ(url, CountryURL(QuietServer));
        if (!serverUp) return false;
        QFile out(QString::fromStdString(file));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("7\tAlbania\r\n91\tAruba\r\n");
        return true;
    };
    StartedForm form(std::move(options));
    // Drops whatever was recorded during startup, so the exact comparison below covers only the
    // command.
    form.dialogs.Messages.clear();

    form.ui.UpdateCountryFile1->trigger();
    EXPECT_EQ(form.dialogs.Messages,
              (std::vector<ShownMessage>{
                  {MessageKind::Warning, DownloadWarningText(CountryURL(QuietServer))}}));
    EXPECT_FALSE(form.ui.CountryList1->isEnabled());
    // A failed download must not leave an empty or partial list file behind.
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("CountryIDs.txt"))));

    form.dialogs.Messages.clear();
    serverUp = true;
    form.ui.UpdateCountryFile1->trigger();
    EXPECT_EQ(form.dialogs.Messages,
              (std::vector<ShownMessage>{{MessageKind::Information, "Country List Updated."}}));
    EXPECT_TRUE(form.ui.CountryList1->isEnabled());
    // Only the names are compared: the record "7\tAlbania\r\n" has to come out as "Albania",
    // without its number, tab or line ending.
    EXPECT_EQ(form.session.Reference.Country(), (std::vector<std::string>{"Albania", "Aruba"}));
    EXPECT_TRUE(form.ui.CountryDateLabel->text().startsWith(QStringLiteral("Country List Date: ")));
}

// The label and a later warning give a fetched list's date as its server gives it; a list
// the server does not date is of the day it came.
TEST(MainWindowCountryFile, AFetchedListIsOfTheDateItsServerGivesIt) {
    // The server and transferView are declared before the form because the download function
    // refers to both; locals are destroyed in reverse order, so they outlive it.
    HttpsTestServer server;
    ASSERT_TRUE(HttpsTestServer::SetupError().isEmpty());
    const std::string path = "/CountryIDs.txt";
    QtScratchFolder folder;
    QuietNetwork network;
    RecordingView transferView;
    MainWindowOptions options = QuietOptions(folder.Path(), network);
    // The address the form asks for is ignored and replaced by the local server's, while the
    // transfer itself goes through the real download function.
    options.Download = [fetch = MakeDownloadFunction(transferView), &server, path](
                           const std::string&, const std::string& file) {
        return fetch(server.Url(path), file);
    };
    StartedForm form(std::move(options));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Noon GMT falls on the same calendar day in zones from UTC-12 to just short of UTC+12, so
    // there 2024-05-20 holds whether the date is taken as local or GMT.
    const struct {
        QByteArray lastModified;
        QString date;
    } cases[] = {{"Mon, 20 May 2024 12:00:00 GMT", QStringLiteral("2024-05-20")}, {"", today}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        server.Serve(path, {.Body = BuiltInList(), .LastModified = c.lastModified});
        form.dialogs.Messages.clear();
        form.ui.UpdateCountryFile1->trigger();
        EXPECT_EQ(form.dialogs.Messages,
                  (std::vector<ShownMessage>{{MessageKind::Information, "Country List Updated."}}));
        EXPECT_EQ(form.ui.CountryDateLabel->text(), QStringLiteral("Country List Date: ") + c.date);

        // The same path now fails while the list just fetched is still in place, so the warning
        // has to carry that list's date, for example ", dated 2024-05-20, ".
        server.Serve(path, {.Status = 404});
        form.dialogs.Messages.clear();
        form.ui.UpdateCountryFile1->trigger();
        // This must be an ASSERT, since the next check indexes the first message.
        ASSERT_EQ(form.dialogs.Messages.size(), 1u);
        EXPECT_NE(form.dialogs.Messages[0].Text.find(", dated " + c.date.toStdString() + ", "),
                  std::string::npos)
            << form.dialogs.Messages[0].Text;
    }
}

// Through the event loop, as the menu command arrives: the box gives the error's text, or
// for refused memory a sentence of its own rather than the exception's bare name.
TEST(MainWindowCountryFile, AnErrorInTheCommandReachesTheGeneralErrorReport) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { throw std::runtime_error("Cannot create file \"CountryIDs.txt\"."); },
         "Cannot create file \"CountryIDs.txt\"."},
        {[] { throw std::bad_alloc(); }, "Not enough memory to carry out this command."},
    };
    for (const auto& [fail, text] : cases) {
        SCOPED_TRACE(text);
        QtScratchFolder folder;
        QuietNetwork network;
        MainWindowOptions options = QuietOptions(folder.Path(), network);
        // Both cases throw inside fail(), so the return is never reached; the result type is
        // spelled out because a bare false would make the lambda return bool.
        options.Download = [&fail](const std::string&, const std::string&) -> DownloadResult {
            fail();
            return false;
        };
        StartedForm form(std::move(options));
        form.dialogs.Messages.clear();
        // The queued call only posts an event; the command runs, and throws, inside
        // processEvents().
        QMetaObject::invokeMethod(form.ui.UpdateCountryFile1, "trigger", Qt::QueuedConnection);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.dialogs.Messages, (std::vector<ShownMessage>{{MessageKind::Error, text}}));
        EXPECT_TRUE(form->isVisible());
    }
}

// The window of a download: shown while it runs, holding the input, with the bytes that came
// and a Cancel that stops the transfer.
TEST(TransferWindow, ShowsTheTransferAndItsCancelStopsIt) {
    QWidget main;
    TransferWindow monitor(&main);
    int cancels = 0;
    monitor.Begin("CountryIDs.txt", [&cancels] { ++cancels; });
    // The pointer is kept and read again after End(), so End() has to hide the window without
    // deleting it at once.
    QProgressDialog* window = monitor.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->labelText(), QStringLiteral("Downloading CountryIDs.txt..."));
    // 512 * 1024 bytes give a value of 512, which fits a bar counted in units of 1024 bytes; a
    // percentage would give 50.
    monitor.Progress(512 * 1024, 1024 * 1024);
    EXPECT_EQ(window->value(), 512);
    EXPECT_TRUE(window->labelText().startsWith(QStringLiteral("Downloading CountryIDs.txt...\n")));
    window->findChild<QPushButton*>()->click();
    // A count, unlike a flag, also catches a cancel that is delivered twice.
    EXPECT_EQ(cancels, 1);
    monitor.End();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zelvora::test
