#include "engine/QsoDetails.h"

#include <algorithm>

#include "base/Strings.h"

namespace zelvora {

std::string DetailTooltip(const std::string& detail) {
    std::string text = detail + "\t\t" + QrzHintText;
    std::replace(text.begin(), text.end(), '\t', '\r');
    return text;
}

std::vector<std::string> DetailCalls(const std::string& detail) {
    // The row name, its colon and the tab after it come first; each record is
    // "call, band, mode, date, time" and records are separated by tabs.
    const std::size_t colon = detail.find(':');
    const std::size_t from = colon == std::string::npos ? 1 : colon + 2;
    std::string rest = from < detail.size() ? detail.substr(from) : std::string();
    std::vector<std::string> calls;
    do {
        const std::size_t tab = rest.find('\t');
        std::string next = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
        const std::size_t comma = rest.find(',');
        if (comma != std::string::npos && comma > 0) calls.push_back(rest.substr(0, comma));
        rest = std::move(next);
    } while (rest.find(',') != std::string::npos);
    return calls;
}

std::string QrzUrl(const std::string& call) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = QrzPageBase;
    // QRZ knows "SØ7E" as "S07E".
    std::string mapped;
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

TextSpan CallSignSpan(const std::u16string& line) {
    const std::size_t open = line.find(u'(');
    const int p = open == std::u16string::npos ? 0 : static_cast<int>(open) + 1;
    const int length = static_cast<int>(line.size()) - p - 1;
    return {p, std::max(0, length)};
}

}  // namespace zelvora
