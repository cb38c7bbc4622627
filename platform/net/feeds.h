// Lookups in downloaded XML and JSON documents (feeds, the level version list, cloud saves).
//
// Parsing never throws: a malformed document gives a document whose ok() is false and whose
// error() says why. Lookups never fail either: a missing element, attribute or member reads
// as the empty text and the number 0, so callers can chain lookups without checks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The script language's text-to-number conversion: surrounding white space ignored, the
// empty text is 0, decimal and 0x-hex forms and "Infinity" are numbers, anything else is NaN.
double textToNumber(std::string_view text);

// ---- XML ----

// An element of a parsed document; it keeps its document alive. A default node is missing.
class XmlNode {
 public:
  XmlNode() = default;
  bool exists() const { return static_cast<bool>(node_); }
  std::string name() const;
  XmlNode child(std::string_view name) const;  // the first child element of that name
  std::vector<XmlNode> children() const;       // all child elements, in order
  std::vector<XmlNode> children(std::string_view name) const;
  bool hasAttribute(std::string_view name) const;
  std::string attribute(std::string_view name) const;   // "" when missing
  double attributeNumber(std::string_view name) const;  // 0 when missing, NaN when no number
  std::string text() const;  // the element's text content; "" when missing
  double number() const;     // text() as a number: 0 when missing, NaN when no number

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const pugi::xml_document> doc, pugi::xml_node node)
      : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const pugi::xml_document> doc_;
  pugi::xml_node node_;
};

// A parsed document. Default-constructed: the empty document (not ok, every lookup missing).
class XmlDocument {
 public:
  XmlDocument() = default;
  static XmlDocument parse(std::string_view text);
  bool ok() const { return doc_ != nullptr; }
  const std::string& error() const { return error_; }
  XmlNode root() const;  // the top element
  // Shortcuts on the top element's children, the form every feed uses.
  XmlNode child(std::string_view name) const { return root().child(name); }

 private:
  std::shared_ptr<const pugi::xml_document> doc_;
  std::string error_;
};

// ---- JSON ----

// A value inside a parsed JSON document; it keeps its document alive. Default: missing.
class JsonNode {
 public:
  JsonNode() = default;
  bool exists() const { return node_ != nullptr; }
  bool isNull() const { return node_ != nullptr && node_->is_null(); }
  bool isObject() const { return node_ != nullptr && node_->is_object(); }
  bool isArray() const { return node_ != nullptr && node_->is_array(); }
  JsonNode child(std::string_view key) const;  // member of an object; missing otherwise
  JsonNode at(size_t index) const;             // element of an array; missing otherwise
  size_t size() const;                         // members or elements; 0 for other values
  std::vector<std::string> keys() const;       // an object's member names, in document order
  // A string as is, a number or boolean in its text form; "" for anything else.
  std::string text() const;
  // A number as is, a string through textToNumber, true/false as 1/0; 0 for anything else.
  double number() const;
  bool boolean() const;  // true only for the JSON value true
  const nlohmann::ordered_json* raw() const { return node_; }

 private:
  friend class JsonDocument;
  JsonNode(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* node)
      : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const nlohmann::ordered_json> doc_;
  const nlohmann::ordered_json* node_ = nullptr;
};

class JsonDocument {
 public:
  JsonDocument() = default;
  static JsonDocument parse(std::string_view text);
  bool ok() const { return doc_ != nullptr; }
  const std::string& error() const { return error_; }
  JsonNode root() const;
  JsonNode child(std::string_view key) const { return root().child(key); }

 private:
  std::shared_ptr<const nlohmann::ordered_json> doc_;
  std::string error_;
};

// ---- the level version list ----

constexpr int kFirstVersionedLevel = 1;
constexpr int kLastVersionedLevel = 252;

// Reads the level version list: children "L1" to "L252" of the top element (whatever its
// name), each holding a whole version number. Missing levels are absent from the map; entries
// with garbage (no number, a fraction, a name out of range or repeated) are skipped with a
// trace. nullopt when the document is not well formed.
std::optional<std::map<int, int>> parseLevelVersionList(std::string_view xmlText);
std::map<int, int> levelVersionsFrom(const XmlDocument& doc);

}  // namespace lf
