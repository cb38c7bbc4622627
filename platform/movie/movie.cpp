// Reading movie descriptions (JSON).
#include "platform/movie/movie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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

// A number within [lo, hi].
double num(const json& j, const std::string& where, double lo = -kMaxMagnitude,
           double hi = kMaxMagnitude) {
  if (!j.is_number()) fail(where, "expected a number");
  const double d = j.get<double>();
  if (!std::isfinite(d) || d < lo || d > hi)
    fail(where, "out of range (" + shortNumber(lo) + " to " + shortNumber(hi) + ")");
  return d;
}

int integer(const json& j, const std::string& where) {
  if (!j.is_number()) fail(where, "expected a whole number");
  double d = j.get<double>();
  if (d != std::floor(d) || d < -1e9 || d > 1e9) fail(where, "expected a whole number");
  return static_cast<int>(d);
}

// A frame number: 1 to kMaxFrames.
int frameNumber(const json& j, const std::string& where) {
  const int f = integer(j, where);
  if (f < 1) fail(where, "frame numbers start at 1");
  if (f > kMaxFrames) fail(where, "more than " + std::to_string(kMaxFrames) + " frames");
  return f;
}

std::string str(const json& j, const std::string& where) {
  if (!j.is_string()) fail(where, "expected a string");
  return j.get<std::string>();
}

bool boolean(const json& j, const std::string& where) {
  if (!j.is_boolean()) fail(where, "expected true or false");
  return j.get<bool>();
}

uint32_t colour(const json& j, const std::string& where) {
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    if (v < 0 || v > 0xFFFFFF) fail(where, "colour out of range");
    return static_cast<uint32_t>(v);
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c));
        }))
      return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  }
  fail(where, "expected a colour \"#rrggbb\" or a number");
}

Rect rect4(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 4) fail(where, "expected [x, y, w, h]");
  Rect r{num(j[0], where + "[0]"), num(j[1], where + "[1]"), num(j[2], where + "[2]"),
         num(j[3], where + "[3]")};
  if (r.width < 0 || r.height < 0) fail(where, "negative size");
  return r;
}

void onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known =
        std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
    if (!known) fail(where, "unknown key '" + it.key() + "'");
  }
}

// A frame reference: a number, or a label of the symbol.
int frameRef(const json& j, const SymbolInfo& s, const std::string& where) {
  if (j.is_string()) {
    int f = s.frameOf(j.get<std::string>());
    if (f == 0) fail(where, "no label '" + j.get<std::string>() + "' in symbol '" + s.name + "'");
    return f;
  }
  return frameNumber(j, where);
}

// "frames": ref or [first, last]; absent: every frame (last = 0 until the count is known).
void span(const json& obj, const SymbolInfo& s, const std::string& where, int& first, int& last) {
  first = 1;
  last = 0;
  if (!obj.contains("frames")) return;
  const json& f = obj["frames"];
  std::string w = where + ".frames";
  if (f.is_array()) {
    if (f.size() != 2) fail(w, "expected [first, last]");
    first = frameRef(f[0], s, w + "[0]");
    last = frameRef(f[1], s, w + "[1]");
    if (last < first) fail(w, "last frame before first frame");
  } else {
    first = last = frameRef(f, s, w);
  }
}

TextAlign alignment(const json& j, const std::string& where) {
  std::string a = str(j, where);
  if (a == "left") return TextAlign::Left;
  if (a == "center" || a == "centre") return TextAlign::Center;
  if (a == "right") return TextAlign::Right;
  fail(where, "expected \"left\", \"center\" or \"right\"");
}

void readStyle(const json& j, const std::string& where, TextStyle& t) {
  if (j.contains("text")) t.text = str(j["text"], where + ".text");
  if (j.contains("size")) t.size = num(j["size"], where + ".size", 0, 1000);
  if (j.contains("color")) t.color = colour(j["color"], where + ".color");
  if (j.contains("align")) t.align = alignment(j["align"], where + ".align");
}

void readCommon(const json& p, const std::string& where, Placement& out) {
  if (p.contains("name")) out.name = str(p["name"], where + ".name");
  if (p.contains("x")) out.x = num(p["x"], where + ".x");
  if (p.contains("y")) out.y = num(p["y"], where + ".y");
  if (p.contains("scale")) out.scaleX = out.scaleY = num(p["scale"], where + ".scale");
  if (p.contains("scaleX")) out.scaleX = num(p["scaleX"], where + ".scaleX");
  if (p.contains("scaleY")) out.scaleY = num(p["scaleY"], where + ".scaleY");
  if (p.contains("rotation")) out.rotation = num(p["rotation"], where + ".rotation");
  if (p.contains("alpha")) out.alpha = num(p["alpha"], where + ".alpha");
  if (p.contains("visible")) out.visible = boolean(p["visible"], where + ".visible");
  if (p.contains("mouseEnabled"))
    out.mouseEnabled = boolean(p["mouseEnabled"], where + ".mouseEnabled");
  if (p.contains("mouseChildren"))
    out.mouseChildren = boolean(p["mouseChildren"], where + ".mouseChildren");
}

// `title`: a symbol's (std::string) or a placement's (InternedText).
template <class Text>
void readTitle(const json& p, const std::string& where, Text& title, Role& role) {
  if (p.contains("title")) title = str(p["title"], where + ".title");
  if (p.contains("role")) {
    std::string r = str(p["role"], where + ".role");
    auto known = roleNamed(r);
    if (!known || *known == Role::None)
      fail(where + ".role",
           "expected \"look\", \"drop\", \"object\", \"go\", \"button\", \"close\", "
           "\"confirm\", \"back\" or \"backdrop\"");
    role = *known;
  }
}

std::shared_ptr<SymbolInfo> readSymbol(const std::string& name, const json& j,
                                       const std::string& where) {
  if (!j.is_object()) fail(where, "expected an object");
  onlyKeys(j, where,
           {"kind", "frames", "labels", "bounds", "color", "stops", "blank", "arrow", "placements", "texts",
            "text", "size", "align", "textColor", "title", "role"});
  auto s = std::make_shared<SymbolInfo>();
  s->name = name;
  if (j.contains("kind")) {
    std::string k = str(j["kind"], where + ".kind");
    if (k == "clip")
      s->kind = SymbolKind::Clip;
    else if (k == "button")
      s->kind = SymbolKind::Button;
    else if (k == "text")
      s->kind = SymbolKind::Text;
    else if (k == "sound")
      s->kind = SymbolKind::Sound;
    else
      fail(where + ".kind", "expected \"clip\", \"button\", \"text\" or \"sound\"");
  }
  int declared = 0;
  if (j.contains("frames")) {
    declared = integer(j["frames"], where + ".frames");
    if (declared < 1) fail(where + ".frames", "a symbol has at least one frame");
    if (declared > kMaxFrames)
      fail(where + ".frames", "more than " + std::to_string(kMaxFrames) + " frames");
  }
  int highest = 1;
  if (j.contains("labels")) {
    const json& l = j["labels"];
    if (!l.is_object()) fail(where + ".labels", "expected an object {label: frame}");
    std::unordered_map<int, std::string> labelOfFrame;
    labelOfFrame.reserve(l.size());
    for (auto it = l.begin(); it != l.end(); ++it) {
      std::string w = where + ".labels." + it.key();
      int f = frameNumber(it.value(), w);
      if (auto [at, fresh] = labelOfFrame.try_emplace(f, it.key()); !fresh)
        fail(w, "frame " + std::to_string(f) + " already has the label '" + at->second + "'");
      s->labels.push_back({it.key(), f});
      highest = std::max(highest, f);
    }
    std::sort(s->labels.begin(), s->labels.end(),
              [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
  }
  if (j.contains("bounds")) s->bounds = rect4(j["bounds"], where + ".bounds");
  if (j.contains("color")) s->color = colour(j["color"], where + ".color");
  readTitle(j, where, s->title, s->role);
  if (s->kind == SymbolKind::Text) {
    readStyle(j, where, s->text);
    if (j.contains("textColor")) s->text.color = colour(j["textColor"], where + ".textColor");
  } else {
    for (const char* k : {"text", "size", "align", "textColor"})
      if (j.contains(k)) fail(where + "." + k, "only text symbols have a text style");
  }
  if (j.contains("stops")) {
    const json& st = j["stops"];
    if (!st.is_array()) fail(where + ".stops", "expected a list of frames");
    for (size_t i = 0; i < st.size(); ++i) {
      int f = frameRef(st[i], *s, where + ".stops[" + std::to_string(i) + "]");
      s->stops.push_back(f);
      highest = std::max(highest, f);
    }
  }
  if (j.contains("arrow")) {
    s->arrow = str(j["arrow"], where + ".arrow");
    static const char* const kArrows[] = {"left", "right", "up", "down", "edge", "name"};
    if (std::find(std::begin(kArrows), std::end(kArrows), s->arrow) == std::end(kArrows))
      fail(where + ".arrow", "expected \"left\", \"right\", \"up\", \"down\", \"edge\" or \"name\"");
  }
  if (j.contains("blank")) {
    const json& bl = j["blank"];
    if (!bl.is_array()) fail(where + ".blank", "expected a list of frames");
    for (size_t i = 0; i < bl.size(); ++i) {
      int f = frameRef(bl[i], *s, where + ".blank[" + std::to_string(i) + "]");
      s->blank.push_back(f);
      highest = std::max(highest, f);
    }
  }
  std::vector<std::pair<size_t, std::string>> openEnded;  // placements spanning every frame
  // Room for exactly the clips and texts placed: a large description holds many of them.
  {
    size_t placed = 0;
    for (const char* list : {"placements", "texts"})
      if (auto it = j.find(list); it != j.end() && it->is_array()) placed += it->size();
    s->placements.reserve(placed);
  }
  if (j.contains("placements")) {
    const json& ps = j["placements"];
    if (!ps.is_array()) fail(where + ".placements", "expected a list");
    for (size_t i = 0; i < ps.size(); ++i) {
      std::string w = where + ".placements[" + std::to_string(i) + "]";
      const json& p = ps[i];
      if (!p.is_object()) fail(w, "expected an object");
      onlyKeys(p, w,
               {"name", "symbol", "frames", "x", "y", "scale", "scaleX", "scaleY", "rotation",
                "alpha", "visible", "mouseEnabled", "mouseChildren", "title", "role"});
      Placement out;
      if (!p.contains("symbol")) fail(w, "missing 'symbol'");
      out.symbol = str(p["symbol"], w + ".symbol");
      if (out.symbol.empty()) fail(w + ".symbol", "empty symbol name");
      readCommon(p, w, out);
      readTitle(p, w, out.title, out.role);
      span(p, *s, w, out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
    }
  }
  if (j.contains("texts")) {
    const json& ts = j["texts"];
    if (!ts.is_array()) fail(where + ".texts", "expected a list");
    for (size_t i = 0; i < ts.size(); ++i) {
      std::string w = where + ".texts[" + std::to_string(i) + "]";
      const json& t = ts[i];
      if (!t.is_object()) fail(w, "expected an object");
      onlyKeys(t, w,
               {"name", "text", "frames", "x", "y", "w", "h", "size", "color", "align", "alpha",
                "visible", "mouseEnabled", "scale", "scaleX", "scaleY", "rotation"});
      Placement out;
      readCommon(t, w, out);
      TextStyle style;
      readStyle(t, w, style);
      out.text = style;
      out.box = {0, 0, t.contains("w") ? num(t["w"], w + ".w") : 100,
                 t.contains("h") ? num(t["h"], w + ".h") : 20};
      span(t, *s, w, out.first, out.last);
      highest = std::max({highest, out.first, out.last});
      s->placements.push_back(std::move(out));
    }
  }
  if (declared && highest > declared)
    fail(where + ".frames",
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

// ---- the document's outline ----
// A description is read one symbol at a time: the whole document is checked for well-formed
// JSON without building a tree, then each top-level value but "symbols", and each symbol on its
// own, is parsed into a small tree and read into the movie. The largest tree held is one
// symbol's, so a large description costs little more than its text and the movie it makes.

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

// Walks well-formed JSON (SyntaxCheck passed): the extents of an object's members.
class Outline {
 public:
  explicit Outline(std::string_view text) : t_(text) {}

  struct Member {
    std::string key;
    std::string_view value;  // the member's value as text
  };

  // The value starting at the first non-blank from `at`, as text.
  std::string_view valueAt(size_t at) const {
    at = skipBlank(at);
    return t_.substr(at, end(at) - at);
  }

  // The members of the object `object` (its text, starting with '{'), in document order.
  std::vector<Member> members(std::string_view object) const {
    std::vector<Member> out;
    const size_t base = static_cast<size_t>(object.data() - t_.data());
    size_t at = skipBlank(base + 1);
    while (true) {
      if (at >= t_.size()) fail("(top)", "the description ends inside an object");
      if (t_[at] == '}') break;
      const size_t keyEnd = end(at);
      std::string key = json::parse(t_.substr(at, keyEnd - at)).get<std::string>();
      at = skipBlank(skipBlank(keyEnd) + 1);  // past ':'
      if (at >= t_.size()) fail("(top)", "the description ends inside an object");
      const size_t valueEnd = end(at);
      out.push_back({std::move(key), t_.substr(at, valueEnd - at)});
      at = skipBlank(valueEnd);
      if (at < t_.size() && t_[at] == ',') at = skipBlank(at + 1);
    }
    return out;
  }

 private:
  size_t skipBlank(size_t at) const {
    while (at < t_.size() && (t_[at] == ' ' || t_[at] == '\t' || t_[at] == '\n' || t_[at] == '\r'))
      ++at;
    return at;
  }

  // One past the value starting at `at`.
  size_t end(size_t at) const {
    if (at >= t_.size()) return t_.size();
    const char c = t_[at];
    if (c == '"') {
      for (++at; at < t_.size() && t_[at] != '"'; ++at)
        if (t_[at] == '\\') ++at;
      return std::min(at + 1, t_.size());
    }
    if (c == '{' || c == '[') {
      int depth = 0;
      for (; at < t_.size(); ++at) {
        const char d = t_[at];
        if (d == '"') {
          at = end(at) - 1;  // at most the last character
        } else if (d == '{' || d == '[') {
          ++depth;
        } else if (d == '}' || d == ']') {
          if (--depth == 0) return at + 1;
        }
      }
      return at;
    }
    while (at < t_.size() && t_[at] != ',' && t_[at] != '}' && t_[at] != ']' && t_[at] != ' ' &&
           t_[at] != '\t' && t_[at] != '\n' && t_[at] != '\r')
      ++at;
    return at;
  }

  std::string_view t_;
};

std::shared_ptr<MovieDesc> readMovie(std::string_view text) {
  Outline outline(text);
  const std::string_view top = outline.valueAt(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  if (top.empty() || top[0] != '{') fail("(top)", "expected an object");
  // The top level but its symbols, as a small tree; the symbols' texts by name (the syntax
  // check has refused a key said twice).
  json j = json::object();
  std::vector<Outline::Member> symbols;
  bool haveSymbols = false;
  std::string_view symbolsText;
  for (Outline::Member& m : outline.members(top)) {
    if (m.key == "symbols") {
      haveSymbols = true;
      symbolsText = m.value;
      continue;
    }
    j[m.key] = json::parse(m.value);
  }
  onlyKeys(j, "(top)", {"movie", "stage", "frameRate", "root", "words"});
  auto m = std::make_shared<MovieDesc>();
  if (!j.contains("movie")) fail("(top)", "missing 'movie' (the movie's name)");
  m->name = str(j["movie"], "movie");
  if (j.contains("stage")) {
    const json& st = j["stage"];
    if (!st.is_object()) fail("stage", "expected {\"width\": w, \"height\": h}");
    onlyKeys(st, "stage", {"width", "height"});
    if (st.contains("width")) m->width = num(st["width"], "stage.width", 0, 16384);
    if (st.contains("height")) m->height = num(st["height"], "stage.height", 0, 16384);
    if (m->width <= 0 || m->height <= 0) fail("stage", "the stage size must be positive");
  }
  if (j.contains("frameRate")) {
    m->frameRate = num(j["frameRate"], "frameRate", 0, 1000);
    if (m->frameRate <= 0) fail("frameRate", "must be positive");
  }
  if (j.contains("words")) {
    std::string error;
    auto words = std::make_shared<WordTable>(WordTable::read(str(j["words"], "words"), &error));
    if (!error.empty()) fail("words", error);
    m->words = std::move(words);
  }
  if (!haveSymbols) fail("(top)", "missing 'symbols'");
  if (symbolsText.empty() || symbolsText[0] != '{')
    fail("symbols", "expected an object {name: symbol}");
  symbols = outline.members(symbolsText);
  // In name order, as a tree would hold them.
  std::sort(symbols.begin(), symbols.end(),
            [](const Outline::Member& a, const Outline::Member& b) { return a.key < b.key; });
  for (const Outline::Member& s : symbols) {
    if (s.key.empty()) fail("symbols", "empty symbol name");
    m->symbols[s.key] = readSymbol(s.key, json::parse(s.value), "symbols." + s.key);
  }
  checkNesting(*m);
  if (j.contains("root")) {
    m->root = str(j["root"], "root");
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

MovieLoad readDescription(std::string_view text, std::string_view sourceName) {
  MovieLoad r;
  try {
    r.movie = readMovie(text);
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
  return readDescription(text, sourceName);
}

MovieLoad parseBuiltInMovie(std::string_view text, std::string_view sourceName) {
  return readDescription(text, sourceName);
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
