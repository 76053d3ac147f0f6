// The QSO details of a line of the unconfirmed list and the QRZ pages of its stations.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/AnalysisTexts.h"

namespace zelvora {

inline constexpr const char* QrzPageBase = "https://www.qrz.com/db/";

// The tooltip of a detail text: each record on a line of its own, an empty line and the hint.
// "Albania:\tN0CALL, 20M, CW, 2024-03-15, 12:34" gives
// "Albania:\nN0CALL, 20M, CW, 2024-03-15, 12:34\n\n    Press Enter to view calls on QRZ".
// Past maxRecords records the rest is counted, "… and 2,103 more", so the tip fits a screen.
std::string DetailTooltip(const std::string& detail, std::size_t maxRecords = 25);

// The station's page: the call, a slashed zero read as 0, percent-encoded as a URL path, so
// "N0CALL/P" stays one path "N0CALL/P" and a blank becomes "%20".
std::string QrzUrl(const std::string& call);

}  // namespace zelvora
