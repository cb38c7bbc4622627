// The main record's cloud copy: its JSON text and the checks before the shell takes one. Apart
// from the save cycle in cloud.h so that it builds without the shell (the fuzz target uses it).
#pragma once

#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace lf::shell {
class FieldTable;
}  // namespace lf::shell

namespace lf::shell::online {

// The main record as the cloud copy's JSON text (holes and non-finite numbers as null, members
// without a value left out, text that is not UTF-8 repaired with U+FFFD) and back. Parsing gives
// null unless the text is one JSON object nested no deeper than the writer writes (64 levels
// below the record).
std::string recordToJson(const ObjectPtr& record);
ObjectPtr recordFromJson(std::string_view text);

// A cloud record the shell may take: an object with a numeric `tcoin`, whose known keys hold
// values of their declared kinds, with `str3` "" or "1".."25" and `languge` one of the 25
// language names. *why says what is wrong.
bool validCloudRecord(const ObjectPtr& record, const FieldTable& fields, std::string* why);

}  // namespace lf::shell::online
