// ADIF text for inline log fixtures.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace zelvora::test {

using Fields = std::initializer_list<std::pair<std::string, std::string>>;

// One field, "<NAME:len>value", the length counted in code points as the reader counts it.
std::string Field(const std::string& name, const std::string& value);
// The fields of one record on one line, closed by "<EOR>" and a line end.
std::string Record(Fields fields);
// The same with a space after each field, as loggers write it:
// {{"CALL","N0CALL"},{"BAND","20m"}} gives "<CALL:6>N0CALL <BAND:3>20m <EOR>\n".
std::string AdifRecord(Fields fields);

}  // namespace zelvora::test
