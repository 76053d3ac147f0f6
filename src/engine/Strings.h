// Small text helpers. Texts are UTF-8; positions and lengths count code points, 1-based,
// 0 meaning "not found".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvora {

// Folds only "a".."z"; everything else, accented letters included, stays as it is.
std::string UpperCase(std::string TempStr);

// Drops leading and trailing U+0020 only; tabs and other blanks stay.
std::string Shrink(std::string Temp);
std::string_view ShrinkView(std::string_view Temp);

// Position of the Number-th TempChar in Str, or 0 when there are fewer.
int PosNum(char32_t TempChar, std::string_view Str, int Number);

// True when a and b are equal after UpperCase, without building either copy.
bool EqualsUpper(std::string_view a, std::string_view upper);

std::size_t CodePointCount(std::string_view s);

// Byte offset of code point `index` (0-based); s.size() when the text is shorter.
std::size_t CodePointOffset(std::string_view s, std::size_t index);

// The first `count` code points of s.
std::string_view LeadingCodePoints(std::string_view s, std::size_t count);

// Writes n with "," between groups of three digits: 1234567 -> "1,234,567".
std::string GroupThousands(long long n);

}  // namespace zelvora
