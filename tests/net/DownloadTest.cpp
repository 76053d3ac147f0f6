/*
 * Runs the downloader and the country list code against a local HTTPS server and checks what
 * reaches the disk, the status line and the user. Some tests call Download directly; others go
 * through LoadCountries or UpdateCountryFile with the function built by Options, which also judges
 * whether the body is a country list. Each test first sets the server's answer and any earlier
 * file, then makes the call, then compares results, warnings and the names left in the folder.
 * Network failures come back as a result with a reason, while a target that cannot be written
 * raises DownloadFileError.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>

#include "NetTestSupport.h"
#include "net/Download.h"
#include "reference/CountryListFile.h"
#include "support/FileSizeLimit.h"

namespace zelvora::test {
namespace {

using namespace std::chrono_literals;

// Just two entities, so this text cannot be mistaken for the full list of 340 that a successful
// update brings, and a kept file is told from a replaced one.
const std::string EarlierList = "1\tCanada\r\n291\tUnited States\r\n";
const std::string CountryPath = "/CountryIDs.txt";

// Whole seconds as stat gives them: file_clock times may lie before its epoch, where a cast
// would round up.
std::time_t TimeOf(std::filesystem::file_time_type when) {
    return std::chrono::system_clock::to_time_t(
        std::chrono::file_clock::to_sys(std::chrono::floor<std::chrono::seconds>(when)));
}

// "2025-03-04": a file's date as the warnings give it.
std::string DateText(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // The date takes ten characters and the closing null one more, so 16 bytes are enough for
    // four-digit years.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string DateText(std::filesystem::file_time_type when) {
    return DateText(TimeOf(when));
}

// The list as the maker's server holds it: the built-in one, lines ended by CR LF.
std::string WholeList() {
    return CrLfLines(BuiltInCountryList());
}

// Options as the window builds them, with a download whose results the test can see.
CountryFileOptions Options(const std::string& url, AnalysisView& view, std::vector<bool>& results,
                           DownloadOptions transfer = {}) {
    CountryFileOptions options;
    options.CountryURL = url;
    // The wrapper passes the result on unchanged and only notes whether it succeeded. It holds
    // results by reference, so that vector must outlive the returned options; the inner function
    // is moved into the wrapper and lives with it.
    options.Download = [inner = MakeDownloadFunction(view, transfer), &results](
                           const std::string& address, const std::string& file) {
        DownloadResult result = inner(address, file);
        results.push_back(result.Ok);
        return result;
    };
    return options;
}

// Sizes of the files this process holds open in the folder, other than `except`. The
// temporary file may have no name at all (O_TMPFILE), so the open descriptors are searched.
std::vector<std::uintmax_t> OpenFileSizesIn(const std::filesystem::path& folder,
                                            const std::string& except) {
    std::vector<std::uintmax_t> sizes;
    // Each entry is a link to what the descriptor has open. A file without a name still reads as a
    // path inside its folder, so comparing the parent path finds it.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), error);
        // A descriptor may be closed between the listing and the reading of its link; such an
        // entry is skipped rather than failing the test. Sockets and pipes drop out because their
        // link text has a different parent.
        if (error || target.parent_path() != folder || target.filename() == except) continue;
        // The size is asked through the descriptor's own path, not through target, because an
        // unnamed file cannot be opened or measured by the path its link shows.
        const std::uintmax_t size = std::filesystem::file_size(fd.path(), error);
        if (!error) sizes.push_back(size);
    }
    return sizes;
}

// The tests use relative names and compare the complete folder listing, so each must start with an
// empty current folder.
class DownloadTest : public NetTest {};

TEST_F(DownloadTest, MissingCountryFileIsFetchedAndLoadedAsServed) {
    HttpsTestServer server;
    std::string served = WholeList();
    // The 11 replaced characters are the whole line: three digits, a tab, five letters, CR and LF.
    // The changed name proves that the served text was loaded, since falling back to the built-in
    // list would still give Italy.
    served.replace(served.find("248\tItaly\r\n"), 11, "248\tItalia\r\n");
    server.Serve(CountryPath, {.Body = QByteArray::fromStdString(served)});
    RecordingView view;
    StrictDialogs dialogs;
    std::vector<bool> results;
    ReferenceData ref;
    CountryListFlags flags;

    LoadCountries(ref, flags, Options(server.Url(CountryPath), view, results), view, dialogs);

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(ReadWholeFile(CountryFileName) == served);
    EXPECT_EQ(ref.NumOfCountries(), 340);
    EXPECT_EQ(ref.Entities[248].Name, "Italia");
    EXPECT_GE(ref.FindCountryUpper("ITALIA"), 0);
    EXPECT_EQ(ref.FindCountryUpper("ITALY"), -1);
    EXPECT_TRUE(ref.Entities[81].Deleted);
    EXPECT_TRUE(flags.CountriesLoaded);
    EXPECT_TRUE(flags.CountryFileExists);
    // The first empty text comes from the download, which clears the line when it ends, and the
    // second from the loading around it.
    EXPECT_EQ(view.Statuses, (std::vector<std::string>{"Loading country list...",
                                                       "Downloading CountryIDs.txt...", "", ""}));
    EXPECT_EQ(server.RequestPaths(), std::vector<std::string>{CountryPath});
}

TEST_F(DownloadTest, BodiesReplaceTheEarlierFileByteForByte) {
    std::string oneKiB(1024, '\0');
    // Since 7 is odd, i * 7 runs through all 256 byte values before it repeats, four times over in
    // 1024 bytes. Null, CR and LF are thus among them, and a transfer that treats the body as text
    // would show up.
    for (std::size_t i = 0; i < oneKiB.size(); ++i) oneKiB[i] = static_cast<char>(i * 7);
    std::string severalMiB;
    for (int i = 0; severalMiB.size() < 6u * 1024 * 1024; ++i)
        severalMiB += std::to_string(i) + "\tEntity number " + std::to_string(i) + "\r\n";

    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"empty body", 200, ""},
        {"no content status", 204, ""},
        {"exactly 1024 bytes", 200, oneKiB},
        {"several megabytes", 200, severalMiB},
    };
    HttpsTestServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew in every round, so each case has to replace a real file and cannot pass on
        // what the previous case left.
        MakeOldFile(CountryFileName, EarlierList);
        server.Serve(CountryPath, {.Status = c.status, .Body = QByteArray::fromStdString(c.body)});
        RecordingView view;

        // Download itself does not look at the content, so an empty body counts as success here.
        // The same body is refused as "not a country list" when it comes through the function in
        // Options.
        EXPECT_TRUE(Download(server.Url(CountryPath), CountryFileName, view));

        const std::string written = ReadWholeFile(CountryFileName);
        EXPECT_EQ(written.size(), c.body.size());
        EXPECT_TRUE(written == c.body);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{CountryFileName});
        EXPECT_EQ(view.Statuses, (std::vector<std::string>{"Downloading CountryIDs.txt...", ""}));
    }
}

TEST_F(DownloadTest, RedirectWithinHttpsIsFollowed) {
    HttpsTestServer server;
    // The location has no scheme or host, so it is resolved against the first address and stays on
    // https. Both paths must appear in the server's record, in this order.
    server.Serve(CountryPath, {.Status = 301, .Location = "/lists/CountryIDs.txt"});
    server.Serve("/lists/CountryIDs.txt", {.Body = "1\tCanada\r\n"});
    MakeOldFile(CountryFileName, EarlierList);
    RecordingView view;

    EXPECT_TRUE(Download(server.Url(CountryPath), CountryFileName, view));

    EXPECT_EQ(ReadWholeFile(CountryFileName), "1\tCanada\r\n");
    EXPECT_EQ(server.RequestPaths(),
              (std::vector<std::string>{CountryPath, "/lists/CountryIDs.txt"}));
}

TEST_F(DownloadTest, BodyStreamsToATemporaryFileAndReplacesTheTargetOnlyAtTheEnd) {
    std::string body;
    while (body.size() < 4u * 1024 * 1024) body += "248\tSicily\r\n";
    // The server stops here for 500 ms, which gives OnPause a moment when the transfer is surely
    // unfinished. With 12-byte lines the body is 4194312 bytes and half is 2097156.
    const qint64 half = static_cast<qint64>(body.size() / 2);
    MakeOldFile(CountryFileName, EarlierList);

    std::string targetMidway;
    std::vector<std::uintmax_t> temporaryMidway;
    HttpsTestServer server;
    server.Serve(
        CountryPath,
        {.Body = QByteArray::fromStdString(body), .PauseAt = half, .PauseMs = 500, .OnPause = [&] {
             // The callback writes to locals by reference. They are declared before the server and
             // so are destroyed after it.
             targetMidway = ReadWholeFile(CountryFileName);
             // The target is left out, so the one size found must be that of the temporary file.
             temporaryMidway = OpenFileSizesIn(std::filesystem::current_path(), CountryFileName);
         }});
    RecordingView view;

    EXPECT_TRUE(Download(server.Url(CountryPath), CountryFileName, view));

    EXPECT_EQ(targetMidway, EarlierList);
    // Most of the first half is on disk already, not held in memory.
    ASSERT_EQ(temporaryMidway.size(), 1u);
    // Bytes may still be on their way or in a buffer at the pause, so the check asks for more than
    // a quarter of the body, 1048578 bytes, instead of the exact half.
    EXPECT_GT(temporaryMidway[0], static_cast<std::uintmax_t>(half / 2));
    EXPECT_TRUE(ReadWholeFile(CountryFileName) == body);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{CountryFileName});
}

// Each failure: the download reports it, Update Country File warns, and the earlier file
// keeps its content and date with nothing left beside it.
TEST_F(DownloadTest, FailedDownloadsKeepTheEarlierFile) {
    // Both servers serve the whole table of cases, so answers and request counts carry over from
    // one case to the next. That is why setUp runs inside the loop and the counts are compared as
    // differences.
    HttpsTestServer server;
    HttpsTestServer stranger(HttpsTestServer::Certificate::Untrusted);
    const QByteArray list = QByteArray::fromStdString(WholeList());
    // Sent whole, with a length that fits: only the body shows that it stops early.
    qsizetype end150 = 0;
    for (int line = 0; line < 150; ++line) end150 = list.indexOf("\r\n", end150) + 2;
    const QByteArray firstLines = list.left(end150);
    // The searched text is 16 characters long, so the cut falls right after "Ire", in the middle
    // of the name and without a line end.
    const QByteArray insideALine = list.left(list.indexOf("265\tNorthern Ire") + 16);
    const QByteArray longList = QByteArray::fromStdString(std::string(200000, 'x'));

    struct Case {
        const char* name;
        // Called just before the case runs, not when the table is built; otherwise the last answer
        // set for CountryPath would serve every case.
        std::function<std::string()> setUp;  // gives the address
        // False where the attempt ends before any HTTP request: a refused connection, a
        // certificate that fails the handshake, or an address of the wrong scheme.
        bool requested;                      // the server sees a request
        const char* reason;                  // as the warning gives it
    };
    const Case cases[] = {
        {"404 with a web page",
         [&] {
             server.Serve(CountryPath,
                          {.Status = 404,
                           .Body = "<!DOCTYPE html>\r\n<html><body>Not Found</body></html>\r\n",
                           .ContentType = "text/html"});
             return server.Url(CountryPath);
         },
         true, "HTTP status 404"},
        {"500 whose body looks like a list",
         [&] {
             server.Serve(CountryPath, {.Status = 500, .Body = list});
             return server.Url(CountryPath);
         },
         true, "HTTP status 500"},
        {"300 without a redirect, body a list",
         [&] {
             server.Serve(CountryPath, {.Status = 300, .Body = list});
             return server.Url(CountryPath);
         },
         true, "HTTP status 300"},
        {"redirect to a plain http address",
         [&] {
             // The downgrade from https is not followed, although a good list waits at the new
             // address. The redirect's own status then becomes the reason for the failure.
             server.Serve(CountryPath, {.Status = 301,
                                        .Location = QByteArray::fromStdString(
                                            "http://127.0.0.1:" + std::to_string(server.Port()) +
                                            "/Moved.txt")});
             server.Serve("/Moved.txt", {.Body = list});
             return server.Url(CountryPath);
         },
         true, "HTTP status 301"},
        {"connection cut mid-body",
         [&] {
             // The connection ends after 50000 of the 200000 bytes. The next case keeps it open
             // after 2000 bytes instead, so there only the stall limit can end the wait.
             server.Serve(CountryPath, {.Body = longList, .CutAt = 50000});
             return server.Url(CountryPath);
         },
         true, "the connection broke off"},
        {"server stops sending",
         [&] {
             server.Serve(CountryPath, {.Body = longList, .StallAt = 2000});
             return server.Url(CountryPath);
         },
         true, "timed out"},
        {"host refuses connections", [] { return HttpsTestServer::RefusingUrl(CountryPath); },
         false, "no connection"},
        {"untrusted certificate",
         [&] {
             stranger.Serve(CountryPath, {.Body = list});
             return stranger.Url(CountryPath);
         },
         false, "certificate not trusted"},
        {"plain http address",
         [&] {
             // The list is there to be had, so the refusal rests on the scheme alone and comes
             // before any contact with the server.
             server.Serve(CountryPath, {.Body = list});
             return "http://127.0.0.1:" + std::to_string(server.Port()) + CountryPath;
         },
         false, "not an https:// address"},
        {"file address", [] { return std::string("file:///etc/hostname"); }, false,
         "not an https:// address"},
        {"web page with status 200",
         [&] {
             // A success status is not enough: the body must also look like a list, or a
             // maintenance page would replace the user's file.
             server.Serve(CountryPath,
                          {.Body = "<!doctype html>\r\n<html><body>Maintenance</body></html>\r\n",
                           .ContentType = "text/html"});
             return server.Url(CountryPath);
         },
         true, "not a country list"},
        {"empty body",
         [&] {
             server.Serve(CountryPath, {.Body = ""});
             return server.Url(CountryPath);
         },
         true, "not a country list"},
        {"the first lines of the list",
         [&] {
             server.Serve(CountryPath, {.Body = firstLines});
             return server.Url(CountryPath);
         },
         true, "the list was cut short"},
        {"half the list, ending inside a line",
         [&] {
             server.Serve(CountryPath, {.Body = insideALine});
             return server.Url(CountryPath);
         },
         true, "the list was cut short"},
        {"body past 10 MB",
         [&] {
             // A line is 10 bytes and the loop still adds one at exactly 10485760, so the body
             // ends at 10485770, just past the limit. The options allow PackageMaxBytes, yet the
             // reason names 10 MB: country lists have a tighter bound of their own.
             std::string big;
             while (big.size() <= 10u * 1024 * 1024) big += "1\tCanada\r\n";
             server.Serve(CountryPath, {.Body = QByteArray::fromStdString(big)});
             return server.Url(CountryPath);
         },
         true, "larger than 10 MB"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto date = MakeOldFile(CountryFileName, EarlierList);
        const std::string dateText = DateText(date);
        const std::string url = c.setUp();
        // Taken after setUp and before the update, so the difference further down counts the
        // requests of this case alone.
        const int requestsBefore = server.TotalRequests() + stranger.TotalRequests();
        RecordingView view;
        StrictDialogs dialogs;
        std::vector<bool> results;
        ReferenceData ref;
        CountryListFlags flags;
        QElapsedTimer clock;
        clock.start();

        // The stall limit is cut to one second so that the silent server is given up quickly. The
        // check on the clock below would fail with the 30 s default.
        UpdateCountryFile(
            ref, flags,
            Options(url, view, results, {.Limits = {.Stall = 1s, .MaxBytes = PackageMaxBytes}}),
            view, dialogs);

        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(results, std::vector<bool>{false});
        // The file on disk stays in use, so the warning says so, with its date and the cause.
        EXPECT_EQ(dialogs.Messages,
                  (std::vector<ShownMessage>{
                      {MessageKind::Warning, "Error downloading country file " + url + " (" +
                                                 c.reason + "). The current list, dated " +
                                                 dateText + ", is kept."}}));
        EXPECT_EQ(ReadWholeFile(CountryFileName), EarlierList);
        // Equal content is not enough: a file rewritten with the same bytes would take a new date,
        // and the warning and the label both depend on that date.
        EXPECT_EQ(std::filesystem::last_write_time(CountryFileName), date);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{CountryFileName});
        // The flags start out unset, and a failed update does not load the kept file.
        EXPECT_FALSE(flags.CountriesLoaded);
        // An address of another scheme is turned down before the status line is touched. A refused
        // connection or an untrusted certificate still shows the download text and then clears it.
        if (url.starts_with("https://"))
            EXPECT_EQ(view.Statuses,
                      (std::vector<std::string>{"Downloading CountryIDs.txt...", ""}));
        else
            EXPECT_TRUE(view.Statuses.empty());
        // One request at most: no retry after a failure and no second request for a redirect that
        // is turned down.
        EXPECT_EQ(server.TotalRequests() + stranger.TotalRequests() - requestsBefore,
                  c.requested ? 1 : 0);
    }
}

// A list the server dates is as old as the server says, on disk, on the window's label and in
// the warning of a later failed update; without a date to believe, it is of today.
TEST_F(DownloadTest, ADownloadedListCarriesTheDateTheServerGivesIt) {
    // Noon UTC falls on 20 May in local time from UTC-12 up to just short of UTC+12. The literal
    // date expected in the later warning relies on this.
    constexpr std::time_t may20 = 1716206400;  // 2024-05-20 12:00:00 UTC
    struct Case {
        const char* name;
        QByteArray lastModified;
        std::optional<std::time_t> date;  // none: the time of the download
    };
    const Case cases[] = {
        {"the web's usual form", "Mon, 20 May 2024 12:00:00 GMT", may20},
        {"the C library's form", "Mon May 20 12:00:00 2024", may20},
        {"none", "", std::nullopt},
        {"unreadable", "last Tuesday", std::nullopt},
        {"still to come", "Wed, 20 May 2099 12:00:00 GMT", std::nullopt},
    };
    HttpsTestServer server;
    const std::string url = server.Url(CountryPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is set back to an old date first, so a date that the download failed to set
        // cannot pass for a fresh one.
        MakeOldFile(CountryFileName, EarlierList);
        server.Serve(CountryPath, {.Body = QByteArray::fromStdString(WholeList()),
                                   .LastModified = c.lastModified});
        RecordingView view;
        StrictDialogs dialogs;
        std::vector<bool> results;
        ReferenceData ref;
        CountryListFlags flags;
        // The two clock readings enclose the update. Without a usable server date, the file's
        // whole-second time must lie between them, both ends included.
        const std::time_t before = std::time(nullptr);

        UpdateCountryFile(ref, flags, Options(url, view, results), view, dialogs);

        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(results, std::vector<bool>{true});
        const std::time_t fileDate = TimeOf(std::filesystem::last_write_time(CountryFileName));
        if (c.date) {
            EXPECT_EQ(fileDate, *c.date);
        } else {
            EXPECT_GE(fileDate, before);
            EXPECT_LE(fileDate, after);
        }
        // The label must show the file's own date after the update, whether it came from the
        // server or from the clock.
        EXPECT_EQ(view.CountryListDate, fileDate);

        // The 404 answer carries a date header as well, but the warning must name the date of the
        // list on disk. This second update also shows that the date set by the first one was kept
        // with the file.
        server.Serve(CountryPath, {.Status = 404, .LastModified = c.lastModified});
        dialogs.Messages.clear();
        UpdateCountryFile(ref, flags, Options(url, view, results), view, dialogs);
        EXPECT_EQ(dialogs.Messages,
                  (std::vector<ShownMessage>{
                      {MessageKind::Warning, "Error downloading country file " + url +
                                                 " (HTTP status 404). The current list, dated " +
                                                 (c.date ? "2024-05-20" : DateText(before)) +
                                                 ", is kept."}}));
    }
    // Any other download, the program's package among them, is of the day it came.
    server.Serve(CountryPath, {.Body = "1\tCanada\r\n", .LastModified = cases[0].lastModified});
    RecordingView view;
    const std::time_t before = std::time(nullptr);
    // Download is called directly here, so the server's date of May 2024 must be left aside; only
    // the country list path applies it.
    ASSERT_TRUE(Download(url, CountryFileName, view));
    EXPECT_GE(TimeOf(std::filesystem::last_write_time(CountryFileName)), before);
}

TEST_F(DownloadTest, TotalTimeEndsATransferThatKeepsGoing) {
    EXPECT_EQ(DownloadOptions{}.Limits.Total, 120s);
    HttpsTestServer server;
    // The answer halts for 4 s after 5 of its 20 bytes. With a stall limit of 10 s, only the total
    // limit of 700 ms can end the transfer.
    server.Serve(CountryPath,
                 {.Body = "1\tCanada\r\n6\tAlaska\r\n", .PauseAt = 5, .PauseMs = 4000});
    RecordingView view;
    QElapsedTimer clock;
    clock.start();
    const DownloadResult result =
        Download(server.Url(CountryPath), CountryFileName, view,
                 {.Limits = {.Stall = 10s, .Total = 700ms, .MaxBytes = PackageMaxBytes}});
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Failure, "timed out");
    EXPECT_GE(elapsed, 650);
    // Below the 4 s pause, so the transfer ended while the server was still silent and not when it
    // resumed. The lower bound of 650 leaves a little room for timer accuracy.
    EXPECT_LT(elapsed, 3500);
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(DownloadTest, SizeLimitEndsABodyThatIsTooLarge) {
    EXPECT_EQ(DownloadOptions{}.Limits.MaxBytes, 200LL * 1024 * 1024);
    HttpsTestServer server;
    server.Serve(CountryPath, {.Body = QByteArray(5000, 'x')});
    RecordingView view;
    // The 5000 bytes exceed the limit by 1000. A limit that is not in whole megabytes is spelled
    // out in bytes in the reason, unlike the "10 MB" of the country list.
    const DownloadResult result =
        Download(server.Url(CountryPath), CountryFileName, view, {.Limits = {.MaxBytes = 4000}});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Failure, "larger than 4000 bytes");
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(DownloadTest, StallTimeoutDefaultsToThirtySecondsAndEndsASilentTransfer) {
    EXPECT_EQ(DownloadOptions{}.Limits.Stall, 30s);

    HttpsTestServer server;
    server.Serve(CountryPath, {.Body = QByteArray(100000, 'x'), .StallAt = 1000});
    RecordingView view;
    QElapsedTimer clock;
    clock.start();
    // Naming Limits replaces that whole member of the options, so the size limit is given again
    // beside the stall time. Members left out take the defaults of the limits type.
    EXPECT_FALSE(Download(server.Url(CountryPath), CountryFileName, view,
                          {.Limits = {.Stall = 700ms, .MaxBytes = PackageMaxBytes}}));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 650);
    EXPECT_LT(elapsed, 5000);
    EXPECT_TRUE(FolderNames().empty());
}

// A monitor as the window's: it records what it is shown and the user presses Cancel soon
// after the transfer begins.
struct CancellingMonitor final : net::TransferMonitor {
    std::vector<std::string> begun;
    qint64 received = 0;
    int ended = 0;
    void Begin(const std::string& what, std::function<void()> cancel) override {
        begun.push_back(what);
        // The timer fires only while an event loop runs, so Download has to keep one going as it
        // waits. The callback is copied into the lambda because the parameter is gone once Begin
        // returns.
        QTimer::singleShot(300, [cancel] { cancel(); });
    }
    // Overwritten, not added up: the value reported is the total so far, which is why the stalled
    // transfer ends at exactly 1000.
    void Progress(qint64 bytes, qint64) override { received = bytes; }
    // Counted rather than flagged, so that a second End for the same transfer would be noticed.
    void End() override { ++ended; }
};

TEST_F(DownloadTest, CancelEndsAStalledTransferAtOnceAndKeepsTheFile) {
    WriteFile(CountryFileName, EarlierList);
    HttpsTestServer server;
    server.Serve(CountryPath, {.Body = QByteArray(100000, 'x'), .StallAt = 1000});
    RecordingView view;
    CancellingMonitor monitor;
    QElapsedTimer clock;
    clock.start();
    // The default limits stay in force, so nothing but the cancel at 300 ms can end the transfer
    // within the 5 s checked next.
    const DownloadResult result =
        Download(server.Url(CountryPath), CountryFileName, view, {.Monitor = &monitor});
    EXPECT_LT(clock.elapsed(), 5000) << "not the 30 s stall limit";
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Failure, "cancelled");
    EXPECT_EQ(monitor.begun, std::vector<std::string>{"CountryIDs.txt"});
    EXPECT_EQ(monitor.received, 1000);
    EXPECT_EQ(monitor.ended, 1);
    EXPECT_EQ(ReadWholeFile(CountryFileName), EarlierList);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{CountryFileName});
}

TEST_F(DownloadTest, MissingFileAndA404FallBackToTheBuiltInList) {
    HttpsTestServer server;
    const std::string url = server.Url(CountryPath);  // nothing served: 404 page
    RecordingView view;
    StrictDialogs dialogs;
    std::vector<bool> results;
    ReferenceData ref;
    CountryListFlags flags;

    LoadCountries(ref, flags, Options(url, view, results), view, dialogs);

    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(
        dialogs.Messages,
        (std::vector<ShownMessage>{
            {MessageKind::Warning, "Error downloading country file " + url +
                                       " (HTTP status 404). Using list created 2024-05-27."}}));
    // The built-in list is also written to disk with CR LF line ends, so a country file exists
    // afterwards. With an earlier file in place, a failed update leaves that file alone instead.
    EXPECT_TRUE(ReadWholeFile(CountryFileName) == CrLfLines(BuiltInCountryList()));
    EXPECT_EQ(ref.NumOfCountries(), 340);
}

// The user's list stays byte for byte, and the error names the system's reason.
TEST_F(DownloadTest, UnwritableTargetRaisesAFileErrorAndNoMessage) {
    HttpsTestServer server;
    server.Serve(CountryPath, {.Body = QByteArray::fromStdString(WholeList())});
    std::filesystem::create_directory("folder");
    const auto date = MakeOldFile(CountryFileName, EarlierList);

    struct Case {
        const char* name;
        std::string target;
        std::string reason;
        // Infinity stands for no limit, so the cases that leave this out run without one.
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {"folder that does not exist", "missing/CountryIDs.txt", "No such file or directory"},
        {"target is a folder", "folder", "Is a directory"},
        // As a full disk: the write fails part-way.
        {"past a file size limit", CountryFileName, "File too large", 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held in an optional so that it is set up for one case only and can be ended before the
        // checks, which then run without it.
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit != RLIM_INFINITY) limit.emplace(c.sizeLimit);
        RecordingView view;
        StrictDialogs dialogs;
        std::vector<bool> results;
        ReferenceData ref;
        CountryListFlags flags;
        CountryFileOptions options = Options(server.Url(CountryPath), view, results);
        options.FileName = c.target;

        std::optional<std::string> error;
        // Unlike the failed transfers above, a failure to write leaves UpdateCountryFile as an
        // exception, with the path and the system's reason in its text and no warning shown.
        try {
            UpdateCountryFile(ref, flags, options, view, dialogs);
        } catch (const DownloadFileError& e) {
            error = e.what();
        }

        limit.reset();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, "Cannot write " + c.target + ": " + c.reason);
        EXPECT_TRUE(dialogs.Messages.empty());
        // The status line must be cleared on the way out of the exception too, or the download
        // text would stay on show.
        EXPECT_EQ(view.Statuses.back(), "");
        // The same two names in every case: the missing folder is not created, and a write that
        // failed part-way leaves no temporary file.
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{CountryFileName, "folder"}));
        EXPECT_EQ(ReadWholeFile(CountryFileName), EarlierList);
        EXPECT_EQ(std::filesystem::last_write_time(CountryFileName), date);
    }
}

TEST_F(DownloadTest, UnreachableAddressIsAFailureEvenWhenTheFileCouldNotBeWritten) {
    RecordingView view;
    // Both the address and the target are bad. The connection failure decides the outcome, so the
    // call returns a failed result and raises no DownloadFileError.
    EXPECT_FALSE(
        Download(HttpsTestServer::RefusingUrl(CountryPath), "missing/CountryIDs.txt", view));
    EXPECT_TRUE(FolderNames().empty());
}

}  // namespace
}  // namespace zelvora::test
