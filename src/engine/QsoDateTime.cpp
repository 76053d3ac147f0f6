#include "engine/QsoDateTime.h"

#include "base/Strings.h"

namespace zelvora {

namespace {

// Characters first..first+count-1 (1-based, code points) of s, as Copy does.
std::string Copy(const std::string& s, std::size_t first, std::size_t count) {
    const std::size_t from = CodePointOffset(s, first - 1);
    const std::size_t to = CodePointOffset(s, first - 1 + count);
    return s.substr(from, to - from);
}

// Copy for a text whose characters are single bytes.
void AppendPart(std::string& out, const std::string& s, std::size_t first, std::size_t count) {
    if (first - 1 < s.size()) out.append(s, first - 1, count);
}

}  // namespace

std::string FormatQsoDate(const std::string& value) {
    if (value.empty()) return value;
    if (IsAscii(value)) {
        std::string out;
        AppendPart(out, value, 1, 4);
        out += '/';
        AppendPart(out, value, 5, 2);
        out += '/';
        AppendPart(out, value, 7, 2);
        return out;
    }
    return Copy(value, 1, 4) + "/" + Copy(value, 5, 2) + "/" + Copy(value, 7, 2);
}

std::string FormatQsoTime(const std::string& value) {
    if (value.empty()) return value;
    if (IsAscii(value)) {
        std::string out;
        AppendPart(out, value, 1, 2);
        out += ':';
        AppendPart(out, value, 3, 2);
        return out;
    }
    return Copy(value, 1, 2) + ":" + Copy(value, 3, 2);
}

}  // namespace zelvora
