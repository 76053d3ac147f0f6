// The value of one ADIF field as the analysis reads it: "<CALL:4>W1AW" gives "W1AW".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvora {

// The value of the field whose tag starts `line` (text in front of its "<" is passed over).
// A type indicator is allowed: "<QSO_DATE:8:D>20240101" gives "20240101". The value is what
// follows the tag on the line, cut to the field's length in characters; a length longer than
// what stands there takes what is there. Empty when the length is not a whole number of 0 or
// more ("<CALL:x>", "<CALL:>", "<CALL:-5>", a tag without ">").
std::optional<std::string_view> FieldValue(std::string_view line);
// The same for a trimmed line that starts with a tag of `tagLength` characters ending in its
// first ":", such as "<CALL:".
std::optional<std::string_view> TaggedFieldValue(std::string_view line, std::size_t tagLength);

// The first tag of a line: from its "<" to the first ">", or to the line's end.
std::string_view TagText(std::string_view line);

}  // namespace zelvora
