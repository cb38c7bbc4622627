// Fonts for the placeholder renderer: one face per writing system the game's 25 languages use
// (Latin, Greek and Cyrillic; Arabic; Devanagari; Thai; Chinese, Japanese and Korean), found
// at the usual Debian paths, and through fontconfig for a writing system none of whose usual
// files is there; opened per pixel size on demand.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace lf::frontend {

// Writing systems that need their own face (and, for some, shaping).
enum class Script : uint8_t {
  Latin,  // also Greek, Cyrillic, Vietnamese and everything without a face of its own
  Arabic,
  Devanagari,
  Thai,
  Han,     // Chinese
  Kana,    // Japanese (kanji in Japanese text use this face too)
  Hangul,  // Korean
  Count,
};

const char* scriptName(Script s);  // "Latin", "Arabic"...
// The ISO 15924 tag HarfBuzz shapes with ("Latn", "Arab", "Deva", ...).
const char* scriptTag(Script s);
bool isRightToLeft(Script s);

struct FontFace {
  std::string file;
  int index = 0;  // face in a collection (.ttc)
  std::string family;
  bool operator==(const FontFace&) const = default;
};

class FontLibrary {
 public:
  // Finds the faces (TTF_Init must have succeeded) when first asked for one, so that a run
  // that draws no text pays nothing. `extraDirs` are searched first for the known file names.
  explicit FontLibrary(std::vector<std::string> extraDirs = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // At least the Latin face was found.
  bool ok() const;
  // The faces to try for a script, best first; the other scripts' faces follow as fallbacks.
  const std::vector<int>& chain(Script s) const {
    discover();
    return chains_[static_cast<size_t>(s)];
  }
  const FontFace& face(int i) const {
    discover();
    return faces_[static_cast<size_t>(i)];
  }
  int faceCount() const {
    discover();
    return static_cast<int>(faces_.size());
  }
  // One line per script: what was found (for --list-fonts and diagnostics).
  std::string describe() const;

  // The face opened at a pixel size (cached; nullptr when it cannot be opened).
  TTF_Font* open(int face, int px);
  // The face provides a glyph for the code point.
  bool provides(int face, char32_t cp);

 private:
  void discover() const {
    if (!discovered_) findFaces();
  }
  void findFaces() const;
  int addFace(FontFace f) const;
  std::vector<std::string> extraDirs_;
  mutable bool discovered_ = false;
  mutable std::vector<FontFace> faces_;
  mutable std::array<std::vector<int>, static_cast<size_t>(Script::Count)> chains_;
  std::map<std::pair<int, int>, TTF_Font*> open_;
  std::map<int, TTF_Font*> probe_;  // one size per face, for glyph tests
  mutable std::vector<bool> broken_;  // faces that failed to open
};

}  // namespace lf::frontend
