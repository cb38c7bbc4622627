// Reading movie descriptions (JSON).
#include "platform/movie/movie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lf {

namespace {

using nlohmann::json;

struct ParseError {
  std::string where;
  std::string what;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw ParseError{where, what};
}

// Limits of what a description may ask for: far above any real movie, low enough that building
// or drawing it stays cheap.
constexpr double kMaxMagnitude = 1e6;  // coordinates, sizes, scales, angles
constexpr int kMaxFrames = 100000;     // frames of one timeline
constexpr size_t kMaxNesting = 32;     // placements inside placements
constexpr double kMaxInstances = 100000;  // objects one symbol's timeline builds at most

std::string shortNumber(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// Where a value stands in the document, as the dotted path an error names
// ("symbols.A.placements[2].x"). Built as a chain of the enclosing values on the stack and
// turned into text only when something is wrong.
struct Where {
  const Where* up = nullptr;
  std::string_view name;  // after the enclosing path and a dot (the whole path at the top)
  long index = -1;        // else "[index]" after the enclosing path

  std::string str() const {
    std::string s = up ? up->str() : std::string();
    if (index >= 0) {
      s += '[';
      s += std::to_string(index);
      s += ']';
    } else {
      if (up) s += '.';
      s += name;
    }
    return s;
  }
  Where operator/(std::string_view n) const { return {this, n, -1}; }
  Where operator[](size_t i) const { return {this, {}, static_cast<long>(i)}; }
};

[[noreturn]] void fail(const Where& where, const std::string& what) { fail(where.str(), what); }

// Classes of characters for the scanning loops: one table look-up a character.
enum CharClass : uint8_t {
  kBlank = 1,       // between values
  kStructure = 2,   // what skip() looks at: a string's start, brackets and commas
  kStringStop = 4,  // what ends a plain run inside a string: the quote, a backslash, a control
};
constexpr std::array<uint8_t, 256> kCharClass = [] {
  std::array<uint8_t, 256> t{};
  for (unsigned char c : {' ', '\t', '\n', '\r'}) t[c] |= kBlank;
  for (unsigned char c : {'"', '{', '[', '}', ']', ','}) t[c] |= kStructure;
  for (unsigned c = 0; c < 0x20; ++c) t[c] |= kStringStop;
  t['"'] |= kStringStop;
  t['\\'] |= kStringStop;
  return t;
}();
inline bool isClass(char c, CharClass k) { return kCharClass[static_cast<unsigned char>(c)] & k; }

// Reads a description's JSON text in place, value by value, straight into the movie: no tree
// of the document is built. Every read stays within the text: a text cut short or not JSON at
// all is an error wherever it ends.
class Reader {
 public:
  explicit Reader(std::string_view text) : t_(text) {}

  size_t at = 0;  // the next character to read

  // The first character of the next value (blanks skipped), which stays unread.
  char next() {
    while (at < t_.size() && isClass(t_[at], kBlank)) ++at;
    if (at >= t_.size()) fail("(top)", "malformed JSON: the text ends at byte " + std::to_string(at));
    return t_[at];
  }

  [[noreturn]] void malformed() {
    fail("(top)", "malformed JSON at byte " + std::to_string(at));
  }

  void expect(char c) {
    if (next() != c) malformed();
    ++at;
  }

  // A string value: a view of the text itself when it holds no escapes, else decoded into
  // `scratch`.
  std::string_view string(std::string& scratch) {
    expect('"');
    const size_t begin = at;
    while (at < t_.size() && !isClass(t_[at], kStringStop)) ++at;
    if (at < t_.size()) {
      const char c = t_[at];
      if (c == '"') return t_.substr(begin, at++ - begin);
      if (c != '\\') malformed();
    }
    scratch.assign(t_.substr(begin, at - begin));
    while (true) {
      if (at >= t_.size()) malformed();
      const char c = t_[at++];
      if (c == '"') return scratch;
      if (static_cast<unsigned char>(c) < 0x20) malformed();
      if (c != '\\') {
        scratch += c;
        continue;
      }
      if (at >= t_.size()) malformed();
      switch (t_[at++]) {
        case '"': scratch += '"'; break;
        case '\\': scratch += '\\'; break;
        case '/': scratch += '/'; break;
        case 'b': scratch += '\b'; break;
        case 'f': scratch += '\f'; break;
        case 'n': scratch += '\n'; break;
        case 'r': scratch += '\r'; break;
        case 't': scratch += '\t'; break;
        case 'u': {
          uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {  // a pair of UTF-16 halves
            if (at + 1 >= t_.size() || t_[at] != '\\' || t_[at + 1] != 'u') malformed();
            at += 2;
            const uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) malformed();
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            malformed();
          }
          utf8(cp, scratch);
          break;
        }
        default: malformed();
      }
    }
  }

  std::string string() {
    std::string scratch;
    return std::string(string(scratch));
  }

  struct Number {
    double value = 0;
    bool integer = false;  // written without a fraction or exponent, and within 64 bits
    int64_t whole = 0;     // its value when integer (a wrapped one above INT64_MAX)
  };

  bool atNumber() {
    const char c = next();
    return c == '-' || (c >= '0' && c <= '9');
  }

  Number number() {
    next();
    const size_t begin = at;
    bool fraction = false;
    if (at < t_.size() && t_[at] == '-') ++at;
    if (at < t_.size() && t_[at] == '0') {
      ++at;
    } else {
      if (!digits()) malformed();
    }
    if (at < t_.size() && t_[at] == '.') {
      ++at;
      fraction = true;
      if (!digits()) malformed();
    }
    if (at < t_.size() && (t_[at] == 'e' || t_[at] == 'E')) {
      ++at;
      fraction = true;
      if (at < t_.size() && (t_[at] == '+' || t_[at] == '-')) ++at;
      if (!digits()) malformed();
    }
    const char* first = t_.data() + begin;
    const char* last = t_.data() + at;
    Number n;
    if (!fraction) {
      if (t_[begin] == '-') {
        int64_t v = 0;
        if (std::from_chars(first, last, v).ec == std::errc{}) {
          n.integer = true;
          n.whole = v;
          n.value = static_cast<double>(v);
          return n;
        }
      } else {
        uint64_t v = 0;
        if (std::from_chars(first, last, v).ec == std::errc{}) {
          n.integer = true;
          n.whole = static_cast<int64_t>(v);
          n.value = static_cast<double>(v);
          return n;
        }
      }
    }
    const auto r = std::from_chars(first, last, n.value);
    if (r.ec != std::errc{})
      fail("(top)", "unreadable JSON: the number " + std::string(first, last) + " is out of range");
    return n;
  }

  // true, false or null (false for anything else).
  bool literal(std::string_view word) {
    next();
    if (t_.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  // Steps over one value of any kind, and says how many elements it has when it is a list.
  // Only its extent is found: whatever is read of it again is read in full then.
  size_t skip() {
    const size_t n = t_.size();
    const char first = next();
    if (first == '"') {
      skipString();
      return 0;
    }
    if (first != '{' && first != '[') {  // a number, true, false or null
      const size_t begin = at;
      while (at < n && !endsScalar(t_[at])) ++at;
      if (at == begin) malformed();
      return 0;
    }
    ++at;
    size_t elements = first == '[' && next() != ']' ? 1 : 0;
    size_t depth = 1;
    while (at < n) {
      while (at < n && !isClass(t_[at], kStructure)) ++at;
      if (at == n) break;
      const char c = t_[at];
      if (c == '"') {
        skipString();
        continue;
      }
      ++at;
      if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return elements;
      } else if (c == ',' && depth == 1) {
        ++elements;
      }
    }
    malformed();
  }

  // Calls f(key) for each member of the object that starts here, with the reader at the
  // member's value, which f reads or skips.
  template <class F>
  void members(F&& f) {
    expect('{');
    if (next() == '}') {
      ++at;
      return;
    }
    std::string scratch;
    while (true) {
      if (next() != '"') malformed();
      const std::string_view key = string(scratch);
      expect(':');
      f(key);
      const char c = next();
      ++at;
      if (c == '}') return;
      if (c != ',') {
        --at;
        malformed();
      }
    }
  }

  // Calls f(index) for each element of the list that starts here, with the reader at it.
  template <class F>
  void elements(F&& f) {
    expect('[');
    if (next() == ']') {
      ++at;
      return;
    }
    for (size_t i = 0;; ++i) {
      f(i);
      const char c = next();
      ++at;
      if (c == ']') return;
      if (c != ',') {
        --at;
        malformed();
      }
    }
  }

  // The number of elements of the list that starts here (the reader stays where it is).
  size_t count() {
    const size_t start = at;
    const size_t n = skip();
    at = start;
    return n;
  }

 private:
  static bool endsScalar(char c) {
    return c == ',' || c == '}' || c == ']' || c == ':' || c == ' ' || c == '\t' || c == '\n' ||
           c == '\r';
  }

  // Steps over the string that starts here.
  void skipString() {
    ++at;
    // The closing quote is the first one after an even run of backslashes (none included).
    const size_t start = at;
    const char* text = t_.data();
    for (size_t from = at; from < t_.size();) {
      const void* q = std::memchr(text + from, '"', t_.size() - from);
      if (!q) break;
      const size_t quote = static_cast<size_t>(static_cast<const char*>(q) - text);
      size_t backslashes = 0;
      while (quote - backslashes > start && text[quote - backslashes - 1] == '\\') ++backslashes;
      if (backslashes % 2 == 0) {
        at = quote + 1;
        return;
      }
      from = quote + 1;
    }
    // Not closed: stepped through as before, so that the error names the same byte.
    while (at < t_.size()) {
      const char c = t_[at];
      if (c == '"') {
        ++at;
        return;
      }
      at += c == '\\' ? 2 : 1;
    }
    malformed();
  }

  bool digits() {
    const size_t begin = at;
    while (at < t_.size() && t_[at] >= '0' && t_[at] <= '9') ++at;
    return at > begin;
  }

  uint32_t hex4() {
    if (at + 4 > t_.size()) malformed();
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = t_[at++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<uint32_t>(c - 'A' + 10);
      else
        malformed();
    }
    return v;
  }

  static void utf8(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::string_view t_;
};

// The members of one object found by name: where each known member's value starts. An
// unknown name is an error; a name said twice keeps its last value (the full check refuses it
// beforehand where the text comes from outside the program).
template <size_t N>
class Members {
 public:
  static constexpr size_t kAbsent = static_cast<size_t>(-1);

  // Reads the object at the reader's position, whose members may be the first `allowed` of
  // `names`' names (the rest are refused too).
  Members(Reader& r, const Where& where, const std::array<std::string_view, N>& names,
          size_t allowed = N)
      : r_(r) {
    at_.fill(kAbsent);
    r.members([&](std::string_view key) {
      size_t k = 0;
      while (k < allowed && names[k] != key) ++k;
      if (k == allowed) fail(where, "unknown key '" + std::string(key) + "'");
      at_[k] = r.at;
      elements_[k] = r.skip();
    });
    end_ = r.at;
  }
  ~Members() = default;
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;

  bool has(size_t k) const { return at_[k] != kAbsent; }
  // The number of elements of member k when it is a list.
  size_t elements(size_t k) const { return elements_[k]; }
  // The reader at member k's value.
  Reader& operator[](size_t k) {
    r_.at = at_[k];
    return r_;
  }
  // The reader past the object.
  void done() { r_.at = end_; }

 private:
  Reader& r_;
  std::array<size_t, N> at_;
  std::array<size_t, N> elements_{};
  size_t end_ = 0;
};

// A number within [lo, hi].
double num(Reader& r, const Where& where, double lo = -kMaxMagnitude, double hi = kMaxMagnitude) {
  if (!r.atNumber()) fail(where, "expected a number");
  const double d = r.number().value;
  if (!std::isfinite(d) || d < lo || d > hi)
    fail(where, "out of range (" + shortNumber(lo) + " to " + shortNumber(hi) + ")");
  return d;
}

int integer(Reader& r, const Where& where) {
  if (!r.atNumber()) fail(where, "expected a whole number");
  const double d = r.number().value;
  if (d != std::floor(d) || d < -1e9 || d > 1e9) fail(where, "expected a whole number");
  return static_cast<int>(d);
}

// A frame number: 1 to kMaxFrames.
int frameNumber(Reader& r, const Where& where) {
  const int f = integer(r, where);
  if (f < 1) fail(where, "frame numbers start at 1");
  if (f > kMaxFrames) fail(where, "more than " + std::to_string(kMaxFrames) + " frames");
  return f;
}

std::string str(Reader& r, const Where& where) {
  if (r.next() != '"') fail(where, "expected a string");
  return r.string();
}

InternedText interned(Reader& r, const Where& where) {
  if (r.next() != '"') fail(where, "expected a string");
  std::string scratch;
  return InternedText(r.string(scratch));
}

bool boolean(Reader& r, const Where& where) {
  if (r.literal("true")) return true;
  if (r.literal("false")) return false;
  fail(where, "expected true or false");
}

uint32_t colour(Reader& r, const Where& where) {
  if (r.atNumber()) {
    const Reader::Number n = r.number();
    if (n.integer) {
      if (n.whole < 0 || n.whole > 0xFFFFFF) fail(where, "colour out of range");
      return static_cast<uint32_t>(n.whole);
    }
  } else if (r.next() == '"') {
    std::string scratch;
    const std::string_view s = r.string(scratch);
    if (s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c));
        }))
      return static_cast<uint32_t>(std::stoul(std::string(s.substr(1)), nullptr, 16));
  }
  fail(where, "expected a colour \"#rrggbb\" or a number");
}

Rect rect4(Reader& r, const Where& where) {
  if (r.next() != '[' || r.count() != 4) fail(where, "expected [x, y, w, h]");
  double v[4];
  r.elements([&](size_t i) { v[i] = num(r, where[i]); });
  Rect out{v[0], v[1], v[2], v[3]};
  if (out.width < 0 || out.height < 0) fail(where, "negative size");
  return out;
}

// A frame reference: a number, or a label of the symbol.
int frameRef(Reader& r, const SymbolInfo& s, const Where& where) {
  if (r.next() == '"') {
    std::string scratch;
    const std::string_view label = r.string(scratch);
    const int f = s.frameOf(label);
    if (f == 0) fail(where, "no label '" + std::string(label) + "' in symbol '" + s.name + "'");
    return f;
  }
  return frameNumber(r, where);
}

// "frames": ref or [first, last] (the reader at its value).
void span(Reader& r, const SymbolInfo& s, const Where& w, int& first, int& last) {
  if (r.next() == '[') {
    if (r.count() != 2) fail(w, "expected [first, last]");
    r.elements([&](size_t i) { (i == 0 ? first : last) = frameRef(r, s, w[i]); });
    if (last < first) fail(w, "last frame before first frame");
  } else {
    first = last = frameRef(r, s, w);
  }
}

TextAlign alignment(Reader& r, const Where& where) {
  const std::string a = str(r, where);
  if (a == "left") return TextAlign::Left;
  if (a == "center" || a == "centre") return TextAlign::Center;
  if (a == "right") return TextAlign::Right;
  fail(where, "expected \"left\", \"center\" or \"right\"");
}

Role role(Reader& r, const Where& where) {
  std::string scratch;
  if (r.next() != '"') fail(where, "expected a string");
  const auto known = roleNamed(r.string(scratch));
  if (!known || *known == Role::None)
    fail(where,
         "expected \"look\", \"drop\", \"object\", \"go\", \"button\", \"close\", "
         "\"confirm\", \"back\" or \"backdrop\"");
  return *known;
}

// The members of a placement and of a text field: those a placement may have first, then
// those only a text field has; a text field may not have "symbol", "mouseChildren", "title" or
// "role".
enum PlacedKey : size_t {
  kName, kX, kY, kScale, kScaleX, kScaleY, kRotation, kAlpha, kVisible, kMouseEnabled,
  kFrames, kMouseChildren, kSymbol, kTitle, kRole,  // the last a placement may have
  kText, kW, kH, kSize, kColor, kAlign, kPlacedKeys
};
constexpr std::array<std::string_view, kPlacedKeys> kPlacedNames = {
    "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouseEnabled",
    "frames", "mouseChildren", "symbol", "title", "role",
    "text", "w", "h", "size", "color", "align"};
// A text field's names: the placement's common ones, then its own.
constexpr std::array<std::string_view, kPlacedKeys> kTextNames = {
    "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouseEnabled",
    "frames", "text", "w", "h", "size", "color", "align",
    // never matched (a text field's allowed names end above)
    "", "", "", ""};
// A text field's member k (by kTextNames) as a PlacedKey.
constexpr PlacedKey kTextKey[] = {kName,  kX,     kY,       kScale,        kScaleX, kScaleY,
                                  kRotation, kAlpha, kVisible, kMouseEnabled, kFrames, kText,
                                  kW,     kH,     kSize,    kColor,        kAlign};
constexpr size_t kTextKeys = std::size(kTextKey);

using PlacedMembers = Members<kPlacedKeys>;

// The members a placement and a text field share, in a fixed order whatever the text's.
template <class Get>
void readCommon(Get&& m, const Where& w, Placement& out) {
  if (m.has(kName)) out.name = interned(m[kName], w / "name");
  if (m.has(kX)) out.x = num(m[kX], w / "x");
  if (m.has(kY)) out.y = num(m[kY], w / "y");
  if (m.has(kScale)) out.scaleX = out.scaleY = num(m[kScale], w / "scale");
  if (m.has(kScaleX)) out.scaleX = num(m[kScaleX], w / "scaleX");
  if (m.has(kScaleY)) out.scaleY = num(m[kScaleY], w / "scaleY");
  if (m.has(kRotation)) out.rotation = num(m[kRotation], w / "rotation");
  if (m.has(kAlpha)) out.alpha = num(m[kAlpha], w / "alpha");
  if (m.has(kVisible)) out.visible = boolean(m[kVisible], w / "visible");
  if (m.has(kMouseEnabled)) out.mouseEnabled = boolean(m[kMouseEnabled], w / "mouseEnabled");
  if (m.has(kMouseChildren)) out.mouseChildren = boolean(m[kMouseChildren], w / "mouseChildren");
}

// A text field's members by PlacedKey.
class TextMembers {
 public:
  TextMembers(Reader& r, const Where& where) : m_(r, where, kTextNames, kTextKeys) {
    index_.fill(kTextKeys);
    for (size_t k = 0; k < kTextKeys; ++k) index_[kTextKey[k]] = k;
  }
  bool has(size_t key) const { return index_[key] < kTextKeys && m_.has(index_[key]); }
  Reader& operator[](size_t key) { return m_[index_[key]]; }
  void done() { m_.done(); }

 private:
  PlacedMembers m_;
  std::array<size_t, kPlacedKeys> index_;
};

enum SymbolKey : size_t {
  kSKind, kSFrames, kSLabels, kSBounds, kSColor, kSStops, kSBlank, kSArrow, kSPlacements,
  kSTexts, kSText, kSSize, kSAlign, kSTextColor, kSTitle, kSRole, kSymbolKeys
};
constexpr std::array<std::string_view, kSymbolKeys> kSymbolNames = {
    "kind", "frames", "labels", "bounds", "color", "stops", "blank", "arrow", "placements",
    "texts", "text", "size", "align", "textColor", "title", "role"};

std::shared_ptr<SymbolInfo> readSymbol(std::string_view name, Reader& r, const Where& where) {
  if (r.next() != '{') fail(where, "expected an object");
  Members<kSymbolKeys> j(r, where, kSymbolNames);
  auto s = std::make_shared<SymbolInfo>();
  s->name = name;
  if (j.has(kSKind)) {
    const std::string k = str(j[kSKind], where / "kind");
    if (k == "clip")
      s->kind = SymbolKind::Clip;
    else if (k == "button")
      s->kind = SymbolKind::Button;
    else if (k == "text")
      s->kind = SymbolKind::Text;
    else if (k == "sound")
      s->kind = SymbolKind::Sound;
    else
      fail(where / "kind", "expected \"clip\", \"button\", \"text\" or \"sound\"");
  }
  int declared = 0;
  if (j.has(kSFrames)) {
    const Where w = where / "frames";
    declared = integer(j[kSFrames], w);
    if (declared < 1) fail(w, "a symbol has at least one frame");
    if (declared > kMaxFrames) fail(w, "more than " + std::to_string(kMaxFrames) + " frames");
  }
  int highest = 1;
  if (j.has(kSLabels)) {
    const Where wl = where / "labels";
    Reader& l = j[kSLabels];
    if (l.next() != '{') fail(wl, "expected an object {label: frame}");
    // Read in name order, so that of two labels on one frame the later name is the one named.
    struct Read {
      std::string name;
      size_t at;  // where its frame is written
      int frame;
    };
    std::vector<Read> read;
    l.members([&](std::string_view key) {
      read.push_back({std::string(key), l.at, 0});
      l.skip();
    });
    const size_t end = l.at;
    std::stable_sort(read.begin(), read.end(),
                     [](const Read& a, const Read& b) { return a.name < b.name; });
    for (size_t i = 0; i < read.size(); ++i) {
      l.at = read[i].at;
      read[i].frame = frameNumber(l, wl / read[i].name);
      for (size_t k = 0; k < i; ++k)
        if (read[k].frame == read[i].frame)
          fail(wl / read[i].name, "frame " + std::to_string(read[i].frame) +
                                      " already has the label '" + read[k].name + "'");
      s->labels.push_back({read[i].name, read[i].frame});
      highest = std::max(highest, read[i].frame);
    }
    l.at = end;
    std::sort(s->labels.begin(), s->labels.end(),
              [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
  }
  if (j.has(kSBounds)) s->bounds = rect4(j[kSBounds], where / "bounds");
  if (j.has(kSColor)) s->color = colour(j[kSColor], where / "color");
  if (j.has(kSTitle)) s->title = interned(j[kSTitle], where / "title");
  if (j.has(kSRole)) s->role = role(j[kSRole], where / "role");
  if (s->kind == SymbolKind::Text) {
    TextStyle& t = s->text;
    if (j.has(kSText)) t.text = str(j[kSText], where / "text");
    if (j.has(kSSize)) t.size = num(j[kSSize], where / "size", 0, 1000);
    if (j.has(kSAlign)) t.align = alignment(j[kSAlign], where / "align");
    if (j.has(kSTextColor)) t.color = colour(j[kSTextColor], where / "textColor");
  } else {
    for (SymbolKey k : {kSText, kSSize, kSAlign, kSTextColor})
      if (j.has(k)) fail(where / kSymbolNames[k], "only text symbols have a text style");
  }
  if (j.has(kSStops)) {
    const Where ws = where / "stops";
    Reader& st = j[kSStops];
    if (st.next() != '[') fail(ws, "expected a list of frames");
    st.elements([&](size_t i) {
      const int f = frameRef(st, *s, ws[i]);
      s->stops.push_back(f);
      highest = std::max(highest, f);
    });
  }
  if (j.has(kSArrow)) {
    const std::string arrow = str(j[kSArrow], where / "arrow");
    static const char* const kArrows[] = {"left", "right", "up", "down", "edge", "name"};
    if (std::find(std::begin(kArrows), std::end(kArrows), arrow) == std::end(kArrows))
      fail(where / "arrow", "expected \"left\", \"right\", \"up\", \"down\", \"edge\" or \"name\"");
    s->arrow = arrow;
  }
  if (j.has(kSBlank)) {
    const Where wb = where / "blank";
    Reader& bl = j[kSBlank];
    if (bl.next() != '[') fail(wb, "expected a list of frames");
    bl.elements([&](size_t i) {
      const int f = frameRef(bl, *s, wb[i]);
      s->blank.push_back(f);
      highest = std::max(highest, f);
    });
  }
  // Room for exactly the clips and texts placed: a large description holds many of them.
  {
    size_t placed = 0;
    for (SymbolKey k : {kSPlacements, kSTexts})
      if (j.has(k) && j[k].next() == '[') placed += j.elements(k);
    s->placements.reserve(placed);
  }
  if (j.has(kSPlacements)) {
    const Where wp = where / "placements";
    Reader& ps = j[kSPlacements];
    if (ps.next() != '[') fail(wp, "expected a list");
    ps.elements([&](size_t i) {
      const Where w = wp[i];
      if (ps.next() != '{') fail(w, "expected an object");
      PlacedMembers p(ps, w, kPlacedNames, kRole + 1);
      Placement out;
      if (!p.has(kSymbol)) fail(w, "missing 'symbol'");
      out.symbol = interned(p[kSymbol], w / "symbol");
      if (out.symbol.empty()) fail(w / "symbol", "empty symbol name");
      readCommon(p, w, out);
      if (p.has(kTitle)) out.title = interned(p[kTitle], w / "title");
      if (p.has(kRole)) out.role = role(p[kRole], w / "role");
      out.first = 1;
      out.last = 0;  // every frame, once the count is known
      if (p.has(kFrames)) span(p[kFrames], *s, w / "frames", out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
      p.done();
    });
  }
  if (j.has(kSTexts)) {
    const Where wt = where / "texts";
    Reader& ts = j[kSTexts];
    if (ts.next() != '[') fail(wt, "expected a list");
    ts.elements([&](size_t i) {
      const Where w = wt[i];
      if (ts.next() != '{') fail(w, "expected an object");
      TextMembers t(ts, w);
      Placement out;
      readCommon(t, w, out);
      TextStyle style;
      if (t.has(kText)) style.text = str(t[kText], w / "text");
      if (t.has(kSize)) style.size = num(t[kSize], w / "size", 0, 1000);
      if (t.has(kColor)) style.color = colour(t[kColor], w / "color");
      if (t.has(kAlign)) style.align = alignment(t[kAlign], w / "align");
      out.text = std::move(style);
      out.box = {0, 0, t.has(kW) ? num(t[kW], w / "w") : 100, t.has(kH) ? num(t[kH], w / "h") : 20};
      out.first = 1;
      out.last = 0;
      if (t.has(kFrames)) span(t[kFrames], *s, w / "frames", out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
      t.done();
    });
  }
  if (declared && highest > declared)
    fail(where / "frames",
         "is " + std::to_string(declared) + " but frame " + std::to_string(highest) + " is used");
  s->frames = declared ? declared : highest;
  for (auto& p : s->placements)
    if (p.last == 0) p.last = s->frames;
  j.done();
  return s;
}

// Placements form a tree below each symbol: no symbol may place itself, however indirectly,
// the tree is at most kMaxNesting deep and builds at most kMaxInstances objects. Checked before
// anything is built, since building recurses through the placements. A placed symbol the movie
// does not describe comes from a parent movie, whose library never places this movie's symbols.
class NestingCheck {
 public:
  explicit NestingCheck(const MovieDesc& m) : movie_(m) {}

  void symbol(const std::string& name) {
    std::vector<std::string> path;
    visit(name, path);
  }

 private:
  struct Done {
    size_t depth;      // placement levels below the symbol
    double instances;  // objects its timeline builds, itself included
  };

  const Done& visit(const std::string& name, std::vector<std::string>& path) {
    if (auto it = done_.find(name); it != done_.end()) return it->second;
    if (auto on = std::find(path.begin(), path.end(), name); on != path.end()) {
      std::string cycle;
      for (auto it = on; it != path.end(); ++it) cycle += *it + " -> ";
      fail("symbols." + path.front(), "placements form a cycle: " + cycle + name);
    }
    if (path.size() > kMaxNesting)
      fail("symbols." + path.front(),
           "placements nest deeper than " + std::to_string(kMaxNesting) + " levels");
    path.push_back(name);
    Done d{0, 1};
    for (const Placement& p : movie_.symbol(name)->placements) {
      if (p.isText() || !movie_.symbol(p.symbol)) {
        d.instances += 1;
        continue;
      }
      const Done& below = visit(p.symbol, path);
      d.depth = std::max(d.depth, below.depth + 1);
      d.instances += below.instances;
      if (d.instances > kMaxInstances)
        fail("symbols." + name, "its placements build more than " +
                                     shortNumber(kMaxInstances) + " objects");
    }
    path.pop_back();
    return done_.emplace(name, d).first->second;
  }

  const MovieDesc& movie_;
  std::map<std::string, Done, std::less<>> done_;
};

void checkNesting(const MovieDesc& m) {
  NestingCheck check(m);
  for (const auto& [name, info] : m.symbols) check.symbol(name);
}

// ---- the full check of a text from outside the program ----

// Checks the syntax and keeps the first error; builds nothing. A key said twice in one object
// is an error too (a parser would keep the last and the author would never know): `where` then
// names the object, as a dotted path ("(top)", "symbols.A.labels", "symbols.A.placements[]").
class SyntaxCheck : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    open_.push_back({name(), false, {}, {}});
    return true;
  }
  bool key(string_t& k) override {
    Open& o = open_.back();
    o.lastKey = k;
    if (o.keys.insert(k).second) return true;
    where = o.where.empty() ? "(top)" : o.where;
    error = "the key '" + k + "' appears twice";
    return false;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open_.push_back({name(), true, {}, {}});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    unreadable = e.id >= 400 && e.id < 500;  // well-formed, but a number out of range
    return false;
  }
  std::string error;
  std::string where;  // set for a repeated key
  bool unreadable = false;

 private:
  struct Open {
    std::string where;  // dotted path of this object or list
    bool list;
    std::unordered_set<std::string> keys;
    std::string lastKey;
  };
  // The path of a value opened now: its parent's path and key ("[]" after a list's path).
  std::string name() const {
    if (open_.empty()) return {};
    const Open& p = open_.back();
    if (p.list) return p.where + "[]";
    return p.where.empty() ? p.lastKey : p.where + "." + p.lastKey;
  }
  std::vector<Open> open_;
};

// ---- the document ----
// A description is read in one pass over its text, straight into the movie: each symbol's
// members are found first (so that labels are known before the frames that name them), then
// read in a fixed order. What is held besides the text is the movie it makes.

enum TopKey : size_t { kTMovie, kTStage, kTFrameRate, kTRoot, kTWords, kTSymbols, kTopKeys };
constexpr std::array<std::string_view, kTopKeys> kTopNames = {"movie", "stage", "frameRate",
                                                             "root", "words", "symbols"};

// The symbols (the reader at their object) into the movie, in the text's order. What is wrong
// is kept, not thrown, so that the top level's own faults are reported first; of several
// symbols that are wrong, the first by name is the one reported.
void readSymbols(Reader& r, MovieDesc& m, std::optional<ParseError>& error) {
  const Where where{nullptr, "symbols"};
  if (r.next() != '{') {
    error = ParseError{"symbols", "expected an object {name: symbol}"};
    r.skip();
    return;
  }
  std::string failed;  // the symbol the error is about
  r.members([&](std::string_view key) {
    const size_t start = r.at;
    std::string name(key);
    try {
      if (name.empty()) fail(where, "empty symbol name");
      auto info = readSymbol(name, r, where / name);
      m.symbols.insert_or_assign(std::move(name), std::move(info));
    } catch (ParseError& e) {
      if (!error || name < failed) {
        error = std::move(e);
        failed = name;
      }
      r.at = start;
      r.skip();
    }
  });
}

std::shared_ptr<MovieDesc> readMovie(std::string_view text, bool checkPlacements) {
  Reader r(text);
  if (text.starts_with("\xEF\xBB\xBF")) r.at = 3;
  if (r.next() != '{') fail("(top)", "expected an object");
  auto m = std::make_shared<MovieDesc>();
  // The top level's members by name; the symbols are read where they stand.
  constexpr size_t kAbsent = static_cast<size_t>(-1);
  std::array<size_t, kTopKeys> at;
  at.fill(kAbsent);
  std::optional<ParseError> symbolsError;
  r.members([&](std::string_view key) {
    size_t k = 0;
    while (k < kTopKeys && kTopNames[k] != key) ++k;
    if (k == kTopKeys) fail("(top)", "unknown key '" + std::string(key) + "'");
    at[k] = r.at;
    if (k == kTSymbols)
      readSymbols(r, *m, symbolsError);
    else
      r.skip();
  });
  auto has = [&](TopKey k) { return at[k] != kAbsent; };
  auto value = [&](TopKey k) -> Reader& {
    r.at = at[k];
    return r;
  };
  if (!has(kTMovie)) fail("(top)", "missing 'movie' (the movie's name)");
  m->name = str(value(kTMovie), Where{nullptr, "movie"});
  if (has(kTStage)) {
    const Where ws{nullptr, "stage"};
    Reader& st = value(kTStage);
    if (st.next() != '{') fail(ws, "expected {\"width\": w, \"height\": h}");
    Members<2> sm(st, ws, {"width", "height"});
    if (sm.has(0)) m->width = num(sm[0], ws / "width", 0, 16384);
    if (sm.has(1)) m->height = num(sm[1], ws / "height", 0, 16384);
    if (m->width <= 0 || m->height <= 0) fail(ws, "the stage size must be positive");
  }
  if (has(kTFrameRate)) {
    const Where wf{nullptr, "frameRate"};
    m->frameRate = num(value(kTFrameRate), wf, 0, 1000);
    if (m->frameRate <= 0) fail(wf, "must be positive");
  }
  if (has(kTWords)) {
    std::string error;
    auto words = std::make_shared<WordTable>(
        WordTable::read(str(value(kTWords), Where{nullptr, "words"}), &error));
    if (!error.empty()) fail("words", error);
    m->words = std::move(words);
  }
  if (!has(kTSymbols)) fail("(top)", "missing 'symbols'");
  if (symbolsError) throw *symbolsError;
  if (checkPlacements) checkNesting(*m);
  if (has(kTRoot)) {
    m->root = str(value(kTRoot), Where{nullptr, "root"});
    if (!m->root.empty() && !m->symbol(m->root))
      fail("root", "the root symbol '" + m->root + "' is not among the symbols");
  }
  return m;
}

}  // namespace

const SymbolInfo* MovieDesc::symbol(std::string_view n) const {
  auto it = symbols.find(n);
  return it == symbols.end() ? nullptr : it->second.get();
}

namespace {

MovieLoad readDescription(std::string_view text, std::string_view sourceName,
                          bool checkPlacements) {
  MovieLoad r;
  try {
    r.movie = readMovie(text, checkPlacements);
  } catch (const json::exception& e) {
    r.error = std::string(sourceName) + ": unreadable JSON: " + e.what();
  } catch (const ParseError& e) {
    r.error = std::string(sourceName) + ": " + e.where + ": " + e.what;
  } catch (const std::exception& e) {
    r.error = std::string(sourceName) + ": " + e.what();
  }
  return r;
}

}  // namespace

MovieLoad parseMovie(std::string_view text, std::string_view sourceName) {
  SyntaxCheck check;
  if (!json::sax_parse(text.begin(), text.end(), &check)) {
    MovieLoad r;
    if (!check.where.empty())
      r.error = std::string(sourceName) + ": " + check.where + ": " + check.error;
    else
      r.error = std::string(sourceName) +
                (check.unreadable ? ": unreadable JSON: " : ": malformed JSON: ") + check.error;
    return r;
  }
  return readDescription(text, sourceName, true);
}

MovieLoad parseBuiltInMovie(std::string_view text, std::string_view sourceName) {
  return readDescription(text, sourceName, false);
}

MovieLoad loadMovieFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    MovieLoad r;
    r.error = path + ": is a folder, not a movie description (a .json file)";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    MovieLoad r;
    r.error = path + ": cannot be read";
    return r;
  }
  // Read straight into one string of the file's size (a stream buffer would be a second copy).
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    MovieLoad r;
    r.error = path + ": cannot be read";
    return r;
  }
  return parseMovie(text, path);
}

}  // namespace lf
