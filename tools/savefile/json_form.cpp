/*
 * Turns a stored value into JSON and back with two recursive walks that mirror each other. Writer
 * picks plain JSON or a form with a '$' key by the value's type and content. Reader goes the other
 * way and tells the forms apart by an object's first key, so it relies on Json keeping key order.
 * Both number arrays, objects and byte arrays from 0 as they meet them, a parent before its
 * contents, and $ref works only while the two counts agree.
 */
#include "tools/savefile/json_form.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace lf::savefile {

namespace {

std::string hex(const uint8_t* p, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s.push_back(kDigits[p[i] >> 4]);
    s.push_back(kDigits[p[i] & 15]);
  }
  return s;
}

// Takes digits of either case and refuses an odd length or any other character, spaces included.
// "c3" gives 12 * 16 + 3 = 195; an empty string succeeds with no bytes. After a false, out may
// hold the bytes read so far.
bool unhex(const std::string& s, std::vector<uint8_t>& out) {
  if (s.size() % 2 != 0) return false;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.clear();
  out.reserve(s.size() / 2);
  for (size_t i = 0; i < s.size(); i += 2) {
    const int hi = digit(s[i]), lo = digit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

// A strict check, because nlohmann's dump() throws by default on a string that is not UTF-8;
// value() writes such strings as hex instead.
bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length. A continuation byte (10xxxxxx) in this place gets
    // 0 and is refused.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    // The mask keeps the lead byte's payload bits. For C3 A9 it is 0x1F, so C3 gives 3, and (3 <<
    // 6) | 0x29 is 0xE9.
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The smallest code point that needs each length, which refuses overlong forms: C0 80 decodes
    // to 0, below 0x80.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// For NaN and the infinities only: JSON has no literal for them, and dump() would write null,
// which reads back as Null.
Json special(double d) {
  return Json{{"$number", std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity"}};
}

class Writer {
 public:
  Json value(const Value& v) {
    switch (v.type()) {
      case ValueType::Undefined:
        return Json{{"$undefined", true}};
      case ValueType::Null:
        return nullptr;
      case ValueType::Boolean:
        return v.asBool();
      case ValueType::Int:
        return v.toInt();
      case ValueType::UInt:
        // Tagged even when small, since a plain 5 would read back as an Int.
        return Json{{"$uint", v.toUInt()}};
      case ValueType::Number: {
        const double d = v.toNumber();
        if (!std::isfinite(d)) return special(d);
        return d;
      }
      case ValueType::String: {
        const std::string& s = v.asString();
        if (validUtf8(s)) return s;
        return Json{{"$text_hex", hex(reinterpret_cast<const uint8_t*>(s.data()), s.size())}};
      }
      case ValueType::Array:
        return array(*v.asArray());
      case ValueType::Object:
        return object(*v.asObject());
      case ValueType::ByteArray: {
        const auto b = v.asByteArray();
        if (auto ref = seen(b.get())) return *ref;
        return Json{{"$bytes", hex(b->bytes.data(), b->bytes.size())}};
      }
      case ValueType::Date: {
        const double ms = v.asDate().ms;
        if (std::isnan(ms)) return Json{{"$date", "NaN"}};
        return Json{{"$date", ms}};
      }
      case ValueType::Xml:
        // $xml has to stay the first key, as Reader chooses the form by it.
        return Json{{"$xml", v.asXml().text}, {"$legacy", v.asXml().legacy}};
    }
    return nullptr;
  }

 private:
  // A reference to a container met before, or nothing (then it is counted now).
  std::optional<Json> seen(const void* block) {
    // The size is taken before the insertion, so the first container gets 0. For a block already
    // present, emplace changes nothing and it->second is its earlier number.
    auto [it, fresh] = numbers_.emplace(block, numbers_.size());
    if (fresh) return std::nullopt;
    return Json{{"$ref", it->second}};
  }

  // Numbered before its elements are written, so an array that holds itself ends in a $ref instead
  // of endless recursion. Dense elements go before named ones, as in Reader; changing the order on
  // one side would shift the numbers.
  Json array(const Array& a) {
    if (auto ref = seen(&a)) return *ref;
    Json dense = Json::array();
    for (const Value& e : a.dense()) dense.push_back(value(e));
    if (a.associative().empty()) return dense;
    Json named = Json::object();
    for (const auto& [k, e] : a.associative()) named[k] = value(e);
    Json j = Json::object();
    j["$array"] = std::move(dense);
    j["$named"] = std::move(named);
    return j;
  }

  // A single key with a leading '$', at any position, wraps the whole object. Written plainly,
  // {"$odd": true} would be taken for a tagged form and refused.
  Json object(const Object& o) {
    if (auto ref = seen(&o)) return *ref;
    Json members = Json::object();
    bool dollar = false;
    for (const auto& [k, e] : o.entries()) {
      dollar = dollar || (!k.empty() && k[0] == '$');
      members[k] = value(e);
    }
    if (!dollar) return members;
    return Json{{"$object", std::move(members)}};
  }

  std::unordered_map<const void*, size_t> numbers_;
};

class Reader {
 public:
  explicit Reader(std::string* error) : error_(error) {}

  bool value(const Json& j, const std::string& at, Value& out) {
    switch (j.type()) {
      case Json::value_t::null:
        out = Value::null();
        return true;
      case Json::value_t::boolean:
        out = Value(j.get<bool>());
        return true;
      case Json::value_t::number_integer:
      case Json::value_t::number_unsigned: {
        // Parsed integers are unsigned unless negative. This test must come first: get<int64_t>
        // would turn 18446744073709551615 into -1, which the range test below accepts.
        if (j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX)
          return fail(at, "an integer above 2147483647 (use {\"$uint\": n} or a double)");
        const int64_t n = j.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX)
          return fail(at, "an integer outside the 32-bit range (write it as a double: 1.0e10)");
        out = Value(static_cast<int32_t>(n));
        return true;
      }
      case Json::value_t::number_float:
        out = Value(j.get<double>());
        return true;
      case Json::value_t::string:
        out = Value(j.get<std::string>());
        return true;
      case Json::value_t::array: {
        // Entered in made_ before its elements are read, so that it gets a lower number than they
        // do and a $ref to it from inside resolves.
        auto a = Array::make();
        made_.push_back(a);
        out = Value(a);
        return elements(j, at, *a);
      }
      case Json::value_t::object:
        return tagged(j, at, out);
      default:
        return fail(at, "not a value");
    }
  }

 private:
  // Returns false so that callers can return its result directly. They pass that false up without
  // another message, so the innermost place is the one reported.
  bool fail(const std::string& at, const std::string& why) {
    if (error_) *error_ = (at.empty() ? std::string("the top") : at) + ": " + why;
    return false;
  }

  bool elements(const Json& j, const std::string& at, Array& a) {
    a.dense().reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      Value e;
      if (!value(j[i], at + "[" + std::to_string(i) + "]", e)) return false;
      a.dense().push_back(std::move(e));
    }
    return true;
  }

  bool members(const Json& j, const std::string& at, Object& o) {
    o.reserve(j.size());
    for (const auto& [k, e] : j.items()) {
      Value v;
      if (!value(e, at + "." + k, v)) return false;
      o.set(k, std::move(v));
    }
    return true;
  }

  bool tagged(const Json& j, const std::string& at, Value& out) {
    // Only the first key decides. {"a": 1, "$b": 2} is an ordinary object with both members, while
    // {"$b": 2, "a": 1} has to match a form or fails.
    const bool isTagged = !j.empty() && !j.begin().key().empty() && j.begin().key()[0] == '$';
    if (!isTagged) {
      auto o = Object::make();
      made_.push_back(o);
      out = Value(o);
      return members(j, at, *o);
    }
    const std::string& tag = j.begin().key();
    const Json& body = j.begin().value();
    // A form with surplus keys does not match and ends at the error below, so no key is dropped
    // silently.
    auto only = [&](size_t n) { return j.size() == n; };
    if (tag == "$undefined" && only(1)) {
      out = Value();
      return true;
    }
    // The range is checked before the cast, which would wrap 4294967296 to 0.
    if (tag == "$uint" && only(1) && body.is_number_integer() && body.get<int64_t>() >= 0 &&
        body.get<uint64_t>() <= UINT32_MAX) {
      out = Value(static_cast<uint32_t>(body.get<uint64_t>()));
      return true;
    }
    if (tag == "$number" && only(1) && body.is_string()) {
      const std::string s = body.get<std::string>();
      if (s == "NaN") out = Value(std::numeric_limits<double>::quiet_NaN());
      else if (s == "Infinity") out = Value(std::numeric_limits<double>::infinity());
      else if (s == "-Infinity") out = Value(-std::numeric_limits<double>::infinity());
      else return fail(at, "$number is NaN, Infinity or -Infinity");
      return true;
    }
    if (tag == "$text_hex" && only(1) && body.is_string()) {
      std::vector<uint8_t> bytes;
      if (!unhex(body.get<std::string>(), bytes)) return fail(at, "$text_hex is not hex");
      out = Value(std::string(bytes.begin(), bytes.end()));
      return true;
    }
    if (tag == "$array" && body.is_array() && (only(1) || (only(2) && j.contains("$named")))) {
      auto a = Array::make();
      made_.push_back(a);
      out = Value(a);
      if (!elements(body, at, *a)) return false;
      // Looked up before the const operator[], which requires the key to exist.
      if (!j.contains("$named")) return true;
      const Json& named = j["$named"];
      if (!named.is_object()) return fail(at, "$named is an object");
      for (const auto& [k, e] : named.items()) {
        Value v;
        if (!value(e, at + "." + k, v)) return false;
        a->setKey(k, std::move(v));
      }
      return true;
    }
    if (tag == "$object" && only(1) && body.is_object()) {
      auto o = Object::make();
      made_.push_back(o);
      out = Value(o);
      return members(body, at, *o);
    }
    if (tag == "$bytes" && only(1) && body.is_string()) {
      auto b = std::make_shared<ByteArray>();
      if (!unhex(body.get<std::string>(), b->bytes)) return fail(at, "$bytes is not hex");
      made_.push_back(b);
      out = Value(b);
      return true;
    }
    // Whole numbers are read as doubles here, so 1700000000000 does not meet the 32-bit limit of
    // plain integers.
    if (tag == "$date" && only(1) && (body.is_number() || body == "NaN")) {
      out = Value(Date{body.is_number() ? body.get<double>()
                                        : std::numeric_limits<double>::quiet_NaN()});
      return true;
    }
    if (tag == "$xml" && body.is_string() && (only(1) || (only(2) && j.contains("$legacy")))) {
      XmlText x{body.get<std::string>(), false};
      if (j.contains("$legacy")) {
        if (!j["$legacy"].is_boolean()) return fail(at, "$legacy is true or false");
        x.legacy = j["$legacy"].get<bool>();
      }
      out = Value(std::move(x));
      return true;
    }
    if (tag == "$ref" && only(1) && body.is_number_integer()) {
      const int64_t n = body.get<int64_t>();
      // Only containers already entered can be named: with two in made_, 0 and 1 are valid and 2
      // is refused.
      if (n < 0 || static_cast<size_t>(n) >= made_.size())
        return fail(at, "$ref " + std::to_string(n) + " names no container met before");
      const auto& target = made_[static_cast<size_t>(n)];
      if (auto* a = std::get_if<ArrayPtr>(&target)) out = Value(*a);
      else if (auto* o = std::get_if<ObjectPtr>(&target)) out = Value(*o);
      else out = Value(std::get<ByteArrayPtr>(target));
      return true;
    }
    return fail(at, "an object with the key '" + tag + "' is none of the forms (see --help)");
  }

  std::string* error_;
  // The index is the $ref number. Each container has to be entered, even if nothing refers to it,
  // or later numbers no longer match Writer's.
  std::vector<std::variant<ArrayPtr, ObjectPtr, ByteArrayPtr>> made_;
};

}  // namespace

Json toJson(const Value& v) { return Writer().value(v); }

// After a false, out may hold a half-built value. error may be null.
bool fromJson(const Json& j, Value& out, std::string* error) {
  return Reader(error).value(j, "", out);
}

}  // namespace lf::savefile
