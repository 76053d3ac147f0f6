#include "engine/RecordScanner.h"

#include <string_view>

#include "base/Strings.h"
#include "engine/AdifNormaliser.h"
#include "engine/FieldTags.h"
#include "engine/QsoDateTime.h"

namespace zelvora {

bool RecordScanner::NextRecord(CurrentRecord& record) {
    std::string_view head;
    while (in_.NextTag(head)) {
        const Field f = FieldAt(head);
        if (f == EndOfRecord) return true;
        if (f >= FieldCount) continue;
        const std::size_t tagLength = kFieldTags[f].text.size();
        std::string_view value;
        std::string_view line;
        try {
            if (!in_.PlainValue(tagLength, value)) {
                // A tag's name and the letters around it hold no blank or line end, so what
                // `head` matched lies inside the trimmed line.
                line = in_.TagLine();
                value = TaggedValueView(line, tagLength);
            }
            std::string& target = record.*kFieldTags[f].target;
            if (f == Band) {
                // The band alone is read from the upper-cased line.
                AssignUpper(target, value);
            } else if (f == Date) {
                FormatQsoDate(value, target);
            } else if (f == Time) {
                FormatQsoTime(value, target);
            } else {
                // Cheaper than assign for a short text into a string with room for it.
                target.clear();
                target.append(value);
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
