// The QSO details of a line of the unconfirmed list and the QRZ pages of its stations.
#pragma once

#include <string>
#include <vector>

#include "engine/AnalysisTexts.h"

namespace zelvora {

inline constexpr const char* QrzPageBase = "https://www.qrz.com/db/";

// The tooltip of a detail text: each record on a line of its own, an empty line and the hint.
// "Albania:\tN0CALL, 20M, CW, 2024/03/15, 12:34" gives
// "Albania:\rN0CALL, 20M, CW, 2024/03/15, 12:34\r\r    Press Tab to view calls on QRZ".
std::string DetailTooltip(const std::string& detail);

// The call signs of a detail text's records, in record order. A record without a call
// names no one to look up and is left out.
std::vector<std::string> DetailCalls(const std::string& detail);

// The station's page: the call, a slashed zero read as 0, percent-encoded as a URL path, so
// "N0CALL/P" stays one path "N0CALL/P" and a blank becomes "%20".
std::string QrzUrl(const std::string& call);

// Where the call signs stand in a line "Albania  (N0CALL, N0CALL/P)": from right after the
// first "(" up to, not including, the line's last character. {start, length} in characters.
struct TextSpan {
    int Start = 0;
    int Length = 0;
};
TextSpan CallSignSpan(const std::u16string& line);

}  // namespace zelvora
