/*
 * Walks two movie descriptions side by side and writes one line of text for each difference it
 * meets. movieDifferences hands the movie's own fields, the words table and the symbols, matched
 * by name, to a Compare, whose symbol and placement go down the tree. The path of a field grows as
 * a string on the way down, and the same overloads add a line to the shared list when the two
 * values differ. An empty list therefore means that no comparison failed.
 */
#include "platform/movie/testing/same_movie.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <type_traits>

namespace lf {

namespace {

class Compare {
 public:
  std::vector<std::string> out;

  // Overload choice matters here: an int, bool or size_t matches this template exactly and so is
  // never converted to double, while a double, Rect or TextStyle prefers its own non-template
  // overload below.
  template <class T>
  void same(const std::string& where, const T& a, const T& b) {
    if (!(a == b)) out.push_back(where + ": " + show(a) + " against " + show(b));
  }
  void same(const std::string& where, double a, double b) {
    // Compares the bytes, not the values: 0.0 and -0.0 are reported as different though == calls
    // them equal, and a NaN equals another with the same bits.
    if (std::memcmp(&a, &b, sizeof a) != 0) out.push_back(where + ": " + show(a) + " against " + show(b));
  }
  void same(const std::string& where, const Rect& a, const Rect& b) {
    same(where + ".x", a.x, b.x);
    same(where + ".y", a.y, b.y);
    same(where + ".width", a.width, b.width);
    same(where + ".height", a.height, b.height);
  }
  void same(const std::string& where, const TextStyle& a, const TextStyle& b) {
    same(where + ".text", a.text, b.text);
    same(where + ".size", a.size, b.size);
    same(where + ".color", a.color, b.color);
    // An enumeration goes in as its int, which show can print.
    same(where + ".align", static_cast<int>(a.align), static_cast<int>(b.align));
  }

  void symbol(const std::string& w, const SymbolInfo& a, const SymbolInfo& b) {
    same(w + ".name", a.name, b.name);
    same(w + ".kind", static_cast<int>(a.kind), static_cast<int>(b.kind));
    same(w + ".frames", a.frames, b.frames);
    same(w + ".labels.size", a.labels.size(), b.labels.size());
    // Stops at the shorter list, so neither side is indexed past its end. With 3 labels against 2,
    // the size line is added and then labels 0 and 1 are still compared.
    for (size_t i = 0; i < std::min(a.labels.size(), b.labels.size()); ++i) {
      const std::string l = w + ".labels[" + std::to_string(i) + "]";
      same(l + ".name", a.labels[i].name.str(), b.labels[i].name.str());
      same(l + ".frame", a.labels[i].frame, b.labels[i].frame);
    }
    same(w + ".bounds", a.bounds, b.bounds);
    same(w + ".color", a.color, b.color);
    same(w + ".stops", a.stops, b.stops);
    same(w + ".blank", a.blank, b.blank);
    same(w + ".arrow", a.arrow.str(), b.arrow.str());
    same(w + ".text", a.text, b.text);
    same(w + ".title", a.title.str(), b.title.str());
    same(w + ".role", static_cast<int>(a.role), static_cast<int>(b.role));
    same(w + ".placements.size", a.placements.size(), b.placements.size());
    for (size_t i = 0; i < std::min(a.placements.size(), b.placements.size()); ++i)
      placement(w + ".placements[" + std::to_string(i) + "]", a.placements[i], b.placements[i]);
  }

  void placement(const std::string& w, const Placement& a, const Placement& b) {
    same(w + ".name", a.name.str(), b.name.str());
    same(w + ".symbol", a.symbol.str(), b.symbol.str());
    same(w + ".first", a.first, b.first);
    same(w + ".last", a.last, b.last);
    same(w + ".x", a.x, b.x);
    same(w + ".y", a.y, b.y);
    same(w + ".scaleX", a.scaleX, b.scaleX);
    same(w + ".scaleY", a.scaleY, b.scaleY);
    same(w + ".rotation", a.rotation, b.rotation);
    same(w + ".alpha", a.alpha, b.alpha);
    same(w + ".visible", a.visible, b.visible);
    same(w + ".mouseEnabled", a.mouseEnabled, b.mouseEnabled);
    same(w + ".mouseChildren", a.mouseChildren, b.mouseChildren);
    same(w + ".title", a.title.str(), b.title.str());
    same(w + ".role", static_cast<int>(a.role), static_cast<int>(b.role));
    same(w + ".isText", a.isText(), b.isText());
    // Both pointers are tested before they are followed. A text on one side alone adds no line
    // here.
    if (a.text && b.text) same(w + ".text", *a.text, *b.text);
    same(w + ".box", a.box, b.box);
  }

 private:
  template <class T>
  static std::string show(const T& v) {
    std::ostringstream o;
    // The branches must be if constexpr: a vector or an optional has no operator<<, so the last
    // branch would not compile for them. The quotes keep an empty string visible in the message.
    if constexpr (std::is_same_v<T, std::string>) {
      o << '"' << v << '"';
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
      o << '[';
      for (size_t i = 0; i < v.size(); ++i) o << (i ? ", " : "") << v[i];
      o << ']';
    } else if constexpr (std::is_same_v<T, std::optional<bool>> ||
                         std::is_same_v<T, std::optional<uint32_t>>) {
      // An unset optional<bool> against one holding false prints as (unset) against 0.
      if (v) o << *v; else o << "(unset)";
    } else {
      o << v;
    }
    return o.str();
  }
};

}  // namespace

std::vector<std::string> movieDifferences(const MovieDesc& a, const MovieDesc& b) {
  Compare c;
  c.same("movie", a.name, b.name);
  c.same("stage.width", a.width, b.width);
  c.same("stage.height", a.height, b.height);
  c.same("frameRate", a.frameRate, b.frameRate);
  c.same("root", a.root, b.root);
  c.same("words", a.words != nullptr, b.words != nullptr);
  if (a.words && b.words) {
    c.same("words.columns", a.words->columns().size(), b.words->columns().size());
    // The contents are compared as a whole and not printed, so tables of different length give two
    // lines, one for the size and this one.
    if (a.words->columns() != b.words->columns()) c.out.push_back("words.columns differ");
    c.same("words.rows", a.words->rows().size(), b.words->rows().size());
    if (a.words->rows() != b.words->rows()) c.out.push_back("words.rows differ");
  }
  c.same("symbols.size", a.symbols.size(), b.symbols.size());
  for (const auto& [name, info] : a.symbols) {
    const SymbolInfo* other = b.symbol(name);
    if (!other) {
      c.out.push_back("symbols." + name + ": only in the first");
      // Without this the null pointer would be followed below.
      continue;
    }
    c.symbol("symbols." + name, *info, *other);
  }
  // The loop above has dealt with the names both movies share, so this one looks just for names
  // the first lacks.
  for (const auto& [name, info] : b.symbols)
    if (!a.symbol(name)) c.out.push_back("symbols." + name + ": only in the second");
  return c.out;
}

}  // namespace lf
