/*
 * Judges a downloaded answer while it arrives, without keeping the body. Feed looks for lower-case
 * marks in each piece joined to the end of the previous one, and sets flags that are never taken
 * back. Failure turns the flags into a message and is meaningful only after the last piece.
 */
#include "engine/LotwAnswer.h"

#include <algorithm>

namespace zelvora {

namespace {

constexpr std::string_view kWrongLogin = "username/password incorrect";
constexpr std::string_view kRequestLimit = "page request limit!";
constexpr std::string_view kEnd = "<app_lotw_eof>";
constexpr std::string_view kHeaderEnd = "<eoh>";
constexpr std::string_view kRecordEnd = "<eor>";
// Must be the length of the longest mark, here 27, since Feed sizes its tail by it.
constexpr std::size_t kLongestMark = kWrongLogin.size();

}  // namespace

void LotwAnswerCheck::Feed(std::string_view piece) {
    std::string text = tail_;
    text.reserve(text.size() + piece.size());
    for (const char c : piece)
        text += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const auto has = [&text](std::string_view mark) {
        return text.find(mark) != std::string::npos;
    };
    if (!end_ && has(kEnd)) end_ = true;
    if (!adif_ && (has(kHeaderEnd) || has(kRecordEnd))) adif_ = true;
    // A report could hold these words in a field; a page served in its place is no ADIF.
    if (!adif_ && has(kWrongLogin)) wrongLogin_ = true;
    if (!adif_ && has(kRequestLimit)) requestLimit_ = true;
    // 26 bytes are enough: a split mark leaves at least one byte for the next piece. "<app_lotw"
    // at the end of one piece and "_eof>" at the start of the next are found joined.
    const std::size_t keep = std::min(text.size(), kLongestMark - 1);
    tail_ = text.substr(text.size() - keep);
}

std::string LotwAnswerCheck::Failure() const {
    // The refusals come first, because a refusal page has no ADIF mark either and would get the
    // vaguer message below.
    if (wrongLogin_)
        return "Logbook of the World did not accept the user name or password "
               "(\"Username/password incorrect\").";
    if (requestLimit_)
        return "Logbook of the World refused the request: too many requests "
               "(\"Page Request Limit!\"). Try again later.";
    if (!adif_) return "The answer of Logbook of the World is not an ADIF report.";
    if (!end_) return "The answer of Logbook of the World was cut off before its end.";
    return {};
}

}  // namespace zelvora
