// Runs the built zelvora-report on the example log and on small logs written by the tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "support/AdifText.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using zelvora::test::FolderNames;
using zelvora::test::ReadWholeFile;
using zelvora::test::Record;
using zelvora::test::ScratchFolder;
using zelvora::test::WriteFile;

// Handed to each run through ZELVORA_SERVER_URL. The top-level name "test" is reserved and belongs
// to no real host, and the web page case expects this text back in the report's warning.
const std::string kServer = "https://zelvora.test";

// Just enough JSON for the report: objects, arrays, strings, numbers and literals.
struct Json {
    using Object = std::map<std::string, Json>;
    using Array = std::vector<Json>;
    // nullptr_t comes first, so a default-made Json is null; maps of Json need that when
    // operator[] creates an element before it is assigned. Reading a value as the wrong
    // alternative throws std::bad_variant_access, which fails the test at that point.
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    // A missing member throws and is not created, so a misspelled key cannot pass as null. Tests
    // that expect a member to be absent name std::runtime_error, so the type of the exception
    // matters to them.
    const Json& operator[](const std::string& key) const {
        const auto& object = std::get<Object>(value);
        const auto it = object.find(key);
        if (it == object.end()) throw std::runtime_error("no member " + key);
        return it->second;
    }
    const std::string& Str() const { return std::get<std::string>(value); }
    double Num() const { return std::get<double>(value); }
    bool Bool() const { return std::get<bool>(value); }
    const Array& Arr() const { return std::get<Array>(value); }
    const Object& Obj() const { return std::get<Object>(value); }
    // Throws when the value is no array or one item is no string, so a test that compares the
    // result checks the types too.
    std::vector<std::string> Strings() const {
        std::vector<std::string> out;
        for (const Json& item : Arr()) out.push_back(item.Str());
        return out;
    }
};

// A recursive parser in which i_ is the next unread character. Parse takes one value and calls
// itself for the members of objects and the items of arrays; Eat and Expect take the punctuation
// between them. Errors leave as exceptions that carry the position.
class JsonParser {
  public:
    // Only a reference is kept, so the text must outlive the parser. RunResult::Parsed meets this
    // by parsing its own member within one expression.
    explicit JsonParser(const std::string& text) : s_(text) {}

    Json ParseDocument() {
        Json json = Parse();
        // Space such as a final line feed may follow the value; anything else means the output is
        // more than one JSON document.
        Skip();
        if (i_ != s_.size()) Fail("text after the value");
        return json;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(i_));
    }
    void Skip() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
            ++i_;
    }
    // Skips white space even when the character does not match, but takes the character only on a
    // match. That lets callers try optional punctuation and go on from the same place.
    bool Eat(char c) {
        Skip();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Eat(c)) Fail(std::string("expected ") + c);
    }
    Json Parse() {
        Skip();
        if (i_ >= s_.size()) Fail("end of text");
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            Json::Object object;
            // The empty object is settled here, because the loop requires a key in each round.
            // After a comma the loop asks for another key, so {"a":1,} fails in String at the
            // closing brace.
            if (!Eat('}')) {
                do {
                    Skip();
                    std::string key = String();
                    Expect(':');
                    // emplace keeps the first value when a key comes twice; the second is parsed
                    // and dropped.
                    object.emplace(std::move(key), Parse());
                } while (Eat(','));
                Expect('}');
            }
            return Json{std::move(object)};
        }
        if (c == '[') {
            ++i_;
            Json::Array array;
            // As with objects, [] is settled before the loop, and a comma must be followed by
            // another value.
            if (!Eat(']')) {
                do array.push_back(Parse());
                while (Eat(','));
                Expect(']');
            }
            return Json{std::move(array)};
        }
        if (c == '"') return Json{String()};
        // A word is matched by its first letters alone; what follows it is judged by the caller,
        // so "truex" fails at the next expected mark or as text after the value.
        for (const auto& [word, value] :
             {std::pair{"true", Json{true}}, {"false", Json{false}}, {"null", Json{nullptr}}})
            if (s_.compare(i_, std::string(word).size(), word) == 0) {
                i_ += std::string(word).size();
                return value;
            }
        std::size_t used = 0;
        // stod stops where the number ends and gives the length in `used`: for "403,\"x\"" that is
        // 3, which leaves i_ on the comma. Text that starts no number makes it throw
        // std::invalid_argument.
        const double number = std::stod(s_.substr(i_), &used);
        i_ += used;
        return Json{number};
    }
    std::string String() {
        // At the end of the text s_[i_] is the string's closing null character, which is no quote
        // either, so a missing string fails here as well.
        if (s_[i_] != '"') Fail("expected a string");
        ++i_;
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            // JSON requires control characters to be escaped. The report's lines are full of tabs,
            // so one written raw would be caught here and not slip through as equal text.
            if (static_cast<unsigned char>(c) < 0x20) Fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end reads the closing null character and falls to the bad
            // escape case, so the index goes no further.
            c = s_[i_++];
            switch (c) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'u': {
                    const unsigned cp = std::stoul(s_.substr(i_, 4), nullptr, 16);
                    i_ += 4;
                    if (cp >= 0x80) Fail("only ASCII escapes are expected");
                    out += static_cast<char>(cp);
                    break;
                }
                default:
                    Fail("bad escape");
            }
        }
        // The loop also ends when the text runs out; this is where a string without its closing
        // quote fails.
        Expect('"');
        return out;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

struct RunResult {
    // The exit code, or -1 when the program did not end by exiting.
    int status = -1;
    std::string out;
    std::string err;
    // Parses anew at each call and throws when the output is empty or no JSON, so callers check
    // the status first where a failure should show its messages.
    Json Parsed() const { return JsonParser(out).ParseDocument(); }
};

// Nothing is special to the shell inside single quotes except the quote itself, which has to close
// the string, stand escaped and open it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class ReportTest : public ::testing::Test {
  protected:
    // Runs the report in the test's own folder.
    RunResult Run(const std::vector<std::string>& args) {
        // The temporary folder is the test's folder too, so a file left there would show.
        std::string command = "cd " + Quote(dir_.string()) + " && ZELVORA_SERVER_URL=" + kServer +
                              " TMPDIR=" + Quote(dir_.string()) + " " + Quote(ZELVORA_REPORT);
        for (const std::string& arg : args) command += " " + Quote(arg);
        // Both streams go to files in the test's folder. They are read and removed before Run
        // returns, so FolderContents shows just what the test wrote and what the report left.
        command += " >" + Quote((dir_ / ".out").string()) + " 2>" + Quote((dir_ / ".err").string());
        const int raw = std::system(command.c_str());
        RunResult result;
        // std::system gives a wait status, in which the exit code is packed with other bits; the
        // macros take it out.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadWholeFile(dir_ / ".out");
        result.err = ReadWholeFile(dir_ / ".err");
        fs::remove(dir_ / ".out");
        fs::remove(dir_ / ".err");
        return result;
    }
    std::string Example() const { return std::string(ZELVORA_EXAMPLES) + "/sample-log.adi"; }
    fs::path In(const std::string& name) const { return dir_ / name; }
    // The names in the test's folder, so a test can see that nothing was left behind.
    std::vector<std::string> FolderContents() const { return FolderNames(dir_); }

    ScratchFolder folder_;
    // Declared after folder_ because members are initialized in that order and this one reads it.
    const fs::path dir_ = folder_.Path();
};

// Reads the number in the last parentheses of a heading: "Confirmed (12)" gives 12, as stoi stops
// at the closing one.
int Count(const std::string& label) {
    const std::size_t open = label.rfind('(');
    return std::stoi(label.substr(open + 1));
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Checks the whole shape of the JSON report on the example log, and that its parts agree with each
// other: labels with list lengths, details with unconfirmed lines.
TEST_F(ReportTest, ExampleLogAsJson) {
    const RunResult r = Run({Example(), "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Json j = r.Parsed();
    // In alphabetical order, since the parsed object is a std::map; the order in the report itself
    // is not tested. The comparison is exact, so a member added to the report has to be added here
    // too.
    const std::vector<std::string> keys = {
        "analysis", "confirmed", "countryErrors", "details",  "entries",         "ignored",
        "labels",   "messages",  "needed",        "qslFound", "recordsAnalyzed", "unconfirmed"};
    std::vector<std::string> present;
    for (const auto& [key, value] : j.Obj()) present.push_back(key);
    EXPECT_EQ(present, keys);

    EXPECT_EQ(j["analysis"].Str(), "DX Analysis, Mixed, Any Mode");
    EXPECT_EQ(j["recordsAnalyzed"].Num(), 403);
    const auto confirmed = j["confirmed"].Strings();
    const auto unconfirmed = j["unconfirmed"].Strings();
    const auto needed = j["needed"].Strings();
    EXPECT_EQ(j["labels"]["confirmed"].Str(),
              "Confirmed (" + std::to_string(confirmed.size()) + ")");
    EXPECT_EQ(j["labels"]["unconfirmed"].Str(),
              "Worked But Unconfirmed (" + std::to_string(unconfirmed.size()) + ")");
    // The two spaces before the parenthesis belong to this label; the other two have one.
    EXPECT_EQ(j["labels"]["needed"].Str(),
              "Unworked Needed  (" + std::to_string(needed.size()) + ")");
    // The deleted entity named by its code has a row of its own: 340 + 1.
    EXPECT_EQ(confirmed.size() + unconfirmed.size() + needed.size(), 341U);
    EXPECT_TRUE(Contains(confirmed, "Germany"));
    EXPECT_TRUE(Contains(confirmed, "Fed. Rep. of Germany"));
    EXPECT_TRUE(Contains(confirmed, "Italy"));
    EXPECT_TRUE(Contains(confirmed, "Scotland"));
    EXPECT_TRUE(Contains(confirmed, "Hawaii"));
    EXPECT_TRUE(Contains(needed, "Afghanistan"));
    ASSERT_EQ(j["details"].Arr().size(), unconfirmed.size());
    for (std::size_t k = 0; k < unconfirmed.size(); ++k) {
        // The calls follow the name after two spaces and a parenthesis, which is where the name is
        // cut. Detail k must belong to line k, so it has to start with the same name, a colon and
        // a tab; rfind with position 0 tests only the start.
        const std::string name = unconfirmed[k].substr(0, unconfirmed[k].find("  ("));
        EXPECT_EQ(j["details"].Arr()[k].Str().rfind(name + ":\t", 0), 0U) << unconfirmed[k];
    }
    EXPECT_EQ(
        j["countryErrors"].Strings(),
        std::vector<std::string>{"Kingdom of Nowhere\tNW0ZZZ/MM\t2024-04-01\t12:00\t10M\tSSB\t"
                                 "country not in the country list"});
    EXPECT_EQ(j["ignored"].Strings(),
              std::vector<std::string>{"Palau\tT8ZZ\t2024-01-02\t22:10\t20M\tCW"});
    EXPECT_TRUE(j["qslFound"].Bool());
    ASSERT_EQ(j["messages"].Arr().size(), 1U);
    EXPECT_EQ(j["messages"].Arr()[0]["kind"].Str(), "information");
    EXPECT_EQ(j["messages"].Arr()[0]["text"].Str(),
              "Your log has \"Zelvora-Ignore\" notations.  You can review them using the "
              "View/Ignored Countries menu.");
    // TMPDIR points to this folder as well, so an empty list also rules out leftover temporary
    // files.
    EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

TEST_F(ReportTest, ExampleLogWas) {
    const RunResult r = Run({Example(), "--was", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = r.Parsed();
    EXPECT_EQ(j["analysis"].Str(), "WAS Analysis, Mixed, Any Mode");
    const auto confirmed = j["confirmed"].Strings();
    // Each of the 50 states is in exactly one of the three lists.
    EXPECT_EQ(confirmed.size() + j["unconfirmed"].Arr().size() + j["needed"].Arr().size(), 50U);
    EXPECT_TRUE(Contains(confirmed, "Hawaii"));
    EXPECT_TRUE(Contains(confirmed, "Alaska"));
    EXPECT_EQ(Count(j["labels"]["confirmed"].Str()), static_cast<int>(confirmed.size()));
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// "entries" holds the lines of the three lists in their order, and a worked line's calls and
// contacts are the ones its line and its details show.
void ExpectEntriesAreTheLines(const Json& report) {
    const Json::Array& entries = report["entries"].Arr();
    std::vector<std::pair<std::string, std::string>> lines;  // name, status
    for (const std::string& name : report["confirmed"].Strings())
        lines.emplace_back(name, "confirmed");
    // Cut at the last two spaces before a parenthesis: "Cocos (Keeling) Islands  (VK9CZ, VK9CZ/P)"
    // gives "Cocos (Keeling) Islands", because the parenthesis inside the name has one space
    // before it.
    for (const std::string& line : report["unconfirmed"].Strings())
        lines.emplace_back(line.substr(0, line.rfind("  (")), "worked");
    for (const std::string& name : report["needed"].Strings()) lines.emplace_back(name, "needed");
    // An ASSERT, as the loop indexes both lists with i. It leaves this helper only; the calling
    // test goes on.
    ASSERT_EQ(entries.size(), lines.size());
    // The award decides which code an entry carries: "state" under WAS, "dxcc" otherwise, and not
    // both.
    const bool was = report["analysis"].Str().starts_with("WAS");
    std::size_t worked = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Json& entry = entries[i];
        SCOPED_TRACE(entry["name"].Str());
        EXPECT_EQ(entry["name"].Str(), lines[i].first);
        EXPECT_EQ(entry["status"].Str(), lines[i].second);
        EXPECT_EQ(entry.Obj().count("state"), was ? 1U : 0U);
        EXPECT_EQ(entry.Obj().count("dxcc"), was ? 0U : 1U);
        // A confirmed line is confirmed by a source; which ones, the entry says.
        const std::vector<std::string> sources = entry["confirmedBy"].Strings();
        // The reverse is not required: a worked entry may name a source that the chosen
        // --confirmed-by does not count.
        if (lines[i].second == "confirmed") {
            EXPECT_FALSE(sources.empty());
        }
        for (const std::string& source : sources) EXPECT_TRUE(source == "lotw" || source == "card");
        const std::vector<std::string> calls = entry["calls"].Strings();
        const Json::Array& contacts = entry["contacts"].Arr();
        // Only worked entries list calls and contacts; for the others the arrays are present but
        // empty.
        if (lines[i].second != "worked") {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(contacts.empty());
            continue;
        }
        // Puts the line together again from the entry's own calls, so the text and the structured
        // form cannot drift apart.
        EXPECT_EQ(report["unconfirmed"].Arr()[worked].Str(),
                  lines[i].first + "  (" + Joined(calls, ", ") + ")");
        std::vector<std::string> details;
        for (const Json& c : contacts)
            details.push_back(Joined({c["call"].Str(), c["band"].Str(), c["mode"].Str(),
                                      c["date"].Str(), c["time"].Str()},
                                     ", "));
        // Each contact gives five fields with four separators between them, empty ones included,
        // so a contact with nothing but a call reads "ZA1A, , , , ".
        EXPECT_EQ(report["details"].Arr()[worked].Str(),
                  lines[i].first + ":\t" + Joined(details, "\t"));
        ++worked;
    }
}

TEST_F(ReportTest, EntriesAsJson) {
    // Cocos is given once by name and twice by number, which must meet in one entry. The third
    // record repeats the call VK9CZ and brings no new call and no new contact, so two of each are
    // expected below. K1A is the only confirmed contact.
    WriteFile(In("log.adi"),
              Record({{"CALL", "VK9CZ"},
                      {"COUNTRY", "Cocos (Keeling) Islands"},
                      {"BAND", "20m"},
                      {"MODE", "CW"},
                      {"QSO_DATE", "20240301"},
                      {"TIME_ON", "1200"}}) +
                  Record({{"CALL", "VK9CZ/P"},
                          {"DXCC", "38"},
                          {"BAND", "40M"},
                          {"MODE", "SSB"},
                          {"QSO_DATE", "20240302"},
                          {"TIME_ON", "013000"}}) +
                  Record({{"CALL", "VK9CZ"}, {"DXCC", "38"}, {"BAND", "15M"}}) +
                  Record({{"CALL", "K1A"}, {"DXCC", "291"}, {"STATE", "NH"}, {"QSL_RCVD", "Y"}}) +
                  Record({{"CALL", "W6A"}, {"DXCC", "291"}, {"STATE", "CA"}, {"MODE", "FT8"}}) +
                  Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}}));
    const Json dx = Run({"log.adi", "--format", "json"}).Parsed();
    ExpectEntriesAreTheLines(dx);
    // The pointers lead into dx, which has to stay alive and unchanged while the map is used.
    std::map<std::string, const Json*> byName;
    for (const Json& entry : dx["entries"].Arr()) byName[entry["name"].Str()] = &entry;
    // operator[] on this map would insert a null pointer for a missing name, so the name is
    // checked before the pointer is followed.
    ASSERT_EQ(byName.count("Cocos (Keeling) Islands"), 1U);
    const Json& cocos = *byName["Cocos (Keeling) Islands"];
    EXPECT_EQ(cocos["dxcc"].Num(), 38);
    EXPECT_EQ(cocos["status"].Str(), "worked");
    EXPECT_EQ(cocos["calls"].Strings(), (std::vector<std::string>{"VK9CZ", "VK9CZ/P"}));
    ASSERT_EQ(cocos["contacts"].Arr().size(), 2U);
    // The report's own forms are expected: 20240302 becomes 2024-03-02, and 013000 becomes 01:30
    // without its seconds. The first contact's "20m" comes back as "20M".
    const Json& second = cocos["contacts"].Arr()[1];
    EXPECT_EQ(second["call"].Str(), "VK9CZ/P");
    EXPECT_EQ(second["band"].Str(), "40M");
    EXPECT_EQ(second["mode"].Str(), "SSB");
    EXPECT_EQ(second["date"].Str(), "2024-03-02");
    EXPECT_EQ(second["time"].Str(), "01:30");
    EXPECT_EQ(cocos["contacts"].Arr()[0]["band"].Str(), "20M");
    EXPECT_EQ((*byName["United States"])["status"].Str(), "confirmed");
    EXPECT_EQ((*byName["United States"])["dxcc"].Num(), 291);
    EXPECT_EQ((*byName["Germany"])["dxcc"].Num(), 81);  // the deleted entity, worked
    EXPECT_EQ((*byName["Germany"])["calls"].Strings(), std::vector<std::string>{"DL1OLD"});
    EXPECT_EQ((*byName["Afghanistan"])["status"].Str(), "needed");

    const Json was = Run({"log.adi", "--was", "--format", "json"}).Parsed();
    ExpectEntriesAreTheLines(was);
    const Json::Array& states = was["entries"].Arr();
    ASSERT_EQ(states.size(), 50U);
    // Entries follow the lists: New Hampshire is confirmed, California worked, and the needed
    // states begin at index 2 with Alabama.
    EXPECT_EQ(states[0]["name"].Str(), "New Hampshire");
    EXPECT_EQ(states[0]["state"].Str(), "NH");
    EXPECT_EQ(states[1]["name"].Str(), "California");
    EXPECT_EQ(states[1]["state"].Str(), "CA");
    EXPECT_EQ(states[1]["calls"].Strings(), std::vector<std::string>{"W6A"});
    EXPECT_EQ(states[1]["contacts"].Arr()[0]["mode"].Str(), "FT8");
    EXPECT_EQ(states[2]["state"].Str(), "AL");

    // A log of every kind of line, on a band and mode of its own too.
    for (const std::vector<std::string>& view :
         {std::vector<std::string>{}, {"--was"}, {"--band", "20M", "--mode", "cw"}}) {
        std::vector<std::string> args = {Example(), "--format", "json"};
        args.insert(args.end(), view.begin(), view.end());
        SCOPED_TRACE(Joined(args, " "));
        ExpectEntriesAreTheLines(Run(args).Parsed());
    }
}

// --confirmed-by chooses the confirmations counted; every entry says which sources confirm it,
// whatever the choice, and the heading and the summary name a choice other than any.
TEST_F(ReportTest, ConfirmedByChoosesTheSourcesCounted) {
    // One entity by card alone, one by LoTW alone, and one whose QSL_RCVD says no while its
    // granted credit names both sources.
    WriteFile(In("log.adi"),
              Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}, {"QSL_RCVD", "V"}}) +
                  Record({{"CALL", "JA1X"}, {"COUNTRY", "Japan"}, {"LOTW_QSL_RCVD", "Y"}}) +
                  Record({{"CALL", "DL1A"},
                          {"COUNTRY", "Germany"},
                          {"QSL_RCVD", "N"},
                          {"CREDIT_GRANTED", "DXCC:card&lotw"}}));
    // Gives status and sources by name, so each choice can be checked without knowing an entry's
    // place in the lists.
    const auto byName = [](const Json& report) {
        std::map<std::string, std::pair<std::string, std::vector<std::string>>> out;
        for (const Json& entry : report["entries"].Arr())
            out[entry["name"].Str()] = {entry["status"].Str(), entry["confirmedBy"].Strings()};
        return out;
    };
    const std::vector<std::string> lotw = {"lotw"}, card = {"card"}, both = {"lotw", "card"};
    for (const char* by : {"any", "lotw", "card"}) {
        SCOPED_TRACE(by);
        const Json report =
            Run({"log.adi", "--confirmed-by", by, "--summary", "--format", "json"}).Parsed();
        ExpectEntriesAreTheLines(report);
        auto entries = byName(report);
        // The sources are the same in each round; only the status below follows the choice.
        EXPECT_EQ(entries["Albania"].second, card);
        EXPECT_EQ(entries["Japan"].second, lotw);
        EXPECT_EQ(entries["Fed. Rep. of Germany"].second, both);
        EXPECT_TRUE(entries["Afghanistan"].second.empty());
        EXPECT_EQ(entries["Fed. Rep. of Germany"].first, "confirmed");
        EXPECT_EQ(report["summary"]["confirmedBy"].Str(), by);
        const std::string which = by;
        // Leaving out an entity's single source turns it into worked, not needed: the contact
        // itself still counts.
        EXPECT_EQ(entries["Albania"].first, which == "lotw" ? "worked" : "confirmed");
        EXPECT_EQ(entries["Japan"].first, which == "card" ? "worked" : "confirmed");
        // Row 0, column 0 is Mixed and Any Mode. Counting either source gives 3; one source alone
        // gives 2, its own entity and Germany.
        EXPECT_EQ(report["summary"]["confirmed"].Arr()[0].Arr()[0].Num(), which == "any" ? 3 : 2);
        EXPECT_EQ(report["analysis"].Str(), which == "any" ? "DX Analysis, Mixed, Any Mode"
                                            : which == "lotw"
                                                ? "DX Analysis, Mixed, Any Mode, LoTW only"
                                                : "DX Analysis, Mixed, Any Mode, Card only");
    }
    const RunResult text = Run({"log.adi", "--confirmed-by", "lotw", "--summary"});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.starts_with("DX Analysis, Mixed, Any Mode, LoTW only\n")) << text.out;
    EXPECT_NE(text.out.find("\n  Albania  (ZA1A)\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nSummary, DX, LoTW only: confirmed / worked (needed)\n"),
              std::string::npos);
    EXPECT_NE(Run({"log.adi", "--summary"}).out.find("\nSummary, DX: confirmed"),
              std::string::npos);
}

// Last week's log against today's: a card that came in, a new entity by LoTW, a new band.
TEST_F(ReportTest, CompareSaysWhatChangedSinceTheEarlierLog) {
    // Builds one CW contact; the last two arguments are the card and the LoTW confirmation, each
    // "Y" or "N".
    const auto qso = [](const std::string& call, const std::string& dxcc, const std::string& band,
                        const std::string& date, const std::string& qsl, const std::string& lotw) {
        return Record({{"CALL", call},
                       {"DXCC", dxcc},
                       {"BAND", band},
                       {"MODE", "CW"},
                       {"QSO_DATE", date},
                       {"QSL_RCVD", qsl},
                       {"LOTW_QSL_RCVD", lotw}});
    };
    // The earlier log has Albania worked on 20M but unconfirmed. In the later one the same contact
    // has its card, Bhutan is new by LoTW, and Albania is worked on 40M without a confirmation.
    WriteFile(In("old.adi"), qso("ZA1A", "7", "20M", "20240101", "N", "N"));
    WriteFile(In("new.adi"), qso("ZA1A", "7", "20M", "20240101", "Y", "N") +
                                 qso("A51A", "306", "20M", "20240301", "N", "Y") +
                                 qso("ZA1B", "7", "40M", "20240302", "N", "N"));
    // Taken after the logs are written and before the first run, so the last comparison shows what
    // the runs added.
    const std::vector<std::string> before = FolderContents();

    const Json report = Run({"new.adi", "--compare", "old.adi", "--format", "json"}).Parsed();
    const auto items = [](const Json& list) {
        std::vector<std::string> out;
        for (const Json& c : list.Arr()) {
            // Exactly the six members joined below, so an additional one would be noticed.
            EXPECT_EQ(c.Obj().size(), 6u);
            out.push_back(c["award"].Str() + "|" + c["name"].Str() + "|" + c["band"].Str() + "|" +
                          c["mode"].Str() + "|" + c["call"].Str() + "|" + c["date"].Str());
        }
        return out;
    };
    // A 20M CW contact confirms four slots: Mixed and 20M, each with Any Mode and CW. Two contacts
    // make eight. The Mixed, Any Mode slots, which stand for the entities themselves, come first,
    // then the rest entity by entity.
    const std::vector<std::string> confirmed = {
        "DXCC|Albania|Mixed|Any Mode|ZA1A|2024-01-01", "DXCC|Bhutan|Mixed|Any Mode|A51A|2024-03-01",
        "DXCC|Albania|Mixed|CW|ZA1A|2024-01-01",       "DXCC|Albania|20M|Any Mode|ZA1A|2024-01-01",
        "DXCC|Albania|20M|CW|ZA1A|2024-01-01",         "DXCC|Bhutan|Mixed|CW|A51A|2024-03-01",
        "DXCC|Bhutan|20M|Any Mode|A51A|2024-03-01",    "DXCC|Bhutan|20M|CW|A51A|2024-03-01"};
    // Just the two 40M slots are new: the Mixed ones were worked in the earlier log by ZA1A.
    const std::vector<std::string> worked = {"DXCC|Albania|40M|Any Mode|ZA1B|2024-03-02",
                                             "DXCC|Albania|40M|CW|ZA1B|2024-03-02"};
    EXPECT_EQ(items(report["changes"]["newConfirmed"]), confirmed);
    EXPECT_EQ(items(report["changes"]["newWorked"]), worked);
    // Under LoTW only, Albania's card is no news; Bhutan is.
    const Json lotw =
        Run({"new.adi", "--compare", "old.adi", "--confirmed-by", "lotw", "--format", "json"})
            .Parsed();
    // Bhutan's four slots remain of the eight.
    EXPECT_EQ(lotw["changes"]["newConfirmed"].Arr().size(), 4u);

    const RunResult text = Run({"new.adi", "--compare", "old.adi"});
    ASSERT_EQ(text.status, 0) << text.err;
    // Two of the eight slots have become the entity sentences, so the heading counts 6 and the
    // first row is a CW slot.
    EXPECT_NE(text.out.find("\nWhat's New since \"old.adi\"\n"
                            "New DXCC entity: Albania  (ZA1A, 2024-01-01)\n"
                            "New DXCC entity: Bhutan  (A51A, 2024-03-01)\n\n"
                            "Newly confirmed band and mode slots (6)\n"
                            "DXCC\tAlbania\tMixed\tCW\tZA1A\t2024-01-01\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nNewly worked (2)\nDXCC\tAlbania\t40M\tAny Mode\tZA1B\t2024-03-02\n"),
              std::string::npos);
    // A log compared with itself has no changes, and the text says so instead of leaving the
    // section empty.
    EXPECT_NE(Run({"new.adi", "--compare", "new.adi"})
                  .out.find("What's New since \"new.adi\"\nNothing newly confirmed or worked.\n"),
              std::string::npos);
    // Without --compare the member is absent, not empty: reading it throws.
    EXPECT_THROW(Run({"new.adi", "--format", "json"}).Parsed()["changes"], std::runtime_error);
    // The report keeps no record of its runs.
    EXPECT_EQ(FolderContents(), before);

    // An earlier log that cannot be read ends the run with 1 and no report at all, while an option
    // without its value is a usage error with 2.
    const RunResult missing = Run({"new.adi", "--compare", "gone.adi"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("the log to compare with could not be analyzed"), std::string::npos);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(Run({"new.adi", "--compare"}).status, 2);
}

// A band and mode narrow the lists but not the records read; both options accept small letters and
// are shown in the program's own spelling.
TEST_F(ReportTest, BandAndModeChooseTheSlots) {
    const RunResult all = Run({Example(), "--format", "json"});
    const RunResult cw = Run({Example(), "--band", "20m", "--mode", "cw", "--format", "json"});
    ASSERT_EQ(cw.status, 0) << cw.err;
    const Json a = all.Parsed();
    const Json c = cw.Parsed();
    EXPECT_EQ(c["analysis"].Str(), "DX Analysis, 20M, CW");
    EXPECT_LT(c["confirmed"].Arr().size(), a["confirmed"].Arr().size());
    EXPECT_EQ(c["recordsAnalyzed"].Num(), a["recordsAnalyzed"].Num());
    for (const std::string& line : c["unconfirmed"].Strings())
        EXPECT_NE(line.find("  ("), std::string::npos) << line;
    // Each detail must show at least one contact in the chosen slot; the commas keep "20M" and
    // "CW" from matching inside other fields.
    for (const Json& detail : c["details"].Arr())
        EXPECT_NE(detail.Str().find(", 20M, CW, "), std::string::npos) << detail.Str();

    for (const char* mode : {"any", "voice", "digital"}) {
        const RunResult m = Run({Example(), "--mode", mode, "--format", "json"});
        ASSERT_EQ(m.status, 0) << mode;
        // The first 20 characters end just after "Mixed, ", so the name of the mode is left open.
        EXPECT_EQ(m.Parsed()["analysis"].Str().substr(0, 20), "DX Analysis, Mixed, ") << mode;
    }
}

TEST_F(ReportTest, MoreBands) {
    // The log writes the first band as "2190m", and the report must find it under 2200M.
    WriteFile(In("lf.adi"),
              Record({{"CALL", "W1ZLF"}, {"BAND", "2190m"}, {"DXCC", "291"}, {"QSL_RCVD", "Y"}}) +
                  Record({{"CALL", "VE1ZZ"}, {"BAND", "70cm"}, {"COUNTRY", "Canada"}}));
    RunResult r = Run({"lf.adi", "--more-bands", "--band", "2200M", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Parsed()["analysis"].Str(), "DX Analysis, 2200M, Any Mode");
    EXPECT_EQ(r.Parsed()["confirmed"].Strings(), std::vector<std::string>{"United States"});

    r = Run({"lf.adi", "--more-bands", "--band", "70CM", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Asked for as 70CM, shown as "70cm": the heading takes the spelling of the band list, not of
    // the option.
    EXPECT_EQ(r.Parsed()["analysis"].Str(), "DX Analysis, 70cm, Any Mode");
    EXPECT_EQ(r.Parsed()["unconfirmed"].Strings(), std::vector<std::string>{"Canada  (VE1ZZ)"});

    // Without the extended list both show under Mixed only.
    r = Run({"lf.adi", "--format", "json"});
    EXPECT_EQ(r.Parsed()["confirmed"].Strings(), std::vector<std::string>{"United States"});
    EXPECT_EQ(r.Parsed()["unconfirmed"].Strings(), std::vector<std::string>{"Canada  (VE1ZZ)"});
}

TEST_F(ReportTest, UsageErrorsExitWithTwo) {
    // Band and mode accept either case, but the --confirmed-by values do not: "LoTW" is refused
    // where "lotw" is taken. The last two rows show that exactly one log is required.
    const std::vector<std::vector<std::string>> cases = {
        {Example(), "--frobnicate"},
        {Example(), "--band", "2200M"},  // only in the extended list
        {Example(), "--band", "11M"},
        {Example(), "--mode", "ssb"},
        {Example(), "--format", "xml"},
        {Example(), "--confirmed-by", "LoTW"},
        {Example(), "--confirmed-by"},
        {Example(), "--band"},
        {},
        {Example(), Example()},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        SCOPED_TRACE(shown);
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 2);
        // Nothing goes to standard output on a usage error, so a script that reads it gets no
        // partial report.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: zelvora-report"), std::string::npos) << r.err;
    }
    const RunResult band = Run({Example(), "--band", "2200M"});
    EXPECT_NE(band.err.find("\"2200M\""), std::string::npos) << band.err;
}

TEST_F(ReportTest, MissingLogExitsWithOneAndTheProgramsMessage) {
    const RunResult r = Run({"missing.adi", "--format", "json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Compared in full: the message stands alone, without the program's name before it.
    EXPECT_EQ(r.err, "File \"missing.adi\" Not Found.\n");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

TEST_F(ReportTest, FolderGivenAsLogIsAnError) {
    fs::create_directory(In("logs"));
    const RunResult r = Run({"logs"});
    EXPECT_EQ(r.status, 1);
    // 21 is Linux's error number for reading a folder as a file, EISDIR.
    EXPECT_EQ(r.err, "Error # 21 reading logs\n");
}

// A log of many small records, big enough that an analysis takes a noticeable moment.
std::string BigLog(int records) {
    std::string log;
    log.reserve(static_cast<std::size_t>(records) * 48);
    for (int i = 0; i < records; ++i)
        log += "<CALL:5>K1ABC<DXCC:3>291<BAND:3>20M<QSL_RCVD:1>Y<EOR>\n";
    return log;
}

// Starts the report in `dir` with the temporary folder there, every signal at its default.
pid_t StartReport(const fs::path& dir, const std::vector<std::string>& args) {
    // The parent, or a failed fork with -1, returns here. The child goes on below and does not
    // come back: it becomes the report or ends with _exit, which skips the exit handlers and
    // buffered output it inherited from the test program.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // Ignored signals and the blocked mask outlive execv, so the report would otherwise start with
    // whatever the test program was run under.
    for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // 127 is what a shell uses for a command it could not run, so a failed start differs from the
    // report's own 1 and 2.
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::setenv("TMPDIR", dir.c_str(), 1);
    // The pointers lead into `args`, which lives until execv has copied the strings. execv takes
    // pointers to non-const characters but does not change them, hence the casts.
    std::vector<char*> argv{const_cast<char*>(ZELVORA_REPORT)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(ZELVORA_REPORT, argv.data());
    ::_exit(127);
}

TEST_F(ReportTest, TwoRunsAtOnceInOneFolderEachReadTheWholeLog) {
    WriteFile(In("big.adi"), BigLog(200000));
    const pid_t first = StartReport(dir_, {"big.adi"});
    // Started before the first is waited for, so that the two runs overlap; the 200000 records
    // give them time to.
    const pid_t second = StartReport(dir_, {"big.adi"});
    for (const pid_t pid : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Their output went nowhere; one more run shows what each of them read.
    const RunResult r = Run({"big.adi", "--format", "json"});
    EXPECT_EQ(r.Parsed()["recordsAnalyzed"].Num(), 200000);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"big.adi"});
}

TEST_F(ReportTest, LogsThatAreNoRegularFilesExitWithOneAtOnce) {
    // Nothing opens the pipe for writing, so an ordinary open for reading would wait without end,
    // and the two devices supply bytes without end. The run can finish only if the report refuses
    // them by their kind.
    ASSERT_EQ(::mkfifo(In("pipe.adi").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "File \"/dev/zero\" is a device, not a log file.\n"},
        {"/dev/urandom", "File \"/dev/urandom\" is a device, not a log file.\n"},
        {"pipe.adi", "File \"pipe.adi\" is a pipe, not a log file.\n"},
    };
    for (const auto& [log, message] : cases) {
        SCOPED_TRACE(log);
        const RunResult r = Run({log, "--format", "json"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message);
    }
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"pipe.adi"});
}

TEST_F(ReportTest, ReportThatCannotBeWrittenExitsWithOne) {
    for (const char* format : {"json", "text"}) {
        SCOPED_TRACE(format);
        // The command is put together here because Run sends standard output to a file. Writes to
        // /dev/full fail with "No space left on device".
        const std::string command = "cd " + Quote(dir_.string()) +
                                    " && TMPDIR=" + Quote(dir_.string()) + " " +
                                    Quote(ZELVORA_REPORT) + " " + Quote(Example()) + " --format " +
                                    format + " >/dev/full 2>" + Quote(In(".err").string());
        const int raw = std::system(command.c_str());
        // The exit code means something only when the process ended by exiting, so this is an
        // ASSERT.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        const std::string err = ReadWholeFile(In(".err"));
        // Searched for and not compared, since the example log's own notice may stand in the same
        // stream.
        EXPECT_NE(err.find("zelvora-report: cannot write the report: No space left on device\n"),
                  std::string::npos)
            << err;
        fs::remove(In(".err"));
    }
}

// Runs the report in `dir` under a resource limit, with SIGXFSZ at its default, which ends a
// program that writes past a file size limit unless it sees to the signal itself. Its output
// goes to the files .out and .err there.
RunResult RunLimited(const fs::path& dir, int resource, rlim_t limit,
                     const std::vector<std::string>& args) {
    // The limits are set in a child, so they end with the run. A hard limit lowered in the test
    // program itself could not be raised again without privileges.
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const int out = ::open((dir / ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open((dir / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        // Soft and hard limit are the same, so the report cannot raise its own.
        const struct rlimit tight = {limit, limit};
        // Set after the output files are open and the folder is entered, so the limit meets the
        // report and not this preparation. It stays in force across execv.
        if (::setrlimit(resource, &tight) != 0) ::_exit(127);
        std::vector<char*> argv{const_cast<char*>(ZELVORA_REPORT)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(ZELVORA_REPORT, argv.data());
        ::_exit(127);
    }
    int raw = 0;
    EXPECT_EQ(::waitpid(pid, &raw, 0), pid);
    // A signal is a failure of its own here, with its number shown; the status alone would be -1
    // and not say why.
    EXPECT_FALSE(WIFSIGNALED(raw)) << "ended by signal " << WTERMSIG(raw);
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadWholeFile(dir / ".out");
    result.err = ReadWholeFile(dir / ".err");
    fs::remove(dir / ".out");
    fs::remove(dir / ".err");
    return result;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro. Clang is asked through __has_feature, in an #if of its own, because a
// preprocessor that does not know it cannot parse the call even behind a defined() test in the
// same line.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Too little memory, and a report file that may grow no further: each ends the run with exit 1
// and a plain sentence, never an abort or a signal.
TEST_F(ReportTest, TightLimitsEndTheRunWithOneAndAPlainMessage) {
    // Each ignored contact gets a line in the report, so the report's lists grow with the log, and
    // 300000 of them do not fit under the 32 MiB cap below.
    std::string ignored;
    for (int i = 0; i < 300000; ++i)
        ignored += Record({{"CALL", "K" + std::to_string(i)},
                           {"COUNTRY", "Albania"},
                           {"COMMENT", "Zelvora-Ignore"}});
    WriteFile(In("ignored.adi"), ignored);
    ignored.clear();
    // clear keeps the string's capacity; this asks for the memory back before the runs start.
    ignored.shrink_to_fit();

    // AddressSanitizer reserves terabytes of address space of its own: a cap on it ends the
    // sanitizer, not the report, so that build leaves the memory case out.
    if (!kAddressSanitizer) {
        // 32 << 20 is 33554432 bytes of address space, code and libraries included, so the program
        // itself must start within it.
        const RunResult memory =
            RunLimited(dir_, RLIMIT_AS, rlim_t{32} << 20, {"ignored.adi", "--format", "json"});
        EXPECT_EQ(memory.status, 1);
        // Running out of memory must show before the first byte of the report is written.
        EXPECT_EQ(memory.out, "");
        EXPECT_EQ(memory.err, "Not enough memory to analyse this log\n");
    }

    for (const char* format : {"json", "text"}) {
        SCOPED_TRACE(format);
        const RunResult tooLarge =
            RunLimited(dir_, RLIMIT_FSIZE, 4096, {Example(), "--format", format});
        EXPECT_EQ(tooLarge.status, 1);
        // The file is filled exactly to the limit: the write that crosses it is cut there, and the
        // next one fails as too large.
        EXPECT_EQ(tooLarge.out.size(), 4096U);
        // Only the end is compared, which leaves room for the log's own notices before it.
        EXPECT_TRUE(
            tooLarge.err.ends_with("zelvora-report: cannot write the report: File too "
                                   "large\n"))
            << tooLarge.err;
    }
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ignored.adi"});
}

TEST_F(ReportTest, LengthThatIsNoNumberExitsWithOne) {
    // The first record is good, yet the bad length in the second ends the whole run: no list is
    // printed for the part already read.
    WriteFile(In("bad.adi"),
              Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) + "<CALL:x>B1B<EOR>\n");
    const RunResult r = Run({"bad.adi", "--format", "json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Line 2 of \"bad.adi\": \"<CALL:x>\" has no valid length.\n");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"bad.adi"});
}

// A log without any confirmation field still gives its lists. The report explains the lack in a
// message, and the exit code stays 0.
TEST_F(ReportTest, LogWithoutConfirmationFields) {
    WriteFile(In("plain.adi"), Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}}));
    const RunResult r = Run({"plain.adi", "--format", "json"});
    ASSERT_EQ(r.status, 0);
    const Json j = r.Parsed();
    EXPECT_FALSE(j["qslFound"].Bool());
    EXPECT_EQ(j["unconfirmed"].Strings(), std::vector<std::string>{"Albania  (ZA1A)"});
    // The missing band, mode, date and time keep their places as empty fields.
    EXPECT_EQ(j["details"].Strings(), std::vector<std::string>{"Albania:\tZA1A, , , , "});
    ASSERT_EQ(j["messages"].Arr().size(), 1U);
    EXPECT_EQ(j["messages"].Arr()[0]["kind"].Str(), "information");
    // 48 is the length of the expected beginning; the wording after it is not fixed here.
    EXPECT_EQ(j["messages"].Arr()[0]["text"].Str().substr(0, 48),
              "This software requires ADIF files that have data");
    EXPECT_NE(j["messages"].Arr()[0]["text"].Str().find("fields. \n\nIf this field"),
              std::string::npos);
}

TEST_F(ReportTest, LogWithoutRecords) {
    for (const char* name : {"empty.adi", "notes.txt"}) {
        SCOPED_TRACE(name);
        // The first name gets an empty file, the second one text without a single tag; both must
        // end the same way.
        WriteFile(In(name), name[0] == 'e' ? "" : "73 de nobody, no ADIF here\n");
        const std::string notice = std::string("No ADIF records were found in \"") + name + "\".";
        const RunResult r = Run({name, "--format", "json"});
        ASSERT_EQ(r.status, 0) << r.err;
        // The notice is on the error stream as well as in the JSON, so it reaches a person even
        // when the output goes to a file.
        EXPECT_EQ(r.err, notice + "\n");
        const Json j = r.Parsed();
        EXPECT_EQ(j["recordsAnalyzed"].Num(), 0);
        ASSERT_EQ(j["messages"].Arr().size(), 1U);
        EXPECT_EQ(j["messages"].Arr()[0]["kind"].Str(), "information");
        EXPECT_EQ(j["messages"].Arr()[0]["text"].Str(), notice);
        // With nothing worked, the complete list of current entities is needed.
        EXPECT_EQ(j["needed"].Arr().size(), 340U);
        const RunResult text = Run({name});
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.err, notice + "\n");
    }
}

TEST_F(ReportTest, EntitiesByOtherNamesAndDeletedOnes) {
    std::string log;
    // Eight names for seven entities: Sicily counts as Italy, and the Shetland Islands as
    // Scotland. The rest differ from the list's spelling by case, abbreviation or punctuation, or
    // are the list's own.
    const std::pair<const char*, const char*> contacts[] = {
        {"SICILY", "IT9ZZ"},     {"Italy", "I1ZZ"},
        {"USA", "K1ZZ"},         {"VIET NAM", "XV1ZZ"},
        {"CANARY IS.", "EA8ZZ"}, {"Timor Leste", "4W1ZZ"},
        {"Turkey", "TA1ZZ"},     {"Shetland Islands", "GM1ZZ"}};
    for (const auto& [country, call] : contacts)
        log += Record({{"CALL", call},
                       {"COUNTRY", country},
                       {"STATE", "NH"},
                       {"BAND", "20M"},
                       {"QSL_RCVD", "Y"}});
    log += Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"BAND", "20M"}, {"QSL_RCVD", "N"}});
    WriteFile(In("log.adi"), log);

    RunResult r = Run({"log.adi", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = r.Parsed();
    const std::vector<std::string> confirmed = {"Canary Islands", "Italy",  "Scotland",
                                                "Timor - Leste",  "Turkey", "United States",
                                                "Vietnam"};
    EXPECT_EQ(j["confirmed"].Strings(), confirmed);
    EXPECT_EQ(j["unconfirmed"].Strings(), std::vector<std::string>{"Germany  (DL1OLD)"});
    // 340 less the seven confirmed. The deleted Germany is an addition to the 340 and takes
    // nothing from them.
    EXPECT_EQ(j["needed"].Arr().size(), 333U);
    EXPECT_EQ(j["countryErrors"].Arr().size(), 0U);

    r = Run({"log.adi", "--band", "40m", "--format", "json"});
    j = r.Parsed();
    // No contact is on 40M, so the full list is needed again; the deleted entity appears only
    // where it was worked.
    EXPECT_EQ(j["needed"].Arr().size(), 340U);
    EXPECT_FALSE(Contains(j["needed"].Strings(), "Germany"));

    r = Run({"log.adi", "--was", "--format", "json"});
    EXPECT_EQ(r.Parsed()["confirmed"].Strings(), std::vector<std::string>{"New Hampshire"});
}

TEST_F(ReportTest, CountryFileInTheCurrentFolderIsUsed) {
    // The file in the current folder replaces the built-in list, so the world has two entities
    // here and Japan becomes a country error.
    WriteFile(In("CountryIDs.txt"), "7\tAlbania\r\n1\tCanada\r\n");
    WriteFile(In("log.adi"), Record({{"CALL", "ZA1A"}, {"DXCC", "7"}, {"QSL_RCVD", "Y"}}) +
                                 Record({{"CALL", "JA1A"}, {"COUNTRY", "Japan"}}));
    const RunResult r = Run({"log.adi", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = r.Parsed();
    EXPECT_EQ(j["confirmed"].Strings(), std::vector<std::string>{"Albania"});
    EXPECT_EQ(j["needed"].Strings(), std::vector<std::string>{"Canada"});
    // Between the call and the reason stand four empty columns for date, time, band and mode.
    EXPECT_EQ(j["countryErrors"].Strings(),
              std::vector<std::string>{"Japan\tJA1A\t\t\t\t\tcountry not in the country list"});
    // The user's file is read and left byte for byte as it was.
    EXPECT_EQ(ReadWholeFile(In("CountryIDs.txt")), "7\tAlbania\r\n1\tCanada\r\n");
}

TEST_F(ReportTest, CountryFileThatIsAWebPage) {
    const std::string page = "<!DOCTYPE html>\n<html><body>Not Found</body></html>\n";
    WriteFile(In("page.txt"), page);
    const RunResult r = Run({Example(), "--country-file", "page.txt", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = r.Parsed();
    ASSERT_GE(j["messages"].Arr().size(), 1U);
    // A file that is no country list is a warning with a fallback: the run goes on with the
    // built-in list and exits 0.
    EXPECT_EQ(j["messages"].Arr()[0]["kind"].Str(), "warning");
    EXPECT_EQ(j["messages"].Arr()[0]["text"].Str(),
              "Error downloading country file " + kServer +
                  "/CountryIDs.txt.\n\nUsing list created 2024-05-27.");
    // The built-in list is used from memory: the same lists as without a country file.
    const Json plain = Run({Example(), "--format", "json"}).Parsed();
    EXPECT_EQ(j["confirmed"].Strings(), plain["confirmed"].Strings());
    EXPECT_EQ(j["needed"].Strings(), plain["needed"].Strings());
    EXPECT_EQ(ReadWholeFile(In("page.txt")), page);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"page.txt"});
}

TEST_F(ReportTest, CountryFileThatIsMissing) {
    const RunResult r = Run({Example(), "--country-file", "nowhere.txt", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = r.Parsed();
    // The report fetches nothing: it names the file it was given, once.
    ASSERT_GE(j["messages"].Arr().size(), 1U);
    // A missing file is reported as an error, where the web page above was a warning, but the
    // analysis still runs in full. 2 is the error number for a file that does not exist, ENOENT.
    EXPECT_EQ(j["messages"].Arr()[0]["kind"].Str(), "error");
    EXPECT_TRUE(j["messages"].Arr()[0]["text"].Str().starts_with("Error # 2 reading nowhere.txt."))
        << j["messages"].Arr()[0]["text"].Str();
    for (const Json& message : j["messages"].Arr())
        EXPECT_EQ(message["text"].Str().find("Error downloading"), std::string::npos);
    EXPECT_EQ(j["recordsAnalyzed"].Num(), 403);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

TEST_F(ReportTest, ContactsWithoutCountryArePlacedByCallSign) {
    WriteFile(In("log.adi"),
              Record({{"CALL", "DL1ABC"}, {"QSL_RCVD", "Y"}}) + Record({{"CALL", "ZZ9ZZ"}}));
    // Found by its name in the current folder, with no option given. DL1ABC begins with its prefix
    // DL; ZZ9ZZ begins with none of its prefixes.
    WriteFile(In("cty.csv"), "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL;\n");
    // The opposite: it lists ZZ, so ZZ9ZZ becomes Albania and DL1ABC is unknown. This tells which
    // of the two files a run has used.
    WriteFile(In("other.csv"), "Z,Albania,7,EU,15,28,41.00,-20.00,-1.0,ZA ZZ;\n");
    // With the tab after the call these make up the four empty columns before the reason.
    const std::string notFound = "\t\t\t\tcall not found in the prefix file";
    const std::string noLookup = "\t\t\t\tno DXCC or country, and no call-sign lookup";
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> confirmed;
        std::vector<std::string> errors;
    } cases[] = {
        {{}, {"Fed. Rep. of Germany"}, {"[No country entered]\tZZ9ZZ\t" + notFound}},
        {{"--prefix-file", "other.csv"}, {}, {"[No country entered]\tDL1ABC\t" + notFound}},
        {{"--no-call-lookup"},
         {},
         {"[No country entered]\tDL1ABC\t" + noLookup, "[No country entered]\tZZ9ZZ\t" + noLookup}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"log.adi", "--format", "json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(args.back());
        const RunResult r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.Parsed()["confirmed"].Strings(), c.confirmed);
        EXPECT_EQ(r.Parsed()["countryErrors"].Strings(), c.errors);
    }
    // Placed in Albania by its prefix but without a confirmation, so it is worked only.
    EXPECT_EQ(Run({"log.adi", "--prefix-file", "other.csv", "--format", "json"})
                  .Parsed()["unconfirmed"]
                  .Strings(),
              std::vector<std::string>{"Albania  (ZZ9ZZ)"});

    const RunResult missing = Run({"log.adi", "--prefix-file", "nowhere.csv"});
    // A prefix file asked for by name must be readable, unlike a country file, for which the
    // built-in list steps in.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "zelvora-report: no call-sign prefixes could be read from \"nowhere.csv\"\n");
    // A prefix file makes no sense without the lookup, so the two options together are a usage
    // error.
    const RunResult both = Run({"log.adi", "--no-call-lookup", "--prefix-file", "cty.csv"});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("usage: zelvora-report"), std::string::npos) << both.err;
}

TEST_F(ReportTest, TextFormat) {
    const RunResult r = Run({Example()});
    ASSERT_EQ(r.status, 0);
    // The heading and the count of records must open the output, so this is a test of its start.
    EXPECT_EQ(r.out.rfind("DX Analysis, Mixed, Any Mode\nRecords Analyzed: 403\n\nConfirmed (", 0),
              0U)
        << r.out.substr(0, 200);
    EXPECT_NE(
        r.out.find("\nCountry Errors (1)\n  Kingdom of Nowhere\tNW0ZZZ/MM\t2024-04-01\t12:00\t"
                   "10M\tSSB\tcountry not in the country list\n"),
        std::string::npos);
    EXPECT_NE(r.out.find("\nIgnored Contacts (1)\n  Palau\tT8ZZ\t2024-01-02\t22:10\t20M\tCW\n"),
              std::string::npos);
    // In the text format too, notices go to the error stream and stay out of the lists.
    EXPECT_NE(r.err.find("\"Zelvora-Ignore\" notations."), std::string::npos);
}

TEST_F(ReportTest, Summary) {
    const RunResult dx = Run({Example(), "--summary", "--format", "json"});
    ASSERT_EQ(dx.status, 0) << dx.err;
    const Json j = dx.Parsed();
    const Json& s = j["summary"];
    EXPECT_EQ(s["award"].Str(), "DX");
    const std::vector<std::string> bands = {"Mixed", "160M", "80M", "60M", "40M", "30M", "20M",
                                            "17M",   "15M",  "12M", "10M", "6M",  "2M"};
    EXPECT_EQ(s["bands"].Strings(), bands);
    EXPECT_EQ(s["modes"].Strings(),
              (std::vector<std::string>{"Any Mode", "CW", "Phone", "Digital"}));
    // The three tables have the same form: a row for each band and a column for each mode.
    for (const char* key : {"confirmed", "worked", "needed"}) {
        ASSERT_EQ(s[key].Arr().size(), bands.size()) << key;
        for (const Json& row : s[key].Arr()) EXPECT_EQ(row.Arr().size(), 4U) << key;
    }
    // b is the row in `bands` and m the column in `modes`. The parser holds numbers as double, so
    // they are converted for the comparison with sizes.
    const auto cell = [&s](const char* key, std::size_t b, std::size_t m) {
        return static_cast<std::size_t>(s[key].Arr()[b].Arr()[m].Num());
    };
    EXPECT_EQ(cell("confirmed", 0, 0), j["confirmed"].Arr().size());
    // "worked" includes what is confirmed, so it is the sum of two lists, not the unconfirmed one
    // alone.
    EXPECT_EQ(cell("worked", 0, 0), j["confirmed"].Arr().size() + j["unconfirmed"].Arr().size());
    EXPECT_EQ(cell("needed", 0, 0), j["needed"].Arr().size());

    // 20M CW (band 6, mode 1) against that band and mode's own lists.
    const Json cw = Run({Example(), "--band", "20M", "--mode", "cw", "--format", "json"}).Parsed();
    EXPECT_EQ(cell("confirmed", 6, 1), cw["confirmed"].Arr().size());
    EXPECT_EQ(cell("worked", 6, 1), cw["confirmed"].Arr().size() + cw["unconfirmed"].Arr().size());
    EXPECT_EQ(cell("needed", 6, 1), cw["needed"].Arr().size());

    std::size_t slotsConfirmed = 0, slotsWorked = 0, challenge = 0;
    // Starts at 1 because row 0 is Mixed, which would count each entity once more. Column 0 is Any
    // Mode, so an entity counts once on a band however many modes confirm it.
    for (std::size_t b = 1; b < bands.size(); ++b) {
        slotsConfirmed += cell("confirmed", b, 0);
        slotsWorked += cell("worked", b, 0);
        // The Challenge leaves out 60M and 2M, though both count as band slots.
        if (bands[b] != "60M" && bands[b] != "2M") challenge += cell("confirmed", b, 0);
    }
    // The example log's deleted entity (DXCC 81, confirmed on 20M) is listed there but counts
    // in no slot.
    --slotsConfirmed;
    // The deleted entity is confirmed, and so it is in the worked figure and the Challenge figure
    // as well.
    --slotsWorked;
    --challenge;
    EXPECT_EQ(s["bandSlots"]["confirmed"].Num(), static_cast<double>(slotsConfirmed));
    EXPECT_EQ(s["bandSlots"]["worked"].Num(), static_cast<double>(slotsWorked));
    EXPECT_EQ(s["challenge"].Num(), static_cast<double>(challenge));
    EXPECT_GT(challenge, 0U);
    EXPECT_LT(challenge, slotsConfirmed);  // the example log has 60M and 2M confirmations

    const Json was =
        Run({Example(), "--summary", "--was", "--more-bands", "--format", "json"}).Parsed();
    EXPECT_EQ(was["summary"]["award"].Str(), "WAS");
    // Mixed and 18 bands; with the extended list, index 18 is the last.
    EXPECT_EQ(was["summary"]["bands"].Arr().size(), 19U);
    EXPECT_EQ(was["summary"]["bands"].Arr()[18].Str(), "23cm");
    // The confirmed, unconfirmed and needed states together make 50. The table's worked figure
    // cannot stand in for the unconfirmed list, as it contains the confirmed ones.
    EXPECT_EQ(was["summary"]["confirmed"].Arr()[0].Arr()[0].Num() +
                  was["summary"]["needed"].Arr()[0].Arr()[0].Num() +
                  static_cast<double>(was["unconfirmed"].Arr().size()),
              50);
    // Only the DX summary has a Challenge figure.
    EXPECT_THROW(was["summary"]["challenge"], std::runtime_error);

    const RunResult text = Run({Example(), "--summary"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::string totals = "Band slots: " + std::to_string(slotsConfirmed) + " confirmed / " +
                               std::to_string(slotsWorked) +
                               " worked\nDXCC Challenge: " + std::to_string(challenge) + "\n";
    // Without this the subtraction below could wrap around and substr would throw.
    ASSERT_GE(text.out.size(), totals.size());
    EXPECT_EQ(text.out.substr(text.out.size() - totals.size()), totals);
    const std::size_t header = text.out.find("\nSummary, DX: confirmed / worked (needed)\n  Band ");
    ASSERT_NE(header, std::string::npos) << text.out;
    // The search starts at the summary's heading, since "Mixed" also occurs in the report's first
    // line. The cell is then looked for from this row on.
    const std::size_t row = text.out.find("\n  Mixed ", header);
    ASSERT_NE(row, std::string::npos);
    EXPECT_NE(text.out.find(std::to_string(cell("confirmed", 0, 0)) + " / " +
                                std::to_string(cell("worked", 0, 0)) + " (" +
                                std::to_string(cell("needed", 0, 0)) + ")",
                            row),
              std::string::npos);
    EXPECT_EQ(Run({Example()}).out.find("Summary"), std::string::npos);
}

// --awards: one object per award with the exact keys scripts read; parts for the awards of
// several parts, no missing list for the Challenge.
TEST_F(ReportTest, Awards) {
    // Albania is confirmed by card on 80M, Japan only worked there, and the United States
    // confirmed by LoTW on 20M CW with a state. The expected counts below all follow from these
    // three.
    WriteFile(In("log.adi"),
              Record({{"CALL", "ZA1A"}, {"DXCC", "7"}, {"BAND", "80M"}, {"QSL_RCVD", "Y"}}) +
                  Record({{"CALL", "JA1X"}, {"DXCC", "339"}, {"BAND", "80M"}}) +
                  Record({{"CALL", "W1AW"},
                          {"DXCC", "291"},
                          {"STATE", "CT"},
                          {"BAND", "20M"},
                          {"MODE", "CW"},
                          {"QSO_DATE", "20150101"},
                          {"LOTW_QSL_RCVD", "Y"}}));
    const Json report = Run({"log.adi", "--awards", "--format", "json"}).Parsed();
    std::map<std::string, Json> byName;
    for (const Json& award : report["awards"].Arr()) {
        // The Challenge has one member fewer than the others, the missing list.
        EXPECT_EQ(award.Obj().size(), award["award"].Str() == "DXCC Challenge" ? 5U : 6U)
            << award["award"].Str();
        byName[award["award"].Str()] = award;
    }
    // Counted by name, so two awards with one name would make this too small.
    EXPECT_EQ(byName.size(), 44U);
    const Json& mixed = byName["DXCC Mixed"];
    EXPECT_EQ(mixed["count"].Num(), 2);
    EXPECT_EQ(mixed["target"].Num(), 100);
    EXPECT_FALSE(mixed["earned"].Bool());
    EXPECT_TRUE(mixed["parts"].Arr().empty());
    const std::vector<std::string> missing = mixed["missing"].Strings();
    // 340 less the two confirmed. Worked entities come before unworked ones, so Japan precedes
    // Afghanistan against the alphabet.
    ASSERT_EQ(missing.size(), 338U);
    EXPECT_EQ(missing[0], "Japan");
    EXPECT_EQ(missing[1], "Afghanistan");
    EXPECT_THROW(byName["DXCC Challenge"]["missing"], std::runtime_error);
    // One band slot each: Albania on 80M and the United States on 20M.
    EXPECT_EQ(byName["DXCC Challenge"]["count"].Num(), 2);
    EXPECT_EQ(byName["DXCC Honor Roll Mixed"]["target"].Num(), 331);

    const Json& fiveBand = byName["5BDXCC"];
    // The whole award adds up its five parts, with a target of 100 on each band.
    EXPECT_EQ(fiveBand["count"].Num(), 2);  // 80M and 20M
    EXPECT_EQ(fiveBand["target"].Num(), 500);
    ASSERT_EQ(fiveBand["parts"].Arr().size(), 5U);
    const Json& eighty = fiveBand["parts"].Arr()[0];
    EXPECT_EQ(eighty["award"].Str(), "80M");
    EXPECT_EQ(eighty["count"].Num(), 1);
    // A part orders its missing list by its own band: Japan was worked on 80M, so it leads here
    // too.
    EXPECT_EQ(eighty["missing"].Strings()[0], "Japan");

    const Json& triplePlay = byName["WAS Triple Play"];
    ASSERT_EQ(triplePlay["parts"].Arr().size(), 3U);
    EXPECT_EQ(triplePlay["parts"].Arr()[1]["award"].Str(), "CW");
    // Connecticut by the CW contact. It counts for its own mode only, so part 0 stays at 0.
    EXPECT_EQ(triplePlay["parts"].Arr()[1]["count"].Num(), 1);
    EXPECT_EQ(triplePlay["parts"].Arr()[0]["count"].Num(), 0);

    // Confirmed by LoTW: Albania's card no longer counts.
    const Json lotw =
        Run({"log.adi", "--awards", "--confirmed-by", "lotw", "--format", "json"}).Parsed();
    // Index 0 is the award checked as "DXCC Mixed" in the text below. Only the United States
    // remains, and Albania, still worked, moves to the head of the missing list.
    EXPECT_EQ(lotw["awards"].Arr()[0]["count"].Num(), 1);
    EXPECT_EQ(lotw["awards"].Arr()[0]["missing"].Strings()[0], "Albania");

    const RunResult text = Run({"log.adi", "--awards"});
    EXPECT_EQ(text.status, 0);
    // The text splits the 338 missing entities into the 1 worked and the 337 unworked, which the
    // JSON gives as one list.
    EXPECT_NE(
        text.out.find("\nAwards: confirmed / target\n  DXCC Mixed: 2 / 100\n"
                      "    Worked But Unconfirmed (1): Japan\n    Unworked (337): Afghanistan, "),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n  5BDXCC: 2 / 500\n    80M: 1 / 100\n"), std::string::npos);
    EXPECT_EQ(Run({"log.adi"}).out.find("Awards"), std::string::npos);
}

TEST_F(ReportTest, MessagesOnTheTerminalBreakLinesWithLfAlone) {
    WriteFile(In("plain.adi"), Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}}));
    const struct {
        std::vector<std::string> args;
        std::string expected;  // a part of stderr
    } cases[] = {
        // A notice after the lists.
        {{"plain.adi"}, "\"QSL_RCVD\" fields. \n\nIf this field"},
        // A warning of the country list.
        {{"plain.adi", "--country-file", "nowhere.txt"},
         "Error # 2 reading nowhere.txt.\n\nUsing list created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        // A carriage return would send a terminal's cursor back to the start of the line, so not
        // one may appear in either kind of message.
        EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

TEST_F(ReportTest, Help) {
    const RunResult r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    // Help that was asked for goes to standard output with exit 0; the same usage line after a
    // mistake goes to the error stream with exit 2.
    EXPECT_EQ(r.out.rfind("usage: zelvora-report LOG.adi", 0), 0U);
}

}  // namespace
