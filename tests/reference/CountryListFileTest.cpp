#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>

#include "base/Strings.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceTables.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

using test::CrLfLines;
using test::Exists;
using test::FileSizeLimit;
using test::ReadWholeFile;
using test::RecordingDialogs;
using test::RecordingView;
using test::ScratchFolder;
using test::ShownMessage;
using test::WriteFile;

// The expected warnings quote this address word for word, so it has to be the one the fixture puts
// into the options.
const std::string kUrl = "https://zelvora.test/CountryIDs.txt";

// Cuts the text at each LF and leaves out the LF itself; a CR stays on its line. A closing LF adds
// no empty line at the end, but an empty line in the middle is kept: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Without this exit the loop would never end on a text whose last line is not closed: npos
        // + 1 wraps round to 0, so nothing would be removed.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The built-in list as written to a file: each line closed by CR LF.
std::string BuiltInAsFile() {
    return CrLfLines(BuiltInCountryList());
}

// Gives each test its own folder, data, flags and recorders. The folder is declared first, so it
// is made before the other members and destroyed after them.
class CountryListTest : public ::testing::Test {
  protected:
    // An address in the options is what tells the loader that there is a server; the tests for a
    // copy without one clear it or use options that never had it.
    CountryListTest() { options.CountryURL = kUrl; }

    // Calling this twice in a test reads the file once, unless the test clears CountriesLoaded in
    // between.
    void Load() { LoadCountries(ref, flags, options, view, dialogs); }

    ScratchFolder folder;
    ReferenceData ref;
    CountryListFlags flags;
    CountryFileOptions options;
    RecordingView view;
    RecordingDialogs dialogs;
};

// The numbers fit together as 340 current lines, the section line at index 340 and 62 deleted
// lines, 403 in all. Adding or removing an entity in the built-in list means changing them here
// and in the tests that cut the list by line number.
TEST_F(CountryListTest, BuiltInListHasOneLinePerCode) {
    const auto lines = Lines(BuiltInCountryList());
    ASSERT_EQ(lines.size(), 403U);
    EXPECT_EQ(lines[340], "DELETED");
    std::set<std::string> currentCodes;
    std::set<std::string> deletedCodes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The section line has no tab and would fail the check below.
        if (i == 340) continue;
        const std::size_t tab = lines[i].find('\t');
        ASSERT_NE(tab, std::string::npos) << lines[i];
        auto& codes = i < 340 ? currentCodes : deletedCodes;
        // insert reports false for a code already in the set, so a code listed twice within a
        // section fails here with its line.
        EXPECT_TRUE(codes.insert(lines[i].substr(0, tab)).second) << lines[i];
    }
    EXPECT_EQ(currentCodes.size(), 340U);
    EXPECT_EQ(deletedCodes.size(), 62U);
    // A code in both sections would leave one entity entry to be set twice, as current and then as
    // deleted.
    for (const std::string& code : deletedCodes) EXPECT_EQ(currentCodes.count(code), 0U) << code;
}

TEST_F(CountryListTest, LoadingTheBuiltInList) {
    LoadBuiltInCountries(ref, flags, view);
    EXPECT_TRUE(flags.CountriesLoaded);
    // Only current entities become rows, so the 62 deleted ones are not counted.
    EXPECT_EQ(ref.NumOfCountries(), 340);
    EXPECT_EQ(ref.Country()[0], "Afghanistan");
    EXPECT_EQ(ref.Country().back(), "Zimbabwe");
    const std::pair<int, const char*> entities[] = {
        {248, "Italy"},  {206, "Austria"},       {259, "Svalbard"}, {279, "Scotland"},
        {390, "Turkey"}, {291, "United States"}, {1, "Canada"},     {522, "Republic of Kosovo"}};
    for (const auto& [code, name] : entities) {
        EXPECT_EQ(ref.Entities[static_cast<std::size_t>(code)].Name, name) << code;
        EXPECT_FALSE(ref.Entities[static_cast<std::size_t>(code)].Deleted) << code;
        // The look-up compares with upper-cased names and does not change the case of its
        // argument, so the test does that first.
        EXPECT_GE(ref.FindCountryUpper(UpperCase(name)), 0) << name;
    }
    // Parts of an entity are no rows of their own.
    for (const char* name : {"Sicily", "African Italy", "Vienna Intl Ctr", "Bear Island",
                             "Shetland Islands", "Asiatic Turkey", "European Turkey"})
        EXPECT_EQ(ref.FindCountryUpper(UpperCase(name)), -1) << name;
    // A deleted entity keeps its name in the table by code, but has no row, which is why the
    // search for GERMANY below finds nothing.
    EXPECT_EQ(ref.Entities[81].Name, "Germany");
    EXPECT_TRUE(ref.Entities[81].Deleted);
    EXPECT_EQ(ref.Entities[39].Name, "Comoros");
    EXPECT_TRUE(ref.Entities[39].Deleted);
    EXPECT_EQ(ref.FindCountryUpper("GERMANY"), -1);
    // Code 73 is in neither section, so its entry stays as it was created.
    EXPECT_TRUE(ref.Entities[73].Name.empty());
    // Sorted by the upper-cased names, ordinally.
    for (int i = 1; i < ref.NumOfCountries(); ++i)
        EXPECT_LE(ref.CountryUpper(i - 1), ref.CountryUpper(i)) << i;
    EXPECT_EQ(view.CountryListLoads, 1);
}

TEST_F(CountryListTest, ExistingFileIsReadAsItIs) {
    // Mixes usable lines with ones the reader must pass over without giving up on the rest. Five
    // lines before the section line are usable and give five rows. The line with a blank after
    // DELETED does not open the section, so code 15 stays current, and the lower-case one after it
    // does not close it, so code 82 is deleted.
    WriteFile(CountryFileName,
              "7\tAlbania\r\n"
              "1\tCanada\n"
              "\n"                 // empty line
              "no tab here\n"      // no entry
              "abc\tNot a code\n"  // code that is no number
              "0\tZero\n"          // code outside 1..532
              "533\tToo high\n"
              "-4\tNegative\n"
              "12\t\n"                   // empty name
              "9\tAmerican Samoa\t x\n"  // name runs to the end of the line, tab and all
              "7\tAlbania Again\n"
              "DELETED \n"  // not the section line
              "15\tAsiatic Russia\n"
              "DELETED\n"
              "81\tGermany\n"
              "deleted\n"
              "82\tOld One\n");
    Load();
    EXPECT_TRUE(dialogs.Messages.empty());
    const std::vector<std::string> expected = {"Albania", "Albania Again", "American Samoa\t x",
                                               "Asiatic Russia", "Canada"};
    EXPECT_EQ(ref.Country(), expected);
    // Both names of code 7 are rows, but the entity has room for one, and the later line wins.
    EXPECT_EQ(ref.Entities[7].Name, "Albania Again");
    EXPECT_FALSE(ref.Entities[15].Deleted);
    EXPECT_TRUE(ref.Entities[81].Deleted);
    EXPECT_TRUE(ref.Entities[82].Deleted);
    EXPECT_EQ(ref.Entities[12].Name, "");
    EXPECT_TRUE(flags.CountriesLoaded);
    EXPECT_TRUE(flags.CountryFileExists);
    EXPECT_TRUE(view.CountryListDate.has_value());
    // The loading message comes first and is gone again by the end of the load.
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(view.Statuses.front(), "Loading country list...");
    EXPECT_EQ(ReadWholeFile(CountryFileName).substr(0, 9), "7\tAlbania");  // not rewritten
}

// The file changes between the first two loads, so the name still shown after the second proves
// that the file was not read again.
TEST_F(CountryListTest, SecondLoadWaitsForAnUpdate) {
    WriteFile(CountryFileName, "7\tAlbania\n");
    Load();
    WriteFile(CountryFileName, "1\tCanada\n");
    Load();
    EXPECT_EQ(ref.Country(), std::vector<std::string>{"Albania"});
    // Clearing the flag makes the next load read the file. The rows are then built anew, while the
    // table by code is only written over where the file has an entry.
    flags.CountriesLoaded = false;
    Load();
    EXPECT_EQ(ref.Country(), std::vector<std::string>{"Canada"});
    // An entity the new file does not mention keeps its earlier values.
    EXPECT_EQ(ref.Entities[7].Name, "Albania");
}

TEST_F(CountryListTest, TooManyNamesAreNotWrittenPastTheList) {
    std::string text;
    for (int i = 0; i < 700; ++i)
        text += std::to_string(i % 532 + 1) + "\tName " + std::to_string(i) + "\n";
    WriteFile(CountryFileName, text);
    Load();
    EXPECT_EQ(ref.NumOfCountries(), MaxCountries);
}

TEST_F(CountryListTest, WebPageIsReplacedByTheBuiltInList) {
    WriteFile(CountryFileName,
              "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n<body>x</body>\n");
    Load();
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
    // This wording, with a blank line before the second sentence, belongs to a file that was there
    // but held no list. A failed download puts both sentences on one line.
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Error downloading country file " + kUrl + ".\n\nUsing list created 2024-05-27.");
    EXPECT_EQ(ReadWholeFile(CountryFileName), BuiltInAsFile());

    ReferenceData builtIn;
    CountryListFlags builtInFlags;
    // Loaded into separate data, so the comparison does not depend on what the page may have left
    // in the fixture's.
    LoadBuiltInCountries(builtIn, builtInFlags, view);
    EXPECT_EQ(ref.Country(), builtIn.Country());
    for (int code = 1; code <= NumOfEntities; ++code) {
        EXPECT_EQ(ref.Entities[static_cast<std::size_t>(code)].Name,
                  builtIn.Entities[static_cast<std::size_t>(code)].Name);
        EXPECT_EQ(ref.Entities[static_cast<std::size_t>(code)].Deleted,
                  builtIn.Entities[static_cast<std::size_t>(code)].Deleted);
    }
}

// What the built-in list alone loads.
struct BuiltIn {
    // The view only receives the calls of the load and is dropped afterwards; the data starts
    // empty, so nothing from an earlier load can show up in it.
    BuiltIn() {
        RecordingView view;
        LoadBuiltInCountries(ref, flags, view);
    }
    ReferenceData ref;
    CountryListFlags flags;
};

// Goes through every code, also those the list does not use, so that an entity left over from
// another file is noticed even when the rows agree.
void ExpectTheBuiltInList(const ReferenceData& ref) {
    const BuiltIn builtIn;
    EXPECT_EQ(ref.Country(), builtIn.ref.Country());
    for (int code = 1; code <= NumOfEntities; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ref.Entities[static_cast<std::size_t>(code)].Name,
                  builtIn.ref.Entities[static_cast<std::size_t>(code)].Name);
        EXPECT_EQ(ref.Entities[static_cast<std::size_t>(code)].Deleted,
                  builtIn.ref.Entities[static_cast<std::size_t>(code)].Deleted);
    }
}

// The same text in UTF-16 little-endian with its byte-order mark (ASCII text only).
std::string Utf16Le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    // The braces make a string of two characters, the letter and a NUL. With round brackets the
    // letter would be taken as a count of NULs.
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

TEST_F(CountryListTest, FilesThatHoldNoListAreTakenForAWebPage) {
    // The bytes contain NULs, so the case below passes the length as well; sizeof less one leaves
    // out the NUL that closes the literal.
    constexpr char png[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\x01\x02";
    // The first case has a usable line before the marker, so it also shows that what was read up
    // to there is thrown away. The last one has only lines that give no entry: codes 0 and 533 lie
    // outside the range, and code 7 comes once with an empty name and once without a tab.
    const std::pair<const char*, std::string> cases[] = {
        {"web page starting half-way", "7\tMy Albania\n999\tNowhere\n<html><!DOCTYPE html>\n"},
        {"lower-case marker", "<!doctype html>\n<html><body>Not here</body></html>\n"},
        {"mixed-case marker after a list", "7\tAlbania\n1\tCanada\n<!DocType html>\n"},
        {"page without a marker", "<html><body>Not Found</body></html>\n"},
        {"empty file", ""},
        {"only the section line", "DELETED\r\n"},
        {"binary garbage", std::string(png, sizeof png - 1)},
        {"UTF-16 list", Utf16Le("7\tAlbania\r\n1\tCanada\r\n")},
        {"codes out of range or names missing", "0\tNowhere\n533\tBeyond\n7\t\n7\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ReferenceData fresh;
        // A load does not clear the entities, and the round before has set CountriesLoaded, so
        // data and flags must both start afresh or the next file would not be read at all.
        ref = fresh;
        flags = CountryListFlags();
        dialogs.Messages.clear();
        WriteFile(CountryFileName, text);
        Load();
        ASSERT_EQ(dialogs.Messages.size(), 1U);
        EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.Messages[0].Text,
                  "Error downloading country file " + kUrl + ".\n\nUsing list created 2024-05-27.");
        // Nothing read before a page stays: no name of the file, no entity it set.
        ExpectTheBuiltInList(ref);
        // The name from the first case must not survive as a row.
        EXPECT_EQ(ref.FindCountryUpper("MY ALBANIA"), -1);
        EXPECT_EQ(ReadWholeFile(CountryFileName), BuiltInAsFile());
        EXPECT_TRUE(flags.CountriesLoaded);
    }
}

TEST_F(CountryListTest, BuiltInListThatCannotBeWrittenLeavesTheOldFileWhole) {
    const std::string page = "<!DOCTYPE html>\n<html><body>Gateway Timeout</body></html>\n";
    WriteFile(CountryFileName, page);
    {
        // The built-in list does not fit into 4096 bytes, so saving it fails with EFBIG. The block
        // ends the limit right after the load, before the checks read the folder.
        const FileSizeLimit limit(4096);
        Load();
    }
    // The first message is the warning about the page, the second tells that the list in its place
    // could not be saved.
    ASSERT_EQ(dialogs.Messages.size(), 2U);
    EXPECT_EQ(dialogs.Messages[1].Kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.Messages[1].Text, "Error # " + std::to_string(EFBIG) +
                                            " writing CountryIDs.txt: File too large.\n\n"
                                            "The list created 2024-05-27 is used but not saved.");
    EXPECT_EQ(ReadWholeFile(CountryFileName), page);
    // A failed write must leave no half-written or temporary file beside the old one.
    EXPECT_EQ(test::FolderNames(), std::vector<std::string>{CountryFileName});
    ExpectTheBuiltInList(ref);
}

// The built-in list's lines, CR LF or LF, from `first` up to `last` (not included).
std::string ListLines(std::size_t first, std::size_t last, const char* end = "\r\n") {
    const auto lines = Lines(BuiltInCountryList());
    std::string text;
    // The upper bound is clipped to the list, so a range that reaches past its end gives the lines
    // there are.
    for (std::size_t i = first; i < std::min(last, lines.size()); ++i) text += lines[i] + end;
    return text;
}

// The check has three answers: an empty text for a whole list, one for a list cut short and one
// for no list at all. A page marker anywhere outweighs the entries around it, even after a
// complete list, and codes out of range neither count nor do harm.
TEST(CountryListCheck, TellsAWholeListFromOneCutShortOrNoneWhateverThePieces) {
    const std::string whole = ListLines(0, 403);
    // The 16 characters are the code, the tab and "Northern Ire", so the text ends inside a name.
    const std::string half = whole.substr(0, whole.find("265\tNorthern Ireland") + 16);
    // If the entity were not in the list, find would give npos, the sum would wrap round to 15 and
    // the case would test a mere scrap; this stops the test instead.
    ASSERT_TRUE(half.ends_with("265\tNorthern Ire"));
    const std::string cut = "the list was cut short";
    const std::string none = "not a country list";
    const std::pair<std::string, std::string> cases[] = {
        {whole, ""},
        {ListLines(0, 403, "\n"), ""},
        {"\xEF\xBB\xBF" + whole, ""},
        // A list a few entities shorter or longer than the built-in one is still whole.
        {ListLines(10, 340) + "DELETED\r\n" + ListLines(345, 403), ""},
        {whole + "533\tBeyond\r\n999\tFurther\r\n\r\n", ""},
        {ListLines(0, 150), cut},
        {half, cut},
        {whole.substr(0, whole.size() - 2), cut},  // only the last line's end is missing
        {whole.substr(0, whole.size() - 6), cut},  // inside the last name
        {ListLines(0, 340), cut},                  // no DELETED section
        {ListLines(0, 341), cut},                  // an empty one
        {ListLines(0, 380), cut},                  // a third of it
        {"7\tAlbania\r\n1\tCanada\r\nDELETED\r\n81\tGermany\r\n", cut},
        {"7\tAlbania", cut},
        {"", none},
        {"DELETED\n", none},
        {"7\t\r\n", none},
        {"0\tNowhere\n533\tBeyond\n+7\tSigned\n", none},
        {"7 Albania\n", none},
        {"<!DOCTYPE html>\n" + whole, none},
        {whole + "<html><!doctype html>", none},
        {ListLines(0, 200) + "<!DocType html>\n" + ListLines(200, 403), none},
        {"\xFF\xFE"
         "7\0\t\0A\0\r\0\n\0",
         none},
    };
    for (const auto& [body, failure] : cases) {
        // Single bytes and threes split line ends, names and markers across calls, and the last
        // size feeds all at once. The added one also keeps the step above zero for the empty body,
        // for which Feed is never called.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, body.size() + 1}) {
            SCOPED_TRACE(body.substr(0, 40) + "... of " + std::to_string(body.size()) +
                         " bytes in pieces of " + std::to_string(piece));
            // The check gathers state over its pieces, so each run needs a new one.
            CountryListCheck check;
            for (std::size_t at = 0; at < body.size(); at += piece)
                check.Feed(std::string_view(body).substr(at, piece));
            EXPECT_EQ(check.Failure(), failure);
        }
    }
}

// A missing list that cannot be fetched is told once: the download's warning with its
// reason, or without a download the file's read error; either way the built-in list is used.
TEST_F(CountryListTest, AMissingFileIsToldOnce) {
    struct Case {
        const char* name;
        DownloadFunction download;
        ShownMessage message;
    };
    const Case cases[] = {
        {"download failed",
         [](const std::string&, const std::string&) {
             // Reports a reason and writes no file, as a download does that gave up.
             return DownloadResult{false, "the list was cut short"};
         },
         {MessageKind::Warning, "Error downloading country file " + kUrl +
                                    " (the list was cut short). Using list created 2024-05-27."}},
        {"no download", {}, {MessageKind::Error, ListReadErrorText(ENOENT, CountryFileName)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        // Each case has its own folder and flags: the first one writes the built-in list, and the
        // second would otherwise find that file and say nothing.
        ReferenceData fresh;
        CountryListFlags freshFlags;
        RecordingDialogs shown;
        options.Download = c.download;
        LoadCountries(fresh, freshFlags, options, view, shown);
        // Comparing the whole list of messages also proves that there was no second one.
        EXPECT_EQ(shown.Messages, std::vector<ShownMessage>{c.message});
        EXPECT_EQ(ReadWholeFile(CountryFileName), BuiltInAsFile());
        EXPECT_EQ(fresh.NumOfCountries(), 340);
        EXPECT_TRUE(freshFlags.CountryFileExists);
        EXPECT_EQ(view.StatusLine(), "");
    }
}

// Without a server nothing is fetched: the program quietly writes and uses the built-in
// list; the report, which writes nothing, says that the file it was given is missing.
TEST_F(CountryListTest, MissingFileWithoutServer) {
    // The two cases differ only in WriteBuiltIn: with it the missing file is created without a
    // word, without it the folder stays as it was and one message appears.
    struct Case {
        const char* name;
        bool writeBuiltIn;
        std::vector<std::string> messages;
        bool fileWritten;
    };
    const Case cases[] = {
        {"program", true, {}, true},
        {"report",
         false,
         {"Error # 2 reading CountryIDs.txt.\n\nUsing list created 2024-05-27."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        ReferenceData fresh;
        CountryListFlags freshFlags;
        RecordingDialogs shown;
        int downloads = 0;
        // Fresh options with no address set, in place of the fixture's.
        CountryFileOptions noServer;
        noServer.WriteBuiltIn = c.writeBuiltIn;
        // Only counts its calls; the count must stay zero, since without an address the loader may
        // not ask for a download.
        noServer.Download = [&](const std::string&, const std::string&) {
            ++downloads;
            return false;
        };
        LoadCountries(fresh, freshFlags, noServer, view, shown);
        std::vector<std::string> texts;
        for (const auto& message : shown.Messages) texts.push_back(message.Text);
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(downloads, 0);
        EXPECT_EQ(fresh.NumOfCountries(), 340);
        EXPECT_TRUE(freshFlags.CountriesLoaded);
        EXPECT_EQ(Exists(CountryFileName), c.fileWritten);
        if (c.fileWritten) {
            EXPECT_EQ(ReadWholeFile(CountryFileName), BuiltInAsFile());
            // Its date is the list's own, not today's.
            GetCountryListDate(freshFlags, CountryFileName, view);
            ASSERT_TRUE(view.CountryListDate.has_value());
            std::tm made{};
            localtime_r(&*view.CountryListDate, &made);
            // tm counts years from 1900 and months from 0, so 124 and 4 stand for May 2024.
            EXPECT_EQ(std::vector<int>({made.tm_year + 1900, made.tm_mon + 1, made.tm_mday}),
                      std::vector<int>({2024, 5, 27}));
        }
    }
}

TEST_F(CountryListTest, UpdateWithoutServerOnlySaysSo) {
    WriteFile(CountryFileName, "7\tAlbania\n");
    Load();
    ASSERT_TRUE(flags.CountriesLoaded);
    int downloads = 0;
    options.CountryURL.clear();
    // Would report success if it were called, so an update that ignored the missing address would
    // show up in the message as well as in the count.
    options.Download = [&](const std::string&, const std::string&) { return ++downloads > 0; };
    UpdateCountryFile(ref, flags, options, view, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "This copy of Zelvora has no update server, so it cannot fetch a new country list. "
              "It reads CountryIDs.txt in " +
                  std::filesystem::current_path().string() + "; put a newer list there to use it.");
    EXPECT_EQ(downloads, 0);
    // Nothing was fetched, so the update must not mark the list as outdated.
    EXPECT_TRUE(flags.CountriesLoaded) << "the list in use stays";
    EXPECT_EQ(ref.Country(), std::vector<std::string>{"Albania"});
}

TEST_F(CountryListTest, MissingFileIsDownloaded) {
    std::vector<std::string> calls;
    // The function gets the address and the name of the file to write; the loader then reads that
    // file like one that was there before.
    options.Download = [&](const std::string& url, const std::string& file) {
        calls.push_back(url + " -> " + file);
        WriteFile(file, "7\tAlbania\n1\tCanada\n");
        return true;
    };
    Load();
    EXPECT_EQ(calls, std::vector<std::string>{kUrl + " -> CountryIDs.txt"});
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(ref.Country(), (std::vector<std::string>{"Albania", "Canada"}));
}

TEST_F(CountryListTest, FileThatCannotBeOpenedIsReplaced) {
    // A folder under the file's name can be neither read nor written as a file, which brings both
    // errors in one load: first the one from reading, then the one from saving the built-in list.
    std::filesystem::create_directory(CountryFileName);
    Load();
    ASSERT_EQ(dialogs.Messages.size(), 2U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error # " + std::to_string(EISDIR) +
                                            " reading CountryIDs.txt.\n\nUsing list created "
                                            "2024-05-27.");
    EXPECT_EQ(dialogs.Messages[1].Kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.Messages[1].Text, "Error # " + std::to_string(EISDIR) +
                                            " writing CountryIDs.txt: Is a directory.\n\n"
                                            "The list created 2024-05-27 is used but not saved.");
    // The folder cannot be written over: the list comes from memory.
    EXPECT_TRUE(std::filesystem::is_directory(CountryFileName));
    EXPECT_EQ(ref.NumOfCountries(), 340);
    EXPECT_TRUE(flags.CountriesLoaded);
}

// Runs one update after another on the same data, so the order matters: each step starts from the
// file and the download function the step before has left.
TEST_F(CountryListTest, UpdateCountryFile) {
    WriteFile(CountryFileName, "7\tAlbania\n");
    Load();
    ASSERT_TRUE(flags.CountriesLoaded);

    options.Download = [](const std::string&, const std::string& file) {
        WriteFile(file, "1\tCanada\n3\tAfghanistan\n");
        return true;
    };
    UpdateCountryFile(ref, flags, options, view, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(dialogs.Messages[0].Text, "Country List Updated.");
    // The rows are sorted by name, not in the order of the file or of the codes.
    EXPECT_EQ(ref.Country(), (std::vector<std::string>{"Afghanistan", "Canada"}));

    // A failed download keeps the file in use and says why and of which day it is.
    struct timeval day[2] = {{1741089600, 0}, {1741089600, 0}};  // 2025-03-04 12:00 UTC
    ASSERT_EQ(::utimes(CountryFileName, day), 0);
    // The reason appears in brackets only when the download gave one.
    const std::pair<DownloadResult, std::string> failures[] = {
        {DownloadResult{false, "timed out"},
         "Error downloading country file " + kUrl +
             " (timed out). The current list, dated 2025-03-04, is kept."},
        {DownloadResult{false}, "Error downloading country file " + kUrl +
                                    ". The current list, dated 2025-03-04, is kept."},
    };
    for (const auto& [result, text] : failures) {
        dialogs.Messages.clear();
        options.Download = [&result](const std::string&, const std::string&) { return result; };
        UpdateCountryFile(ref, flags, options, view, dialogs);
        ASSERT_EQ(dialogs.Messages.size(), 1U);
        EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.Messages[0].Text, text);
        // The flag stays cleared after a failure, so the next load reads the kept file again.
        EXPECT_FALSE(flags.CountriesLoaded);
        EXPECT_EQ(ReadWholeFile(CountryFileName), "1\tCanada\n3\tAfghanistan\n");
    }

    // Without a file the built-in list is what the next analysis uses: today's text.
    std::filesystem::remove(CountryFileName);
    dialogs.Messages.clear();
    // The download in place is still the last failure from the loop, the one without a reason, so
    // the text has no brackets.
    UpdateCountryFile(ref, flags, options, view, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Error downloading country file " + kUrl + ". Using list created 2024-05-27.");

    // A download that brought a page in place of the list claims no success.
    dialogs.Messages.clear();
    // The download itself reports success, so only reading the file can show that it brought no
    // list. The one message must then be the warning, not the news of an update.
    options.Download = [](const std::string&, const std::string& file) {
        WriteFile(file, "<!DOCTYPE html>\n");
        return true;
    };
    UpdateCountryFile(ref, flags, options, view, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
    ExpectTheBuiltInList(ref);
}

TEST_F(CountryListTest, CountryListDate) {
    // Without a file the view gets no date at all.
    GetCountryListDate(flags, CountryFileName, view);
    EXPECT_FALSE(flags.CountryFileExists);
    EXPECT_FALSE(view.CountryListDate.has_value());

    WriteFile(CountryFileName, "7\tAlbania\n");
    // Taken from the clock that file times use, since its zero need not be that of time_t. 400
    // days is far enough back not to be confused with the time the file was written.
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(CountryFileName, when);
    GetCountryListDate(flags, CountryFileName, view);
    EXPECT_TRUE(flags.CountryFileExists);
    ASSERT_TRUE(view.CountryListDate.has_value());
    const std::time_t now = std::time(nullptr);
    // The view holds a time_t, so both sides are in seconds; two minutes are allowed for the
    // conversion and a slow run.
    EXPECT_NEAR(static_cast<double>(now - *view.CountryListDate), 400.0 * 24 * 3600, 120.0);
}

// Called with the address alone, the text has no reason in brackets.
TEST(DownloadWarning, Text) {
    EXPECT_EQ(DownloadWarningText("https://x/CountryIDs.txt"),
              "Error downloading country file https://x/CountryIDs.txt. Using list created "
              "2024-05-27.");
}

}  // namespace
}  // namespace zelvora
