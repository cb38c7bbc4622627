#include "app/frontend/text.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace lf::frontend {

namespace {

enum class Kind { Strong, Digit, Neutral, Mark };

struct Cls {
  Kind kind;
  Script script;
};

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Combining marks and dependent signs: never the first code point of a line piece.
bool isCombining(char32_t c) {
  return in(c, 0x0300, 0x036F) || in(c, 0x1AB0, 0x1AFF) || in(c, 0x20D0, 0x20FF) ||
         in(c, 0xFE20, 0xFE2F) || in(c, 0xFE00, 0xFE0F) || c == 0x200C || c == 0x200D ||
         in(c, 0x064B, 0x065F) || c == 0x0670 ||  // Arabic marks
         in(c, 0x0900, 0x0903) || in(c, 0x093A, 0x094F) || in(c, 0x0951, 0x0957) ||
         in(c, 0x0962, 0x0963) ||                                          // Devanagari signs
         c == 0x0E31 || in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E) ||  // Thai marks
         in(c, 0x3099, 0x309A);                                            // kana voicing
}

Cls classify(char32_t c) {
  if (isCombining(c)) return {Kind::Mark, Script::Latin};
  if (in(c, '0', '9')) return {Kind::Digit, Script::Latin};
  if (in(c, 0x0660, 0x0669) || in(c, 0x06F0, 0x06F9)) return {Kind::Digit, Script::Arabic};
  if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08FF) ||
      in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFF))
    return {in(c, 0x0600, 0x060F) || c == 0x061B || c == 0x061F || c == 0x066A || c == 0x066B ||
                    c == 0x066C || c == 0x06D4
                ? Kind::Neutral
                : Kind::Strong,
            Script::Arabic};
  if (in(c, 0x0900, 0x097F) || in(c, 0xA8E0, 0xA8FF)) {
    if (c == 0x0964 || c == 0x0965) return {Kind::Neutral, Script::Devanagari};  // dandas
    return {Kind::Strong, Script::Devanagari};
  }
  if (in(c, 0x0E00, 0x0E7F)) return {Kind::Strong, Script::Thai};
  if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF))
    return {Kind::Strong, Script::Hangul};
  if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F))
    return {Kind::Strong, Script::Kana};
  if (in(c, 0x2E80, 0x2FDF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
      in(c, 0xF900, 0xFAFF) || in(c, 0xFF00, 0xFF65) || in(c, 0x20000, 0x3FFFF))
    return {Kind::Strong, Script::Han};
  if (in(c, 0x3000, 0x303F)) return {Kind::Neutral, Script::Han};  // CJK punctuation
  if (c < 0x80) {
    bool letter = in(c, 'A', 'Z') || in(c, 'a', 'z');
    return {letter ? Kind::Strong : Kind::Neutral, Script::Latin};
  }
  if (in(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7 || in(c, 0x2000, 0x2BFF))
    return {Kind::Neutral, Script::Latin};
  return {Kind::Strong, Script::Latin};
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }
bool breaksAround(char32_t c) {
  Script s = classify(c).script;
  Kind k = classify(c).kind;
  return k == Kind::Strong && (s == Script::Han || s == Script::Kana);
}

struct CjkFlavour {
  bool kana = false;
  bool hangul = false;
};

Script remap(Script s, CjkFlavour f) {
  if (s == Script::Han && f.kana) return Script::Kana;
  if (s == Script::Han && f.hangul) return Script::Hangul;
  return s;
}

void prepare(TTF_Font* font, const TextRun& run) {
  TTF_SetFontScriptName(font, scriptTag(run.script));
  TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cb >> 6) != 2) ok = false;
      cp = (cp << 6) | (cb & 0x3F);
    }
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               cp > 0x10FFFF || in(cp, 0xD800, 0xDFFF)))
      ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Splits a line into runs of one script and direction, picks each run's face, and puts them in
// display order. Directions follow a reduced form of the bidirectional algorithm: the first
// strong letter sets the paragraph's direction; numbers after right-to-left letters, and
// left-to-right letters inside a right-to-left paragraph, sit one level up; blanks and
// punctuation between two runs of one direction take it, others the paragraph's.
std::vector<TextRun> TextShaper::runsOf(const std::u32string& cps) {
  CjkFlavour flavour;
  for (char32_t c : cps) {
    Script s = classify(c).script;
    if (s == Script::Kana) flavour.kana = true;
    if (s == Script::Hangul) flavour.hangul = true;
  }
  bool paraRtl = false;
  for (char32_t c : cps) {
    Cls k = classify(c);
    if (k.kind == Kind::Strong) {
      paraRtl = isRightToLeft(k.script);
      break;
    }
  }

  // Atoms: maximal pieces of one kind (left-to-right letters, right-to-left letters, numbers,
  // neutrals) and one script; marks stay with what they follow.
  enum class Dir { L, R, Num, N };
  struct Atom {
    std::u32string text;
    Script script;
    Dir dir;
    int level = 0;
  };
  std::vector<Atom> atoms;
  for (char32_t c : cps) {
    Cls k = classify(c);
    if (k.kind == Kind::Mark && !atoms.empty()) {
      atoms.back().text.push_back(c);
      continue;
    }
    Dir d = Dir::N;
    Script s = Script::Latin;
    if (k.kind == Kind::Strong) {
      s = remap(k.script, flavour);
      d = isRightToLeft(s) ? Dir::R : Dir::L;
    } else if (k.kind == Kind::Digit) {
      s = k.script;
      d = Dir::Num;
    }
    if (!atoms.empty() && atoms.back().dir == d && (d == Dir::N || atoms.back().script == s))
      atoms.back().text.push_back(c);
    else
      atoms.push_back({std::u32string(1, c), s, d});
  }
  if (atoms.empty()) return {};

  // Numbers after left-to-right letters (or at the start of a left-to-right paragraph) read as
  // those letters do; otherwise they count as right-to-left for the neutrals around them.
  Dir lastStrong = paraRtl ? Dir::R : Dir::L;
  std::vector<Dir> weak(atoms.size());
  for (size_t i = 0; i < atoms.size(); ++i) {
    Dir d = atoms[i].dir;
    if (d == Dir::L || d == Dir::R) lastStrong = d;
    weak[i] = d == Dir::Num ? (lastStrong == Dir::L ? Dir::L : Dir::Num) : d;
  }
  auto side = [&](size_t i, int step) {
    for (auto j = static_cast<std::ptrdiff_t>(i) + step;
         j >= 0 && j < static_cast<std::ptrdiff_t>(atoms.size()); j += step) {
      Dir d = weak[static_cast<size_t>(j)];
      if (d != Dir::N) return d == Dir::L ? Dir::L : Dir::R;
    }
    return paraRtl ? Dir::R : Dir::L;
  };
  for (size_t i = 0; i < atoms.size(); ++i) {
    Dir d = weak[i];
    if (d == Dir::N) {
      Dir before = side(i, -1), after = side(i, 1);
      d = before == after ? before : (paraRtl ? Dir::R : Dir::L);
    }
    if (paraRtl)
      atoms[i].level = d == Dir::R ? 1 : 2;
    else
      atoms[i].level = d == Dir::L ? 0 : d == Dir::R ? 1 : 2;
  }

  // Logical runs: neighbouring atoms of one level and script (neutrals join either side).
  struct Logical {
    std::u32string text;
    Script script;
    bool scriptKnown;
    int level;
  };
  std::vector<Logical> logical;
  for (const auto& a : atoms) {
    bool neutral = a.dir == Dir::N;
    if (!logical.empty() && logical.back().level == a.level &&
        (neutral || !logical.back().scriptKnown || logical.back().script == a.script)) {
      Logical& l = logical.back();
      l.text += a.text;
      if (!neutral && !l.scriptKnown) {
        l.script = a.script;
        l.scriptKnown = true;
      }
      continue;
    }
    logical.push_back({a.text, a.script, !neutral, a.level});
  }
  // A run of neutrals alone takes its face from a neighbour.
  for (size_t i = 0; i < logical.size(); ++i) {
    if (logical[i].scriptKnown) continue;
    if (i > 0)
      logical[i].script = logical[i - 1].script;
    else if (i + 1 < logical.size())
      logical[i].script = logical[i + 1].script;
  }

  // Faces: the first face of the script's chain that has every glyph of the run; else split the
  // run where the face that has the glyph changes.
  std::vector<TextRun> runs;
  std::vector<int> levels;
  for (const auto& l : logical) {
    const auto& chain = fonts_.chain(l.script);
    const int level = l.level;
    int whole = -1;
    for (int f : chain) {
      bool all = std::all_of(l.text.begin(), l.text.end(), [&](char32_t c) {
        return c == 0x200C || c == 0x200D || fonts_.provides(f, c);
      });
      if (all) {
        whole = f;
        break;
      }
    }
    auto emit = [&](std::u32string_view t, int face) {
      TextRun r;
      r.text = encodeUtf8(t);
      r.script = l.script;
      r.rtl = (level % 2) == 1;
      r.face = face;
      runs.push_back(std::move(r));
      levels.push_back(level);
    };
    if (whole >= 0 || chain.empty()) {
      emit(l.text, chain.empty() ? -1 : whole);
      continue;
    }
    size_t begin = 0;
    int face = -2;
    for (size_t i = 0; i < l.text.size(); ++i) {
      char32_t c = l.text[i];
      int f = face;
      if (!isCombining(c) || face == -2) {
        f = chain.front();
        for (int cand : chain)
          if (fonts_.provides(cand, c)) {
            f = cand;
            break;
          }
      }
      if (face == -2) face = f;
      if (f != face) {
        emit(std::u32string_view(l.text).substr(begin, i - begin), face);
        begin = i;
        face = f;
      }
    }
    emit(std::u32string_view(l.text).substr(begin), face);
  }

  // Reverse every maximal sequence at or above each level, from the highest to 1.
  int maxLevel = *std::max_element(levels.begin(), levels.end());
  for (int lv = maxLevel; lv >= 1; --lv) {
    size_t i = 0;
    while (i < runs.size()) {
      if (levels[i] < lv) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && levels[j] >= lv) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i),
                   levels.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

int TextShaper::measure(TextRun& run, int px) {
  TTF_Font* font = fonts_.open(run.face, px);
  if (!font || run.text.empty()) return 0;
  prepare(font, run);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextLine TextShaper::lineOf(const std::u32string& cps, int px) {
  TextLine line;
  line.runs = runsOf(cps);
  auto metrics = [&](int face) {
    if (TTF_Font* f = fonts_.open(face, px)) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(f));
      line.descent = std::max(line.descent, -TTF_FontDescent(f));
    }
  };
  if (!fonts_.chain(Script::Latin).empty()) metrics(fonts_.chain(Script::Latin).front());
  for (auto& r : line.runs) {
    r.x = line.width;
    r.width = measure(r, px);
    line.width += r.width;
    metrics(r.face);
  }
  if (line.ascent == 0 && line.descent == 0) line.ascent = px;
  return line;
}

TextLayout TextShaper::layout(std::string_view text, int px, int maxWidth) {
  TextLayout out;
  std::u32string all = decodeUtf8(text);
  std::vector<std::u32string> paragraphs(1);
  for (char32_t c : all) {
    if (c == '\n')
      paragraphs.emplace_back();
    else if (c != '\r')
      paragraphs.back().push_back(c);
  }
  auto trimRight = [](std::u32string s) {
    while (!s.empty() && isSpace(s.back())) s.pop_back();
    return s;
  };
  for (const auto& p : paragraphs) {
    if (maxWidth <= 0) {
      out.lines.push_back(lineOf(p, px));
      continue;
    }
    // Where a line may end: before a word that follows blanks, and around CJK characters.
    std::vector<size_t> breaks;
    for (size_t i = 1; i < p.size(); ++i) {
      bool afterSpace = isSpace(p[i - 1]) && !isSpace(p[i]);
      bool cjk = (breaksAround(p[i]) || breaksAround(p[i - 1])) && !isSpace(p[i]) &&
                 !isCombining(p[i]) && classify(p[i]).kind != Kind::Neutral;
      if (afterSpace || cjk) breaks.push_back(i);
    }
    breaks.push_back(p.size());
    size_t start = 0;
    if (p.empty()) out.lines.push_back(lineOf(p, px));
    while (start < p.size()) {
      size_t best = 0;
      TextLine bestLine;
      for (size_t b : breaks) {
        if (b <= start) continue;
        TextLine l = lineOf(trimRight(p.substr(start, b - start)), px);
        if (l.width > maxWidth) break;
        best = b;
        bestLine = std::move(l);
      }
      if (best == 0) {
        // The next word alone is too wide: cut it between clusters, at least one cluster.
        size_t end = start + 1;
        while (end < p.size() && isCombining(p[end])) ++end;
        best = end;
        for (size_t e = end; e <= p.size(); ++e) {
          if (e < p.size() && (isCombining(p[e]) || p[e - 1] == 0x094D)) continue;
          TextLine l = lineOf(trimRight(p.substr(start, e - start)), px);
          if (l.width > maxWidth) break;
          best = e;
        }
        bestLine = lineOf(trimRight(p.substr(start, best - start)), px);
        out.cut = true;
      }
      out.lines.push_back(std::move(bestLine));
      start = best;
      while (start < p.size() && isSpace(p[start])) ++start;
    }
  }
  int lineSkip = 0;
  if (!fonts_.chain(Script::Latin).empty())
    if (TTF_Font* f = fonts_.open(fonts_.chain(Script::Latin).front(), px))
      lineSkip = TTF_FontLineSkip(f);
  for (size_t i = 0; i < out.lines.size(); ++i) {
    const auto& l = out.lines[i];
    out.width = std::max(out.width, l.width);
    int h = l.ascent + l.descent;
    out.lineGap = std::max(out.lineGap, lineSkip - h);
    out.height += h;
  }
  out.lineGap = std::max(out.lineGap, 0);
  if (out.lines.size() > 1) out.height += out.lineGap * static_cast<int>(out.lines.size() - 1);
  return out;
}

int TextShaper::lineSkip(int px) {
  const auto& latin = fonts_.chain(Script::Latin);
  TTF_Font* f = latin.empty() ? nullptr : fonts_.open(latin.front(), px);
  return f ? TTF_FontLineSkip(f) : px;
}

SDL_Surface* TextShaper::render(const TextRun& run, int px) {
  if (run.text.empty()) return nullptr;
  TTF_Font* font = fonts_.open(run.face, px);
  if (!font) return nullptr;
  prepare(font, run);
  return TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
}

FittedText fitText(TextShaper& shaper, const std::string& text, int px, double boxW,
                   double boxH, double gutter, bool wrap, int minPx) {
  minPx = std::max(1, std::min(minPx, px));
  double innerW = boxW - 2 * gutter;
  auto tryAt = [&](int p) {
    FittedText f;
    f.px = p;
    if (wrap && innerW > p) {
      // Wrap only in a box tall enough for two lines; a one-line field keeps its line.
      int skip = shaper.lineSkip(p);
      if (boxH >= 1.8 * skip + gutter) f.wrapWidth = static_cast<int>(innerW);
    }
    TextLayout l = shaper.layout(text, p, f.wrapWidth);
    f.fits = !l.cut && l.width <= innerW + 0.5 && l.height <= boxH + 0.5;
    return f;
  };
  FittedText best = tryAt(px);
  if (best.fits || text.empty()) return best;
  // The largest size that fits, by halving the range between one that fits and one that does
  // not.
  FittedText low = tryAt(minPx);
  if (!low.fits) return low;
  int lo = minPx, hi = px;
  best = low;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    FittedText f = tryAt(mid);
    if (f.fits) {
      lo = mid;
      best = f;
    } else {
      hi = mid;
    }
  }
  return best;
}

}  // namespace lf::frontend
