/*
 * Picks font files for each writing system and hands out opened SDL_ttf fonts from them. The first
 * call that needs a face runs findFaces once, which fills faces_ with distinct faces and chains_
 * with an order of preference per script. A face's position in faces_ is the id that chain(),
 * open() and provides() share. open() caches one font per face and size, while provides() keeps a
 * separate font per face just to test for glyphs. Both read and set broken_, so a face that fails
 * in one is refused by the other.
 */
#include "app/frontend/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <sstream>

#ifdef LF_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "platform/trace/trace.h"

namespace lf::frontend {

namespace {

struct KnownFile {
  const char* path;  // absolute, or relative to an extra folder by its file name
  // Face number inside the file: the three CJK rows name the same .ttc and pick 2, 0 and 1 from
  // it.
  int index;
  const char* family;
};

// Where to look for each script's face, best first.
struct ScriptFonts {
  std::vector<const char*> families;  // fontconfig family names
  const char* lang;                   // fontconfig language for a last query
  std::vector<KnownFile> files;       // known Debian paths
  // Tested only on faces that fontconfig offers; a known file is taken on its existence alone.
  char32_t sample;                    // a letter the face must have
};

// The rows are indexed by the enum's value, so they must stay in the order of Script, and
// Script::Count must not be passed.
const ScriptFonts& wanted(Script s) {
  static const ScriptFonts table[] = {
      {{"DejaVu Sans", "Noto Sans"},
       "en",
       {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans"},
        {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, "Noto Sans"},
        {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 0, "Liberation Sans"}},
       U'A'},
      {{"Noto Sans Arabic", "Noto Naskh Arabic"},
       "ar",
       {{"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0, "Noto Sans Arabic"},
        {"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", 0, "Noto Naskh Arabic"}},
       U'\u0628'},
      {{"Noto Sans Devanagari"},
       "hi",
       {{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", 0,
         "Noto Sans Devanagari"}},
       U'\u0915'},
      {{"Noto Sans Thai"},
       "th",
       {{"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0, "Noto Sans Thai"},
        {"/usr/share/fonts/truetype/noto/NotoLoopedThai-Regular.ttf", 0, "Noto Looped Thai"}},
       U'\u0E01'},
      {{"Noto Sans CJK SC"},
       "zh-cn",
       {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC"}},
       U'\u4E2D'},
      {{"Noto Sans CJK JP"},
       "ja",
       {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP"}},
       U'\u3042'},
      {{"Noto Sans CJK KR"},
       "ko",
       {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1, "Noto Sans CJK KR"}},
       U'\uAC00'},
  };
  return table[static_cast<size_t>(s)];
}

bool sameText(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts keep bytes above 127 from reaching tolower as negative values, which it
           // does not accept.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

#ifdef LF_HAVE_FONTCONFIG
// The face fontconfig offers for a pattern, when it covers `sample` (and, for a family
// request, is that family).
std::optional<FontFace> fcMatch(FcConfig* cfg, const std::string& query, const char* family,
                                char32_t sample) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  if (!pat) return std::nullopt;
  // Both substitutions have to be applied to the pattern before FcFontMatch is called on it.
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  // Fontconfig answers with the nearest font it has, even when the family asked for is not
  // installed, hence the checks on charset and family below.
  FcPattern* m = FcFontMatch(cfg, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return std::nullopt;
  std::optional<FontFace> out;
  // file, cs and fam point into m and are not freed here; what is kept is copied into the FontFace
  // before m is destroyed.
  FcChar8* file = nullptr;
  FcCharSet* cs = nullptr;
  int index = 0;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(m, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, sample)) {
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    FontFace f{reinterpret_cast<const char*>(file), index, {}};
    bool familyOk = family == nullptr;
    FcChar8* fam = nullptr;
    // A font can list several family names, for instance in different languages. The first one
    // labels the face unless a later one matches the request.
    for (int n = 0; FcPatternGetString(m, FC_FAMILY, n, &fam) == FcResultMatch; ++n) {
      if (f.family.empty()) f.family = reinterpret_cast<const char*>(fam);
      if (family && sameText(reinterpret_cast<const char*>(fam), family)) {
        familyOk = true;
        f.family = family;
      }
    }
    if (familyOk) out = std::move(f);
  }
  FcPatternDestroy(m);
  return out;
}
#endif

bool isFile(const std::string& p) {
  // With an error code, an unreadable or missing path counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

const char* scriptName(Script s) {
  static const char* names[] = {"Latin", "Arabic", "Devanagari", "Thai", "Han", "Kana", "Hangul"};
  return s < Script::Count ? names[static_cast<size_t>(s)] : "?";
}

const char* scriptTag(Script s) {
  static const char* tags[] = {"Latn", "Arab", "Deva", "Thai", "Hani", "Hira", "Hang"};
  return s < Script::Count ? tags[static_cast<size_t>(s)] : "Zyyy";
}

bool isRightToLeft(Script s) { return s == Script::Arabic; }

FontLibrary::FontLibrary(std::vector<std::string> extraDirs) : extraDirs_(std::move(extraDirs)) {}

// Each script takes the known files that are there (in the extra folders, then at their Debian
// paths); fontconfig, whose start alone costs more than all the rest of the lookup, is asked
// only for a script none of whose known files is there.
void FontLibrary::findFaces() const {
  // Set before any work: addFace, faceCount and ok lead back to discover(), which would otherwise
  // call this method again without end.
  discovered_ = true;
  std::array<std::vector<int>, static_cast<size_t>(Script::Count)> own;
#ifdef LF_HAVE_FONTCONFIG
  FcConfig* cfg = nullptr;
  bool fcTried = false;
  // Loads fontconfig at the first request only; fcTried also keeps a failed load from being
  // repeated for each script.
  auto config = [&]() {
    if (!fcTried) {
      fcTried = true;
      cfg = FcInitLoadConfigAndFonts();
    }
    return cfg;
  };
#endif
  for (size_t si = 0; si < own.size(); ++si) {
    const Script s = static_cast<Script>(si);
    const ScriptFonts& w = wanted(s);
    auto take = [&](FontFace f) {
      // addFace returns the id already given to the same file and index, so a face found twice
      // must be kept out of the list here.
      int id = addFace(std::move(f));
      if (std::find(own[si].begin(), own[si].end(), id) == own[si].end()) own[si].push_back(id);
    };
    for (const auto& dir : extraDirs_)
      for (const auto& k : w.files) {
        // Only the file name is kept: with the folder "assets", the first Latin entry becomes
        // "assets/DejaVuSans.ttf".
        std::string p =
            (std::filesystem::path(dir) / std::filesystem::path(k.path).filename()).string();
        if (isFile(p)) take({p, k.index, k.family});
      }
    for (const auto& k : w.files)
      if (isFile(k.path)) take({k.path, k.index, k.family});
#ifdef LF_HAVE_FONTCONFIG
    // Emptiness is tested once, before the loop, so each listed family that matches is taken, not
    // just the first.
    if (own[si].empty() && config())
      for (const char* fam : w.families)
        if (auto f = fcMatch(cfg, fam, fam, w.sample)) take(*f);
    // The last query names no family, so whatever face covers the sample letter will do.
    if (own[si].empty() && config())
      if (auto f = fcMatch(cfg, std::string("sans-serif:lang=") + w.lang, nullptr, w.sample))
        take(*f);
#endif
  }
#ifdef LF_HAVE_FONTCONFIG
  // The configuration is released before the library is shut down; the faces hold their own copies
  // of the strings.
  if (cfg) FcConfigDestroy(cfg);
  if (fcTried) FcFini();
#endif
  // Each script: its own faces, then the Latin faces, then everything else.
  for (size_t si = 0; si < own.size(); ++si) {
    auto& c = chains_[si];
    auto push = [&c](int id) {
      if (std::find(c.begin(), c.end(), id) == c.end()) c.push_back(id);
    };
    // push drops repeats, so each chain holds every face once. With Latin faces 0 and 1, Arabic 2
    // and Thai 3, the Thai chain is 3, 0, 1, 2.
    for (int id : own[si]) push(id);
    for (int id : own[0]) push(id);
    for (int id = 0; id < faceCount(); ++id) push(id);
  }
  if (!ok()) traceWarn("fonts", "no font found for Latin text: texts will not be drawn");
  for (size_t si = 1; si < own.size(); ++si)
    if (own[si].empty())
      traceWarn("fonts", std::string("no font found for ") + scriptName(static_cast<Script>(si)) +
                             " text: it falls back to other faces");
}

// Fonts must be closed while SDL_ttf is still initialised, so the library has to be destroyed
// before TTF_Quit runs.
FontLibrary::~FontLibrary() {
  for (auto& [k, f] : open_) TTF_CloseFont(f);
  for (auto& [k, f] : probe_) TTF_CloseFont(f);
}

// Faces are only ever appended, so an id stays valid for the library's life; broken_ grows in step
// and is indexed by the same id.
int FontLibrary::addFace(FontFace f) const {
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].file == f.file && faces_[i].index == f.index) return static_cast<int>(i);
  if (f.family.empty()) f.family = std::filesystem::path(f.file).stem().string();
  faces_.push_back(std::move(f));
  broken_.push_back(false);
  return faceCount() - 1;
}

bool FontLibrary::ok() const { return !chain(Script::Latin).empty(); }

std::string FontLibrary::describe() const {
  // Needed because chains_ is read directly below, not through chain().
  discover();
  std::ostringstream o;
  for (size_t si = 0; si < chains_.size(); ++si) {
    o << scriptName(static_cast<Script>(si)) << ":";
    if (chains_[si].empty())
      o << " (none)";
    else {
      const FontFace& f = faces_[static_cast<size_t>(chains_[si].front())];
      o << " " << f.family << " (" << f.file;
      if (f.index) o << " #" << f.index;
      o << ")";
    }
    o << "\n";
  }
  return o.str();
}

TTF_Font* FontLibrary::open(int face, int px) {
  // faceCount() also triggers discovery, so broken_ is filled by the time it is indexed.
  if (face < 0 || face >= faceCount() || broken_[static_cast<size_t>(face)]) return nullptr;
  // Clamped before the key is made, so requests for 600 and 512 share one cached font. The library
  // keeps ownership of what it returns: callers must not close it.
  px = std::clamp(px, 1, 512);
  auto key = std::make_pair(face, px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const FontFace& f = faces_[static_cast<size_t>(face)];
  TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), px, f.index);
  if (!font) {
    traceWarn("fonts", "cannot open " + f.file + ": " + TTF_GetError());
    // One failure rules the face out at every size, so the file is not tried, or warned about,
    // again.
    broken_[static_cast<size_t>(face)] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_[key] = font;
  return font;
}

bool FontLibrary::provides(int face, char32_t cp) {
  if (face < 0 || face >= faceCount() || broken_[static_cast<size_t>(face)]) return false;
  // A reference into the map: a first request inserts a null entry, which the opening below fills
  // in.
  TTF_Font*& f = probe_[face];
  if (!f) {
    const FontFace& ff = faces_[static_cast<size_t>(face)];
    f = TTF_OpenFontIndex(ff.file.c_str(), 16, ff.index);
    if (!f) {
      broken_[static_cast<size_t>(face)] = true;
      // Leaves no null entry for the destructor to close. f dangles after this, so the method
      // returns at once.
      probe_.erase(face);
      return false;
    }
  }
  return TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

}  // namespace lf::frontend
