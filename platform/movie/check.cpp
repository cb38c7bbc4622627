// The per-movie check: does the description hold every name the code uses?
#include <algorithm>
#include <set>

#include "platform/movie/movie.h"

namespace lf {

namespace {

// 'text' (built by appending: GCC 12 warns falsely on "'" + std::string).
std::string quoted(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '\'';
  r += s;
  r += '\'';
  return r;
}

// Looks in the movie first and then in its parents in order, skipping null ones, so the movie's
// own symbol wins over a parent's. It holds references and must not outlive the arguments of
// checkMovie.
struct Finder {
  const MovieDesc& movie;
  const std::vector<const MovieDesc*>& parents;

  const SymbolInfo* symbol(std::string_view name) const {
    if (auto s = movie.symbol(name)) return s;
    for (const MovieDesc* p : parents)
      if (p)
        if (auto s = p->symbol(name)) return s;
    return nullptr;
  }
};

// "a.b" gives "a" and "b", and an empty path gives one empty step, so the result is never empty.
// The views point into path, which must outlive them.
std::vector<std::string_view> split(std::string_view path) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (true) {
    size_t dot = path.find('.', pos);
    out.push_back(path.substr(pos, dot == std::string_view::npos ? path.npos : dot - pos));
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  return out;
}

// The frame named by `at` (a label or a number) in s; 0 when it names none.
int frameAt(const SymbolInfo& s, const std::string& at) {
  // A label wins over a number, so a label made of digits is found here first.
  if (int f = s.frameOf(at)) return f;
  if (!at.empty() &&
      std::all_of(at.begin(), at.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      at.size() < 9) {
    // The limit of eight digits keeps the value within int, so stoi cannot throw.
    int f = std::stoi(at);
    if (f >= 1 && f <= s.frames) return f;
  }
  return 0;
}

}  // namespace

std::vector<std::string> checkMovie(const MovieDesc& movie, const MovieUses& uses,
                                    const std::vector<const MovieDesc*>& parents) {
  Finder find{movie, parents};
  std::vector<std::string> out;
  std::set<std::string> seen;
  // The set drops repeated lines, while the vector keeps the order in which they were first found.
  auto report = [&](std::string line) {
    if (seen.insert(line).second) out.push_back(std::move(line));
  };
  // An empty name means the root symbol. Null means the problem has been reported already, so
  // callers just skip.
  auto symbolFor = [&](const std::string& name) -> const SymbolInfo* {
    std::string n = name.empty() ? movie.root : name;
    if (n.empty()) {
      report("movie '" + movie.name + "' has no root symbol");
      return nullptr;
    }
    const SymbolInfo* s = find.symbol(n);
    if (!s) report("missing symbol '" + n + "'");
    return s;
  };

  // The root must be in the movie itself; a parent's symbol does not count here.
  if (!movie.root.empty() && !movie.symbol(movie.root))
    report("missing root symbol '" + movie.root + "'");
  for (const auto& [name, s] : movie.symbols)
    for (const auto& p : s->placements)
      if (!p.isText() && !find.symbol(p.symbol))
        report("symbol '" + p.symbol + "' placed as '" + p.name + "' in '" + name +
               "' is not described");

  for (const auto& name : uses.symbols)
    if (!find.symbol(name)) report("missing symbol '" + name + "'");

  for (const auto& l : uses.labels) {
    const SymbolInfo* s = symbolFor(l.symbol);
    if (s && s->frameOf(l.label) == 0)
      report("missing label '" + l.label + "' in '" + s->name + "'");
  }

  for (const auto& use : uses.paths) {
    const SymbolInfo* start = symbolFor(use.symbol);
    if (!start) continue;
    // 0 means that the path is not tied to a frame.
    int frame = 0;
    if (!use.at.empty()) {
      frame = frameAt(*start, use.at);
      if (frame == 0) {
        report("missing label '" + use.at + "' in '" + start->name + "'");
        continue;
      }
    }
    // A name can be placed several times with different symbols, so each step follows all the
    // candidates at once.
    std::vector<const SymbolInfo*> current{start};
    auto steps = split(use.path);
    std::string where = start->name;
    for (size_t i = 0; i < steps.size(); ++i) {
      std::vector<const SymbolInfo*> next;
      bool found = false, textOnly = true;
      for (const SymbolInfo* s : current)
        for (const auto& p : s->placements) {
          if (p.name != steps[i]) continue;
          // The frame belongs to the starting symbol, so it limits only the first step; deeper
          // names may be on any frame.
          if (i == 0 && frame && !p.spans(frame)) continue;
          found = true;
          // A text field counts as found but has no children to follow.
          if (p.isText()) continue;
          textOnly = false;
          if (const SymbolInfo* c = find.symbol(p.symbol))
            if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
        }
      if (!found) {
        std::string line = "missing '" + std::string(steps[i]) + "' in '" + where + "'";
        if (i == 0 && frame) line += " on frame '" + use.at + "'";
        if (steps.size() > 1) line += " (path '" + use.path + "' from '" + start->name + "')";
        report(line);
        break;
      }
      // A text field may end a path. It is an error only when more steps follow and no placement
      // of that name is a clip.
      if (i + 1 < steps.size() && textOnly) {
        report(quoted(steps[i]) + " in '" + where + "' is a text field (path '" + use.path + "')");
        break;
      }
      current = std::move(next);
      if (current.empty()) break;  // placed symbols not described: reported above
      where = current.front()->name;
    }
  }
  return out;
}

}  // namespace lf
