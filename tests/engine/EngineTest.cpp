/*
 * Runs a log through the engine and gives tests access to what came out. Analyze writes the text
 * to a file and replaces `outcome`; Result, Row, Slot and Worked all read from it, so they need a
 * successful Analyze first.
 */
#include "EngineTest.h"

#include <stdexcept>

#include "base/Strings.h"
#include "support/RecordingView.h"

namespace zelvora::test {

// Expects well-formed UTF-8, as the lead byte alone decides how many bytes are read.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's payload: for 0xE2, two bytes follow and 0x3F >> 2 = 0x0F
        // leaves 2.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : units) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

EngineTest::EngineTest() {
    RecordingView view;
    LoadBuiltInCountries(reference, flags, view);
}

bool EngineTest::Analyze(const std::string& logText, const std::string& name,
                         const ProgressHook& progress) {
    WriteFile(name, logText);
    outcome = AnalyzeLog(name, reference, calls, progress);
    // Exactly one of result and error must be set; both or neither fails the test.
    EXPECT_NE(outcome.result == nullptr, !outcome.error.has_value());
    return outcome.result != nullptr;
}

const AnalysisResult& EngineTest::Result() const {
    if (!outcome.result) throw std::logic_error("no analysis result");
    return *outcome.result;
}

int EngineTest::Row(const std::string& entityName) const {
    const std::string upper = UpperCase(entityName);
    const std::vector<EntityRow>& rows = Result().Entities;
    // Searches from the end, so of two rows with the same name the later one is found.
    for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row)
        if (rows[static_cast<std::size_t>(row)].upper == upper) return row;
    return -1;
}

SlotText EngineTest::Slot(const std::string& entityName, int band, int mode) const {
    const int row = Row(entityName);
    // Row's -1 must not reach the tallies as an index.
    if (row < 0) throw std::logic_error("no row named " + entityName);
    return Result().Tallies.Read(Result().Tallies.CountrySlot(row, band, mode));
}

bool EngineTest::Worked(const std::string& entityName) const {
    return Slot(entityName).worked;
}

}  // namespace zelvora::test
