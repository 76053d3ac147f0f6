/*
 * Checks how ParseVersionFile splits a version file into four fields: page address, package
 * address, date and version. A field ends at a carriage return and the byte after that is skipped.
 * A field whose carriage return is missing, or lies beyond the first 1024 bytes, stays empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/VersionFile.h"

namespace zelvora {
namespace {

TEST(VersionFile, FieldsAreSplitAtCarriageReturns) {
    struct Case {
        const char* name;
        std::string text;
        VersionFile expected;
    };
    // Longer than 1024 bytes by itself, so the reading stops inside the padding, after the four
    // lines.
    const std::string padding(2000, 'z');
    const std::string fourLines =
        "https://example.org/new.html\r\nhttps://example.org/Zelvora.zip\r\n06/01/2026\r\n"
        "1.6.0.0\r\n";
    // In "CR alone", ab ends at the first CR, c is skipped as the byte after it, and d is left as
    // the second field. In the two cases about byte 1024, the first three lines take 9 bytes: 1015
    // nines fill bytes 10 to 1024 and push the CR to 1025, while 1014 nines put it at 1024 and the
    // field is kept.
    const Case cases[] = {
        {"four CR LF lines",
         fourLines,
         {"https://example.org/new.html", "https://example.org/Zelvora.zip", "06/01/2026",
          "1.6.0.0"}},
        {"lines after the fourth are ignored",
         fourLines + "more\r\nand more\r\n",
         {"https://example.org/new.html", "https://example.org/Zelvora.zip", "06/01/2026",
          "1.6.0.0"}},
        {"trailing blank kept", "w\r\nd\r\nt\r\n1.5.2.0 \r\n", {"w", "d", "t", "1.5.2.0 "}},
        {"fourth line without CR", "w\r\nd\r\nt\r\n1.6.0.0", {"w", "d", "t", ""}},
        {"LF only", "w\nd\nt\n1.6.0.0\n", {"", "", "", ""}},
        {"three lines", "w\r\nd\r\nt\r\n", {"w", "d", "t", ""}},
        {"empty", "", {"", "", "", ""}},
        // The byte after each CR is skipped whatever it is.
        {"CR alone", "ab\rcd\ref\rgh\r", {"ab", "d", "f", "h"}},
        {"empty lines", "\r\n\r\n\r\n1.6.0.0\r\n", {"", "", "", "1.6.0.0"}},
        {"four lines, then more than 1024 bytes",
         fourLines + padding,
         {"https://example.org/new.html", "https://example.org/Zelvora.zip", "06/01/2026",
          "1.6.0.0"}},
        // Its CR is byte 1025, which is never read.
        {"fourth line ends just past 1024 bytes",
         "w\r\nd\r\nt\r\n" + std::string(1024 - 9, '9') + "\r\n",
         {"w", "d", "t", ""}},
        {"fourth line ends at byte 1024",
         "w\r\nd\r\nt\r\n" + std::string(1024 - 10, '9') + "\r\n",
         {"w", "d", "t", std::string(1024 - 10, '9')}},
        {"Windows-1252 date", "w\r\nd\r\n1\xe9t\xe9\r\n2\r\n", {"w", "d", "1\u00e9t\u00e9", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VersionFile parsed = ParseVersionFile(c.text);
        EXPECT_EQ(parsed.WhatsNewURL, c.expected.WhatsNewURL);
        EXPECT_EQ(parsed.DownloadURL, c.expected.DownloadURL);
        EXPECT_EQ(parsed.NewDate, c.expected.NewDate);
        EXPECT_EQ(parsed.NewVer, c.expected.NewVer);
    }
}

}  // namespace
}  // namespace zelvora
