// The date and time of a contact as the lists show them.
#pragma once

#include <string>
#include <string_view>

namespace zelvora {

// "20240315" -> "2024-03-15" (ISO 8601); "1234" and "123456" -> "12:34". Empty stays empty.
// Characters are cut where they stand, whatever they are: "2024/03/15" gives "2024-/0-3/".
std::string FormatQsoDate(const std::string& value);
std::string FormatQsoTime(const std::string& value);
// The same into `out`, whose room is kept from record to record.
void FormatQsoDate(std::string_view value, std::string& out);
void FormatQsoTime(std::string_view value, std::string& out);

}  // namespace zelvora
