#include "app/frontend/text.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <optional>

namespace lf::frontend {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

hb_unicode_funcs_t* unicode() {
  static hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
  return funcs;
}

// Marks and joiners stay with the code point before them: a line piece never starts with one.
bool isMark(char32_t c) {
  if (c == 0x200C || c == 0x200D) return true;
  switch (hb_unicode_general_category(unicode(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool isSpace(char32_t c) {
  return c == '\t' ||
         hb_unicode_general_category(unicode(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// The face family a code point needs; nullopt for the shared ones (blanks, punctuation, most
// digits, marks), which take their neighbours'.
std::optional<Script> scriptOf(char32_t c) {
  switch (hb_unicode_script(unicode(), c)) {
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INHERITED:
    case HB_SCRIPT_UNKNOWN:
      return std::nullopt;
    case HB_SCRIPT_ARABIC:
      return Script::Arabic;
    case HB_SCRIPT_DEVANAGARI:
      return Script::Devanagari;
    case HB_SCRIPT_THAI:
      return Script::Thai;
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_BOPOMOFO:
      return Script::Han;
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
      return Script::Kana;
    case HB_SCRIPT_HANGUL:
      return Script::Hangul;
    default:
      return Script::Latin;
  }
}

// Scripts per code point. A shared code point takes the script before it when it sits at the
// same bidirectional level, else the next one's (so a blank between an Arabic word and a Latin
// one in a left-to-right line goes with the Latin word). Han in Japanese or Korean text is
// drawn with that language's face.
std::vector<Script> itemise(std::u32string_view cps, const std::vector<int>& levels) {
  std::vector<std::optional<Script>> own(cps.size());
  bool kana = false, hangul = false;
  for (size_t i = 0; i < cps.size(); ++i) {
    own[i] = scriptOf(cps[i]);
    kana = kana || own[i] == Script::Kana;
    hangul = hangul || own[i] == Script::Hangul;
  }
  auto next = [&](size_t i) -> std::optional<Script> {
    for (size_t j = i; j < cps.size(); ++j)
      if (own[j]) return own[j];
    return std::nullopt;
  };
  std::vector<Script> out(cps.size());
  for (size_t i = 0; i < cps.size(); ++i) {
    Script s = Script::Latin;
    if (own[i])
      s = *own[i];
    else if (i > 0 && levels[i] == levels[i - 1])
      s = out[i - 1];
    else if (auto n = next(i))
      s = *n;
    else if (i > 0)
      s = out[i - 1];
    out[i] = s;
  }
  for (Script& s : out) {
    if (s == Script::Han && kana) s = Script::Kana;
    if (s == Script::Han && hangul) s = Script::Hangul;
  }
  return out;
}

// Where a line may end: ok[i] is true when a break may come before code point i (i >= 1).
// Line-break opportunities of the Unicode algorithm, and between Thai words (Thai has no
// blanks between words).
std::vector<bool> breakOpportunities(std::u32string_view p) {
  std::vector<bool> ok(p.size() + 1, false);
  if (p.empty()) return ok;
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  std::vector<utf32_t> s(p.begin(), p.end());
  std::vector<char> brks(p.size());
  set_linebreaks_utf32(s.data(), s.size(), nullptr, brks.data());
  for (size_t i = 0; i + 1 < p.size(); ++i)
    ok[i + 1] = brks[i] == LINEBREAK_ALLOWBREAK || brks[i] == LINEBREAK_MUSTBREAK;
  for (size_t i = 0; i < p.size();) {
    if (hb_unicode_script(unicode(), p[i]) != HB_SCRIPT_THAI) {
      ++i;
      continue;
    }
    // The Thai word breaker loads its dictionary: only once Thai text is met.
    static ThBrk* thai = th_brk_new(nullptr);
    if (!thai) return ok;
    size_t j = i;
    while (j < p.size() && hb_unicode_script(unicode(), p[j]) == HB_SCRIPT_THAI) ++j;
    std::vector<thwchar_t> word(p.begin() + static_cast<std::ptrdiff_t>(i),
                                p.begin() + static_cast<std::ptrdiff_t>(j));
    word.push_back(0);
    std::vector<int> pos(j - i + 1);
    int n = th_brk_wc_find_breaks(thai, word.data(), pos.data(), pos.size());
    for (int k = 0; k < n; ++k) {
      auto at = i + static_cast<size_t>(pos[static_cast<size_t>(k)]);
      if (at > i && at < j) ok[at] = true;
    }
    i = j;
  }
  return ok;
}

// Embedding levels of a paragraph by the Unicode bidirectional algorithm; the paragraph's own
// direction comes from its first strong letter.
struct Bidi {
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  int baseLevel = 0;
};

Bidi bidiOf(std::u32string_view p) {
  Bidi b;
  const auto n = static_cast<FriBidiStrIndex>(p.size());
  std::vector<FriBidiChar> s(p.begin(), p.end());
  b.types.resize(p.size());
  b.levels.assign(p.size(), 0);
  if (p.empty()) return b;
  std::vector<FriBidiBracketType> brackets(p.size());
  fribidi_get_bidi_types(s.data(), n, b.types.data());
  fribidi_get_bracket_types(s.data(), n, b.types.data(), brackets.data());
  FriBidiParType dir = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(b.types.data(), brackets.data(), n, &dir,
                                          b.levels.data()) == 0) {
    std::fill(b.levels.begin(), b.levels.end(), FriBidiLevel{0});
    return b;
  }
  b.baseLevel = FRIBIDI_IS_RTL(dir) ? 1 : 0;
  return b;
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

std::vector<TextRun> TextShaper::runsOf(std::u32string_view cps, const std::vector<Script>& scripts,
                                        const std::vector<int>& levels) {
  std::vector<TextRun> runs;
  std::vector<int> runLevels;
  if (cps.empty()) return runs;
  // Logical runs: one level and one script.
  size_t begin = 0;
  for (size_t i = 1; i <= cps.size(); ++i) {
    if (i < cps.size() && levels[i] == levels[begin] &&
        (scripts[i] == scripts[begin] || isMark(cps[i])))
      continue;
    const std::u32string_view text = cps.substr(begin, i - begin);
    const Script script = scripts[begin];
    const int level = levels[begin];
    const auto& chain = fonts_.chain(script);
    auto emit = [&](std::u32string_view t, int face) {
      TextRun r;
      r.text = encodeUtf8(t);
      r.script = script;
      r.rtl = (level % 2) == 1;
      r.face = face;
      runs.push_back(std::move(r));
      runLevels.push_back(level);
    };
    // Faces: the first face of the script's chain that has every glyph of the run; else the
    // run is split where the face that has the glyph changes.
    int whole = -1;
    for (int f : chain) {
      bool all = std::all_of(text.begin(), text.end(), [&](char32_t c) {
        return c == 0x200C || c == 0x200D || fonts_.provides(f, c);
      });
      if (all) {
        whole = f;
        break;
      }
    }
    if (whole >= 0 || chain.empty()) {
      emit(text, chain.empty() ? -1 : whole);
    } else {
      size_t from = 0;
      int face = -2;
      for (size_t k = 0; k < text.size(); ++k) {
        int f = face;
        if (!isMark(text[k]) || face == -2) {
          f = chain.front();
          for (int cand : chain)
            if (fonts_.provides(cand, text[k])) {
              f = cand;
              break;
            }
        }
        if (face == -2) face = f;
        if (f != face) {
          emit(text.substr(from, k - from), face);
          from = k;
          face = f;
        }
      }
      emit(text.substr(from), face);
    }
    begin = i;
  }
  // Display order: reverse every maximal sequence at or above each level, from the highest
  // down to the lowest odd one.
  int maxLevel = *std::max_element(runLevels.begin(), runLevels.end());
  int minOdd = maxLevel + 1;
  for (int l : runLevels)
    if (l % 2 == 1) minOdd = std::min(minOdd, l);
  for (int lv = maxLevel; lv >= minOdd; --lv) {
    size_t i = 0;
    while (i < runs.size()) {
      if (runLevels[i] < lv) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runLevels[j] >= lv) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                   runLevels.begin() + static_cast<std::ptrdiff_t>(j));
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

TextLine TextShaper::lineOf(std::u32string_view cps, const std::vector<Script>& scripts,
                            std::vector<int> levels, int baseLevel, int px) {
  // Blanks at the end of a line go back to the paragraph's level.
  for (size_t i = cps.size(); i > 0 && isSpace(cps[i - 1]); --i) levels[i - 1] = baseLevel;
  TextLine line;
  line.runs = runsOf(cps, scripts, levels);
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
  for (const std::u32string& para : paragraphs) {
    const std::u32string_view p = para;
    const Bidi bidi = bidiOf(p);
    const std::vector<int> levels(bidi.levels.begin(), bidi.levels.end());
    const std::vector<Script> scripts = itemise(p, levels);
    // The line p[b, e) without the blanks at its end.
    auto line = [&](size_t b, size_t e) {
      while (e > b && isSpace(p[e - 1])) --e;
      return lineOf(p.substr(b, e - b),
                    std::vector<Script>(scripts.begin() + static_cast<std::ptrdiff_t>(b),
                                        scripts.begin() + static_cast<std::ptrdiff_t>(e)),
                    std::vector<int>(levels.begin() + static_cast<std::ptrdiff_t>(b),
                                     levels.begin() + static_cast<std::ptrdiff_t>(e)),
                    bidi.baseLevel, px);
    };
    if (maxWidth <= 0 || p.empty()) {
      out.lines.push_back(line(0, p.size()));
      continue;
    }
    const std::vector<bool> ok = breakOpportunities(p);
    const size_t first = out.lines.size();  // this paragraph's first line
    std::vector<size_t> starts;
    size_t start = 0;
    while (start < p.size()) {
      starts.push_back(start);
      size_t best = 0;
      TextLine bestLine;
      for (size_t b = start + 1; b <= p.size(); ++b) {
        if (b < p.size() && !ok[b]) continue;
        TextLine l = line(start, b);
        if (l.width > maxWidth) break;
        best = b;
        bestLine = std::move(l);
      }
      if (best == 0) {
        // The next word alone is too wide: cut it between clusters, at least one cluster.
        size_t end = start + 1;
        while (end < p.size() && isMark(p[end])) ++end;
        best = end;
        for (size_t e = end; e <= p.size(); ++e) {
          if (e < p.size() && (isMark(p[e]) || p[e - 1] == 0x094D)) continue;
          if (line(start, e).width > maxWidth) break;
          best = e;
        }
        bestLine = line(start, best);
        out.cut = true;
      }
      out.lines.push_back(std::move(bestLine));
      start = best;
      while (start < p.size() && isSpace(p[start])) ++start;
    }
    // Chinese and Japanese may break between any two of their letters; a last line of one
    // letter alone ("一時停" over "止") reads as a word cut in two: it takes the letter before
    // it along, where that break is allowed too and both lines still fit.
    const size_t n = starts.size();
    auto ideographic = [](char32_t c) {
      return in(c, 0x3040, 0x30FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
             in(c, 0xF900, 0xFAFF);
    };
    if (n >= 2 && out.lines.size() == first + n) {
      const size_t last = starts[n - 1];
      size_t end = p.size();
      while (end > last && isSpace(p[end - 1])) --end;
      size_t letters = 0;
      for (size_t i = last; i < end; ++i)
        if (!isMark(p[i])) ++letters;
      const size_t before = last - 1;
      if (letters == 1 && ideographic(p[last]) && before > starts[n - 2] && ok[before] &&
          ideographic(p[before])) {
        TextLine head = line(starts[n - 2], before), tail = line(before, p.size());
        if (head.width <= maxWidth && tail.width <= maxWidth) {
          out.lines[first + n - 2] = std::move(head);
          out.lines[first + n - 1] = std::move(tail);
        }
      }
    }
  }
  int lineSkip = this->lineSkip(px);
  for (const auto& l : out.lines) {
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
  TextLayout last;
  return fitText(shaper, text, px, boxW, boxH, gutter, wrap, minPx,
                 [&](int p, int wrapWidth) -> const TextLayout& {
                   last = shaper.layout(text, p, wrapWidth);
                   return last;
                 });
}

FittedText fitText(TextShaper& shaper, const std::string& text, int px, double boxW, double boxH,
                   double gutter, bool wrap, int minPx, const LayoutAt& layoutAt) {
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
    const TextLayout& l = layoutAt(p, f.wrapWidth);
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
