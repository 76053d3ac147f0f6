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
void AppendPart(std::string& out, std::string_view s, std::size_t first, std::size_t count) {
    if (first - 1 < s.size()) out.append(s.substr(first - 1, count));
}

}  // namespace

void FormatQsoDate(std::string_view value, std::string& out) {
    if (value.size() >= 8 && IsAscii(value.substr(0, 8))) {  // the usual "20240315"
        const char date[] = {value[0], value[1], value[2], value[3], '/',
                             value[4], value[5], '/',      value[6], value[7]};
        out.assign(date, sizeof date);
        return;
    }
    out.clear();
    if (value.empty()) return;
    if (!IsAscii(value)) {
        const std::string text(value);
        out = Copy(text, 1, 4) + "/" + Copy(text, 5, 2) + "/" + Copy(text, 7, 2);
        return;
    }
    AppendPart(out, value, 1, 4);
    out += '/';
    AppendPart(out, value, 5, 2);
    out += '/';
    AppendPart(out, value, 7, 2);
}

void FormatQsoTime(std::string_view value, std::string& out) {
    if (value.size() >= 4 && IsAscii(value.substr(0, 4))) {  // the usual "1234" or "123456"
        const char time[] = {value[0], value[1], ':', value[2], value[3]};
        out.assign(time, sizeof time);
        return;
    }
    out.clear();
    if (value.empty()) return;
    if (!IsAscii(value)) {
        const std::string text(value);
        out = Copy(text, 1, 2) + ":" + Copy(text, 3, 2);
        return;
    }
    AppendPart(out, value, 1, 2);
    out += ':';
    AppendPart(out, value, 3, 2);
}

std::string FormatQsoDate(const std::string& value) {
    std::string out;
    FormatQsoDate(value, out);
    return out;
}

std::string FormatQsoTime(const std::string& value) {
    std::string out;
    FormatQsoTime(value, out);
    return out;
}

}  // namespace zelvora
