// The settings file as any file named Zelvora.ini might hold it: the six lines come back
// without line ends, a read never fails on content, and the window size is taken only when
// it is a whole decimal number within int.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "base/SettingsFile.h"
#include "base/UserTexts.h"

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
        const std::optional<int> value = StrToInt(sizeLine);
        ZELVORA_FUZZ_CHECK(expected.has_value() == value.has_value());
        ZELVORA_FUZZ_CHECK(!value || *expected == *value);
        // The warning about a bad line shows no control character, whatever the line holds.
        const std::string warning = BadSettingsLineText(SettingsFileName, 5, sizeLine);
        for (const char c : warning)
            ZELVORA_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != '\x7F');
    }
    return 0;
}
