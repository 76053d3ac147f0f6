// The texts of the analysis that the user sees: status lines, messages, the list labels. They
// keep the program's own wording word for word; where a slip would tempt a fix, a comment
// says it stays.
#pragma once

#include <string>
#include <string_view>

namespace zelvora {

// The status line while a log is read.
inline constexpr const char* AnalyzingStatusText = "Analyzing log";

// "Records Analyzed: 1,234".
std::string RecordsAnalyzedText(long long count);

// The log cannot be opened or read: "File "name" Not Found." for a missing file, "Error # n
// reading name" otherwise.
std::string FileErrorMessage(int errorNumber, const std::string& name);
// `File "name" is a device, not a log file.`, for a device, a pipe or a socket.
std::string NotALogFileMessage(const std::string& name, const char* kind);
// A field length that is no number, and where it stands:
// `Line 7 of "log.adi": "<CALL:-5>" has no valid length.`
std::string NoValidLengthText(long long line, const std::string& fileName, std::string_view tag);

// A log whose calls and contact details would pass what the tallies can address.
inline constexpr const char* TalliesFullText =
    "The log is too large to analyse: the calls and details of its contacts need more than "
    "4 GiB.";

// The system refused the memory a run needed: the run ends with this, not with the name of
// an exception.
inline constexpr const char* OutOfMemoryText = "Not enough memory to analyse this log";

// Stands for the country of a set-aside contact that names none.
inline constexpr const char* NoCountryText = "[No country entered]";
inline constexpr const char* IgnoredNoticeText =
    "Your log has \"Zelvora-Ignore\" notations.  You can review them using the View/Ignored "
    "Countries menu.";

// ARRL's awards accept no contact made via the internet or a repeater: the reason such a
// contact was set aside ("via EchoLink (PROP_MODE ECH)"), or null for a PROP_MODE that counts.
const char* RelayedReasonText(std::string_view propMode);
// Why a contact is a country error, as its entry in the Country Errors window says.
std::string DxccNotAnEntityText(std::string_view dxcc);  // "DXCC 999 is no entity"
inline constexpr const char* CountryNotListedText = "country not in the country list";
inline constexpr const char* MaritimeMobileText = "maritime mobile counts for no entity";
inline constexpr const char* AeronauticalMobileText = "aeronautical mobile counts for no entity";
inline constexpr const char* CallNotFoundText = "call not found in the prefix file";
inline constexpr const char* NoPrefixFileText = "no DXCC or country, and no call-sign lookup";
inline constexpr const char* NothingToPlaceText = "no call, DXCC or country";
inline constexpr const char* LookupOffText = "no DXCC or country; the call-sign lookup is off";
// "1,234 of these contacts would be placed by their call signs: ..."
std::string PlaceableByCallText(int count);

// The end of a run that set such contacts aside: how many, and why.
std::string RelayedNoticeText(int count);

// After the lists of a log without confirmation fields.
inline constexpr const char* QslWarningText =
    "This software requires ADIF files that have data synced with Logbook of the World, QRZ, "
    "ClubLog or other similar confirmation services, which creates \"LOTW_QSL_RCVD\" or "
    "\"QSL_RCVD\" fields. \n\nIf this field is not present in the data, this application will "
    "not work.  (See the Help section in this app for details.)";
// No ADIF records were found in "<file>".
std::string NoRecordsText(const std::string& fileName);

// The names of the three lists, wherever a list says what it is.
inline constexpr const char* ConfirmedListName = "Confirmed";
inline constexpr const char* UnconfirmedListName = "Worked But Unconfirmed";
inline constexpr const char* NeededListName = "Unworked Needed";

// "Confirmed (12)", "Worked But Unconfirmed (3)", "Unworked Needed  (40)": the last one has two
// blanks before its count, as documented.
std::string ConfirmedLabelText(std::size_t count);
std::string UnconfirmedLabelText(std::size_t count);
std::string NeededLabelText(std::size_t count);

// The details of the unconfirmed list.
inline constexpr const char* QrzHintText = "    Press Enter to view calls on QRZ";
inline constexpr const char* NoCallSelectedText =
    "No call selected.  Please click on a line in the Worked But Unconfirmed list.";

}  // namespace zelvora
