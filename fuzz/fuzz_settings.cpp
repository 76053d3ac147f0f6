// The settings file as any file named Zelvora.ini might hold it: the six lines come back
// without line ends, a read never fails on content, and the window size is taken only when
// it is a whole decimal number within int.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "base/SettingsFile.h"

using namespace zelvora;

namespace {

// The rule written out the slow way: blanks, an optional sign, digits to the end, in range.
std::optional<long long> Reference(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos)
        return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN) return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool entered = (fuzz::EnterScratchFolder(), true);
    (void)entered;
    fuzz::WriteInput(SettingsFileName, data, size);

    const std::optional<SettingsLines> stored = ReadSettingsLines(SettingsFileName);
    ZELVORA_FUZZ_CHECK(stored.has_value());
    ZELVORA_FUZZ_CHECK(!stored->readFailed);
    for (const std::string& line : stored->line)
        ZELVORA_FUZZ_CHECK(line.find('\n') == std::string::npos);

    for (const std::string& sizeLine : {stored->line[4], stored->line[5]}) {
        const std::optional<long long> expected = Reference(sizeLine);
        try {
            const int value = StrToInt(sizeLine);
            ZELVORA_FUZZ_CHECK(expected && *expected == value);
        } catch (const std::invalid_argument& error) {
            ZELVORA_FUZZ_CHECK(!expected);
            // what() is a C string: a NUL in the line ends the text there.
            const std::string message = "'" + sizeLine + "' is not a valid integer value";
            ZELVORA_FUZZ_CHECK(std::string(error.what()) == message.substr(0, message.find('\0')));
        }
    }
    return 0;
}
