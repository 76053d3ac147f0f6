/*
 * Turns a tab-separated detail text into tooltip lines, and a call sign into the address of its
 * QRZ page.
 */
#include "engine/QsoDetails.h"

#include <algorithm>

#include "base/Strings.h"

namespace zelvora {

std::string DetailTooltip(const std::string& detail, std::size_t maxRecords) {
    // The name, then one tab before each record.
    std::size_t end = detail.find('\t');
    std::size_t shown = 0;
    // With maxRecords 2 and three records, end moves from the first tab to the third and stops, so
    // the text keeps the name and two records.
    while (end != std::string::npos && shown < maxRecords) {
        end = detail.find('\t', end + 1);
        ++shown;
    }
    std::string text = detail.substr(0, end);
    if (end != std::string::npos) {
        // Counting starts on the tab at end itself, which belongs to the first record left out.
        const auto more = static_cast<std::size_t>(
            std::count(detail.begin() + static_cast<std::ptrdiff_t>(end), detail.end(), '\t'));
        text += "\t\u2026 and " + GroupThousands(static_cast<long long>(more)) + " more";
    }
    text += "\t\t";
    text += QrzHintText;
    std::replace(text.begin(), text.end(), '\t', '\n');
    return text;
}

std::string QrzUrl(const std::string& call) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = QrzPageBase;
    // QRZ knows "SØ7E" as "S07E".
    std::string mapped;
    // Taken as unsigned, a byte above 0x7F still gives c >> 4 a value from 0 to 15, an index
    // within hex.
    for (unsigned char c : ComparedCall(call, mapped)) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.';
        if (keep) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0x0F];
        }
    }
    return url;
}

}  // namespace zelvora
