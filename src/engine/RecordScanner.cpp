#include "engine/RecordScanner.h"

#include <string_view>

#include "base/Strings.h"
#include "engine/AdifNormaliser.h"
#include "engine/FieldTags.h"
#include "engine/QsoDateTime.h"

namespace zelvora {

namespace {

void AssignUpper(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out) c = FoldAscii(c);
}

}  // namespace

bool RecordScanner::NextRecord(CurrentRecord& record) {
    std::string_view head;
    while (in_.NextTag(head)) {
        const Field f = FieldAt(head);
        if (f == EndOfRecord) return true;
        if (f >= FieldCount) continue;
        // A tag's name and the letters around it hold no blank or line end, so what `head`
        // matched lies inside the trimmed line.
        const std::string_view line = in_.TagLine();
        try {
            std::string& target = record.*kFieldTags[f].target;
            const std::string_view value = TaggedValueView(line, kFieldTags[f].text.size());
            if (f == Band) {
                // The band alone is read from the upper-cased line.
                AssignUpper(target, value);
            } else if (f == Date || f == Time) {
                formatted_.assign(value);
                target = f == Date ? FormatQsoDate(formatted_) : FormatQsoTime(formatted_);
            } else {
                target.assign(value);
            }
            if (f == Qsl || f == LotwQsl) qslFound_ = true;
        } catch (const ConversionError&) {
            // Said where it is in the log, as the user sees the log.
            throw ConversionError(LogLineOfPiece(logName_, in_.TagLineNumber()), logName_,
                                  TagText(line));
        }
    }
    return false;
}

}  // namespace zelvora
