// Draws the stage's placeholder draw list with an SDL renderer: the stage scaled to the output
// keeping its aspect ratio, centred, with bars where the output's shape differs. The window and
// the offscreen canvas of the headless mode use the same drawing code.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/frontend/fonts.h"
#include "app/frontend/text.h"
#include "platform/display/draw.h"

namespace lf {
class Stage;
}

namespace lf::frontend {

// Where the stage sits in an output of ow×oh pixels: its uniform scale and the top-left corner
// of its rectangle (whole pixels). Output point p shows stage point (p - corner) / scale.
struct StageFit {
  double scale = 1;
  double x = 0;
  double y = 0;
};
StageFit fitStage(int ow, int oh, double stageWidth, double stageHeight);

// A clip of a screen and its caption: the clip, its path from the stage, its instance and
// symbol names, its role, whether it takes taps and its bounds (stage coordinates); the words
// drawn ("" when none) and where they are, and for a clip that has something to say but shows
// nothing, why it was left out ("no title" on a tappable clip without one, "does not fit",
// "overlaps the caption of PATH", "over the close button PATH", "under a text", "covered by
// PATH").
struct ShownCaption {
  const DisplayObject* object = nullptr;
  std::string path;
  std::string name;
  std::string symbol;
  Role role = Role::None;
  bool tappable = false;
  bool inputOff = false;  // a clip it lies in passes no press on: it takes none, whatever its role
  Rect bounds;
  std::string text;
  std::string left;
  bool textOver = false;  // left out because a text field lies over it (the text says it)
  bool covered = false;   // left out because a clip drawn later hides it
  bool game = false;      // the words are the game's own (an item's name), not a title
  Rect rect;              // where the words are drawn, in stage coordinates
  double size = 0;        // the size they are drawn at, in stage pixels (0: none drawn)
  bool hidden = false;    // the whole clip lies under one opaque clip drawn later
  std::string title;      // its title as the screen's words have it, before any number
  int number = 0;         // the number its title is shown with among same-titled things (0: none)
  size_t order = 0;       // its place in the drawing order
  Rect uncovered;         // covered: the largest part of the clip beside what covers its words
};
// A text field's words as drawn on the screen (not hidden under an opaque clip drawn later).
struct ShownText {
  const DisplayObject* object = nullptr;
  std::string path;
  std::string text;
  size_t order = 0;  // its place in the drawing order
  Rect rect;         // where its words are inked, in stage coordinates (empty: nowhere)
};
// The captions drawn, one line each: path, role ("look", ..., "tap" for a tappable clip
// without one, "label" for a game's caption on a clip that takes no taps, and for every clip
// but a place for an item inside one that passes no press on, whatever its role) and words,
// tab-separated.
std::string captionLines(const std::vector<ShownCaption>& captions);
// The same with the words of the text fields drawn, each as a line of role "text", all in
// drawing order.
std::string captionLines(const std::vector<ShownCaption>& captions,
                         const std::vector<ShownText>& texts);

class Renderer {
 public:
  // `sdl` stays owned by the caller and must outlive the renderer.
  Renderer(SDL_Renderer* sdl, FontLibrary& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output and draws the stage.
  void drawStage(const Stage& stage);
  // Draws the stage on an output that keeps its pixels from one picture to the next (a window
  // surface): only within the rectangle covered, before and after, by what looks different
  // since the last picture (clips and texts that appeared, went, moved or changed, their glows
  // and captions), where everything is drawn again. Returns that rectangle (empty when nothing
  // changed); the whole output for the first picture, after invalidate() and when the output or
  // the stage's place in it changed, or when things swapped places in the drawing order.
  SDL_Rect drawChanges(const Stage& stage);
  // The next drawChanges draws everything (the output lost its pixels).
  void invalidate() { shownValid_ = false; }
  // The same for a draw list of a stage of the given size.
  void draw(const std::vector<DrawItem>& items, double stageWidth, double stageHeight);

  // The caption each item of the list would be drawn with ("" for none), in the list's order.
  std::vector<std::string> captionsOf(const std::vector<DrawItem>& items, double stageWidth,
                                      double stageHeight);

  // Every drawn clip of the list with its caption, drawn or left out (see ShownCaption).
  std::vector<ShownCaption> captionList(const std::vector<DrawItem>& items, double stageWidth,
                                        double stageHeight);
  // The text fields of the list whose words can be seen, in drawing order.
  std::vector<ShownText> textList(const std::vector<DrawItem>& items, double stageWidth,
                                  double stageHeight);

  // Reads back what was drawn (before it is presented) and writes it as PNG; "" or the error.
  std::string savePng(const std::filesystem::path& file);

  // Debug captions: every clip's instance name (or <Symbol>) and frame label, none dropped.
  // Off: captions say what a player needs (the game's captions, the names of clips that take
  // taps), left out under text and where they would overlap or leave their clip.
  void setDebugCaptions(bool on) { debugCaptions_ = on; }
  bool debugCaptions() const { return debugCaptions_; }

  SDL_Renderer* sdl() const { return sdl_; }
  static constexpr uint32_t kBackground = 0xF7F7F2;
  static constexpr uint32_t kBars = 0x1E1E1E;  // beside the stage where the shapes differ

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    int ascent = 0;
    uint64_t used = 0;
  };
  using Quad = std::array<SDL_FPoint, 4>;

  // Where a clip's caption goes, in output pixels (left, top, size in px; empty: none).
  struct Caption {
    std::string text;
    SDL_FRect rect{};
    int px = 0;
    int wrapWidth = 0;
    bool centred = false;
    std::string left;  // why none is drawn, where there was something to say
    bool textOver = false;
    bool covered = false;
    size_t drawnAfter = 0;  // the item after which the caption is drawn (its clip or its content)
    bool hidden = false;    // the whole clip lies under an opaque clip drawn later
    int number = 0;         // the number shown after its title (0: none)
    SDL_FRect uncovered{};  // covered: the largest part of the clip beside what covers it
  };
  // Which items lie wholly under one opaque clip drawn after them (not one of their own parts).
  std::vector<bool> hiddenItems(const std::vector<DrawItem>& items, const std::vector<Quad>& quads);
  // The numbers of same-titled things: counted once among the things drawn, in reading order,
  // and kept while those things stand on the screen, also when a view is entered again (one
  // that went does not renumber the rest); counted again when another thing of the title
  // comes. Keyed by a thing's path and title.
  struct Counted {
    uint64_t cohort = 0;  // the count it was numbered in
    int number = 0;       // 0: it was alone
  };
  std::unordered_map<std::string, Counted> counted_;
  uint64_t cohorts_ = 0;
  std::vector<Caption> placeCaptions(const std::vector<DrawItem>& items,
                                     const std::vector<Quad>& quads);
  // Sets the scale for the output and maps the items' corners to output pixels.
  std::vector<Quad> mapToOutput(const std::vector<DrawItem>& items, double stageWidth,
                                double stageHeight);
  // The clip's shape; its caption is drawn apart, once the clip's own content is drawn.
  void drawClip(const DrawItem& item, const Quad& q, const SDL_FRect* caption = nullptr);
  void drawCaption(const DrawItem& item, const Quad& q, const Caption& caption);
  void drawArrow(const DrawItem& item, const Quad& q, const SDL_FRect* caption);
  void drawRoleMark(const DrawItem& item, const Quad& q);
  void drawStateMark(const DrawItem& item, const Quad& q, const SDL_FRect* caption);
  void drawPointer(const DrawItem& item, const Quad& q);
  void fillPolygon(const SDL_FPoint* pts, int n, uint32_t rgb, double alpha);
  void drawTextItem(const DrawItem& item, const Quad& q);
  void drawGlow(const GlowFilter& g, const Quad& q, double alpha, bool innerPass);
  void fillQuad(const Quad& q, uint32_t rgb, double alpha);
  // The band between the quad grown by d0 and by d1 output pixels (negative: shrunk).
  void fillBand(const Quad& q, float d0, float d1, uint32_t rgb, double alpha);
  // Text in a box whose top-left corner is q[0] and top edge runs along q[0]->q[1].
  void drawText(const std::string& text, double sizeStage, uint32_t rgb, double alpha,
                TextAlign align, const Quad& q, bool wrap, double gutterStage);
  // Draws a laid-out text with its top-left corner at q[0].
  void drawLayout(const TextLayout& lay, int px, uint32_t rgb, double alpha, TextAlign align,
                  const Quad& q, double gutter);
  const FittedText& fitOf(const std::string& text, int px, double w, double h, double gutter,
                          bool wrap, int minPx = 6);
  // `text` made to fit the box at no less than minPx: itself when it fits, else its longest
  // beginning that fits with "…" after it; "" when not even one letter and "…" fit.
  const std::string& shortenedOf(const std::string& text, int px, double w, double h,
                                 double gutter, bool wrap, int minPx);
  const Cached* runTexture(const TextRun& run, int px);
  const TextLayout& layoutOf(const std::string& text, int px, int wrapWidth);
  void evict();
  // Draws the items; with `only`, just within that output rectangle (the rest is left as it
  // is), skipping the items whose box lies outside it.
  void paint(const std::vector<DrawItem>& items, const std::vector<Quad>& quads,
             const std::vector<Caption>& captions, const SDL_Rect* only,
             const std::vector<SDL_FRect>* boxes);
  // How each item looks (a digest of everything its drawing depends on) and the output box
  // its drawing covers, its caption's with it (empty where it draws nothing).
  struct Shown {
    uint64_t look = 0;
    SDL_FRect box{};
  };
  std::vector<Shown> shownOf(const std::vector<DrawItem>& items, const std::vector<Quad>& quads,
                             const std::vector<Caption>& captions);
  // While measuring, the drawing functions draw nothing and only widen inked_ by the box
  // (output pixels) each of their shapes would cover: what an item changes on the output is
  // found by its own drawing, whatever that draws outside the item's bounds.
  bool measuring_ = false;
  std::optional<SDL_FRect> inked_;
  void addInked(const SDL_FRect& r);

  SDL_Renderer* sdl_;
  TextShaper shaper_;
  double sx_ = 1;  // output pixels per stage unit
  double sy_ = 1;
  double ox_ = 0;  // the stage's top-left corner in the output
  double oy_ = 0;
  double stageW_ = 0;  // the stage's size in the output
  double stageH_ = 0;
  uint64_t frame_ = 0;
  // The last picture's items, for drawChanges; valid once it has drawn and until invalidated.
  std::vector<Shown> shown_;
  bool shownValid_ = false;
  bool tracking_ = false;  // drawChanges is in use: draw() keeps shown_ too
  SDL_Rect shownArea_{};   // where the stage sat in the output
  int shownW_ = 0, shownH_ = 0;
  std::map<std::string, Cached> cache_;  // run textures
  struct CachedLayout {
    TextLayout layout;
    uint64_t used = 0;
  };
  std::map<std::string, CachedLayout> layouts_;
  struct CachedFit {
    FittedText fit;
    uint64_t used = 0;
  };
  std::map<std::string, CachedFit> fits_;
  struct CachedText {
    std::string text;
    uint64_t used = 0;
  };
  std::map<std::string, CachedText> shortened_;
  bool debugCaptions_ = false;
};

// A software renderer drawing into a surface: no window, no display needed.
class OffscreenCanvas {
 public:
  // nullptr with the reason in *error when SDL cannot make it.
  static std::unique_ptr<OffscreenCanvas> create(int width, int height, std::string* error);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // Writes what was drawn as PNG straight from the surface (no read-back copy); "" or the error.
  std::string savePng(const std::filesystem::path& file) const;

 private:
  OffscreenCanvas(SDL_Surface* s, SDL_Renderer* r) : surface_(s), renderer_(r) {}
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// Checks that a PNG file holds a picture that is not blank: it loads, and a visible share of
// its pixels differ from the corner colour. "" when it does, else what is wrong.
std::string verifyPng(const std::filesystem::path& file);

}  // namespace lf::frontend
