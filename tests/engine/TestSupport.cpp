/*
 * Gives each engine test a folder of its own, inline log text and a session ready to read it.
 * ScratchFolder switches the current folder and TMPDIR, so the relative names used by WriteFile,
 * FolderNames and ReadFile land there and vanish with it. Both settings belong to the whole
 * process, so two scratch folders may be nested but must not overlap in any other order. Field and
 * Record build the text that Analyze writes and then reads.
 */
#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Strings.h"
#include "engine/LogReader.h"
#include "engine/WorkingFile.h"
#include "reference/CountryListFile.h"

namespace zelvora::test {

std::vector<std::string> RecordingDialogs::Texts(MessageKind kind) const {
    std::vector<std::string> out;
    for (const Shown& m : messages)
        if (m.kind == kind) out.push_back(m.text);
    return out;
}

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "scratch";
    if (info != nullptr) name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    // The counter keeps several folders made by one process apart, as in Suite.Case.0 and
    // Suite.Case.1. A run that was killed may have left the same name behind, hence remove_all
    // before the folder is made.
    path_ = previous_ / (name + "." + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
    if (const char* tmp = std::getenv("TMPDIR")) previousTmpDir_ = tmp;
    ::setenv("TMPDIR", path_.c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (previousTmpDir_)
        ::setenv("TMPDIR", previousTmpDir_->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // The current folder must move back before path_ is removed. The error code overloads keep
    // this destructor from throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << name;
}

std::string ReadWholeFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> WorkingFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TemporaryFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(WorkingFilePrefix)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> FolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(const std::string& name) {
    return std::filesystem::exists(name);
}

// The length is not a byte count: a value of one accented letter gives 1 even where UTF-8 takes
// two bytes.
std::string Field(const std::string& name, const std::string& value) {
    return "<" + name + ":" + std::to_string(CodePointCount(value)) + ">" + value;
}

std::string Record(std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += Field(name, value);
    return out + "<EOR>\n";
}

// The folder member is declared before session, so the scratch folder is already current here and
// is removed last.
EngineTest::EngineTest() {
    LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
}

bool EngineTest::Analyze(const std::string& logText, const std::string& name) {
    WriteFile(name, logText);
    return ReadFile(session, name, view, dialogs);
}

int EngineTest::Row(const std::string& countryName) const {
    return session.Reference.FindCountryUpper(UpperCase(countryName));
}

}  // namespace zelvora::test
