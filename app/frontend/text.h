// Text layout for the placeholder renderer: splits a text into runs of one writing system
// (HarfBuzz's Unicode script data) and one face (falling back along the script's chain when a
// face lacks a glyph), resolves directions with the Unicode bidirectional algorithm (FriBidi)
// and orders each line's runs for display, shapes each run with its script and direction
// (HarfBuzz inside SDL_ttf), and wraps lines at the Unicode line-break opportunities
// (libunibreak; Thai words found with libthai).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontend/fonts.h"

struct SDL_Surface;

namespace lf::frontend {

// A piece of one line drawn with one face in one direction.
struct TextRun {
  std::string text;  // UTF-8, in reading order
  Script script = Script::Latin;
  bool rtl = false;
  int face = -1;  // -1: no face at all
  int x = 0;      // from the line's left edge, after visual ordering
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // left to right
  int width = 0;
  int ascent = 0;   // above the baseline
  int descent = 0;  // below it
};

struct TextLayout {
  std::vector<TextLine> lines;
  int lineGap = 0;  // extra space between lines
  int width = 0;    // widest line
  int height = 0;   // all lines with their gaps
  bool cut = false; // a word too long for the width was cut between its letters
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

// A text's size and wrap width once made to fit its box.
struct FittedText {
  int px = 0;         // the size it is drawn at (0: not even the smallest size fits)
  int wrapWidth = 0;  // 0: one line per paragraph
  bool fits = false;  // at px it lies inside the box
};

class TextShaper;

// The largest size up to `px` at which `text` fits a box of boxW × boxH pixels less `gutter`
// on each side; it wraps when the box is tall enough for two lines. Sizes go down to `minPx`;
// below that the text keeps minPx and `fits` is false.
FittedText fitText(TextShaper& shaper, const std::string& text, int px, double boxW,
                   double boxH, double gutter, bool wrap, int minPx = 6);
// The same with the text's layouts taken from `layoutAt(px, wrapWidth)` (a cache of them).
using LayoutAt = std::function<const TextLayout&(int px, int wrapWidth)>;
FittedText fitText(TextShaper& shaper, const std::string& text, int px, double boxW, double boxH,
                   double gutter, bool wrap, int minPx, const LayoutAt& layoutAt);

class TextShaper {
 public:
  explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

  // Lays out `text` at `px` pixels: one paragraph per '\n'; with maxWidth > 0 a line longer
  // than that breaks at a line-break opportunity (inside a word only when the word alone is
  // too long, between its clusters).
  TextLayout layout(std::string_view text, int px, int maxWidth = 0);

  // The run drawn white on transparent, ARGB8888 (the caller frees it); nullptr for an empty
  // run or one without a face.
  SDL_Surface* render(const TextRun& run, int px);

  FontLibrary& fonts() { return fonts_; }
  // The distance between baselines at `px` (of the Latin face; px when there is none).
  int lineSkip(int px);

 private:
  // Runs of one embedding level, script and face of a line, in display order; `scripts` and
  // `levels` hold each code point's script and bidirectional level.
  std::vector<TextRun> runsOf(std::u32string_view line, const std::vector<Script>& scripts,
                              const std::vector<int>& levels);
  TextLine lineOf(std::u32string_view line, const std::vector<Script>& scripts,
                  std::vector<int> levels, int baseLevel, int px);
  int measure(TextRun& run, int px);

  FontLibrary& fonts_;
};

}  // namespace lf::frontend
