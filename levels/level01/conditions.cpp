/*
 * Splits a condition at its bars, then each alternative at its spaces, and sorts each word into a
 * term with parse. holds puts the terms to the World until one alternative passes; the three
 * listing functions walk the whole text instead and copy out the names or words they look for.
 */
#include "levels/level01/conditions.h"

#include <charconv>

namespace lf::level01 {

namespace {

// Calls `fn(term)` for every term of one alternative; `fn` returns false to stop.
template <class Fn>
bool eachTerm(std::string_view alt, Fn&& fn) {
  size_t i = 0;
  while (i < alt.size()) {
    while (i < alt.size() && alt[i] == ' ') ++i;
    size_t j = i;
    while (j < alt.size() && alt[j] != ' ') ++j;
    if (j > i && !fn(alt.substr(i, j - i))) return false;
    i = j;
  }
  return true;
}

// Passes on empty pieces too: "" gives one empty alternative and "a|" gives "a" and "". An empty
// alternative has no term to fail, so it holds.
template <class Fn>
void eachAlternative(std::string_view cond, Fn&& fn) {
  size_t start = 0;
  while (true) {
    size_t bar = cond.find('|', start);
    fn(cond.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return;
    start = bar + 1;
  }
}

struct Term {
  enum Kind { Flag, Tutorial, Clip, Bad } kind = Bad;
  bool negated = false;
  // A view into the condition's text, valid only while that text lives.
  std::string_view name;
  int frame = 0;
};

// The kind stays Bad until a whole form has matched. "p1@2" becomes Clip, name "p1", frame 2;
// "@2", "p1@", "p1@2x" and "!p1@2" stay Bad. "tut" is tested before flags, so a flag of that name
// can't be read.
Term parse(std::string_view t) {
  Term term;
  if (!t.empty() && t[0] == '!') {
    term.negated = true;
    t.remove_prefix(1);
  }
  if (t.empty()) return term;
  if (t == "tut") {
    term.kind = Term::Tutorial;
    return term;
  }
  if (size_t at = t.find('@'); at != std::string_view::npos) {
    std::string_view num = t.substr(at + 1);
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), term.frame);
    if (at == 0 || term.negated || ec != std::errc() || end != num.data() + num.size()) return term;
    term.kind = Term::Clip;
    term.name = t.substr(0, at);
    return term;
  }
  for (char c : t)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
      return term;
  term.kind = Term::Flag;
  term.name = t;
  return term;
}

}  // namespace

bool holds(std::string_view condition, const World& world) {
  bool any = false;
  eachAlternative(condition, [&](std::string_view alt) {
    // eachAlternative can't be stopped, so later alternatives are skipped here.
    if (any) return;
    any = eachTerm(alt, [&](std::string_view t) {
      Term term = parse(t);
      switch (term.kind) {
        case Term::Flag:
          return world.flag(term.name) != term.negated;
        case Term::Tutorial:
          return world.tutorial() != term.negated;
        case Term::Clip:
          // A missing clip reads as frame 0, so "p1@0" holds while p1 is absent.
          return world.clipFrame(term.name) == term.frame;
        case Term::Bad:
          return false;
      }
      return false;
    });
  });
  return any;
}

std::vector<std::string> flagsIn(std::string_view condition) {
  std::vector<std::string> out;
  eachAlternative(condition, [&](std::string_view alt) {
    eachTerm(alt, [&](std::string_view t) {
      Term term = parse(t);
      // Negated flags are listed without their "!", and repeats are kept.
      if (term.kind == Term::Flag) out.emplace_back(term.name);
      return true;
    });
  });
  return out;
}

std::vector<std::string> clipsIn(std::string_view condition) {
  std::vector<std::string> out;
  eachAlternative(condition, [&](std::string_view alt) {
    eachTerm(alt, [&](std::string_view t) {
      Term term = parse(t);
      if (term.kind == Term::Clip) out.emplace_back(term.name);
      return true;
    });
  });
  return out;
}

std::string syntaxError(std::string_view condition) {
  std::string bad;
  eachAlternative(condition, [&](std::string_view alt) {
    eachTerm(alt, [&](std::string_view t) {
      if (parse(t).kind == Term::Bad) {
        if (!bad.empty()) bad += ' ';
        bad += t;
      }
      return true;
    });
  });
  return bad;
}

}  // namespace lf::level01
