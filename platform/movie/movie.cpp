// Reading movie descriptions (JSON).
#include "platform/movie/movie.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <simdjson.h>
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

// ---- reading values ----
// The text is read with simdjson's On-Demand parser: in place, forward, value by value, with no
// tree of the document. Each object's members are taken in one forward pass (Members): scalars
// are read there and then, lists and objects are found again when they are read, so that the
// members are read in a fixed order whatever the text's.

namespace od = simdjson::ondemand;

// The text is not JSON (or cut short): the whole document is refused, never one of its symbols.
struct Malformed : ParseError {};

[[noreturn]] void malformed(simdjson::error_code e) {
  throw Malformed{{"(top)", std::string("malformed JSON: ") + simdjson::error_message(e)}};
}

// The value of a parser's step, or the text's fault thrown.
template <class T>
T ok(simdjson::simdjson_result<T>&& r) {
  T v{};
  if (const simdjson::error_code e = std::move(r).get(v)) malformed(e);
  return v;
}

od::json_type typeOf(od::value& v) { return ok(v.type()); }

struct Number {
  double value = 0;
  bool integer = false;  // written without a fraction or exponent, and within 64 bits
  int64_t whole = 0;     // its value when integer (a wrapped one above INT64_MAX)
};

// The number at v (which holds one).
Number readNumber(od::value& v) {
  Number n;
  switch (ok(v.get_number_type())) {
    case od::number_type::signed_integer:
      if (v.get_int64().get(n.whole) == simdjson::SUCCESS) {
        n.integer = true;
        n.value = static_cast<double>(n.whole);
        return n;
      }
      break;
    case od::number_type::unsigned_integer: {
      uint64_t u = 0;
      if (v.get_uint64().get(u) == simdjson::SUCCESS) {
        n.integer = true;
        n.whole = static_cast<int64_t>(u);
        n.value = static_cast<double>(u);
        return n;
      }
      break;
    }
    default:
      break;
  }
  // A fraction, an exponent, or a whole number beyond 64 bits.
  if (v.get_double().get(n.value) != simdjson::SUCCESS) {
    std::string_view token = v.raw_json_token();
    while (!token.empty() && std::strchr(" \t\n\r", token.back())) token.remove_suffix(1);
    throw Malformed{{"(top)", "unreadable JSON: the number " + std::string(token) +
                                  " is out of range"}};
  }
  return n;
}

// A value as read: a scalar's value, or (for a list or an object) only its type.
struct Val {
  od::json_type type = od::json_type::null;
  Number number;          // a number's
  std::string_view text;  // a string's: a view of the parser's buffer, valid while it reads
  bool truth = false;     // true or false
};

Val capture(od::value v) {
  Val out;
  out.type = typeOf(v);
  switch (out.type) {
    case od::json_type::number: out.number = readNumber(v); break;
    case od::json_type::string: out.text = ok(v.get_string()); break;
    case od::json_type::boolean: out.truth = ok(v.get_bool()); break;
    default: break;  // null, or a list or an object: stepped over, or read where it stands
  }
  return out;
}

// A member's name: a view of the text where it holds no escape.
std::string_view keyOf(od::field& field) {
  const char* key = field.key().raw();
  for (const char* c = key;; ++c) {  // the parser has found the closing quote
    if (*c == '"') return {key, static_cast<size_t>(c - key)};
    if (*c == '\\') return ok(field.unescaped_key());
  }
}

// Calls f(field) for each member of the object, in the text's order.
template <class F>
void eachMember(od::object object, F&& f) {
  for (auto member : object) {
    od::field field = ok(std::move(member));
    f(field);
  }
}

// Calls f(index, value) for each element of the list.
template <class F>
void eachElement(od::array list, F&& f) {
  size_t i = 0;
  for (auto element : list) f(i++, ok(std::move(element)));
}

// The members of one object by name, taken in one pass: each scalar's value, and for a list or
// an object, its place among the members, where it is found again when read. An unknown name
// is an error; a name said twice keeps its last value (the full check refuses it beforehand
// where the text comes from outside the program).
template <size_t N>
class Members {
 public:
  static constexpr size_t kAbsent = static_cast<size_t>(-1);

  // Takes the object's members, whose names may be the first `allowed` of `names`' (the rest
  // are refused too).
  Members(od::object object, const Where& where, const std::array<std::string_view, N>& names,
          size_t allowed = N)
      : Members(object, where, names, allowed, [](size_t, od::value&) { return false; }) {}
  // The same, and readNow(k, value) may read a member's value where it stands (and say so).
  template <class F>
  Members(od::object object, const Where& where, const std::array<std::string_view, N>& names,
          size_t allowed, F&& readNow)
      : object_(object) {
    at_.fill(kAbsent);
    size_t i = 0;
    eachMember(object_, [&](od::field& field) {
      const std::string_view key = keyOf(field);
      size_t k = 0;
      while (k < allowed && names[k] != key) ++k;
      if (k == allowed) fail(where, "unknown key '" + std::string(key) + "'");
      at_[k] = i++;
      if (!readNow(k, field.value())) values_[k] = capture(field.value());
    });
    next_ = i;  // past the end
  }
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;

  bool has(size_t k) const { return at_[k] != kAbsent; }
  const Val& operator[](size_t k) const { return values_[k]; }

  // Member k, a list or an object, to be read once. The parser steps back to the object's
  // start when asked for a member that stands before the last one it handed out.
  od::value live(size_t k) {
    const size_t want = at_[k];
    if (!started_ || want < next_) {
      ok(object_.reset());
      it_ = ok(object_.begin());
      next_ = 0;
      handed_ = false;
      started_ = true;
    }
    while (true) {
      if (handed_) ++it_;  // steps over what is left of the member handed out
      od::field field = ok(*it_);
      handed_ = true;
      if (next_++ == want) return field.value();
    }
  }
  // Member k when it is a list (else `expected` is the error).
  od::array list(size_t k, const Where& where, const char* expected) {
    if (values_[k].type != od::json_type::array) fail(where, expected);
    return ok(live(k).get_array());
  }
  od::object object(size_t k, const Where& where, const char* expected) {
    if (values_[k].type != od::json_type::object) fail(where, expected);
    return ok(live(k).get_object());
  }

 private:
  od::object object_;
  std::array<size_t, N> at_;
  std::array<Val, N> values_;
  od::object_iterator it_;
  size_t next_ = 0;      // the place of the member *it_ yields next
  bool handed_ = false;  // *it_ was taken: step on before taking the next
  bool started_ = false;
};

// A number within [lo, hi].
double num(const Val& v, const Where& where, double lo = -kMaxMagnitude,
           double hi = kMaxMagnitude) {
  if (v.type != od::json_type::number) fail(where, "expected a number");
  const double d = v.number.value;
  if (!std::isfinite(d) || d < lo || d > hi)
    fail(where, "out of range (" + shortNumber(lo) + " to " + shortNumber(hi) + ")");
  return d;
}

int integer(const Val& v, const Where& where) {
  if (v.type != od::json_type::number) fail(where, "expected a whole number");
  const double d = v.number.value;
  if (d != std::floor(d) || d < -1e9 || d > 1e9) fail(where, "expected a whole number");
  return static_cast<int>(d);
}

// A frame number: 1 to kMaxFrames.
int frameNumber(const Val& v, const Where& where) {
  const int f = integer(v, where);
  if (f < 1) fail(where, "frame numbers start at 1");
  if (f > kMaxFrames) fail(where, "more than " + std::to_string(kMaxFrames) + " frames");
  return f;
}

std::string_view textOf(const Val& v, const Where& where) {
  if (v.type != od::json_type::string) fail(where, "expected a string");
  return v.text;
}

std::string str(const Val& v, const Where& where) { return std::string(textOf(v, where)); }

InternedText interned(const Val& v, const Where& where) { return InternedText(textOf(v, where)); }

bool boolean(const Val& v, const Where& where) {
  if (v.type != od::json_type::boolean) fail(where, "expected true or false");
  return v.truth;
}

uint32_t colour(const Val& v, const Where& where) {
  if (v.type == od::json_type::number) {
    if (v.number.integer) {
      if (v.number.whole < 0 || v.number.whole > 0xFFFFFF) fail(where, "colour out of range");
      return static_cast<uint32_t>(v.number.whole);
    }
  } else if (v.type == od::json_type::string) {
    const std::string_view s = v.text;
    if (s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c));
        }))
      return static_cast<uint32_t>(std::stoul(std::string(s.substr(1)), nullptr, 16));
  }
  fail(where, "expected a colour \"#rrggbb\" or a number");
}

// Member k of m: [x, y, w, h].
template <class M>
Rect rect4(M& m, size_t k, const Where& where) {
  if (m[k].type != od::json_type::array) fail(where, "expected [x, y, w, h]");
  od::value v = m.live(k);
  if (ok(v.count_elements()) != 4) fail(where, "expected [x, y, w, h]");
  double n[4];
  eachElement(ok(v.get_array()), [&](size_t i, od::value e) { n[i] = num(capture(e), where[i]); });
  Rect out{n[0], n[1], n[2], n[3]};
  if (out.width < 0 || out.height < 0) fail(where, "negative size");
  return out;
}

// A frame reference: a number, or a label of the symbol.
int frameRef(const Val& v, const SymbolInfo& s, const Where& where) {
  if (v.type == od::json_type::string) {
    const int f = s.frameOf(v.text);
    if (f == 0) fail(where, "no label '" + std::string(v.text) + "' in symbol '" + s.name + "'");
    return f;
  }
  return frameNumber(v, where);
}

// Member k of m, "frames": ref or [first, last].
template <class M>
void span(M& m, size_t k, const SymbolInfo& s, const Where& w, int& first, int& last) {
  if (m[k].type == od::json_type::array) {
    od::value v = m.live(k);
    if (ok(v.count_elements()) != 2) fail(w, "expected [first, last]");
    eachElement(ok(v.get_array()), [&](size_t i, od::value e) {
      (i == 0 ? first : last) = frameRef(capture(e), s, w[i]);
    });
    if (last < first) fail(w, "last frame before first frame");
  } else {
    first = last = frameRef(m[k], s, w);
  }
}

TextAlign alignment(const Val& v, const Where& where) {
  const std::string_view a = textOf(v, where);
  if (a == "left") return TextAlign::Left;
  if (a == "center" || a == "centre") return TextAlign::Center;
  if (a == "right") return TextAlign::Right;
  fail(where, "expected \"left\", \"center\" or \"right\"");
}

Role role(const Val& v, const Where& where) {
  const auto known = roleNamed(textOf(v, where));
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
  TextMembers(od::object o, const Where& where) : m_(o, where, kTextNames, kTextKeys) {
    index_.fill(kTextKeys);
    for (size_t k = 0; k < kTextKeys; ++k) index_[kTextKey[k]] = k;
  }
  bool has(size_t key) const { return index_[key] < kTextKeys && m_.has(index_[key]); }
  const Val& operator[](size_t key) const { return m_[index_[key]]; }
  od::value live(size_t key) { return m_.live(index_[key]); }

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

std::shared_ptr<SymbolInfo> readSymbol(std::string_view name, od::value v, const Where& where) {
  if (typeOf(v) != od::json_type::object) fail(where, "expected an object");
  Members<kSymbolKeys> j(ok(v.get_object()), where, kSymbolNames);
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
    // Checked in name order, so that of two labels on one frame the later name is the one named.
    struct Read {
      std::string name;
      Val written;
      int frame;
    };
    std::vector<Read> read;
    eachMember(j.object(kSLabels, wl, "expected an object {label: frame}"), [&](od::field& field) {
      read.push_back({std::string(keyOf(field)), capture(field.value()), 0});
    });
    std::stable_sort(read.begin(), read.end(),
                     [](const Read& a, const Read& b) { return a.name < b.name; });
    std::unordered_map<int, size_t> labelled;  // frame -> its label's place in `read`
    labelled.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
      read[i].frame = frameNumber(read[i].written, wl / read[i].name);
      if (const auto [at, fresh] = labelled.try_emplace(read[i].frame, i); !fresh)
        fail(wl / read[i].name, "frame " + std::to_string(read[i].frame) +
                                    " already has the label '" + read[at->second].name + "'");
      s->labels.push_back({read[i].name, read[i].frame});
      highest = std::max(highest, read[i].frame);
    }
    std::sort(s->labels.begin(), s->labels.end(),
              [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
  }
  if (j.has(kSBounds)) s->bounds = rect4(j, kSBounds, where / "bounds");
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
    eachElement(j.list(kSStops, ws, "expected a list of frames"), [&](size_t i, od::value e) {
      const int f = frameRef(capture(e), *s, ws[i]);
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
    eachElement(j.list(kSBlank, wb, "expected a list of frames"), [&](size_t i, od::value e) {
      const int f = frameRef(capture(e), *s, wb[i]);
      s->blank.push_back(f);
      highest = std::max(highest, f);
    });
  }
  // Room for exactly the clips and texts placed: a large description holds many of them.
  auto makeRoom = [&](od::array& list) {
    s->placements.reserve(s->placements.size() + ok(list.count_elements()));
  };
  if (j.has(kSPlacements)) {
    const Where wp = where / "placements";
    od::array ps = j.list(kSPlacements, wp, "expected a list");
    makeRoom(ps);
    eachElement(ps, [&](size_t i, od::value e) {
      const Where w = wp[i];
      if (typeOf(e) != od::json_type::object) fail(w, "expected an object");
      PlacedMembers p(ok(e.get_object()), w, kPlacedNames, kRole + 1);
      Placement out;
      if (!p.has(kSymbol)) fail(w, "missing 'symbol'");
      out.symbol = interned(p[kSymbol], w / "symbol");
      if (out.symbol.empty()) fail(w / "symbol", "empty symbol name");
      readCommon(p, w, out);
      if (p.has(kTitle)) out.title = interned(p[kTitle], w / "title");
      if (p.has(kRole)) out.role = role(p[kRole], w / "role");
      out.first = 1;
      out.last = 0;  // every frame, once the count is known
      if (p.has(kFrames)) span(p, kFrames, *s, w / "frames", out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
    });
  }
  if (j.has(kSTexts)) {
    const Where wt = where / "texts";
    od::array ts = j.list(kSTexts, wt, "expected a list");
    makeRoom(ts);
    eachElement(ts, [&](size_t i, od::value e) {
      const Where w = wt[i];
      if (typeOf(e) != od::json_type::object) fail(w, "expected an object");
      TextMembers t(ok(e.get_object()), w);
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
      if (t.has(kFrames)) span(t, kFrames, *s, w / "frames", out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
    });
  }
  if (declared && highest > declared)
    fail(where / "frames",
         "is " + std::to_string(declared) + " but frame " + std::to_string(highest) + " is used");
  s->frames = declared ? declared : highest;
  for (auto& p : s->placements)
    if (p.last == 0) p.last = s->frames;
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
void readSymbols(od::value& v, MovieDesc& m, std::optional<ParseError>& error) {
  const Where where{nullptr, "symbols"};
  if (typeOf(v) != od::json_type::object) {
    error = ParseError{"symbols", "expected an object {name: symbol}"};
    return;
  }
  std::string failed;  // the symbol the error is about
  eachMember(ok(v.get_object()), [&](od::field& field) {
    std::string name(keyOf(field));
    try {
      if (name.empty()) fail(where, "empty symbol name");
      auto info = readSymbol(name, field.value(), where / name);
      m.symbols.insert_or_assign(std::move(name), std::move(info));
    } catch (Malformed&) {
      throw;
    } catch (ParseError& e) {
      // What is left of this symbol is stepped over by the next member's read.
      if (!error || name < failed) {
        error = std::move(e);
        failed = name;
      }
    }
  });
}

// `text` is followed by simdjson::SIMDJSON_PADDING readable bytes, which the parser may read.
std::shared_ptr<MovieDesc> readMovie(simdjson::padded_string_view text, bool checkPlacements) {
  if (std::string_view(text).starts_with("\xEF\xBB\xBF"))
    text = simdjson::padded_string_view(text.data() + 3, text.size() - 3, text.capacity() - 3);
  od::parser parser;
  od::document doc = ok(parser.iterate(text));
  if (ok(doc.type()) != od::json_type::object) fail("(top)", "expected an object");
  auto m = std::make_shared<MovieDesc>();
  // The symbols are read where they stand.
  std::optional<ParseError> symbolsError;
  Members<kTopKeys> t(ok(doc.get_object()), Where{nullptr, "(top)"}, kTopNames, kTopKeys,
                      [&](size_t k, od::value& v) {
                        if (k != kTSymbols) return false;
                        readSymbols(v, *m, symbolsError);
                        return true;
                      });
  if (!t.has(kTMovie)) fail("(top)", "missing 'movie' (the movie's name)");
  m->name = str(t[kTMovie], Where{nullptr, "movie"});
  if (t.has(kTStage)) {
    const Where ws{nullptr, "stage"};
    Members<2> sm(t.object(kTStage, ws, "expected {\"width\": w, \"height\": h}"), ws,
                  {"width", "height"});
    if (sm.has(0)) m->width = num(sm[0], ws / "width", 0, 16384);
    if (sm.has(1)) m->height = num(sm[1], ws / "height", 0, 16384);
    if (m->width <= 0 || m->height <= 0) fail(ws, "the stage size must be positive");
  }
  if (t.has(kTFrameRate)) {
    const Where wf{nullptr, "frameRate"};
    m->frameRate = num(t[kTFrameRate], wf, 0, 1000);
    if (m->frameRate <= 0) fail(wf, "must be positive");
  }
  if (t.has(kTWords)) {
    std::string error;
    auto words = std::make_shared<WordTable>(
        WordTable::read(textOf(t[kTWords], Where{nullptr, "words"}), &error));
    if (!error.empty()) fail("words", error);
    m->words = std::move(words);
  }
  if (!t.has(kTSymbols)) fail("(top)", "missing 'symbols'");
  if (symbolsError) throw *symbolsError;
  if (checkPlacements) checkNesting(*m);
  if (t.has(kTRoot)) {
    m->root = str(t[kTRoot], Where{nullptr, "root"});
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

MovieLoad readDescription(simdjson::padded_string_view text, std::string_view sourceName,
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


// The full check of a text from outside the program: empty when it passes.
std::string checkSyntax(std::string_view text, std::string_view sourceName) {
  SyntaxCheck check;
  if (json::sax_parse(text.begin(), text.end(), &check)) return {};
  if (!check.where.empty()) return std::string(sourceName) + ": " + check.where + ": " + check.error;
  return std::string(sourceName) +
         (check.unreadable ? ": unreadable JSON: " : ": malformed JSON: ") + check.error;
}

}  // namespace

MovieLoad parseMovie(std::string_view text, std::string_view sourceName) {
  MovieLoad r;
  r.error = checkSyntax(text, sourceName);
  if (!r.error.empty()) return r;
  return readDescription(simdjson::padded_string(text), sourceName, true);
}

MovieLoad parseBuiltInMovie(std::string_view text, std::string_view sourceName) {
  return readDescription(simdjson::padded_string(text), sourceName, false);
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
  // Read straight into one padded buffer of the file's size, which the parser reads as it is
  // (a stream buffer or a padded copy would be a second copy).
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  simdjson::padded_string text(size > 0 ? static_cast<size_t>(size) : 0);
  size_t read = 0;
  if (size > 0) {
    in.read(text.data(), size);
    read = static_cast<size_t>(in.gcount());
  }
  if (in.bad()) {
    MovieLoad r;
    r.error = path + ": cannot be read";
    return r;
  }
  MovieLoad r;
  r.error = checkSyntax(std::string_view(text.data(), read), path);
  if (!r.error.empty()) return r;
  return readDescription(
      simdjson::padded_string_view(text.data(), read, text.size() + simdjson::SIMDJSON_PADDING),
      path, true);
}

}  // namespace lf
