/*
 * Turns the main record into JSON text and back, and decides whether a parsed record is fit to
 * replace the local one. Reading has two stages: recordFromJson() rejects text that is not a
 * single, reasonably shallow object, and validCloudRecord() then checks the contents against the
 * field table. A caller needs both, since a record that parses may still hold values of the wrong
 * kind.
 */
#include "shell/online/cloud_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/net/feeds.h"
#include "platform/services/local_analytics.h"
#include "shell/frame/tables.h"
#include "shell/progress/fields.h"

namespace lf::shell::online {

namespace {

// As deep as the writer goes (valueToJson writes null below that): a deeper document is no
// record of ours, and refusing it keeps the reader's recursion bounded.
constexpr int kMaxDepth = 64;

// The value of j, nested `depth` below the record; an error (undefined) below kMaxDepth.
Value fromJson(const nlohmann::json& j, int depth) {
  // The record itself is depth 0 and its members are depth 1, so a value at depth 64 is still read
  // and one at 65 is an error.
  if (depth > kMaxDepth) return Value();
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return Value::null();
    case nlohmann::json::value_t::boolean:
      return Value(j.get<bool>());
    // The parser uses this type for negative integers and the unsigned one for the rest. Integers
    // that fit 32 bits stay integers; others become doubles, so 2147483647 is kept as an integer
    // and 2147483648 is not.
    case nlohmann::json::value_t::number_integer: {
      const int64_t v = j.get<int64_t>();
      if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int32_t>(v));
      return Value::number(static_cast<double>(v));
    }
    case nlohmann::json::value_t::number_unsigned: {
      const uint64_t v = j.get<uint64_t>();
      if (v <= INT32_MAX) return Value(static_cast<int32_t>(v));
      return Value::number(static_cast<double>(v));
    }
    case nlohmann::json::value_t::number_float:
      return Value::number(j.get<double>());
    case nlohmann::json::value_t::string:
      return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      ArrayPtr a = Array::make();
      for (const auto& e : j) {
        Value v = fromJson(e, depth + 1);
        // An error in one element discards the whole array, and through the callers the whole
        // record. A JSON null is a proper value and does not trigger this.
        if (v.isUndefined()) return v;
        a->push(std::move(v));
      }
      return Value(a);
    }
    case nlohmann::json::value_t::object: {
      ObjectPtr o = Object::make();
      for (auto it = j.begin(); it != j.end(); ++it) {
        Value v = fromJson(it.value(), depth + 1);
        if (v.isUndefined()) return v;
        o->set(it.key(), std::move(v));
      }
      return Value(o);
    }
    default:
      return Value::null();
  }
}

// Decides whether a value may stand in a field of the given kind. Flags must be real booleans, so
// 0 and 1 are refused; IntText takes a number or text that reads as a finite one.
bool kindAccepts(FieldKind kind, const Value& v) {
  switch (kind) {
    case FieldKind::Flag:
      return v.isBool();
    case FieldKind::Int:
    case FieldKind::UInt:
      return v.isNumeric();
    case FieldKind::Real:
      return v.isNumeric() || v.isNull();  // a time never set travels as null
    case FieldKind::IntText:
      return v.isNumeric() || (v.isString() && std::isfinite(textToNumber(v.asString())));
    case FieldKind::Text:
      return v.isString();
    case FieldKind::List:
      return v.isArray() || v.isNull();
    case FieldKind::Object:
      return v.isObject() || v.isNull();
    case FieldKind::Any:
      return true;
  }
  return false;
}

bool isLanguageName(const std::string& s) {
  for (const char* name : tables::kLanguages)
    if (s == name) return true;
  return false;
}

}  // namespace

std::string recordToJson(const ObjectPtr& record) {
  // Stored text is not checked for UTF-8: bytes that are not are replaced, never thrown on.
  return valueToJson(Value(record ? record : Object::make()))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ObjectPtr recordFromJson(std::string_view text) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next line refuses together with arrays and bare values.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  return fromJson(j, 0).asObject();
}

// Stops at the first problem and reports that one; `why` may be null when the reason is not
// wanted. The record is read and never altered.
bool validCloudRecord(const ObjectPtr& record, const FieldTable& fields, std::string* why) {
  auto refuse = [why](std::string s) {
    if (why) *why = std::move(s);
    return false;
  };
  if (!record) return refuse("it is not a record");
  // The coin balance is required, unlike the other keys, which are checked only when present.
  const Value coins = record->get("tcoin");
  if (!coins.isNumeric() || !std::isfinite(coins.toNumber()))
    return refuse("it has no numeric coin balance");
  for (const std::string& key : record->keys()) {
    const FieldDecl* f = fields.byKey(key);
    // Keys the table does not know, and those marked None, pass unchecked and do not make the
    // record invalid.
    if (!f || f->mark == Mark::None) continue;
    if (!kindAccepts(f->kind, record->get(key)))
      return refuse("'" + key + "' is not " + kindName(f->kind));
  }
  if (record->has("str3")) {
    // Exactly "" or "1" to "25" as the game writes it: no sign, space, leading zero or exponent.
    const std::string s = record->get("str3").asString();
    const bool digits = std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "7" and "25" pass, "07" fails on its leading zero. "0" and "26" get through this test and
    // are refused by the range below. At most two digits ever reach stoi(), so it cannot throw.
    const bool written = digits && (s.size() == 1 || (s.size() == 2 && s[0] != '0'));
    if (!s.empty() && !(written && std::stoi(s) >= 1 && std::stoi(s) <= 25))
      return refuse("'str3' is no language number");
  }
  if (record->has("languge") && !isLanguageName(record->get("languge").asString()))
    return refuse("'languge' is no language name");
  return true;
}

}  // namespace lf::shell::online
