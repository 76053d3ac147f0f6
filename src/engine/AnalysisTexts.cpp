/*
 * Builds the sentences and labels that carry a count, a file name or a tag, and picks the reason
 * for a relayed contact. The functions share no state and need no order of calls. Counts in
 * sentences go through GroupThousands, while line numbers and the counts in list labels are plain
 * digits.
 */
#include "engine/AnalysisTexts.h"

#include <cerrno>

#include "base/Strings.h"
#include "base/UserTexts.h"

namespace zelvora {

std::string RecordsAnalyzedText(long long count) {
    return "Records Analyzed: " + GroupThousands(count);
}

std::string FileErrorMessage(int errorNumber, const std::string& name) {
    // Only a missing file gets wording of its own here; other errors pass their number on to
    // ReadErrorText.
    if (errorNumber == ENOENT) return "File \"" + name + "\" Not Found.";
    return ReadErrorText(errorNumber, name);
}

std::string NotALogFileMessage(const std::string& name, const char* kind) {
    return "File \"" + name + "\" is " + kind + ", not a log file.";
}

std::string NoValidLengthText(long long line, const std::string& fileName, std::string_view tag) {
    // The quotes are added here but not the angle brackets, so the tag must come with its own.
    return "Line " + std::to_string(line) + " of \"" + fileName + "\": \"" + std::string(tag) +
           "\" has no valid length.";
}

// The reason is a literal, so the pointer stays valid; test it for null before making a string of
// it.
const char* RelayedReasonText(std::string_view propMode) {
    if (EqualsUpper(propMode, "INTERNET")) return "via the internet (PROP_MODE INTERNET)";
    if (EqualsUpper(propMode, "ECH")) return "via EchoLink (PROP_MODE ECH)";
    if (EqualsUpper(propMode, "IRL")) return "via IRLP (PROP_MODE IRL)";
    if (EqualsUpper(propMode, "RPT")) return "via a repeater (PROP_MODE RPT)";
    return nullptr;
}

std::string DxccNotAnEntityText(std::string_view dxcc) {
    return "DXCC " + std::string(dxcc) + " is no entity";
}

std::string PlaceableByCallText(int count) {
    // Both branches stop before the shared word "sign": a count of 1 gives "1 of these contacts
    // would be placed by its call sign".
    return GroupThousands(count) +
           (count == 1 ? " of these contacts would be placed by its call"
                       : " of these contacts would be placed by their call") +
           " sign: switch on View / Countries From Call Signs.";
}

std::string RelayedNoticeText(int count) {
    return GroupThousands(count) + (count == 1 ? " contact" : " contacts") +
           " via the internet or a repeater " + (count == 1 ? "was" : "were") +
           " set aside: ARRL's awards accept none of them.\nYou can review them using the "
           "View/Ignored Countries menu.";
}

std::string NoRecordsText(const std::string& fileName) {
    return "No ADIF records were found in \"" + fileName + "\".";
}

std::string ConfirmedLabelText(std::size_t count) {
    return std::string(ConfirmedListName) + " (" + std::to_string(count) + ")";
}

std::string UnconfirmedLabelText(std::size_t count) {
    return std::string(UnconfirmedListName) + " (" + std::to_string(count) + ")";
}

std::string NeededLabelText(std::size_t count) {
    return std::string(NeededListName) + "  (" + std::to_string(count) + ")";
}

}  // namespace zelvora
