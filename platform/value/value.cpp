/*
 * Implements the script's dynamic values: conversion between numbers, text and booleans, strict,
 * loose and structural equality, and the containers behind arrays and objects. Value's methods
 * branch on type() and lean on the free functions numberToString and stringToNumber, so text and
 * number rules live in one place. Object keeps members in insertion order in entries_ and, from a
 * size threshold on, adds index_, a hash table of positions that has to be rebuilt when positions
 * shift. Array joins a dense run, stored by Elements, with a list of named members made on demand.
 * Replaced content is mostly moved aside before it ends, because ending a value can release other
 * containers.
 */
#include "platform/value/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <set>
#include <system_error>
#include <tuple>

namespace lf {
namespace {

// asString and asXml return references, so a type mismatch needs an object that outlives the call;
// these two serve that purpose.
const std::string kEmptyString;
const XmlText kEmptyXml;

constexpr double kTwo32 = 4294967296.0;

// ---------------------------------------------------------------------------------------------
// White space as the script's Number(text) skips it: ASCII space, tab, line breaks, VT, FF, and
// the Unicode spaces (NBSP, BOM, U+1680, U+2000..U+200A, U+2028/2029, U+202F, U+205F, U+3000).

size_t unicodeSpaceLen(std::string_view s, size_t i) {
  // Bytes are compared as unsigned: where char is signed, a byte such as 0xC2 would be negative
  // and match none of the constants below.
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // The caller must pass i < s.size(), as the byte at i is read without a check. The length tests
  // below guard the reads at i + 1 and i + 2, so a sequence cut off by the end of the view counts
  // as no space.
  const size_t left = s.size() - i;
  const unsigned char c = at(i);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
  if (left >= 2 && c == 0xC2 && at(i + 1) == 0xA0) return 2;
  if (left < 3) return 0;
  const unsigned char c1 = at(i + 1), c2 = at(i + 2);
  if (c == 0xEF && c1 == 0xBB && c2 == 0xBF) return 3;  // U+FEFF
  if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;  // U+1680
  if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;  // U+3000
  if (c == 0xE2 && c1 == 0x80 &&
      ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF))
    return 3;
  if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
  return 0;
}

// The result is a view into s, so it is valid only as long as the caller's text.
std::string_view trimSpace(std::string_view s) {
  size_t b = 0;
  while (b < s.size()) {
    const size_t n = unicodeSpaceLen(s, b);
    if (n == 0) break;
    b += n;
  }
  size_t e = s.size();
  while (e > b) {
    bool cut = false;
    // Going backwards the width of the last character is unknown, so widths 1 to 3 are tried. For
    // "5" followed by C2 A0, n = 1 sees a lone A0 and fails, then n = 2 finds the NBSP and cuts
    // both bytes.
    for (size_t n = 1; n <= 3 && n <= e - b; ++n) {
      // The view is cut at e, so a sequence cannot reach into bytes already trimmed. Requiring the
      // length to equal n rejects a space that is followed by other text, such as " b" at n = 2.
      if (unicodeSpaceLen(s.substr(0, e), e - n) == n) {
        e -= n;
        cut = true;
        break;
      }
    }
    if (!cut) break;
  }
  return s.substr(b, e - b);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An unsigned decimal literal: digits [. digits] [e[+-]digits], at least one mantissa digit.
double parseUnsignedDecimal(std::string_view s) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  size_t i = 0;
  size_t mantissaDigits = 0;
  // Decimal exponent of the first non-zero digit, to tell overflow from underflow.
  long long leadExp = 0;
  bool seenNonZero = false;
  long long intDigits = 0;
  while (i < s.size() && isDigit(s[i])) {
    if (!seenNonZero && s[i] != '0') seenNonZero = true;
    if (seenNonZero) ++intDigits;
    ++i;
    ++mantissaDigits;
  }
  // The value is 0.ddd times ten to the leadExp, before any written exponent: "123.4" gives 3, and
  // "0.001" gives -2, one step down for each zero after the point.
  leadExp = intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      if (!seenNonZero) {
        if (s[i] != '0')
          seenNonZero = true;
        else
          --leadExp;
      }
      ++i;
      ++mantissaDigits;
    }
  }
  // Turns away "", "." and "e5", while "5." and ".5" pass.
  if (mantissaDigits == 0) return nan;
  long long expValue = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
      // The exponent stops growing once it has six digits, so a very long one cannot overflow; the
      // remaining digits are still consumed and counted so that the syntax check stays right.
      if (expValue < 100000) expValue = expValue * 10 + (s[i] - '0');
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return nan;
    if (negExp) expValue = -expValue;
  }
  // Leftover characters make the whole text NaN, so "12px" is not read as 12.
  if (i != s.size()) return nan;
  // A zero mantissa is settled here whatever its exponent, so "0e999" is 0 and never reaches the
  // range decision below.
  if (!seenNonZero) return 0.0;
  double out = 0;
  // The syntax has been checked above, so forms that from_chars would take by itself, such as
  // "inf" or "nan", do not get this far.
  const auto res = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow with the same code. For "1e400" the sum is 1 +
    // 400, giving infinity; for "1e-400" it is 1 - 400, giving 0.
    return leadExp + expValue > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return nan;
  return out;
}

// Days since 1970-01-01 to civil date (proleptic Gregorian).
void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  // Moves day zero to 0000-03-01. With years that start in March the leap day comes last, so month
  // lengths follow one formula. Day 0 becomes 719468, which works out as era 4, yoe 369, doy 306,
  // and so 1 January 1970.
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to get a floor; doe then
  // stays within 0..146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March as 0, so 10 and 11 are January and February. Those belong to the
  // next civil year, hence the increment of y below.
  m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
}

// The script's Date.toString, in UTC: "Thu Jan 1 00:00:00 GMT+0000 1970".
std::string dateToString(double ms) {
  // The limit is 100 million days either side of 1970, the range of script dates. It also keeps
  // the cast to long long below within range.
  if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) return "Invalid Date";
  // The table starts on Thursday because day 0, 1 January 1970, was one.
  static const char* const kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Floor rather than truncation, so times before 1970 fall in the right second: -1 ms becomes
  // second -1, then day -1 with rem 86399, and prints as "Wed Dec 31 23:59:59 GMT+0000 1969".
  const double t = std::floor(ms / 1000.0);
  const long long secs = static_cast<long long>(t);
  long long days = secs / 86400;
  long long rem = secs % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  long long y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days, y, m, d);
  const long long wd = ((days % 7) + 7) % 7;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %u %02lld:%02lld:%02lld GMT+0000 %lld", kDays[wd],
                kMonths[m - 1], d, rem / 3600, (rem / 60) % 60, rem % 60, y);
  return buf;
}

bool isNumberType(ValueType t) {
  return t == ValueType::Int || t == ValueType::UInt || t == ValueType::Number;
}

// Types that behave as objects in equality (compared by identity, converted by ToPrimitive).
bool isObjectLike(ValueType t) {
  return t == ValueType::Array || t == ValueType::Object || t == ValueType::ByteArray ||
         t == ValueType::Date || t == ValueType::Xml;
}

void appendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
    // Without the unsigned conversion, UTF-8 bytes from 0x80 up could be negative and land in the
    // control character branch; as it is they pass through unchanged.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// A key that names an array index: canonical decimal ("0", "17", never "07"), below 2^32 - 1.
std::optional<size_t> arrayIndexOf(std::string_view key) {
  // Ten digits are enough for the largest index, and the cap also keeps v far from overflowing.
  if (key.empty() || key.size() > 10) return std::nullopt;
  if (key.size() > 1 && key[0] == '0') return std::nullopt;
  uint64_t v = 0;
  for (const char c : key) {
    if (!isDigit(c)) return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  // "4294967294" is the last index; "4294967295" is treated as an ordinary named key.
  if (v >= 4294967295ULL) return std::nullopt;
  return static_cast<size_t>(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free conversions

std::string numberToString(double d) {
  // These special values leave first, since the code below relies on having digits and an exponent
  // to take apart.
  if (std::isnan(d)) return "NaN";
  if (d == 0) return "0";  // also -0
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  // sci is "[-]d[.ddd]e(+|-)XX" with the shortest digits that round-trip.
  std::string out;
  size_t i = 0;
  if (sci[0] == '-') {
    out += '-';
    i = 1;
  }
  const size_t ePos = sci.find('e');
  std::string digits;
  for (size_t k = i; k < ePos; ++k) {
    if (sci[k] != '.') digits += sci[k];
  }
  int exp10 = 0;
  // from_chars accepts a leading '-' but not a '+', so the plus is skipped: "e+03" gives 3 and
  // "e-07" gives -7.
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exp10);
  const int k = static_cast<int>(digits.size());
  const int n = exp10 + 1;  // position of the decimal point relative to the digits
  // Whole numbers are padded with zeros: 1200 has digits "12" and n = 4, so two zeros follow. Up
  // to 21 digits are written out this way.
  if (k <= n && n <= 21) {
    out += digits;
    out.append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls inside the digits: 12.5 has digits "125" and n = 2.
    out.append(digits, 0, static_cast<size_t>(n));
    out += '.';
    out.append(digits, static_cast<size_t>(n), std::string::npos);
  } else if (-6 < n && n <= 0) {
    // Small fractions get their zeros spelled out: 0.05 has digits "5" and n = -1, so one zero
    // goes between the point and the 5. The smallest decade written this way is 0.000001.
    out += "0.";
    out.append(static_cast<size_t>(-n), '0');
    out += digits;
  } else {
    // Outside those ranges the exponent form is used, without zero padding: 1e21 gives "1e+21" and
    // 1e-7 gives "1e-7".
    out += digits[0];
    if (k > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'e';
    out += (n - 1 >= 0) ? '+' : '-';
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

double stringToNumber(std::string_view text) {
  const std::string_view s = trimSpace(text);
  // Empty or blank text is 0, not NaN, as in the script.
  if (s.empty()) return 0.0;
  // Hex is tested before the sign is taken off, so it cannot carry one: "-0x10" goes to the
  // decimal parser, which stops at the x and yields NaN. A bare "0x" ends the same way.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    double v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
      const int h = hexDigit(s[i]);
      if (h < 0) return std::numeric_limits<double>::quiet_NaN();
      // Accumulating in a double means a long literal loses precision instead of wrapping round.
      v = v * 16 + h;
    }
    return v;
  }
  bool neg = false;
  std::string_view body = s;
  // Only one sign is removed; in "--5" the second one reaches the decimal parser and gives NaN, as
  // does a sign with nothing after it.
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  double v = 0;
  if (body == "Infinity") {
    v = std::numeric_limits<double>::infinity();
  } else {
    v = parseUnsignedDecimal(body);
  }
  // Negating afterwards lets "-0" yield negative zero.
  return neg ? -v : v;
}

const char* typeName(ValueType t) {
  switch (t) {
    case ValueType::Undefined:
      return "undefined";
    case ValueType::Null:
      return "null";
    case ValueType::Boolean:
      return "Boolean";
    case ValueType::Int:
      return "int";
    case ValueType::UInt:
      return "uint";
    case ValueType::Number:
      return "Number";
    case ValueType::String:
      return "String";
    case ValueType::Array:
      return "Array";
    case ValueType::Object:
      return "Object";
    case ValueType::ByteArray:
      return "ByteArray";
    case ValueType::Date:
      return "Date";
    case ValueType::Xml:
      return "XML";
  }
  // Reached only by a value outside the cases above; with no default label, compilers can warn
  // when a new enumerator lacks a name.
  return "?";
}

// ---------------------------------------------------------------------------------------------
// Value

std::shared_ptr<void> Value::textBlock(std::string&& s) {
  // A shared_ptr<void> made from a typed one keeps the original deleter, so the string is
  // destroyed properly although its type is no longer visible.
  return std::make_shared<std::string>(std::move(s));
}

std::shared_ptr<void> Value::textBlock(std::string_view s) {
  return std::make_shared<std::string>(s);
}

Value::Value(XmlText x) : v_(Tag::Xml, std::make_shared<XmlText>(std::move(x))) {}

// Picks the compact form: 3.0 is stored as Int 3, while 2147483648.0 and 0.5 stay Number. The
// range is tested before the cast, because casting an out-of-range double is undefined, and -0
// stays a double because an integer would lose its sign.
Value Value::number(double d) {
  if (std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0 &&
      !(d == 0 && std::signbit(d))) {
    return Value(static_cast<int32_t>(d));
  }
  return Value(d);
}

bool Value::toBoolean() const {
  switch (type()) {
    case ValueType::Undefined:
    case ValueType::Null:
      return false;
    case ValueType::Boolean:
      return v_.b();
    case ValueType::Int:
      return v_.i() != 0;
    case ValueType::UInt:
      return v_.u() != 0;
    case ValueType::Number: {
      const double d = v_.d();
      return !(d == 0 || std::isnan(d));
    }
    case ValueType::String:
      // Only emptiness counts, so the texts "0" and "false" are both true.
      return !v_.s().empty();
    default:
      return true;  // containers, dates, XML are objects
  }
}

double Value::toNumber() const {
  switch (type()) {
    case ValueType::Undefined:
      return std::numeric_limits<double>::quiet_NaN();
    case ValueType::Null:
      return 0.0;
    case ValueType::Boolean:
      return v_.b() ? 1.0 : 0.0;
    case ValueType::Int:
      return v_.i();
    case ValueType::UInt:
      return v_.u();
    case ValueType::Number:
      return v_.d();
    case ValueType::String:
      return stringToNumber(v_.s());
    case ValueType::Date:
      return v_.date().ms;
    default:
      // An empty array becomes "" and so 0, an array holding just 5 becomes "5" and so 5, and a
      // plain object becomes "[object Object]" and so NaN.
      return stringToNumber(toString());  // ToPrimitive, then the text
  }
}

int32_t Value::toInt() const {
  if (isInt()) return v_.i();
  // Wraps instead of saturating: 4294967295.0 comes out as -1.
  return static_cast<int32_t>(toUInt());
}

uint32_t Value::toUInt() const {
  if (isUInt()) return v_.u();
  if (isInt()) return static_cast<uint32_t>(v_.i());
  const double d = toNumber();
  // NaN and the infinities have no remainder, so they become 0.
  if (!std::isfinite(d)) return 0;
  // Reduces modulo 2^32 in floating point, since the cast is defined only for values that fit.
  // fmod keeps the sign of its input, so -1.5 truncates to -1 and is then lifted to 4294967295.
  double m = std::fmod(std::trunc(d), kTwo32);
  if (m < 0) m += kTwo32;
  return static_cast<uint32_t>(m);
}

namespace {

std::string joinArray(const Array& a, std::vector<const Array*>& stack) {
  // The stack holds just the arrays open on the current path, so an array inside itself adds empty
  // text, while one that appears twice side by side is written both times.
  if (std::find(stack.begin(), stack.end(), &a) != stack.end()) return "";  // cycle
  stack.push_back(&a);
  std::string out;
  const auto& d = a.dense();
  for (size_t i = 0; i < d.size(); ++i) {
    if (i > 0) out += ',';
    const Value& e = d[i];
    // null and undefined add no text but keep their comma: 1, null, 3 gives "1,,3".
    if (e.isNullish()) continue;
    if (e.isArray()) {
      // Nested arrays recurse here and not through toString, which would start with an empty stack
      // and never notice a cycle. No other type's text descends into elements, so tracking arrays
      // is enough.
      out += joinArray(*e.asArray(), stack);
    } else {
      out += e.toString();
    }
  }
  stack.pop_back();
  return out;
}

}  // namespace

std::string Value::toString() const {
  switch (type()) {
    case ValueType::Undefined:
      return "undefined";
    case ValueType::Null:
      return "null";
    case ValueType::Boolean:
      return v_.b() ? "true" : "false";
    case ValueType::Int:
      return std::to_string(v_.i());
    case ValueType::UInt:
      return std::to_string(v_.u());
    case ValueType::Number:
      return numberToString(v_.d());
    case ValueType::String:
      return v_.s();
    case ValueType::Array: {
      std::vector<const Array*> stack;
      return joinArray(*v_.a(), stack);
    }
    case ValueType::Object:
      return "[object Object]";
    case ValueType::ByteArray: {
      const auto& b = v_.ba()->bytes;
      // The bytes become text unchanged, with no check that they form valid UTF-8.
      return std::string(b.begin(), b.end());
    }
    case ValueType::Date:
      return dateToString(v_.date().ms);
    case ValueType::Xml:
      return v_.x().text;
  }
  return "";
}

// The as... accessors never convert: on a type mismatch they give false, the shared empty text or
// XML, a null pointer or a default Date. Callers must test the pointers unless they have already
// checked the type.
bool Value::asBool() const { return isBool() && v_.b(); }
const std::string& Value::asString() const { return isString() ? v_.s() : kEmptyString; }
ArrayPtr Value::asArray() const { return isArray() ? v_.share<Array>() : nullptr; }
ObjectPtr Value::asObject() const { return isObject() ? v_.share<Object>() : nullptr; }
ByteArrayPtr Value::asByteArray() const { return isByteArray() ? v_.share<ByteArray>() : nullptr; }
Date Value::asDate() const { return isDate() ? v_.date() : Date{}; }
const XmlText& Value::asXml() const { return isXml() ? v_.x() : kEmptyXml; }

Value Value::get(std::string_view key) const {
  if (isObject()) return v_.o()->get(key);
  if (isArray()) return v_.a()->getKey(key);
  // Asking a value that is no container gives undefined, so lookups can be chained without testing
  // each step.
  return Value();
}

Value Value::at(size_t index) const {
  if (isArray()) return v_.a()->get(index);
  // Objects have only text keys, so index 3 is looked up as "3".
  if (isObject()) return v_.o()->get(std::to_string(index));
  return Value();
}

bool Value::strictEquals(const Value& other) const {
  const ValueType a = type(), b = other.type();
  if (isNumberType(a) && isNumberType(b)) {
    if (a == ValueType::Int && b == ValueType::Int) {
      return v_.i() == other.v_.i();
    }
    // A double holds every 32-bit integer exactly, so mixed comparisons lose nothing and Int 1
    // equals Number 1.0.
    return toNumber() == other.toNumber();  // NaN is never equal
  }
  if (a != b) return false;
  switch (a) {
    case ValueType::Undefined:
    case ValueType::Null:
      return true;
    case ValueType::Boolean:
      return v_.b() == other.v_.b();
    case ValueType::String:
      return v_.s() == other.v_.s();
    case ValueType::Array:
      // Containers are equal only if they share the same block; two separate arrays with the same
      // elements differ here, and deepEquals is the way to compare contents.
      return v_.block() == other.v_.block();
    case ValueType::Object:
      return v_.block() == other.v_.block();
    case ValueType::ByteArray:
      return v_.block() == other.v_.block();
    case ValueType::Date:
      // Dates compare by time and not by identity, and an invalid date, holding NaN, does not even
      // equal itself.
      return v_.date().ms == other.v_.date().ms;
    case ValueType::Xml:
      return asXml().text == other.asXml().text;
    default:
      return false;
  }
}

bool Value::looseEquals(const Value& other) const {
  const ValueType a = type(), b = other.type();
  if (a == b || (isNumberType(a) && isNumberType(b))) return strictEquals(other);
  const bool aNullish = isNullish(), bNullish = other.isNullish();
  // null and undefined equal each other and nothing else, so null == 0 is false. This has to come
  // before the conversions, which would turn null into 0.
  if (aNullish || bNullish) return aNullish && bNullish;
  if (isNumberType(a) && b == ValueType::String) return toNumber() == other.toNumber();
  if (a == ValueType::String && isNumberType(b)) return toNumber() == other.toNumber();
  // A boolean becomes a number and the comparison starts again: true against "1" turns into 1
  // against "1", then 1 == 1. No boolean is created on the way, so the recursion ends.
  if (a == ValueType::Boolean) return Value(toNumber()).looseEquals(other);
  if (b == ValueType::Boolean) return looseEquals(Value(other.toNumber()));
  const bool aPrim = isNumberType(a) || a == ValueType::String;
  const bool bPrim = isNumberType(b) || b == ValueType::String;
  // Object against a primitive: the object's primitive form (a Date's is its text, as the
  // script's default hint for dates is string).
  if (isObjectLike(a) && bPrim) return Value(toString()).looseEquals(other);
  // The text form is a primitive, so one more round settles it: an array holding 5 equals "5"
  // directly, and equals 5 once "5" is read as a number.
  if (aPrim && isObjectLike(b)) return looseEquals(Value(other.toString()));
  return false;  // two different object kinds
}

namespace {

using PairSet = std::set<std::pair<const void*, const void*>>;

// Declared ahead because deepEqEntries and deepEq call each other.
bool deepEq(const Value& x, const Value& y, PairSet& seen);

bool deepEqEntries(const Members& a, const Members& b, PairSet& seen) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Members are matched by position, so the same keys and values added in a different order do
    // not compare equal.
    if (a[i].first != b[i].first || !deepEq(a[i].second, b[i].second, seen)) return false;
  }
  return true;
}

bool deepEq(const Value& x, const Value& y, PairSet& seen) {
  const ValueType a = x.type(), b = y.type();
  if (isNumberType(a) && isNumberType(b)) {
    const double p = x.toNumber(), q = y.toNumber();
    // Unlike strictEquals, NaN matches NaN here, so a structure holding one equals its copy.
    return p == q || (std::isnan(p) && std::isnan(q));
  }
  if (a != b) return false;
  switch (a) {
    case ValueType::Array: {
      // Pairs stay in seen after their comparison ends, so a part shared by many parents is walked
      // once per pairing and not once per path.
      const ArrayPtr p = x.asArray(), q = y.asArray();
      // A pair seen before is either equal or under comparison (a cycle): assume equal; a
      // difference anywhere else still fails the whole comparison.
      if (p == q || !seen.insert({p.get(), q.get()}).second) return true;
      if (!p || !q) return false;
      if (p->length() != q->length()) return false;
      for (size_t i = 0; i < p->length(); ++i) {
        if (!deepEq(p->dense()[i], q->dense()[i], seen)) return false;
      }
      return deepEqEntries(p->associative(), q->associative(), seen);
    }
    case ValueType::Object: {
      const ObjectPtr p = x.asObject(), q = y.asObject();
      if (p == q || !seen.insert({p.get(), q.get()}).second) return true;
      if (!p || !q) return false;
      return deepEqEntries(p->entries(), q->entries(), seen);
    }
    case ValueType::ByteArray: {
      const ByteArrayPtr p = x.asByteArray(), q = y.asByteArray();
      return p == q || (p && q && p->bytes == q->bytes);
    }
    case ValueType::Date: {
      const double p = x.asDate().ms, q = y.asDate().ms;
      return p == q || (std::isnan(p) && std::isnan(q));
    }
    case ValueType::Xml:
      return x.asXml() == y.asXml();
    default:
      return x.strictEquals(y);
  }
}

// The stack holds the arrays and objects open on the current path, by address, so one list catches
// cycles that pass through both kinds. A container used twice without a cycle is printed in full
// each time.
void debugInto(const Value& v, std::string& out, std::vector<const void*>& stack) {
  switch (v.type()) {
    case ValueType::String:
      appendQuoted(out, v.asString());
      return;
    case ValueType::Array: {
      const ArrayPtr a = v.asArray();
      if (std::find(stack.begin(), stack.end(), a.get()) != stack.end()) {
        out += "<cycle>";
        return;
      }
      stack.push_back(a.get());
      out += '[';
      bool first = true;
      for (const Value& e : a->dense()) {
        if (!first) out += ", ";
        first = false;
        debugInto(e, out, stack);
      }
      // Named members follow the elements inside the same brackets, for example [1, "a", "k": 2].
      for (const auto& [k, e] : a->associative()) {
        if (!first) out += ", ";
        first = false;
        appendQuoted(out, k);
        out += ": ";
        debugInto(e, out, stack);
      }
      out += ']';
      stack.pop_back();
      return;
    }
    case ValueType::Object: {
      const ObjectPtr o = v.asObject();
      if (std::find(stack.begin(), stack.end(), o.get()) != stack.end()) {
        out += "<cycle>";
        return;
      }
      stack.push_back(o.get());
      out += '{';
      bool first = true;
      for (const auto& [k, e] : o->entries()) {
        if (!first) out += ", ";
        first = false;
        appendQuoted(out, k);
        out += ": ";
        debugInto(e, out, stack);
      }
      out += '}';
      stack.pop_back();
      return;
    }
    case ValueType::ByteArray:
      out += "ByteArray(" + std::to_string(v.asByteArray()->bytes.size()) + ")";
      return;
    case ValueType::Date:
      out += "Date(" + numberToString(v.asDate().ms) + ")";
      return;
    case ValueType::Xml:
      out += v.asXml().legacy ? "XMLDocument(" : "XML(";
      appendQuoted(out, v.asXml().text);
      out += ')';
      return;
    default:
      out += v.toString();
      return;
  }
}

}  // namespace

bool Value::deepEquals(const Value& other) const {
  PairSet seen;
  return deepEq(*this, other, seen);
}

std::string Value::debugString() const {
  std::string out;
  std::vector<const void*> stack;
  debugInto(*this, out, stack);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Object

Object::Object(std::initializer_list<std::pair<std::string, Value>> init) {
  // Going through set means a repeated key keeps its first position and takes the last value.
  for (const auto& [k, v] : init) set(k, v);
}

// Eight bytes at a time: keys are short.
uint32_t textHash(std::string_view key) {
  // The length goes into the seed because the tail is padded with zeros: "a" and "a" plus a zero
  // byte form the same word and would otherwise hash alike.
  uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
  const char* p = key.data();
  size_t n = key.size();
  auto mix = [&h](uint64_t w) {
    h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
    h ^= h >> 29;
  };
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w = 0;
    // memcpy reads unaligned text without undefined behaviour. Words are taken in the machine's
    // byte order, so the hash can differ between platforms.
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (n > 0) {
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    mix(w);
  }
  h *= 0xC4CEB9FE1A85EC53ULL;
  return static_cast<uint32_t>(h >> 32);
}

namespace {

uint64_t slotOf(uint32_t hash, size_t pos) {
  // The hash takes the high half and the position plus one the low half, so that 0 can mean an
  // empty slot even for hash 0 at position 0. Hash 0xAB at position 2 is stored as
  // 0x000000AB00000003.
  return (uint64_t{hash} << 32) | static_cast<uint32_t>(pos + 1);
}

}  // namespace

size_t Object::find(std::string_view key) const {
  // An empty index_ means a small object, where scanning the entries takes the place of hashing.
  if (index_.empty()) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == key) return i;
    }
    return kNone;
  }
  const uint32_t hash = textHash(key);
  // Table sizes start at 32 and only double, so size minus one works as a bit mask.
  const size_t mask = index_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint64_t at = index_[slot];
    // An empty slot proves the key absent, since insertion takes the first free slot of the same
    // probe path. The table is kept at most half full, so the loop always meets one.
    if (at == 0) return kNone;
    const size_t pos = static_cast<uint32_t>(at) - 1;
    // Comparing the stored hash first avoids most text comparisons; the text still decides, as
    // different keys can share a hash.
    if ((at >> 32) == hash && entries_[pos].first == key) return pos;
  }
}

// Does not look for duplicates: the caller must know that the key is not in the table and that a
// slot is free.
void Object::indexInsert(uint64_t slotValue) {
  const size_t mask = index_.size() - 1;
  size_t slot = (slotValue >> 32) & mask;
  while (index_[slot] != 0) slot = (slot + 1) & mask;
  index_[slot] = slotValue;
}

bool Object::indexWanted() const {
  // Reserved capacity counts too, so an object prepared for many members is indexed from its first
  // one.
  return std::max(entries_.size() + 1, entries_.capacity()) >= kIndexedFrom;
}

void Object::rebuildIndex(size_t keys) {
  const size_t n = std::max({entries_.size(), entries_.capacity(), keys});
  if (n < kIndexedFrom) {
    index_.clear();
    return;
  }
  // Sized for the room already reserved, so that filling it does not grow the index.
  size_t slots = 32;
  while (slots < n * 2) slots *= 2;
  // assign also wipes old slots, so the table is built only from the current entries. With n = 40
  // the size has gone from 32 to 64 to 128, the first that is at least 80.
  index_.assign(slots, 0);
  for (size_t i = 0; i < entries_.size(); ++i) indexInsert(slotOf(textHash(entries_[i].first), i));
}

void Object::setInOrder(std::string_view key, Value&& v) {
  for (auto& e : entries_) {
    if (e.first == key) {
      // The new value takes over the old position, so overwriting a member does not change the
      // order of iteration.
      e.second = std::move(v);
      return;
    }
  }
  if (entries_.size() == entries_.capacity()) {
    entries_.reserve(std::max<size_t>(8, entries_.size() * 2));
  }
  entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::move(v)));
}

void Object::set(std::string_view key, Value v) {
  if (index_.empty() && !indexWanted()) {
    setInOrder(key, std::move(v));
    return;
  }
  set(key, textHash(key), std::move(v));
}

// Built as one piece (the entry's construction in line): a decoded record's members all come
// through here.
[[gnu::flatten]] void Object::set(std::string_view key, uint32_t hash, Value v) {
  // The hash must be textHash(key): find computes it that way, and a member stored under any other
  // hash would not be found.
  if (index_.empty()) {
    if (!indexWanted()) {
      setInOrder(key, std::move(v));
      return;
    }
    // index_ is sure to be non-empty after this, because indexWanted applied the same threshold to
    // the same sizes. The probe below depends on it, as its mask is the table size minus one.
    rebuildIndex(entries_.size() + 1);  // room for the key being added
  }
  const size_t mask = index_.size() - 1;
  size_t slot = hash & mask;
  for (;; slot = (slot + 1) & mask) {
    const uint64_t at = index_[slot];
    // Leaves slot at the free place where the new key belongs; it stays usable below unless the
    // table grows.
    if (at == 0) break;
    const size_t pos = static_cast<uint32_t>(at) - 1;
    if ((at >> 32) == hash && entries_[pos].first == key) {
      entries_[pos].second = std::move(v);
      return;
    }
  }
  if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.size() * 2);
  entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::move(v)));
  // Keeps the table at most half full, which keeps probe runs short and guarantees the empty slot
  // that ends a search.
  if (entries_.size() * 2 > index_.size()) {
    // Grow: the hashes kept in the slots place the entries again without rehashing the keys.
    std::pmr::vector<uint64_t> old(index_.size() * 2, 0, index_.get_allocator());
    // old was built with the allocator of index_, since swapping pmr vectors with unequal
    // allocators is undefined. After the swap index_ is the larger, zeroed table and old holds the
    // slots to carry over.
    old.swap(index_);
    for (const uint64_t at : old) {
      if (at != 0) indexInsert(at);
    }
    // The slot found earlier belonged to the smaller table, so the new entry is placed by a fresh
    // probe.
    indexInsert(slotOf(hash, entries_.size() - 1));
  } else {
    index_[slot] = slotOf(hash, entries_.size() - 1);
  }
}

bool Object::has(std::string_view key) const { return find(key) != kNone; }

Value Object::get(std::string_view key) const {
  const size_t pos = find(key);
  // A missing member and one holding undefined look the same here; has tells them apart.
  return pos == kNone ? Value() : entries_[pos].second;
}

bool Object::remove(std::string_view key) {
  const size_t pos = find(key);
  if (pos == kNone) return false;
  // Move the value out first: destroying it may release other objects.
  Value old = std::move(entries_[pos].second);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  rebuildIndex();  // positions after `pos` moved down
  return true;
}

void Object::clear() {
  index_.clear();
  // Moved out (not swapped: the two may take their room from different places), then ended.
  Members old(std::move(entries_));
  // A moved-from container need not be empty, so it is emptied explicitly. The old members end
  // when old leaves scope, at which point this object is already consistent and empty.
  entries_.clear();
}

std::vector<std::string> Object::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Elements

Elements::Elements(std::initializer_list<Value> init) : Elements() {
  // The delegated constructor has finished by now, so if copying an element throws, the destructor
  // still runs for those already placed.
  reserve(init.size());
  for (const Value& v : init) emplace_back(v);
}

Elements::Elements(const Elements& o) : Elements() {
  reserve(o.size_);
  for (const Value& v : o) emplace_back(v);
}

Elements& Elements::operator=(const Elements& o) {
  if (this != &o) {
    // Built on this container's own room_, so that the move below can hand over an allocated
    // buffer whole.
    Elements copy(room_);  // whole before the old content goes: it may own `o`
    copy.reserve(o.size_);
    for (const Value& v : o) copy.emplace_back(v);
    *this = std::move(copy);
  }
  return *this;
}

Elements& Elements::operator=(Elements&& o) {
  if (this == &o) return *this;
  // The old content goes last: ending it may end what `o` belongs to.
  Elements old(room_);
  // Moves the current content out, which leaves this container empty and on its in-place storage,
  // as the next take requires.
  old.take(*this);
  take(o);
  return *this;
}

// The target must be empty, because data_ is overwritten without being released. A buffer changes
// hands only if it was allocated and both sides use the same room_: in-place storage is part of o
// itself, and allocated memory must go back to where it came from. Otherwise the elements move one
// by one, which may allocate and so may throw.
void Elements::take(Elements& o) {
  if (o.data_ != o.inPlace() && o.room_ == room_) {
    data_ = o.data_;
    capacity_ = o.capacity_;
    size_ = o.size_;
    // o goes back to its in-place storage, so that the buffer has a single owner and is not
    // released twice.
    o.data_ = o.inPlace();
    o.capacity_ = kInPlace;
    o.size_ = 0;
    return;
  }
  reserve(o.size_);
  for (size_t i = 0; i < o.size_; ++i) new (data_ + i) Value(std::move(o.data_[i]));
  size_ = o.size_;
  o.clear();
}

Value* Elements::allocate(size_t n) {
  // Checked before multiplying, as a wrapped byte count would yield a buffer far too small.
  if (n > std::numeric_limits<size_t>::max() / sizeof(Value)) throw std::bad_array_new_length();
  const size_t bytes = n * sizeof(Value);
  return static_cast<Value*>(room_ ? room_->allocate(bytes, alignof(Value))
                                   : ::operator new(bytes));
}

// n must be the capacity that p was allocated with, because a memory resource is given the same
// byte count on return.
void Elements::release(Value* p, size_t n) noexcept {
  if (room_)
    room_->deallocate(p, n * sizeof(Value), alignof(Value));
  else
    ::operator delete(p);
}

// n must be at least size_, or the moves would run past the new buffer.
void Elements::regrow(size_t n) {
  Value* const grown = allocate(n);
  for (size_t i = 0; i < size_; ++i) new (grown + i) Value(std::move(data_[i]));
  // Moved-from values are still live objects and need their destructors before the buffer goes.
  destroy(data_, data_ + size_);
  // In-place storage was never allocated and must not be released. The old capacity is needed
  // here, so capacity_ is updated only afterwards.
  if (data_ != inPlace()) release(data_, capacity_);
  data_ = grown;
  capacity_ = n;
}

Value& Elements::growAndAppend(Value&& v) {
  // Doubling keeps repeated appends linear overall, and size_ + 1 covers a capacity of 0. v must
  // not be one of the present elements, as regrow ends them before v is read.
  regrow(std::max<size_t>(capacity_ * 2, size_ + 1));
  Value* const e = new (data_ + size_) Value(std::move(v));
  ++size_;
  return *e;
}

void Elements::resize(size_t n) {
  if (n <= size_) {
    // Shrinking ends the tail but keeps the buffer for later growth.
    destroy(data_ + n, data_ + size_);
    size_ = n;
    return;
  }
  // Geometric growth, as a std::vector's: growing one index at a time stays linear.
  if (n > capacity_) regrow(std::max(n, capacity_ * 2));
  for (size_t i = size_; i < n; ++i) new (data_ + i) Value();
  size_ = n;
}

void Elements::assign(size_t n, const Value& v) {
  const Value keep = v;  // v may be one of the elements
  clear();
  reserve(n);
  for (size_t i = 0; i < n; ++i) new (data_ + i) Value(keep);
  size_ = n;
}

Value* Elements::erase(const Value* first, const Value* last) {
  Value* const to = data_ + (first - data_);
  const size_t count = static_cast<size_t>(last - first);
  if (count == 0) return to;
  // Slides the tail over the gap and then ends the leftovers: erasing b from a, b, c, d moves c
  // and d down one place and destroys the old last slot. The returned position is that of the
  // first element after the removed ones.
  std::move(to + count, data_ + size_, to);
  destroy(data_ + size_ - count, data_ + size_);
  size_ -= count;
  return to;
}

// ---------------------------------------------------------------------------------------------
// Array

const Members Array::kNoMembers;

Array::Array(std::initializer_list<Value> init) : dense_(init) {}

Array::Array(const Array& o)
    : dense_(o.dense_), assoc_(o.assoc_ ? std::make_unique<Members>(*o.assoc_) : nullptr) {}

Array& Array::operator=(const Array& o) {
  if (this != &o) {
    Array copy(o);  // whole before the old content goes: it may own `o`
    dense_ = std::move(copy.dense_);
    assoc_ = std::move(copy.assoc_);
  }
  return *this;
}

// Growing adds undefined elements and shrinking drops the tail; named members are not touched.
void Array::setLength(size_t n) { dense_.resize(n); }

Value Array::get(size_t index) const { return index < dense_.size() ? dense_[index] : Value(); }

void Array::set(size_t index, Value v) {
  // Writing past the end fills the gap with undefined: index 5 on a length of 2 gives a length of
  // 6. The run is truly dense, so a huge index takes memory for everything below it.
  if (index >= dense_.size()) dense_.resize(index + 1);
  dense_[index] = std::move(v);
}

void Array::push(Value v) { dense_.push_back(std::move(v)); }

Value Array::pop() {
  // An empty array yields undefined, which a caller cannot tell from a popped undefined element.
  if (dense_.empty()) return Value();
  Value v = std::move(dense_.back());
  dense_.pop_back();
  return v;
}

Value Array::shift() {
  if (dense_.empty()) return Value();
  Value v = std::move(dense_.front());
  // Every remaining element moves down one place, so shift costs time in proportion to the length.
  dense_.erase(dense_.begin());
  return v;
}

void Array::unshift(Value v) {
  dense_.push_back(std::move(v));
  // Appending and then rotating brings the new element to the front: 1, 2 becomes 1, 2, 0 and then
  // 0, 1, 2.
  std::rotate(dense_.begin(), dense_.end() - 1, dense_.end());
}

std::vector<Value> Array::splice(size_t start, size_t count, std::vector<Value> items) {
  // Out-of-range requests are clamped: start 5 and count 3 on a length of 4 become 4 and 0, a
  // plain append. start comes first, so that the subtraction for count cannot wrap. Negative
  // script positions have to be resolved by the caller.
  start = std::min(start, dense_.size());
  count = std::min(count, dense_.size() - start);
  const auto first = dense_.begin() + static_cast<std::ptrdiff_t>(start);
  const auto last = first + static_cast<std::ptrdiff_t>(count);
  std::vector<Value> removed(std::make_move_iterator(first), std::make_move_iterator(last));
  dense_.erase(first, last);
  dense_.insert(dense_.begin() + static_cast<std::ptrdiff_t>(start),
                std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  return removed;
}

int64_t Array::indexOf(const Value& v, size_t from) const {
  for (size_t i = from; i < dense_.size(); ++i) {
    // Strict equality, so NaN is never found, while Int 1 finds Number 1.0.
    if (dense_[i].strictEquals(v)) return static_cast<int64_t>(i);
  }
  return -1;
}

bool Array::hasIndex(size_t index) const {
  // An undefined element counts as absent, so a deleted index and one set to undefined cannot be
  // told apart.
  return index < dense_.size() && !dense_[index].isUndefined();
}

// Keys that name an index ("3") address the dense part, as a["3"] is a[3] in the script.
bool Array::hasKey(std::string_view key) const {
  if (const auto idx = arrayIndexOf(key)) return hasIndex(*idx);
  const Members& m = associative();
  return std::any_of(m.begin(), m.end(), [&](const auto& e) { return e.first == key; });
}

Value Array::getKey(std::string_view key) const {
  // "3" reads the dense part, but "07" is not a canonical index and is searched for among the
  // named members.
  if (const auto idx = arrayIndexOf(key)) return get(*idx);
  for (const auto& e : associative()) {
    if (e.first == key) return e.second;
  }
  return Value();
}

void Array::setKey(std::string_view key, Value v) {
  if (const auto idx = arrayIndexOf(key)) {
    set(*idx, std::move(v));
    return;
  }
  // The list is made with the first named member, so purely indexed arrays do without it.
  if (!assoc_) assoc_ = std::make_unique<Members>();
  for (auto& e : *assoc_) {
    if (e.first == key) {
      e.second = std::move(v);
      return;
    }
  }
  assoc_->emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::move(v)));
}

bool Array::removeKey(std::string_view key) {
  if (const auto idx = arrayIndexOf(key)) {
    // A hole or an index past the end reports false, so deleting the same index twice succeeds
    // only once.
    if (!hasIndex(*idx)) return false;
    dense_[*idx] = Value();  // leaves a hole, as delete a[i]
    return true;
  }
  if (!assoc_) return false;
  const auto it =
      std::find_if(assoc_->begin(), assoc_->end(), [&](const auto& e) { return e.first == key; });
  if (it == assoc_->end()) return false;
  // Held until return, so the removed value ends after the list has been put in order.
  Value old = std::move(it->second);
  assoc_->erase(it);
  return true;
}

}  // namespace lf
