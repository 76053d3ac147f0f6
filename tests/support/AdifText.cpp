/*
 * Builds ADIF records by joining length-prefixed fields in the order given and closing them with
 * "<EOR>".
 */
#include "support/AdifText.h"

#include "base/Strings.h"

namespace zelvora::test {

std::string Field(const std::string& name, const std::string& value) {
    // For "Zoë" in UTF-8 the length is 3, though four bytes follow.
    return "<" + name + ":" + std::to_string(CodePointCount(value)) + ">" + value;
}

std::string Record(Fields fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += Field(name, value);
    return out + "<EOR>\n";
}

std::string AdifRecord(Fields fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += Field(name, value) + " ";
    return out + "<EOR>\n";
}

}  // namespace zelvora::test
