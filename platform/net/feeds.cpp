/*
 * Reads downloaded XML and JSON through small node handles and draws the level version list out of
 * such XML. A parse either stores a shared document or leaves an error text; root() then hands out
 * nodes that share ownership of the document, and lookups on them give further nodes. Text from
 * both formats becomes a number through textToNumber, so the two follow the same conversion rules.
 * The version list is built on the XML half and skips bad entries one by one instead of refusing
 * the whole list.
 */
#include "platform/net/feeds.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/trace/trace.h"

namespace lf {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A decimal literal: digits with an optional point and exponent, at least one mantissa digit.
bool isDecimalLiteral(std::string_view s) {
  // `digits` counts both sides of the point, so "5." and ".5" pass while "." alone fails.
  size_t i = 0, digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

std::string numberText(const nlohmann::ordered_json& j) {
  // Integers are written directly, since a double cannot hold every integer above 2^53 exactly.
  if (j.is_number_integer()) return j.dump();
  const double d = j.get<double>();
  // Whole values lose their fraction: 3.0 gives "3", where dump() would give "3.0". Below 1e21
  // there are at most 21 digits, which with a sign and the terminator fit in buf.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e21) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  return j.dump();
}

}  // namespace

double textToNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  std::string_view s = text.substr(b, e - b);
  if (s.empty()) return 0;
  // "0x1F" gives 1 * 16 + 15 = 31. "0x" alone is too short for this branch and ends as NaN, as
  // does a signed form such as "-0x10", because the sign is only taken off further down.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    double v = 0;
    for (char c : s.substr(2)) {
      const int h = hexValue(c);
      if (h < 0) return kNaN;
      v = v * 16 + h;
    }
    return v;
  }
  double sign = 1;
  // from_chars does not accept a leading '+', so the sign is removed here and applied to the
  // result. Only one is taken: "--5" leaves "-5", which the literal check refuses.
  if (s[0] == '+' || s[0] == '-') {
    if (s[0] == '-') sign = -1;
    s.remove_prefix(1);
  }
  if (s == "Infinity") return sign * std::numeric_limits<double>::infinity();
  // Needed before from_chars, which would also accept words such as "inf" and "nan".
  if (!isDecimalLiteral(s)) return kNaN;
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars leaves v untouched when out of range, so the result is chosen from the text:
  // "1e400" gives Infinity, "1e-400" gives 0.
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow gives Infinity, underflow 0, as the script does.
    const bool tiny = s.find_first_of("123456789") == std::string_view::npos ||
                      s.find("e-") != std::string_view::npos ||
                      s.find("E-") != std::string_view::npos;
    return sign * (tiny ? 0.0 : std::numeric_limits<double>::infinity());
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return kNaN;
  return sign * v;
}

// ---- XML ----

std::string XmlNode::name() const { return node_ ? node_.name() : ""; }

XmlNode XmlNode::child(std::string_view name) const {
  if (!node_) return {};
  // pugixml wants a terminated string, which a string_view does not promise, hence the copy.
  pugi::xml_node c = node_.child(std::string(name).c_str());
  if (!c) return {};
  return XmlNode(doc_, c);
}

std::vector<XmlNode> XmlNode::children() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
    // Comments and text between the elements are nodes too and are left out.
    if (c.type() == pugi::node_element) out.push_back(XmlNode(doc_, c));
  }
  return out;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  const std::string n(name);
  for (pugi::xml_node c = node_.child(n.c_str()); c; c = c.next_sibling(n.c_str())) {
    out.push_back(XmlNode(doc_, c));
  }
  return out;
}

bool XmlNode::hasAttribute(std::string_view name) const {
  return node_ && node_.attribute(std::string(name).c_str());
}

std::string XmlNode::attribute(std::string_view name) const {
  if (!node_) return "";
  return node_.attribute(std::string(name).c_str()).value();
}

double XmlNode::attributeNumber(std::string_view name) const {
  // A missing attribute and one holding "0" both give 0; hasAttribute tells them apart.
  return textToNumber(attribute(name));
}

// pugixml returns the first text or CDATA child only: for <a>x<b/>y</a> this is "x".
std::string XmlNode::text() const { return node_ ? node_.text().get() : ""; }

double XmlNode::number() const { return textToNumber(text()); }

XmlDocument XmlDocument::parse(std::string_view text) {
  XmlDocument out;
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer works on its own copy, so the caller's text need not outlive the call.
  const pugi::xml_parse_result r =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (!r) {
    out.error_ = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return out;
  }
  // pugixml accepts several elements at the top level, so they are counted here. doc_ is set only
  // after this check, so an ok document has exactly one top element.
  size_t elements = 0;
  for (pugi::xml_node c = doc->first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) ++elements;
  }
  if (elements != 1) {
    out.error_ = elements == 0 ? "no top element" : "more than one top element";
    return out;
  }
  out.doc_ = std::move(doc);
  return out;
}

XmlNode XmlDocument::root() const {
  if (!doc_) return {};
  return XmlNode(doc_, doc_->document_element());
}

// ---- JSON ----

JsonNode JsonNode::child(std::string_view key) const {
  if (node_ == nullptr || !node_->is_object()) return {};
  auto it = node_->find(key);
  if (it == node_->end()) return {};
  // The pointer leads into the shared document, which is held as const, so it stays valid for as
  // long as the node keeps doc_.
  return JsonNode(doc_, &*it);
}

JsonNode JsonNode::at(size_t index) const {
  // The bounds check must come before the indexing, as operator[] on a const array does not check.
  if (node_ == nullptr || !node_->is_array() || index >= node_->size()) return {};
  return JsonNode(doc_, &(*node_)[index]);
}

size_t JsonNode::size() const {
  if (node_ == nullptr || !(node_->is_object() || node_->is_array())) return 0;
  return node_->size();
}

std::vector<std::string> JsonNode::keys() const {
  std::vector<std::string> out;
  if (node_ == nullptr || !node_->is_object()) return out;
  for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
  return out;
}

std::string JsonNode::text() const {
  if (node_ == nullptr) return "";
  if (node_->is_string()) return node_->get<std::string>();
  if (node_->is_number()) return numberText(*node_);
  if (node_->is_boolean()) return node_->get<bool>() ? "true" : "false";
  return "";
}

double JsonNode::number() const {
  if (node_ == nullptr) return 0;
  if (node_->is_number()) return node_->get<double>();
  // So the string " 12 " gives 12 and "abc" gives NaN, not 0.
  if (node_->is_string()) return textToNumber(node_->get<std::string>());
  if (node_->is_boolean()) return node_->get<bool>() ? 1 : 0;
  return 0;
}

bool JsonNode::boolean() const {
  // The type is tested first because get<bool>() throws on other values. The string "true" and the
  // number 1 both give false.
  return node_ != nullptr && node_->is_boolean() && node_->get<bool>();
}

JsonDocument JsonDocument::parse(std::string_view text) {
  JsonDocument out;
  try {
    // When parse throws, the assignment does not happen and doc_ stays null, which is what ok()
    // reports. The text "null" does parse: the document is ok and its root isNull().
    out.doc_ = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    out.error_ = e.what();
  }
  return out;
}

JsonNode JsonDocument::root() const {
  if (!doc_) return {};
  return JsonNode(doc_, doc_.get());
}

// ---- the level version list ----

namespace {

// The level number of an element named "L<N>" (canonical decimal, no leading zero), else 0.
int levelOfName(std::string_view name) {
  // At most three digits can follow the L, so n cannot overflow. "L0" and "L01" are refused by the
  // test for a leading zero.
  if (name.size() < 2 || name.size() > 4 || name[0] != 'L' || name[1] == '0') return 0;
  int n = 0;
  for (char c : name.substr(1)) {
    if (!isDigit(c)) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// Goes over the elements twice: counting first lets every copy of a repeated level be dropped, the
// first one included. A document that is not ok has no root, so the result is an empty map.
std::map<int, int> levelVersionsFrom(const XmlDocument& doc) {
  constexpr std::string_view kTag = "net.versions";
  const std::vector<XmlNode> elements = doc.root().children();
  std::map<int, int> count;
  // Names that are not levels share the key 0, which lies below kFirstVersionedLevel and is
  // skipped before its count is looked at.
  for (const XmlNode& el : elements) ++count[levelOfName(el.name())];
  std::map<int, int> out;
  for (const XmlNode& el : elements) {
    const std::string name = el.name();
    const int level = levelOfName(name);
    if (level < kFirstVersionedLevel || level > kLastVersionedLevel) {
      traceDebug(kTag, "skipping element " + name);
      continue;
    }
    if (count[level] > 1) {  // two versions for one level: neither can be trusted
      traceWarn(kTag, "repeated element " + name + " skipped");
      continue;
    }
    // An element without text reads as 0 and is kept as version 0, unlike a missing level, which
    // has no entry.
    const double v = el.number();
    // The range is checked before the cast below, since converting a double that does not fit an
    // int is undefined. "3.5" fails the floor test, while "1e2" passes as 100.
    if (!std::isfinite(v) || v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
      traceWarn(kTag, "element " + name + " holds no whole number: \"" + el.text() + "\"");
      continue;
    }
    if (v < 0) {
      // Versions count up from 1 (0: none yet); a version below 0 is a publishing slip.
      traceWarn(kTag, "element " + name + " holds a version below 0: \"" + el.text() +
                          "\"; level " + std::to_string(level) + " is left as it is");
      continue;
    }
    out[level] = static_cast<int>(v);
  }
  return out;
}

std::optional<std::map<int, int>> parseLevelVersionList(std::string_view xmlText) {
  const XmlDocument doc = XmlDocument::parse(xmlText);
  // A list that parses but has no usable entry gives an empty map, so callers can tell it from a
  // broken document.
  if (!doc.ok()) {
    traceWarn("net.versions", "version list is not well formed: " + doc.error());
    return std::nullopt;
  }
  return levelVersionsFrom(doc);
}

}  // namespace lf
