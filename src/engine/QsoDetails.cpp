#include "engine/QsoDetails.h"

#include <algorithm>

#include "base/Strings.h"

namespace zelvora {

std::string DetailTooltip(const std::string& detail) {
    std::string text = detail + "\t\t" + QrzHintText;
    std::replace(text.begin(), text.end(), '\t', '\n');
    return text;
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

}  // namespace zelvora
