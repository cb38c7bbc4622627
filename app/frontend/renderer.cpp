#include "app/frontend/renderer.h"

#include <SDL_ttf.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "app/frontend/png_deflate.h"
#include "platform/display/numbering.h"
#include "platform/display/stage.h"
#include "platform/display/state_title.h"

namespace lf::frontend {

namespace {

// The object is `outer` or lies inside it.
bool isInside(const DisplayObject* o, const DisplayObject* outer) {
  for (; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

// Where a thing's number among same-titled things is counted: the clip of the shown movie's
// root that holds it (the level, a panel of the shell). nullptr for the root's own clips.
const DisplayObject* numberingScopeOf(const DisplayObject* o) {
  // (a panel that numbers its own things inside the movie: the innermost around o)
  for (const DisplayObject* a = o ? o->parent() : nullptr; a; a = a->parent())
    if (a->prop(kOwnNumberingProp).asBool()) return a;
  std::vector<const DisplayObject*> chain;  // o, its parent, ..., the stage
  for (const DisplayObject* a = o; a; a = a->parent()) chain.push_back(a);
  if (chain.size() < 4) return nullptr;
  return chain[chain.size() - 3];
}

// A thing of a scope that could be numbered: a clip there, or a titled child its parent's
// timeline places that is not there now (taken, or gone as its holder played on); what it is
// titled, as the screen's words have it.
struct Titled {
  const DisplayObject* object;  // nullptr: a placement with no clip now
  std::string title;
  std::string placedTitle;  // the title its timeline placed it with ("": none)
  std::string stateTitle;   // the title a state of its thing gives it ("": none)
};

// The placements of a clip's timeline that make one view with its current frame: on a timeline
// of views (three labels or more, a level's rooms and close-ups) those of the current label's
// frames; on any other (a thing's states) every one of them, so that what its later frames no
// longer hold keeps its place.
std::vector<const Placement*> viewPlacements(const MovieClip& mc) {
  std::vector<const Placement*> out;
  const auto& info = mc.symbol();
  if (!info) return out;
  int from = 1, to = info->frames;
  if (info->labels.size() >= 3) {
    const int frame = mc.currentFrame();
    for (const FrameLabel& l : info->labels) {
      if (l.frame <= frame) from = l.frame;
      else {
        to = l.frame - 1;
        break;
      }
    }
  }
  for (const Placement& p : info->placements)
    if (!p.isText() && p.first <= to && p.last >= from) out.push_back(&p);
  return out;
}

constexpr double kCaptionSize = 11;     // stage pixels
constexpr double kNameCaptionSize = 14; // the game's captions (item names), at most
// And at least: smaller, letters run together ("rn" reads as "m"); words that do not fit at
// this size are shortened or left out.
constexpr double kMinCaptionSize = 9;
constexpr double kMinMarkSize = 8;  // a caption of marks alone ("▲", "✕"): no letters to run together
constexpr double kTextGutter = 2;       // stage pixels between a text box and its text
constexpr uint64_t kCacheFrames = 120;  // a text texture unused this long is dropped
constexpr size_t kCacheMax = 4000;

SDL_Color rgba(uint32_t rgb, double alpha) {
  auto a = static_cast<Uint8>(std::clamp(std::lround(alpha * 255.0), 0L, 255L));
  return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                   static_cast<Uint8>(rgb & 0xFF), a};
}

double luminance(uint32_t rgb) {
  return (0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF)) /
         255.0;
}

SDL_FPoint sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
float length(SDL_FPoint v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The quad grown by d along its own axes (negative d shrinks it).
std::array<SDL_FPoint, 4> grow(const std::array<SDL_FPoint, 4>& q, float d) {
  SDL_FPoint ex = sub(q[1], q[0]);
  SDL_FPoint ey = sub(q[3], q[0]);
  float lx = length(ex), ly = length(ey);
  if (lx > 1e-6f) ex = {ex.x / lx, ex.y / lx};
  if (ly > 1e-6f) ey = {ey.x / ly, ey.y / ly};
  auto at = [&](SDL_FPoint p, float kx, float ky) {
    return SDL_FPoint{p.x + d * (kx * ex.x + ky * ey.x), p.y + d * (kx * ex.y + ky * ey.y)};
  };
  return {at(q[0], -1, -1), at(q[1], 1, -1), at(q[2], 1, 1), at(q[3], -1, 1)};
}

// The quad's edges run along the output's axes (no rotation, no skew).
bool axisAligned(const std::array<SDL_FPoint, 4>& q) {
  constexpr float e = 0.01f;
  return std::fabs(q[0].y - q[1].y) < e && std::fabs(q[1].x - q[2].x) < e &&
         std::fabs(q[2].y - q[3].y) < e && std::fabs(q[3].x - q[0].x) < e;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect grown(const SDL_FRect& r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

SDL_FRect rectOf(const std::array<SDL_FPoint, 4>& q) {
  const float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
  const float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, FontLibrary& fonts) : sdl_(sdl), shaper_(fonts) {}

Renderer::~Renderer() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
}

StageFit fitStage(int ow, int oh, double stageWidth, double stageHeight) {
  StageFit f;
  if (ow <= 0 || oh <= 0 || stageWidth <= 0 || stageHeight <= 0) return f;
  f.scale = std::min(ow / stageWidth, oh / stageHeight);
  f.x = std::floor((ow - stageWidth * f.scale) / 2);
  f.y = std::floor((oh - stageHeight * f.scale) / 2);
  return f;
}

namespace {
bool overlapsBox(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void Renderer::drawStage(const Stage& stage) {
  draw(buildDrawList(stage), stage.stageWidth(), stage.stageHeight());
}

std::vector<Renderer::Quad> Renderer::mapToOutput(const std::vector<DrawItem>& items,
                                                  double stageWidth, double stageHeight) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  const StageFit fit = fitStage(ow, oh, stageWidth, stageHeight);
  sx_ = sy_ = fit.scale;
  ox_ = fit.x;
  oy_ = fit.y;
  stageW_ = stageWidth * sx_;
  stageH_ = stageHeight * sy_;
  std::vector<Quad> quads(items.size());
  for (size_t n = 0; n < items.size(); ++n)
    for (size_t i = 0; i < 4; ++i)
      quads[n][i] = {static_cast<float>(ox_ + items[n].quad[i].x * sx_),
                     static_cast<float>(oy_ + items[n].quad[i].y * sy_)};
  return quads;
}

std::vector<std::string> Renderer::captionsOf(const std::vector<DrawItem>& items,
                                              double stageWidth, double stageHeight) {
  std::vector<std::string> out;
  for (auto& c : placeCaptions(items, mapToOutput(items, stageWidth, stageHeight)))
    out.push_back(std::move(c.text));
  return out;
}

std::vector<ShownCaption> Renderer::captionList(const std::vector<DrawItem>& items,
                                                double stageWidth, double stageHeight) {
  std::vector<ShownCaption> out;
  std::vector<Caption> placed = placeCaptions(items, mapToOutput(items, stageWidth, stageHeight));
  for (size_t n = 0; n < items.size(); ++n) {
    const DrawItem& item = items[n];
    if (item.kind != DrawItem::Kind::Clip || !item.object || item.blank || item.alpha <= 0.05)
      continue;
    ShownCaption c;
    c.object = item.object;
    c.path = pathOf(*item.object);
    c.name = item.name;
    c.symbol = item.symbol;
    c.role = item.role;
    c.tappable = item.tappable;
    c.inputOff = item.inputOff;
    c.bounds = item.bounds;
    c.text = placed[n].text;
    c.left = placed[n].left;
    c.textOver = placed[n].textOver;
    c.covered = placed[n].covered;
    c.game = !item.caption.empty();
    c.hidden = placed[n].hidden;
    c.title = item.title;
    c.number = placed[n].number;
    c.order = n;
    if (placed[n].uncovered.w > 0)
      c.uncovered = {(placed[n].uncovered.x - ox_) / sx_, (placed[n].uncovered.y - oy_) / sy_,
                     placed[n].uncovered.w / sx_, placed[n].uncovered.h / sy_};
    if (!c.text.empty()) {
      c.rect = {(placed[n].rect.x - ox_) / sx_, (placed[n].rect.y - oy_) / sy_,
                placed[n].rect.w / sx_, placed[n].rect.h / sy_};
      c.size = placed[n].px / sy_;
    }
    out.push_back(std::move(c));
  }
  return out;
}

namespace {

std::string captionLine(const ShownCaption& c) {
  if (c.text.empty()) return {};
  // (inside a clip that passes no press on, a control takes none: it reads as words; a place for
  // an item, which takes no tap in any case, keeps its mark and its role)
  const char* role = c.inputOff && c.role != Role::Drop ? "" : roleName(c.role);
  return c.path + "\t" + (*role ? role : c.tappable && !c.inputOff ? "tap" : "label") + "\t" +
         c.text + "\n";
}

// A text field's words on one line (its line breaks and tabs as blanks), of role "text"; the
// words of a control that says nothing of its own (a button whose label is its text field: a
// language, a level's number on the map, a panel's ✕) take the control's role and its path, as
// the words a player taps on the thing that takes the tap.
std::string textLine(const ShownText& x,
                     const std::map<const DisplayObject*, const ShownCaption*>& quiet) {
  std::string words = x.text;
  for (char& ch : words)
    if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
  std::string role = "text";
  const std::string* path = &x.path;
  for (const DisplayObject* a = x.object ? x.object->parent() : nullptr; a; a = a->parent())
    if (auto at = quiet.find(a); at != quiet.end()) {
      const char* name = roleName(at->second->role);
      role = *name ? name : "tap";
      path = &at->second->path;
      break;
    }
  return *path + "\t" + role + "\t" + words + "\n";
}

}  // namespace

std::string captionLines(const std::vector<ShownCaption>& captions,
                         const std::vector<ShownText>& texts) {
  // Controls without words drawn (their texts say what they are), and places marked for an
  // item whose own words give way to a text inside them (a socket that reads "slot"): their
  // texts are read as the place, with its role; not a holder of a control that has words of
  // its own (its texts are that control's marks and states).
  std::map<const DisplayObject*, const ShownCaption*> quiet;
  for (const ShownCaption& c : captions)
    if (((c.tappable && !c.inputOff) || c.role == Role::Drop) && c.text.empty() && c.object)
      quiet.emplace(c.object, &c);
  for (const ShownCaption& c : captions)
    if (c.tappable && !c.text.empty() && c.object)
      for (const DisplayObject* a = c.object->parent(); a; a = a->parent()) quiet.erase(a);
  // Both lists are in drawing order: the lines are merged by it.
  std::string out;
  size_t t = 0;
  for (const ShownCaption& c : captions) {
    for (; t < texts.size() && texts[t].order < c.order; ++t) out += textLine(texts[t], quiet);
    out += captionLine(c);
  }
  for (; t < texts.size(); ++t) out += textLine(texts[t], quiet);
  return out;
}

std::string captionLines(const std::vector<ShownCaption>& captions) {
  std::string out;
  for (const ShownCaption& c : captions) out += captionLine(c);
  return out;
}

void Renderer::draw(const std::vector<DrawItem>& items, double stageWidth, double stageHeight) {
  ++frame_;
  std::vector<Quad> quads = mapToOutput(items, stageWidth, stageHeight);
  std::vector<Caption> captions = placeCaptions(items, quads);
  paint(items, quads, captions, nullptr, nullptr);
  if (tracking_) {
    shown_ = shownOf(items, quads, captions);
    shownValid_ = true;
  }
  evict();
}

void Renderer::paint(const std::vector<DrawItem>& items, const std::vector<Quad>& quads,
                     const std::vector<Caption>& captions, const SDL_Rect* only,
                     const std::vector<SDL_FRect>* boxes) {
  const SDL_Rect area{static_cast<int>(ox_), static_cast<int>(oy_),
                      static_cast<int>(std::lround(stageW_)), static_cast<int>(std::lround(stageH_))};
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  shownArea_ = area;
  shownW_ = ow;
  shownH_ = oh;
  SDL_RenderSetClipRect(sdl_, only);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_Color bars = rgba(kBars, 1);
  SDL_SetRenderDrawColor(sdl_, bars.r, bars.g, bars.b, 255);
  if (only)
    SDL_RenderFillRect(sdl_, only);  // a clear would ignore the clip
  else
    SDL_RenderClear(sdl_);
  SDL_Color bg = rgba(kBackground, 1);
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(sdl_, &area);
  // What lies off the stage stays hidden, as on the device's screen.
  SDL_Rect clip = area;
  if (only && !SDL_IntersectRect(&area, only, &clip)) return;
  SDL_RenderSetClipRect(sdl_, &clip);
  const SDL_FRect within{static_cast<float>(clip.x), static_cast<float>(clip.y),
                         static_cast<float>(clip.w), static_cast<float>(clip.h)};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // A clip's words lie over its own content (the icons and counts inside a button), and under
  // whatever is drawn after that content. Captions wait on a stack until the last item inside
  // their clip is drawn; clips nest, so the innermost waits on top.
  struct Waiting {
    size_t clip;
    size_t last;  // the last item inside the clip
  };
  std::vector<Waiting> waiting;
  auto drawWaiting = [&](size_t drawn) {
    while (!waiting.empty() && waiting.back().last <= drawn) {
      const size_t c = waiting.back().clip;
      waiting.pop_back();
      drawCaption(items[c], quads[c], captions[c]);
    }
  };
  for (size_t n = 0; n < items.size(); ++n) {
    const auto& item = items[n];
    if (item.alpha > 0 && !(boxes && !overlapsBox((*boxes)[n], within))) {
      if (item.kind == DrawItem::Kind::Text) {
        drawTextItem(item, quads[n]);
      } else {
        drawClip(item, quads[n], captions[n].text.empty() ? nullptr : &captions[n].rect);
        if (!captions[n].text.empty()) waiting.push_back({n, captions[n].drawnAfter});
      }
    }
    drawWaiting(n);
  }
  drawWaiting(items.size());
}

namespace {

SDL_FRect boxOf(const std::array<SDL_FPoint, 4>& q) {
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const auto& p : q) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the words are marks only: ASCII punctuation ("*") and the symbols, arrows and shapes
// of U+2000 to U+2BFF ("○", "★"), with no letter or digit of any script.
bool marksOnly(const std::string& text) {
  bool any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == ' ') continue;
    if (b < 0x80) {
      if (std::isalnum(b)) return false;
      any = true;
      continue;
    }
    if ((b & 0xC0) == 0x80) continue;
    if (b == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0xAF) {
      any = true;
      continue;
    }
    return false;
  }
  return any;
}

bool inside(const SDL_FRect& in, const SDL_FRect& out) {
  constexpr float e = 0.5f;
  return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
         in.y + in.h <= out.y + out.h + e;
}

// The text's first letter with a direction of its own is written right to left (Arabic,
// Hebrew and their neighbours).
bool startsRightToLeft(const std::string& text) {
  for (char32_t c : decodeUtf8(text)) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
      return true;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x058F) ||
        (c >= 0x0900 && c <= 0x2FFF) || c >= 0x3000)
      return false;
  }
  return false;
}

// The sign a button of the role shows beside its words.
std::string roleMark(Role r) {
  switch (r) {
    case Role::Close:
      return "\u2715";  // ✕
    case Role::Confirm:
      return "\u2713";  // ✓
    case Role::Back:
      return "\u2190";  // ←
    default:
      return "";
  }
}

// Whether a title holds a word or a digit, not only marks and arrows.
bool hasWords(const std::string& title) {
  for (char32_t c : decodeUtf8(title)) {
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
      return true;
    // Letters of every script; general punctuation, arrows, shapes, symbols and dingbats
    // (U+2000 to U+2BFF) and CJK punctuation are marks.
    if (c >= 0x00C0 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) &&
        c != 0x00D7 && c != 0x00F7)
      return true;
  }
  return false;
}

bool straightQuad(const std::array<SDL_FPoint, 4>& q) {
  return std::fabs(q[0].y - q[1].y) < 0.01f && std::fabs(q[0].x - q[3].x) < 0.01f;
}

}  // namespace

std::vector<bool> Renderer::hiddenItems(const std::vector<DrawItem>& items,
                                        const std::vector<Quad>& quads) {
  std::vector<bool> out(items.size(), false);
  const SDL_FRect onStage{static_cast<float>(ox_), static_cast<float>(oy_),
                          static_cast<float>(stageW_), static_cast<float>(stageH_)};
  // The opaque clips, in drawing order: filled boxes seen whole (not arrows, hint marks,
  // blank frames or turned clips).
  std::vector<size_t> opaque;
  for (size_t t = 0; t < items.size(); ++t) {
    const DrawItem& it = items[t];
    if (it.kind == DrawItem::Kind::Clip && !it.blank && it.alpha > 0.9 &&
        it.arrow == DrawItem::Arrow::None && !it.pointer && straightQuad(quads[t]))
      opaque.push_back(t);
  }
  for (size_t n = 0; n < items.size(); ++n) {
    if (items[n].kind != DrawItem::Kind::Clip) continue;
    SDL_FRect box = boxOf(quads[n]), shown{};
    if (!SDL_IntersectFRect(&box, &onStage, &shown)) continue;
    for (auto t = std::upper_bound(opaque.begin(), opaque.end(), n); t != opaque.end(); ++t)
      if (!isInside(items[*t].object, items[n].object) && inside(shown, boxOf(quads[*t]))) {
        out[n] = true;
        break;
      }
  }
  return out;
}

std::vector<ShownText> Renderer::textList(const std::vector<DrawItem>& items, double stageWidth,
                                          double stageHeight) {
  std::vector<ShownText> out;
  const std::vector<Quad> quads = mapToOutput(items, stageWidth, stageHeight);
  const SDL_FRect onStage{static_cast<float>(ox_), static_cast<float>(oy_),
                          static_cast<float>(stageW_), static_cast<float>(stageH_)};
  for (size_t n = 0; n < items.size(); ++n) {
    const DrawItem& item = items[n];
    if (item.kind != DrawItem::Kind::Text || !item.object || item.alpha <= 0.05 ||
        item.text.empty())
      continue;
    // A text under an opaque clip drawn later is not seen; nor one off the stage.
    const SDL_FRect box = boxOf(quads[n]);
    SDL_FRect shown{};
    if (!SDL_IntersectFRect(&box, &onStage, &shown)) continue;
    bool covered = false;
    for (size_t t = n + 1; t < items.size() && !covered; ++t) {
      const DrawItem& above = items[t];
      covered = above.kind == DrawItem::Kind::Clip && !above.blank && above.alpha > 0.9 &&
                above.arrow == DrawItem::Arrow::None && !above.pointer &&
                straightQuad(quads[t]) && inside(shown, boxOf(quads[t]));
    }
    if (covered) continue;
    // Where its words are inked: the same drawing, measured instead of drawn.
    inked_.reset();
    measuring_ = true;
    drawText(item.text, item.textSize, item.textColor, item.alpha, item.align, quads[n], true,
             kTextGutter);
    measuring_ = false;
    Rect rect;
    if (inked_)
      rect = {(inked_->x - ox_) / sx_, (inked_->y - oy_) / sy_, inked_->w / sx_, inked_->h / sy_};
    out.push_back({item.object, pathOf(*item.object), item.text, n, rect});
  }
  return out;
}

std::vector<Renderer::Caption> Renderer::placeCaptions(const std::vector<DrawItem>& items,
                                                       const std::vector<Quad>& quads) {
  std::vector<Caption> out(items.size());
  const double stretch = sx_ / sy_;
  auto measure = [&](Caption& c) {
    const TextLayout& lay = layoutOf(c.text, c.px, c.wrapWidth);
    return SDL_FPoint{static_cast<float>(lay.width * stretch), static_cast<float>(lay.height)};
  };
  if (debugCaptions_) {
    for (size_t n = 0; n < items.size(); ++n) {
      const auto& item = items[n];
      if (item.kind != DrawItem::Kind::Clip) continue;
      std::string text =
          item.name.empty() && !item.symbol.empty() ? "<" + item.symbol + ">" : item.name;
      if (!item.label.empty()) text += (text.empty() ? "[" : " [") + item.label + "]";
      out[n].text = std::move(text);
      out[n].px = static_cast<int>(std::lround(kCaptionSize * sy_));
      out[n].drawnAfter = n;  // names sit in their clips' corners, under what is inside
    }
    return out;
  }
  // Candidates: what the game says of a clip (an item's name), else its title; a close,
  // confirm or back button also shows its mark, alone where the words do not fit. A clip with
  // neither says nothing: an instance name is not a player's word.
  // Titles that several different things on the screen share are numbered in reading order
  // ("piece 1" ... "piece 6"), so that each says which it is. Only what a player can see and
  // reach is counted: a clip wholly under an opaque one drawn later (the shell's button under
  // a level) is not. A mark with no word in it ("▲", "✕") is never numbered: "▲ 2" beside a
  // code's wheels reads like one of its digits, and where it stands says which it is. What the
  // game says of a clip (an item's name) is left as it is: two of a kind are named alike.
  // A caption that reads the clip's own title followed by more words in brackets (a place
  // naming the items it took, "floor (Rat)"; a thing with its state) is the title with words
  // added: the title is numbered as the others of its title are ("floor 2 (Rat)"), so that the
  // place stays the one it was.
  auto extends = [](const std::string& c, const std::string& t) {
    if (t.empty() || c.size() <= t.size() || c.compare(0, t.size(), t) != 0) return false;
    const std::string_view rest = std::string_view(c).substr(t.size());
    return rest.starts_with(" (") || rest.starts_with("\xEF\xBC\x88");  // " (" or "（"
  };
  auto extendsTitle = [&](const DrawItem& item) { return extends(item.caption, item.title); };
  const std::vector<bool> hidden = hiddenItems(items, quads);
  // Things of one title are numbered together, but for those in a panel that numbers its own
  // things: a question's Continue is never numbered against the screen's Continue beside it.
  using TitleGroup = std::pair<std::string, const DisplayObject*>;  // title, own panel
  auto ownPanelOf = [](const DisplayObject* o) -> const DisplayObject* {
    for (const DisplayObject* a = o ? o->parent() : nullptr; a; a = a->parent())
      if (!a->prop(kOwnNumberingProp).isUndefined()) return a;
    return nullptr;
  };
  std::map<TitleGroup, std::vector<size_t>> byTitle;
  std::map<TitleGroup, std::vector<std::string>> hiddenByTitle;
  // A thing is known by its place and title: a view entered again makes its clips anew.
  auto keyOf = [&](size_t n) { return pathOf(*items[n].object) + "\t" + items[n].title; };
  for (size_t n = 0; n < items.size(); ++n) {
    const auto& item = items[n];
    out[n].hidden = hidden[n];
    if (item.kind != DrawItem::Kind::Clip || item.blank || item.alpha <= 0.05 ||
        item.role == Role::Backdrop || (!item.caption.empty() && !extendsTitle(item)) ||
        item.title.empty() ||
        !hasWords(item.title))
      continue;
    if (hidden[n]) {
      hiddenByTitle[{item.title, ownPanelOf(item.object)}].push_back(keyOf(n));
      continue;
    }
    const SDL_FRect b = boxOf(quads[n]);
    if (b.x >= stageW_ + ox_ || b.y >= stageH_ + oy_ || b.x + b.w <= ox_ || b.y + b.h <= oy_)
      continue;  // off the stage
    byTitle[{item.title, ownPanelOf(item.object)}].push_back(n);
  }
  std::vector<std::string> numbered(items.size());
  // Every clip of a scope that a title could number, in the scope's order (shown or not: a
  // thing taken, hidden or not yet come keeps its place among the others).
  std::map<const DisplayObject*, std::vector<Titled>> titledIn;
  auto titledOf = [&](const DisplayObject* scope) -> const std::vector<Titled>& {
    auto [it, fresh] = titledIn.try_emplace(scope);
    if (!fresh) return it->second;
    const Stage* stage = scope->stage();
    auto words = [&](std::string_view title) {
      return stage ? stage->translate(title) : std::string(title);
    };
    std::function<void(const DisplayObject&, const Placement*)> walk =
        [&](const DisplayObject& o, const Placement* placed) {
      // A panel numbering its own things is a scope of its own, not a part of this one.
      if (&o != scope && o.prop(kOwnNumberingProp).asBool()) return;
      auto mc = dynamic_cast<const MovieClip*>(&o);
      const std::string state = o.prop(kStateTitleProp).asString();
      // (a place naming the items it took keeps its place among the things of its title; a
      // clip the game names outright, an item to take, is never numbered and numbers nothing:
      // a close-up titled "Bag" beside the Bag to take stays "Bag")
      if (mc && o.role() != Role::Backdrop && (!o.title().empty() || !state.empty())) {
        std::string t = words(o.title());
        const std::string said = mc->hasCaption() ? mc->caption() : std::string();
        const bool named = !said.empty() && !extends(said, t);
        if ((hasWords(t) || !state.empty()) && !named)
          it->second.push_back(
              {&o, std::move(t), placed && !placed->title.empty() ? words(placed->title.str()) : "",
               state.empty() ? "" : words(state)});
      }
      auto box = o.asContainer();
      if (!box) return;
      // The children in the order the timeline places them, a placement with no child in its
      // place where it stands; then those the timeline does not place.
      std::vector<const DisplayObject*> rest;
      for (const auto& c : box->children()) rest.push_back(c.get());
      std::set<std::string_view> named;  // a name the timeline places again is one thing
      if (mc)
        for (const Placement* p : viewPlacements(*mc)) {
          if (p->name.empty() || !named.insert(p->name.str()).second) continue;
          auto at = std::find_if(rest.begin(), rest.end(), [&](const DisplayObject* c) {
            return c && c->name() == p->name.str();
          });
          if (at != rest.end()) {
            walk(**at, p);
            *at = nullptr;
          } else if (!p->title.empty() && p->role != Role::Backdrop) {
            // (a place for an item whose holder took its title is the holder)
            std::string t = words(p->title.str());
            bool held = false;
            for (const DisplayObject* a = &o; a && !held; a = a == scope ? nullptr : a->parent())
              held = t == words(a->title());
            if (hasWords(t) && !held) it->second.push_back({nullptr, t, t, ""});
          }
        }
      for (const DisplayObject* c : rest)
        if (c) walk(*c, nullptr);
    };
    walk(*scope, nullptr);
    return it->second;
  };
  for (auto& [grouped, group] : byTitle) {
    const std::string& title = grouped.first;
    // Within one scope a thing's number is its place among the clips of its title there, in
    // the scope's order, whether they show or not: the same on every start and in every state
    // of the others. A part titled by its state ("shut", "open") ranks among all that were
    // placed with the title it was placed with, and among all that may take the title its
    // state gave it (a lock's body, open), whatever state each is in now, so that its number
    // stays as its state and the others' change. A thing drawn as clips one inside another is
    // one.
    const DisplayObject* scope = numberingScopeOf(items[group.front()].object);
    bool oneScope = scope != nullptr;
    for (size_t n : group) oneScope = oneScope && numberingScopeOf(items[n].object) == scope;
    if (oneScope) {
      // A close, confirm or back button is told apart by its mark and the panel it closes.
      const Role role = items[group.front()].role;
      if (role == Role::Close || role == Role::Confirm || role == Role::Back) continue;
      std::set<std::string> placedAs;  // the titles the members were placed with
      for (const Titled& t : titledOf(scope))
        for (size_t n : group)
          if (t.object == items[n].object && !t.placedTitle.empty()) placedAs.insert(t.placedTitle);
      // (a thing titled by its state ranks among all that may take that title)
      bool byState = false;
      for (const Titled& t : titledOf(scope))
        for (size_t n : group)
          if (t.object == items[n].object && t.stateTitle == title) byState = true;
      std::vector<const Titled*> ranked;
      for (const Titled& t : titledOf(scope))
        if ((t.title == title && !t.title.empty()) || placedAs.count(t.placedTitle) ||
            (byState && t.stateTitle == title))
          ranked.push_back(&t);
      // The outermost of clips one inside another stands for them.
      auto outerOf = [&](const DisplayObject* o) {
        const DisplayObject* outer = o;
        for (const Titled* r : ranked)
          if (r->object && r->object != o && isInside(o, r->object) && isInside(outer, r->object))
            outer = r->object;
        return outer;
      };
      std::vector<const DisplayObject*> things;  // (nullptr: a thing not there now)
      for (const Titled* r : ranked)
        if (!r->object || outerOf(r->object) == r->object) things.push_back(r->object);
      if (things.size() < 2) continue;
      for (size_t n : group) {
        const auto at = std::find(things.begin(), things.end(), outerOf(items[n].object));
        if (at == things.end()) continue;
        const int number = static_cast<int>(at - things.begin()) + 1;
        out[n].number = number;
        numbered[n] = title + " " + std::to_string(number);
      }
      continue;
    }
    // Across scopes (the root's own clips among them), things are numbered among those drawn:
    // the numbers counted before stand while every thing of the title on the screen was
    // counted in one count, and none of that count lies hidden under something now (one that
    // went from the screen, a hotspot hidden, keeps the others' numbers).
    uint64_t cohort = 0;
    bool kept = true;
    std::set<int> used;
    for (size_t n : group) {
      auto known = counted_.find(keyOf(n));
      if (known == counted_.end() || (cohort != 0 && known->second.cohort != cohort) ||
          (known->second.number > 0 && !used.insert(known->second.number).second)) {
        kept = false;
        break;
      }
      cohort = known->second.cohort;
    }
    for (const std::string& k : hiddenByTitle[grouped]) {
      auto known = counted_.find(k);
      if (known != counted_.end() && known->second.cohort == cohort) kept = false;
    }
    if (!kept) {
      // One thing drawn as clips one inside another keeps its title.
      bool distinct = group.size() >= 2;
      for (size_t i = 0; i < group.size() && distinct; ++i)
        for (size_t k = i + 1; k < group.size() && distinct; ++k) {
          const DrawItem& a = items[group[i]];
          const DrawItem& b = items[group[k]];
          if (isInside(a.object, b.object) || isInside(b.object, a.object)) distinct = false;
        }
      std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) {
        const SDL_FRect ra = boxOf(quads[a]), rb = boxOf(quads[b]);
        if (std::fabs(ra.y - rb.y) > 4) return ra.y < rb.y;
        return ra.x < rb.x;
      });
      cohort = ++cohorts_;
      for (size_t i = 0; i < group.size(); ++i)
        counted_[keyOf(group[i])] = {cohort, distinct ? static_cast<int>(i + 1) : 0};
    }
    for (size_t n : group) {
      const int number = counted_[keyOf(n)].number;
      if (number == 0) continue;
      out[n].number = number;
      numbered[n] = title + " " + std::to_string(number);
    }
  }
  std::vector<size_t> order;
  for (size_t n = 0; n < items.size(); ++n) {
    const auto& item = items[n];
    if (item.kind != DrawItem::Kind::Clip || item.blank || item.alpha <= 0.05) continue;
    if (item.role == Role::Backdrop) continue;
    Caption& c = out[n];
    const std::string mark = roleMark(item.role);
    std::string words = !item.caption.empty()
                            ? (!numbered[n].empty() && extendsTitle(item)
                                   ? numbered[n] + item.caption.substr(item.title.size())
                                   : item.caption)
                        : !numbered[n].empty() ? numbered[n]
                                               : item.title;
    if (words.empty() && mark.empty()) {
      // A button whose own text field says what it is (a level's number on its tile) needs
      // no title.
      if (item.tappable) {
        c.left = "no title";
        const SDL_FRect clip = boxOf(quads[n]);
        for (size_t t = n + 1; t < items.size(); ++t)
          if (items[t].kind == DrawItem::Kind::Text && !items[t].text.empty() &&
              items[t].alpha > 0.05 && inside(boxOf(quads[t]), clip) &&
              isInside(items[t].object, item.object)) {
            c.left = "its text says it";
            c.textOver = true;
            break;
          }
      }
      continue;
    }
    if (!straightQuad(quads[n])) {
      c.left = "turned";
      continue;
    }
    // Words go on the part of the clip that is on the stage.
    SDL_FRect clip = boxOf(quads[n]);
    const SDL_FRect onStage{static_cast<float>(ox_), static_cast<float>(oy_),
                            static_cast<float>(stageW_), static_cast<float>(stageH_)};
    SDL_FRect shown{};
    if (!SDL_IntersectFRect(&clip, &onStage, &shown)) {
      c.left = "off the stage";
      continue;
    }
    clip = shown;
    // An arrow's words lie on its shaft, clear of its head, so that where it points shows.
    switch (item.arrow) {
      case DrawItem::Arrow::Right:
        clip.w *= 0.52f;
        break;
      case DrawItem::Arrow::Left:
        clip.x += clip.w * 0.48f;
        clip.w *= 0.52f;
        break;
      case DrawItem::Arrow::Down:
        clip.h *= 0.52f;
        break;
      case DrawItem::Arrow::Up:
        clip.y += clip.h * 0.48f;
        clip.h *= 0.52f;
        break;
      case DrawItem::Arrow::None:
        break;
    }
    float gutter = static_cast<float>(2 * sy_);
    double inner = clip.w / stretch - 2 * gutter;
    c.centred = true;
    std::vector<std::string> tries;
    if (!mark.empty() && !words.empty()) tries.push_back(mark + " " + words);
    if (!words.empty()) tries.push_back(words);
    if (!mark.empty()) tries.push_back(mark);
    // The least size words are drawn at.
    auto leastPx = [&](const std::string& t) {
      return static_cast<int>(std::lround((marksOnly(t) ? kMinMarkSize : kMinCaptionSize) * sy_));
    };
    for (const std::string& t : tries) {
      const FittedText& f = fitOf(t, static_cast<int>(std::lround(kNameCaptionSize * sy_)),
                                  inner + 2 * gutter, clip.h, gutter, true, leastPx(t));
      if (!f.fits) continue;
      c.text = t;
      c.px = f.px;
      c.wrapWidth = f.wrapWidth;
      break;
    }
    // Words too long even at the smallest size are shortened: a caption is never left out
    // for its length.
    for (size_t k = 0; c.text.empty() && k < tries.size(); ++k) {
      const int minPx = leastPx(tries[k]);
      const std::string& t =
          shortenedOf(tries[k], minPx, inner + 2 * gutter, clip.h, gutter, true, minPx);
      if (t.empty()) continue;
      const FittedText& f = fitOf(t, minPx, inner + 2 * gutter, clip.h, gutter, true, minPx);
      if (!f.fits) continue;
      c.text = t;
      c.px = f.px;
      c.wrapWidth = f.wrapWidth;
    }
    if (c.text.empty()) {
      // (a clip mostly beyond the stage's edge, a strip slot scrolled away, shows too little)
      c.left = shown.w < boxOf(quads[n]).w || shown.h < boxOf(quads[n]).h ? "off the stage"
                                                                           : "does not fit";
      continue;
    }
    SDL_FPoint size = measure(c);
    const float cx = clip.x + (clip.w - size.x) / 2;
    c.rect = {cx, clip.y + (clip.h - size.y) / 2, size.x, size.y};
    if (c.px < 4 || !inside(c.rect, clip)) {
      c.text.clear();
      c.left = "does not fit";
      continue;
    }
    // A text field drawn over the clip (a price, a count) keeps its place: the caption moves
    // to the clip's top or bottom edge, and where the text leaves no room, the text says what
    // the clip is already.
    // The text field drawn over rectangle r, if any.
    auto fieldOver = [&](const SDL_FRect& r) -> const DrawItem* {
      for (size_t t = n + 1; t < items.size(); ++t)
        if (items[t].kind == DrawItem::Kind::Text && !items[t].text.empty() &&
            items[t].alpha > 0.05 && overlaps(r, boxOf(quads[t])))
          return &items[t];
      return nullptr;
    };
    auto underText = [&](const SDL_FRect& r) { return fieldOver(r) != nullptr; };
    if (const DrawItem* over = fieldOver(c.rect)) {
      // The top edge, then the bottom one; where the words are too tall for the band that a
      // number (a price, a count) leaves there (a script drawn taller, words wrapped), they are
      // tried smaller, down to the least size: the number alone would not say what the clip is.
      // (a mark of the clip's own drawn of symbols only, a tile's "○" or a selection's "*",
      // says no more than a number does; a panel's "✓" drawn over the room is no part of it)
      const bool number = std::all_of(over->text.begin(), over->text.end(), [](char ch) {
        return ch == ' ' || std::isdigit(static_cast<unsigned char>(ch));
      }) || (marksOnly(over->text) && isInside(over->object, item.object));
      const int minPx = leastPx(c.text);
      const int firstPx = c.px;
      bool moved = false;
      for (int px = firstPx; !moved && px >= minPx && (px == firstPx || number); --px) {
        c.px = px;
        const SDL_FPoint sz = measure(c);
        const float x = clip.x + (clip.w - sz.x) / 2;
        for (const SDL_FRect r : {SDL_FRect{x, clip.y + gutter, sz.x, sz.y},
                                  SDL_FRect{x, clip.y + clip.h - gutter - sz.y, sz.x, sz.y}})
          if (!moved && !underText(r) && inside(r, clip)) {
            c.rect = r;
            moved = true;
          }
      }
      if (!moved) {
        c.text.clear();
        c.left = "under a text";
        c.textOver = true;
        continue;
      }
    }
    // The clip's plain content (icons and counts inside a button, with no taps and no words of
    // their own) lies under its caption: the caption is drawn after the last of it, unless
    // something inside that takes taps or has words of its own reaches the caption.
    c.drawnAfter = n;
    bool under = true;
    for (size_t t = n + 1; t < items.size() && isInside(items[t].object, item.object); ++t) {
      const DrawItem& in = items[t];
      c.drawnAfter = t;
      if (in.kind == DrawItem::Kind::Clip && (in.tappable || !in.caption.empty() || !in.title.empty()) &&
          overlaps(boxOf(quads[t]), c.rect))
        under = false;
    }
    if (!under) c.drawnAfter = n;
    // A clip drawn later that hides the whole caption (an open panel over the room) leaves
    // nothing to read. Where the clip still shows beside what covers it, its words move to the
    // clip's top or bottom edge, when that is free.
    auto coverOf = [&](const SDL_FRect& r) -> std::optional<size_t> {
      for (size_t t = c.drawnAfter + 1; t < items.size(); ++t) {
        const DrawItem& above = items[t];
        if (above.kind == DrawItem::Kind::Clip && !above.blank && above.alpha > 0.9 &&
            above.arrow == DrawItem::Arrow::None && !above.pointer && straightQuad(quads[t]) &&
            inside(r, boxOf(quads[t])))
          return t;
      }
      return std::nullopt;
    };
    if (auto cover = coverOf(c.rect)) {
      // (a part of the clip itself over its words, a lock on its door, speaks for it; not on a
      // place marked for an item, whose frame says it takes one: its words go beside the part)
      const bool ownPart =
          isInside(items[*cover].object, item.object) && item.role != Role::Drop;
      bool moved = false;
      if (!hidden[n] && !ownPart)
        for (float y : {clip.y + gutter, clip.y + clip.h - gutter - size.y}) {
          const SDL_FRect r{c.rect.x, y, size.x, size.y};
          if (inside(r, clip) && !underText(r) && !coverOf(r)) {
            c.rect = r;
            moved = true;
            break;
          }
        }
      // Else into the largest part of the clip beside what covers it, where the words fit.
      const SDL_FRect k = boxOf(quads[*cover]);
      const SDL_FRect parts[4] = {{clip.x, clip.y, k.x - clip.x, clip.h},
                                  {k.x + k.w, clip.y, clip.x + clip.w - (k.x + k.w), clip.h},
                                  {clip.x, clip.y, clip.w, k.y - clip.y},
                                  {clip.x, k.y + k.h, clip.w, clip.y + clip.h - (k.y + k.h)}};
      for (const SDL_FRect& part : parts) {
        if (hidden[n] || ownPart || moved || part.w <= 0 || part.h <= 0) continue;
        if (part.w * part.h > c.uncovered.w * c.uncovered.h) c.uncovered = part;
        const FittedText& f = fitOf(c.text, static_cast<int>(std::lround(kNameCaptionSize * sy_)),
                                    part.w, part.h, gutter, true, leastPx(c.text));
        if (!f.fits) continue;
        Caption moved1 = c;
        moved1.px = f.px;
        moved1.wrapWidth = f.wrapWidth;
        const SDL_FPoint at = measure(moved1);
        const SDL_FRect r{part.x + (part.w - at.x) / 2, part.y + (part.h - at.y) / 2, at.x, at.y};
        if (!inside(r, part) || underText(r) || coverOf(r)) continue;
        c.px = f.px;
        c.wrapWidth = f.wrapWidth;
        c.rect = r;
        moved = true;
      }
      if (!moved) {
        c.text.clear();
        c.left = "covered by " + pathOf(*items[*cover].object);
        c.covered = true;
      }
    } else {
      // Words partly under a control drawn later (a lock's buttons over the lock's name) are
      // half read: they move to the clip's top or bottom edge where nothing drawn later lies
      // over them, else to the free place of the clip nearest its middle, and stay where they
      // are when the clip has none.
      auto partCover = [&](const SDL_FRect& r) -> bool {
        for (size_t t = c.drawnAfter + 1; t < items.size(); ++t) {
          const DrawItem& above = items[t];
          if (above.kind == DrawItem::Kind::Clip && above.tappable && !above.blank &&
              above.alpha > 0.9 && above.arrow == DrawItem::Arrow::None && !above.pointer &&
              overlaps(r, boxOf(quads[t])))
            return true;
        }
        return false;
      };
      const SDL_FPoint sz = measure(c);
      // (nor onto a titled part of the clip, whose own caption would then lie under them)
      auto onTitled = [&](const SDL_FRect& r) {
        for (size_t t = n + 1; t < items.size(); ++t)
          if (items[t].kind == DrawItem::Kind::Clip && !items[t].caption.empty() &&
              items[t].alpha > 0.05 && isInside(items[t].object, item.object) &&
              overlaps(r, boxOf(quads[t])))
            return true;
        return false;
      };
      if (!hidden[n] && partCover(c.rect)) {
        auto freeAt = [&](float x, float y) {
          const SDL_FRect r{x, y, sz.x, sz.y};
          return inside(r, clip) && !underText(r) && !partCover(r) && !onTitled(r);
        };
        const float top = clip.y + gutter, bottom = clip.y + clip.h - gutter - sz.y;
        const float left = clip.x + gutter, right = clip.x + clip.w - gutter - sz.x;
        std::optional<SDL_FPoint> at;
        for (float y : {top, bottom})
          if (!at && freeAt(c.rect.x, y)) at = SDL_FPoint{c.rect.x, y};
        // The free places on a grid of a few pixels, the nearest to where the words stood.
        const float step = static_cast<float>(std::max(2.0, 4 * sy_));
        float best = 0;
        for (float y = top; !at && y <= bottom; y += step)
          for (float x = left; x <= right; x += step) {
            const float dx = x - c.rect.x, dy = y - c.rect.y, d = dx * dx + dy * dy;
            if ((!at || d < best) && freeAt(x, y)) {
              at = SDL_FPoint{x, y};
              best = d;
            }
          }
        if (at) {
          c.rect.x = at->x;
          c.rect.y = at->y;
        }
      }
    }
    if (!c.text.empty()) order.push_back(n);
  }
  // Overlapping captions: the game's own go first, then those of larger clips; the smallest
  // clips' captions are dropped first.
  auto area = [&](size_t n) {
    SDL_FRect b = boxOf(quads[n]);
    return b.w * b.h;
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    bool ha = !items[a].caption.empty(), hb = !items[b].caption.empty();
    if (ha != hb) return ha;
    return area(a) > area(b);
  });
  // A caption never lies over a close button that is not its own clip's: the way out stays
  // plain to see.
  std::vector<size_t> closes;
  for (size_t n = 0; n < items.size(); ++n)
    if (items[n].kind == DrawItem::Kind::Clip && items[n].role == Role::Close &&
        items[n].alpha > 0.05 && !items[n].blank)
      closes.push_back(n);
  std::vector<size_t> placed;
  auto overlapping = [&](size_t n) -> std::optional<size_t> {
    for (size_t k : placed)
      if (overlaps(out[k].rect, out[n].rect)) return k;
    return std::nullopt;
  };
  for (size_t n : order) {
    // Words that would lie on words placed already (a door's and its handle's, two spots side
    // by side) go to their clip's top or bottom edge, where they are free.
    auto overClose = [&](size_t m) {
      for (size_t k : closes)
        if (k != m && overlaps(boxOf(quads[k]), out[m].rect) &&
            !isInside(items[m].object, items[k].object))
          return true;
      return false;
    };
    // (nor onto a text field of its own clip: a line of the clip's words stays readable)
    auto overOwnText = [&](size_t m) {
      for (size_t t = 0; t < items.size(); ++t)
        if (t != m && items[t].kind == DrawItem::Kind::Text && !items[t].text.empty() &&
            items[t].alpha > 0.05 && isInside(items[t].object, items[m].object) &&
            overlaps(boxOf(quads[t]), out[m].rect))
          return true;
      return false;
    };
    const float gutter = static_cast<float>(2 * sy_);
    // Moves caption m to its clip's top or bottom edge where it is free of what `clear` says
    // and of close buttons; true when it moved.
    auto moveAside = [&](size_t m, const std::function<bool()>& clear) {
      const SDL_FRect clip = boxOf(quads[m]);
      const SDL_FRect at = out[m].rect;
      for (float y : {clip.y + gutter, clip.y + clip.h - gutter - at.h}) {
        out[m].rect.y = y;
        if (clear() && inside(out[m].rect, clip) && !overClose(m) && !overOwnText(m)) return true;
        out[m].rect = at;
      }
      return false;
    };
    if (!overlapping(n) && overClose(n)) moveAside(n, [&] { return !overlapping(n); });
    if (auto k = overlapping(n)) {
      if (!moveAside(n, [&] { return !overlapping(n); }) &&
          isInside(items[n].object, items[*k].object)) {
        // A part inside a larger thing: the larger thing's words make way, when they can.
        const size_t big = *k;
        placed.erase(std::find(placed.begin(), placed.end(), big));
        moveAside(big, [&] { return !overlapping(big) && !overlaps(out[big].rect, out[n].rect); });
        placed.push_back(big);
      }
    }
    if (auto k = overlapping(n)) out[n].left = "overlaps the caption of " + pathOf(*items[*k].object);
    for (size_t k : closes)
      if (out[n].left.empty() && k != n && overlaps(boxOf(quads[k]), out[n].rect) &&
          !isInside(items[n].object, items[k].object))
        out[n].left = "over the close button " + pathOf(*items[k].object);
    if (!out[n].left.empty())
      out[n].text.clear();
    else
      placed.push_back(n);
  }
  return out;
}

void Renderer::addInked(const SDL_FRect& r) { inked_ = inked_ ? unite(*inked_, r) : r; }

void Renderer::drawClip(const DrawItem& item, const Quad& q, const SDL_FRect* caption) {
  if (item.pointer && !debugCaptions_) {
    // A hint's mark is its pointer alone: no box, no glow over what it points at.
    drawPointer(item, q);
    return;
  }
  // A box under two pixels either way that takes no taps (a holder whose own box only marks
  // where it stands) would show as a stray dot: only what it holds is drawn.
  if (!item.tappable && !item.glow && item.bounds.width < 2 && item.bounds.height < 2) return;
  if (item.glow && !item.glow->inner) drawGlow(*item.glow, q, item.alpha, false);
  if (item.blank) {
    // Nothing of its own on this frame; a glow set on it still shows where it is.
    if (item.glow && item.glow->inner) drawGlow(*item.glow, q, item.alpha, true);
    return;
  }
  if (item.arrow != DrawItem::Arrow::None) {
    drawArrow(item, q, caption);
  } else {
    fillQuad(q, item.fill, item.alpha);
    if (item.glow && item.glow->inner) drawGlow(*item.glow, q, item.alpha, true);
    if (straightQuad(q)) {
      float t = static_cast<float>(std::max(1.0, std::floor(std::min(sx_, sy_))));
      fillBand(q, -t, 0, item.outline, item.alpha);
    } else {
      // Thin slanted bands lose pixels in the software rasteriser; lines stay whole.
      SDL_Color c = rgba(item.outline, item.alpha);
      if (measuring_) {
        addInked(boxOf(q));
      } else {
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        const SDL_FPoint loop[5] = {q[0], q[1], q[2], q[3], q[0]};
        SDL_RenderDrawLinesF(sdl_, loop, 5);
      }
    }
    if (item.state > 0 && item.readable && !item.badge.empty()) drawStateMark(item, q, caption);
    if (!debugCaptions_ && straightQuad(q)) drawRoleMark(item, q);
  }
}

void Renderer::drawCaption(const DrawItem& item, const Quad& q, const Caption& caption) {
  if (caption.text.empty() || item.blank) return;
  uint32_t ink = luminance(item.fill) > 0.45 ? 0x1E1E1E : 0xFFFFFF;
  double alpha = std::max(item.alpha, 0.6);
  if (debugCaptions_ || !straightQuad(q)) {
    drawText(caption.text, kCaptionSize, ink, alpha, TextAlign::Left, q, false, 2);
    return;
  }
  const TextLayout& lay = layoutOf(caption.text, caption.px, caption.wrapWidth);
  Quad at{SDL_FPoint{caption.rect.x, caption.rect.y},
          SDL_FPoint{caption.rect.x + caption.rect.w, caption.rect.y},
          SDL_FPoint{caption.rect.x + caption.rect.w, caption.rect.y + caption.rect.h},
          SDL_FPoint{caption.rect.x, caption.rect.y + caption.rect.h}};
  if (caption.centred) {
    // A plate under the game's caption keeps it readable on any fill.
    SDL_FRect plate{caption.rect.x - 2, caption.rect.y, caption.rect.w + 4, caption.rect.h};
    Quad pq{SDL_FPoint{plate.x, plate.y}, SDL_FPoint{plate.x + plate.w, plate.y},
            SDL_FPoint{plate.x + plate.w, plate.y + plate.h}, SDL_FPoint{plate.x, plate.y + plate.h}};
    fillQuad(pq, 0x1E1E1E, 0.55 * item.alpha);
    ink = 0xFFFFFF;
  }
  drawLayout(lay, caption.px, ink, alpha, caption.centred ? TextAlign::Center : TextAlign::Left,
             at, 0);
}

// An arrow filling the clip's box, pointing where the item says. With a caption (the room's
// name, drawn across the shaft on its plate) the shaft starts where the plate ends, so that no
// piece of it shows beyond the words.
void Renderer::drawArrow(const DrawItem& item, const Quad& q, const SDL_FRect* caption) {
  // Corners in the box's own frame: u along q0->q1, v along q0->q3, both 0..1.
  auto at = [&](float u, float v) {
    return SDL_FPoint{q[0].x + u * (q[1].x - q[0].x) + v * (q[3].x - q[0].x),
                      q[0].y + u * (q[1].y - q[0].y) + v * (q[3].y - q[0].y)};
  };
  auto turned = [&](float u, float v) {
    switch (item.arrow) {
      case DrawItem::Arrow::Left:
        return at(1 - u, v);
      case DrawItem::Arrow::Up:
        return at(v, 1 - u);
      case DrawItem::Arrow::Down:
        return at(v, u);
      default:
        return at(u, v);
    }
  };
  // A right-pointing arrow: a shaft and a head; the others are it turned. The fill is the
  // outline shrunk towards the middle of the shaft's end and the head's tip, except at the
  // shaft's end, which stays open: the room's name is drawn across the shaft, and an outlined
  // end would show beside it as a stray stroke.
  float start = 0.08f;  // where the shaft begins
  if (caption && straightQuad(q)) {
    const SDL_FRect b = boxOf(q);
    // The plate's edge on the tail's side, as a share of the way from the tail to the tip.
    float edge = start;
    switch (item.arrow) {
      case DrawItem::Arrow::Left:
        edge = 1 - (caption->x + caption->w + 2 - b.x) / b.w;
        break;
      case DrawItem::Arrow::Up:
        edge = 1 - (caption->y + caption->h - b.y) / b.h;
        break;
      case DrawItem::Arrow::Down:
        edge = (caption->y - b.y) / b.h;
        break;
      default:
        edge = (caption->x - 2 - b.x) / b.w;
        break;
    }
    if (b.w > 0 && b.h > 0 && overlaps(*caption, b)) start = std::clamp(edge, start, 0.52f);
  }
  const float shape[7][2] = {{start, 0.36f}, {0.52f, 0.36f}, {0.52f, 0.1f}, {0.94f, 0.5f},
                             {0.52f, 0.9f},  {0.52f, 0.64f}, {start, 0.64f}};
  const float cu = (shape[0][0] + shape[3][0] + shape[6][0]) / 3;
  const float cv = (shape[0][1] + shape[3][1] + shape[6][1]) / 3;
  SDL_FPoint pts[7], inner[7];
  for (int i = 0; i < 7; ++i) {
    const float u = shape[i][0], v = shape[i][1];
    pts[i] = turned(u, v);
    const bool tail = i == 0 || i == 6;
    inner[i] = turned(tail ? u : cu + (u - cu) * 0.8f, cv + (v - cv) * 0.8f);
  }
  fillQuad(q, item.fill, 0.25 * item.alpha);  // where a tap lands
  fillPolygon(pts, 7, item.outline, item.alpha);
  fillPolygon(inner, 7, item.fill, item.alpha);
}

// A hint's pointer: an arrow whose tip ends a little above the middle of the mark (inside what
// it marks, clear of that thing's centred caption) and whose body leans out of the mark's
// top-right corner, drawn over whatever it crosses in the hint's glow colour.
void Renderer::drawPointer(const DrawItem& item, const Quad& q) {
  const SDL_FRect b = boxOf(q);
  const float k = static_cast<float>(std::min(sx_, sy_));
  const SDL_FPoint tip{b.x + b.w / 2, b.y + b.h / 2 - std::min(b.h / 4, 12 * k)};
  const float len = 46 * k, head = 16 * k, half = 5 * k;
  // Along the body from the tip: up and to the right, at 45 degrees.
  const SDL_FPoint d{0.7071f, -0.7071f}, n{0.7071f, 0.7071f};
  auto at = [&](float along, float across) {
    return SDL_FPoint{tip.x + d.x * along + n.x * across, tip.y + d.y * along + n.y * across};
  };
  const SDL_FPoint shape[7] = {at(0, 0),          at(head, -2.2f * half), at(head, -half),
                               at(len, -half),    at(len, half),          at(head, half),
                               at(head, 2.2f * half)};
  const uint32_t ink = item.glow ? item.glow->color : 0xFFD400;
  SDL_FPoint edge[7];
  // The outline: the shape grown by a pixel or two around its middle.
  SDL_FPoint mid{0, 0};
  for (const SDL_FPoint& p : shape) {
    mid.x += p.x / 7;
    mid.y += p.y / 7;
  }
  for (int i = 0; i < 7; ++i)
    edge[i] = {mid.x + (shape[i].x - mid.x) * 1.18f, mid.y + (shape[i].y - mid.y) * 1.18f};
  fillPolygon(edge, 7, 0x1E1E1E, 0.9 * item.alpha);
  fillPolygon(shape, 7, ink, item.alpha);
}

// What the clip is for, at a glance: a magnifier in the top-right corner of a close-up's spot,
// a dashed frame inside a place to put an item, a raised edge on a button.
void Renderer::drawRoleMark(const DrawItem& item, const Quad& q) {
  const SDL_FRect b = boxOf(q);
  const float k = static_cast<float>(std::min(sx_, sy_));
  const uint32_t ink = luminance(item.fill) > 0.45 ? 0x1E1E1E : 0xFFFFFF;
  switch (item.role) {
    case Role::Look: {
      float r = std::min(6 * k, std::min(b.w, b.h) / 6);
      if (r < 2) return;
      SDL_FPoint c{b.x + b.w - 2.4f * r - 2 * k, b.y + 1.6f * r + 2 * k};
      SDL_FPoint outer[16], inner[16];
      for (int i = 0; i < 16; ++i) {
        double a = i * 2 * std::numbers::pi / 16;
        outer[i] = {c.x + static_cast<float>(r * std::cos(a)), c.y + static_cast<float>(r * std::sin(a))};
        inner[i] = {c.x + static_cast<float>(0.6 * r * std::cos(a)),
                    c.y + static_cast<float>(0.6 * r * std::sin(a))};
      }
      fillPolygon(outer, 16, ink, 0.85 * item.alpha);
      fillPolygon(inner, 16, item.fill, item.alpha);
      const float d = 0.7071f * r, w = 0.22f * r;
      const SDL_FPoint handle[4] = {{c.x - d - w, c.y + d - w}, {c.x - d + w, c.y + d + w},
                                    {c.x - 2.1f * d + w, c.y + 2.1f * d + w},
                                    {c.x - 2.1f * d - w, c.y + 2.1f * d - w}};
      fillPolygon(handle, 4, ink, 0.85 * item.alpha);
      return;
    }
    case Role::Drop: {
      const float inset = 3 * k, t = std::max(1.0f, 1.5f * k), dash = 6 * k;
      const SDL_FRect in{b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset};
      if (in.w < 2 * dash || in.h < 2 * dash) return;
      SDL_Color c = rgba(ink, 0.8 * item.alpha);
      SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
      std::vector<SDL_FRect> dashes;
      for (float x = in.x; x < in.x + in.w; x += 2 * dash) {
        float w = std::min(dash, in.x + in.w - x);
        dashes.push_back({x, in.y, w, t});
        dashes.push_back({x, in.y + in.h - t, w, t});
      }
      for (float y = in.y; y < in.y + in.h; y += 2 * dash) {
        float h = std::min(dash, in.y + in.h - y);
        dashes.push_back({in.x, y, t, h});
        dashes.push_back({in.x + in.w - t, y, t, h});
      }
      if (measuring_) {
        for (const SDL_FRect& r : dashes) addInked(r);
        return;
      }
      SDL_RenderFillRectsF(sdl_, dashes.data(), static_cast<int>(dashes.size()));
      return;
    }
    case Role::Button:
    case Role::Close:
    case Role::Confirm:
    case Role::Back: {
      const float t = std::max(1.0f, 2 * k);
      fillBand(q, -2 * t, -t, 0xFFFFFF, 0.45 * item.alpha);
      return;
    }
    default:
      return;
  }
}

// A round badge with the face a clip read by its frame shows (its frame number, or a dial's
// stop) in a corner (the bottom-left one, else another that leaves the caption free): the same
// state always shows the same number, so states tell apart without reading colours.
void Renderer::drawStateMark(const DrawItem& item, const Quad& q, const SDL_FRect* caption) {
  SDL_FRect b = boxOf(q);
  float r = static_cast<float>(7 * std::min(sx_, sy_));
  if (b.w < 4 * r || b.h < 3 * r) return;
  // A clip as large as the stage is a screen, not a state.
  if (b.w >= 0.9 * stageW_ && b.h >= 0.9 * stageH_) return;
  const SDL_FPoint corners[] = {{b.x + r + 2, b.y + b.h - r - 2},
                                {b.x + r + 2, b.y + r + 2},
                                {b.x + b.w - r - 2, b.y + r + 2},
                                {b.x + b.w - r - 2, b.y + b.h - r - 2}};
  const SDL_FPoint* corner = nullptr;
  for (const SDL_FPoint& p : corners)
    if (!caption || !overlaps(SDL_FRect{p.x - r, p.y - r, 2 * r, 2 * r}, *caption)) {
      corner = &p;
      break;
    }
  if (!corner) return;
  SDL_FPoint c = *corner;
  SDL_FPoint pts[16];
  for (int i = 0; i < 16; ++i) {
    double a = i * 2 * std::numbers::pi / 16;
    pts[i] = {c.x + static_cast<float>(r * std::cos(a)), c.y + static_cast<float>(r * std::sin(a))};
  }
  fillPolygon(pts, 16, 0x1E1E1E, 0.8 * item.alpha);
  const std::string& n = item.badge;
  int px = static_cast<int>(std::lround(10 * std::min(sx_, sy_)));
  const TextLayout& lay = layoutOf(n, px, 0);
  float w = static_cast<float>(lay.width), h = static_cast<float>(lay.height);
  Quad at{SDL_FPoint{c.x - w / 2, c.y - h / 2}, SDL_FPoint{c.x + w / 2, c.y - h / 2},
          SDL_FPoint{c.x + w / 2, c.y + h / 2}, SDL_FPoint{c.x - w / 2, c.y + h / 2}};
  drawLayout(lay, px, 0xFFFFFF, item.alpha, TextAlign::Left, at, 0);
}

void Renderer::fillPolygon(const SDL_FPoint* pts, int n, uint32_t rgb, double alpha) {
  SDL_Color c = rgba(rgb, alpha);
  if (c.a == 0 || n < 3) return;
  if (measuring_) {
    SDL_FRect box{pts[0].x, pts[0].y, 0, 0};
    for (int i = 1; i < n; ++i) box = unite(box, SDL_FRect{pts[i].x, pts[i].y, 0, 0});
    addInked(box);
    return;
  }
  // A fan from the centre: the arrow and the badge are star-shaped around it.
  SDL_FPoint centre{0, 0};
  for (int i = 0; i < n; ++i) {
    centre.x += pts[i].x / static_cast<float>(n);
    centre.y += pts[i].y / static_cast<float>(n);
  }
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    v.push_back(SDL_Vertex{centre, c, SDL_FPoint{0, 0}});
    v.push_back(SDL_Vertex{pts[i], c, SDL_FPoint{0, 0}});
    v.push_back(SDL_Vertex{pts[(i + 1) % n], c, SDL_FPoint{0, 0}});
  }
  SDL_RenderGeometry(sdl_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Renderer::drawTextItem(const DrawItem& item, const Quad& q) {
  if (item.glow) drawGlow(*item.glow, q, item.alpha, item.glow->inner);
  if (item.text.empty()) return;
  drawText(item.text, item.textSize, item.textColor, item.alpha, item.align, q, true, kTextGutter);
}

// A soft band in the glow colour, fading outwards (or inwards for an inner glow).
void Renderer::drawGlow(const GlowFilter& g, const Quad& q, double alpha, bool innerPass) {
  double scale = std::sqrt(sx_ * sy_);
  double blur = std::max(1.0, (g.blurX + g.blurY) / 2 * scale);
  int rings = std::clamp(static_cast<int>(std::ceil(blur)), 1, 64);
  double peak = std::clamp(g.alpha, 0.0, 1.0) * std::clamp(g.strength / 2, 0.15, 1.0) * alpha;
  for (int i = 0; i < rings; ++i) {
    double t = (i + 0.5) / rings;
    double a = peak * (1 - t) * (1 - t);
    float d0 = static_cast<float>(i * blur / rings);
    float d1 = static_cast<float>((i + 1) * blur / rings);
    if (innerPass)
      fillBand(q, -d1, -d0, g.color, a);
    else
      fillBand(q, d0, d1, g.color, a);
  }
}

void Renderer::fillQuad(const Quad& q, uint32_t rgb, double alpha) {
  SDL_Color c = rgba(rgb, alpha);
  if (c.a == 0) return;
  if (measuring_) {
    addInked(boxOf(q));
    return;
  }
  if (axisAligned(q)) {
    // A rectangle fill: far cheaper than two triangles in the software renderer, and an
    // opaque one needs no blending at all.
    const SDL_FRect r = rectOf(q);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(sdl_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Vertex v[4];
  for (size_t i = 0; i < 4; ++i) v[i] = SDL_Vertex{q[i], c, SDL_FPoint{0, 0}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
}

void Renderer::fillBand(const Quad& q, float d0, float d1, uint32_t rgb, double alpha) {
  SDL_Color c = rgba(rgb, alpha);
  if (c.a == 0) return;
  if (measuring_) {
    addInked(boxOf(grow(q, std::max(d0, d1))));
    return;
  }
  Quad in = grow(q, d0), out = grow(q, d1);
  if (axisAligned(q)) {
    // Four rectangles around the inner one.
    const SDL_FRect i = rectOf(in), o = rectOf(out);
    const SDL_FRect sides[4] = {
        {o.x, o.y, o.w, i.y - o.y},
        {o.x, i.y + i.h, o.w, o.y + o.h - (i.y + i.h)},
        {o.x, i.y, i.x - o.x, i.h},
        {i.x + i.w, i.y, o.x + o.w - (i.x + i.w), i.h},
    };
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectsF(sdl_, sides, 4);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Vertex v[8];
  for (size_t i = 0; i < 4; ++i) {
    v[i] = SDL_Vertex{in[i], c, SDL_FPoint{0, 0}};
    v[i + 4] = SDL_Vertex{out[i], c, SDL_FPoint{0, 0}};
  }
  int idx[24];
  for (int e = 0; e < 4; ++e) {
    int a = e, b = (e + 1) % 4;
    int* p = idx + e * 6;
    p[0] = a;
    p[1] = b;
    p[2] = b + 4;
    p[3] = a;
    p[4] = b + 4;
    p[5] = a + 4;
  }
  SDL_RenderGeometry(sdl_, nullptr, v, 8, idx, 24);
}

const Renderer::Cached* Renderer::runTexture(const TextRun& run, int px) {
  std::string key = std::to_string(run.face) + "|" + std::to_string(px) + "|" +
                    (run.rtl ? "r" : "l") + scriptTag(run.script) + "|" + run.text;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  SDL_Surface* s = shaper_.render(run, px);
  if (!s) return nullptr;
  Cached c;
  c.texture = SDL_CreateTextureFromSurface(sdl_, s);
  c.w = s->w;
  c.h = s->h;
  SDL_FreeSurface(s);
  if (!c.texture) return nullptr;
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  if (TTF_Font* f = shaper_.fonts().open(run.face, px)) c.ascent = TTF_FontAscent(f);
  c.used = frame_;
  return &cache_.emplace(std::move(key), c).first->second;
}

const TextLayout& Renderer::layoutOf(const std::string& text, int px, int wrapWidth) {
  std::string key = std::to_string(px) + "|" + std::to_string(wrapWidth) + "|" + text;
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it = layouts_.emplace(std::move(key), CachedLayout{shaper_.layout(text, px, wrapWidth), 0})
             .first;
  it->second.used = frame_;
  return it->second.layout;
}

void Renderer::evict() {
  if (cache_.size() >= 64)
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (frame_ - it->second.used > kCacheFrames || cache_.size() > kCacheMax) {
        SDL_DestroyTexture(it->second.texture);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  if (shortened_.size() >= 64)
    for (auto it = shortened_.begin(); it != shortened_.end();) {
      if (frame_ - it->second.used > kCacheFrames || shortened_.size() > kCacheMax)
        it = shortened_.erase(it);
      else
        ++it;
    }
  if (fits_.size() >= 64)
    for (auto it = fits_.begin(); it != fits_.end();) {
      if (frame_ - it->second.used > kCacheFrames || fits_.size() > kCacheMax)
        it = fits_.erase(it);
      else
        ++it;
    }
  if (layouts_.size() >= 64)
    for (auto it = layouts_.begin(); it != layouts_.end();) {
      if (frame_ - it->second.used > kCacheFrames || layouts_.size() > kCacheMax)
        it = layouts_.erase(it);
      else
        ++it;
    }
}

const FittedText& Renderer::fitOf(const std::string& text, int px, double w, double h,
                                  double gutter, bool wrap, int minPx) {
  std::string key = std::to_string(px) + "|" + std::to_string(minPx) + "|" +
                    std::to_string(std::lround(w)) + "|" +
                    std::to_string(std::lround(h)) + "|" + std::to_string(std::lround(gutter)) +
                    (wrap ? "w|" : "|") + text;
  auto it = fits_.find(key);
  if (it == fits_.end()) {
    // The sizes tried are laid out through the layout cache, so that the one chosen is not
    // laid out again to be drawn.
    auto cachedLayout = [&](int p, int wrapWidth) -> const TextLayout& {
      return layoutOf(text, p, wrapWidth);
    };
    const FittedText fit = fitText(shaper_, text, px, w, h, gutter, wrap, minPx, cachedLayout);
    it = fits_.emplace(std::move(key), CachedFit{fit, 0}).first;
  }
  it->second.used = frame_;
  return it->second.fit;
}

void Renderer::drawText(const std::string& text, double sizeStage, uint32_t rgb, double alpha,
                        TextAlign align, const Quad& q, bool wrap, double gutterStage) {
  SDL_FPoint ex = sub(q[1], q[0]);
  SDL_FPoint ey = sub(q[3], q[0]);
  float boxW = length(ex), boxH = length(ey);
  double angle = std::atan2(ex.y, ex.x) * 180.0 / std::numbers::pi;
  bool straight = std::fabs(angle) < 0.01;
  // Glyphs are drawn at the output's vertical scale and stretched sideways to the horizontal
  // one, so exact fit keeps text crisp; a turned box is scaled evenly.
  double k = straight ? sy_ : std::sqrt(sx_ * sy_);
  double stretch = straight ? sx_ / sy_ : 1.0;
  int px = static_cast<int>(std::lround(sizeStage * k));
  if (px < 4) return;
  double gutter = gutterStage * k;
  // Text too large for its box is drawn smaller until it fits, and shortened where even the
  // smallest size does not. Right-to-left text set from the left starts at the right edge.
  if (align == TextAlign::Left && startsRightToLeft(text)) align = TextAlign::Right;
  const FittedText& fit = fitOf(text, px, boxW / stretch, boxH, gutter, wrap);
  if (!fit.fits) {
    const std::string& shorter = shortenedOf(text, fit.px, boxW / stretch, boxH, gutter, wrap, fit.px);
    if (!shorter.empty() && shorter != text) {
      const FittedText& f = fitOf(shorter, fit.px, boxW / stretch, boxH, gutter, wrap, fit.px);
      drawLayout(layoutOf(shorter, f.px, f.wrapWidth), f.px, rgb, alpha, align, q, gutter);
      return;
    }
  }
  const TextLayout& lay = layoutOf(text, fit.px, fit.wrapWidth);
  drawLayout(lay, fit.px, rgb, alpha, align, q, gutter);
}

const std::string& Renderer::shortenedOf(const std::string& text, int px, double w, double h,
                                         double gutter, bool wrap, int minPx) {
  std::string key = std::to_string(px) + "|" + std::to_string(minPx) + "|" +
                    std::to_string(std::lround(w)) + "|" + std::to_string(std::lround(h)) + "|" +
                    std::to_string(std::lround(gutter)) + (wrap ? "w|" : "|") + text;
  auto it = shortened_.find(key);
  if (it == shortened_.end()) {
    std::string best;
    if (fitOf(text, px, w, h, gutter, wrap, minPx).fits) {
      best = text;
    } else {
      // The longest beginning that fits with the ellipsis, found by halving; a last word with
      // a number in it ("turn 3", "button a9") stays, as it tells the thing apart.
      std::u32string all = decodeUtf8(text);
      std::u32string number;
      const size_t space = all.find_last_of(U' ');
      if (space != std::u32string::npos && space > 0 &&
          std::any_of(all.begin() + static_cast<std::ptrdiff_t>(space), all.end(),
                      [](char32_t ch) { return ch >= U'0' && ch <= U'9'; })) {
        number = all.substr(space);
        all.resize(space);
      }
      auto candidate = [&](size_t n) {
        std::u32string head = all.substr(0, n);
        while (!head.empty() && (head.back() == U' ' || head.back() == U'\n')) head.pop_back();
        return encodeUtf8(head) + "…" + encodeUtf8(number);
      };
      size_t lo = 1, hi = all.empty() ? 0 : all.size() - 1;
      while (lo <= hi) {
        const size_t mid = (lo + hi) / 2;
        std::string t = candidate(mid);
        if (fitOf(t, minPx, w, h, gutter, wrap, minPx).fits) {
          best = std::move(t);
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
    }
    it = shortened_.emplace(std::move(key), CachedText{std::move(best), 0}).first;
  }
  it->second.used = frame_;
  return it->second.text;
}

void Renderer::drawLayout(const TextLayout& lay, int px, uint32_t rgb, double alpha,
                          TextAlign align, const Quad& q, double gutter) {
  SDL_FPoint ex = sub(q[1], q[0]);
  float boxW = length(ex);
  double angle = std::atan2(ex.y, ex.x) * 180.0 / std::numbers::pi;
  bool straight = std::fabs(angle) < 0.01;
  double stretch = straight ? sx_ / sy_ : 1.0;
  SDL_Color c = rgba(rgb, alpha);
  double y = gutter;
  for (const auto& line : lay.lines) {
    double x = gutter;
    if (align == TextAlign::Center)
      x = (boxW / stretch - line.width) / 2;
    else if (align == TextAlign::Right)
      x = boxW / stretch - gutter - line.width;
    for (const auto& run : line.runs) {
      const Cached* t = runTexture(run, px);
      if (!t) continue;
      double ox = (x + run.x) * stretch;
      double oy = y + (line.ascent - t->ascent);
      SDL_FRect dst{static_cast<float>(q[0].x + ox), static_cast<float>(q[0].y + oy),
                    static_cast<float>(t->w * stretch), static_cast<float>(t->h)};
      if (measuring_) {
        if (straight) {
          addInked(dst);
        } else {
          // The run turned about the box's corner q[0].
          const double a = angle * std::numbers::pi / 180;
          const double ca = std::cos(a), sa = std::sin(a);
          auto turned = [&](double u, double v) {
            return SDL_FRect{static_cast<float>(q[0].x + u * ca - v * sa),
                             static_cast<float>(q[0].y + u * sa + v * ca), 0, 0};
          };
          SDL_FRect box = turned(ox, oy);
          box = unite(box, turned(ox + dst.w, oy));
          box = unite(box, turned(ox + dst.w, oy + dst.h));
          box = unite(box, turned(ox, oy + dst.h));
          addInked(box);
        }
        continue;
      }
      SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t->texture, c.a);
      if (straight) {
        SDL_RenderCopyF(sdl_, t->texture, nullptr, &dst);
      } else {
        SDL_FPoint centre{static_cast<float>(-ox), static_cast<float>(-oy)};
        SDL_RenderCopyExF(sdl_, t->texture, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
      }
    }
    y += line.ascent + line.descent + lay.lineGap;
  }
}

namespace {

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t n) {
  putBigEndian(out, static_cast<uint32_t>(n));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  putBigEndian(out, libdeflate_crc32(0, out.data() + typeAt, n + 4));
}

// 32-bit pixels (ARGB8888 in memory: B, G, R, A bytes on a little-endian machine) as PNG rows
// of 8-bit RGB, each row filtered by its left neighbour (flat colour becomes runs of zeros,
// which is what placeholder pictures are made of). Built also for AVX2, where the compiler
// turns the reordering of the bytes into a few shuffles of many pixels at once.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("avx2", "default")]]
#endif
void filterRows(const uint8_t* pixels, int pitch, int w, int h, uint8_t* raw) {
  const size_t rowBytes = 1 + 3 * static_cast<size_t>(w);
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    const uint8_t* in = pixels + static_cast<ptrdiff_t>(y) * pitch;
    for (size_t x = 0; x < static_cast<size_t>(w); ++x, in += 4) {
      rgb[3 * x] = in[2];
      rgb[3 * x + 1] = in[1];
      rgb[3 * x + 2] = in[0];
    }
    uint8_t* __restrict row = raw + static_cast<size_t>(y) * rowBytes;
    const uint8_t* __restrict from = rgb.data();
    row[0] = 1;  // filter type Sub: each byte less the one a pixel to its left
    for (size_t i = 0; i < 3; ++i) row[1 + i] = from[i];
    for (size_t i = 3; i < rgb.size(); ++i) row[1 + i] = static_cast<uint8_t>(from[i] - from[i - 3]);
  }
}

// Writes 32-bit pixels as an opaque 8-bit RGB PNG. Snapshots are written often (every step of
// a walkthrough), so at the fastest lossless setting: rows filtered by their left neighbours
// and the whole picture compressed at once by deflateRows, which looks only for the repeats
// such pictures are made of.
std::string writeRgbPng(const std::filesystem::path& file, const uint8_t* pixels, int pitch, int w,
                        int h) {
  const size_t rowBytes = 1 + 3 * static_cast<size_t>(w);  // the filter byte, then R, G, B
  const size_t rawBytes = rowBytes * static_cast<size_t>(h);
  std::unique_ptr<uint8_t[]> raw(new uint8_t[rawBytes]);  // every byte is written below
  filterRows(pixels, pitch, w, h, raw.get());
  const std::vector<uint8_t> packed = deflateRows(raw.get(), rawBytes, rowBytes);
  const size_t packedBytes = packed.size();

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.reserve(packedBytes + 64);
  std::vector<uint8_t> header;
  putBigEndian(header, static_cast<uint32_t>(w));
  putBigEndian(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive, no interlace
  putChunk(png, "IHDR", header.data(), header.size());
  putChunk(png, "IDAT", packed.data(), packedBytes);
  putChunk(png, "IEND", nullptr, 0);

  FILE* out = std::fopen(file.string().c_str(), "wb");
  if (!out) return "cannot write the PNG: cannot open " + file.string();
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  if (std::fclose(out) != 0 || !written) return "cannot write the PNG: " + file.string();
  return "";
}

}  // namespace

std::string Renderer::savePng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0)
    return std::string("no output to read: ") + SDL_GetError();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return std::string("cannot make a surface: ") + SDL_GetError();
  std::string err;
  // The read-back alpha is not meaningful for a window: the picture is written opaque.
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
    err = std::string("cannot read the picture back: ") + SDL_GetError();
  else
    err = writeRgbPng(file, static_cast<const uint8_t*>(s->pixels), s->pitch, w, h);
  SDL_FreeSurface(s);
  return err;
}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height,
                                                         std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(s, r));
}

std::string OffscreenCanvas::savePng(const std::filesystem::path& file) const {
  SDL_RenderFlush(renderer_);  // draws still queued in the renderer reach the surface
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0)
    return std::string("cannot read the picture: ") + SDL_GetError();
  std::string err = writeRgbPng(file, static_cast<const uint8_t*>(surface_->pixels),
                                surface_->pitch, surface_->w, surface_->h);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  return err;
}

OffscreenCanvas::~OffscreenCanvas() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::string verifyPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    std::string err = std::string("cannot load: ") + image.message;
    png_image_free(&image);
    return err;
  }
  image.format = PNG_FORMAT_BGRA;
  const size_t w = image.width, h = image.height;
  if (w == 0 || h == 0 || w > 65536 || h > 65536) {
    png_image_free(&image);
    return "the picture is empty";
  }
  std::vector<uint32_t> pixels(w * h);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string err = std::string("cannot load: ") + image.message;
    png_image_free(&image);
    return err;
  }
  // Bars and the bare stage background are not a picture (compared as opaque colours).
  const uint32_t corner = pixels[0] | 0xFF000000u;
  const uint32_t bare = 0xFF000000u | (Renderer::kBackground & 0xFFFFFFu);
  long differ = 0;
  for (uint32_t px : pixels) {
    const uint32_t opaque = px | 0xFF000000u;
    differ += opaque != corner && opaque != bare;
  }
  const long total = static_cast<long>(w * h);
  if (differ * 200 < total)  // under 0.5% of the pixels
    return "the picture is blank (" + std::to_string(differ) + " of " + std::to_string(total) +
           " pixels differ from the background)";
  return "";
}

namespace {

// A digest of bytes appended field by field (FNV-1a, 64 bits).
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(const std::string& t) {
    add(t.size());
    bytes(t.data(), t.size());
  }
};

}  // namespace

std::vector<Renderer::Shown> Renderer::shownOf(const std::vector<DrawItem>& items,
                                               const std::vector<Quad>& quads,
                                               const std::vector<Caption>& captions) {
  std::vector<Shown> out(items.size());
  for (size_t n = 0; n < items.size(); ++n) {
    const DrawItem& item = items[n];
    const Quad& q = quads[n];
    Digest d;
    d.add(item.kind);
    for (const SDL_FPoint& p : q) {
      d.add(p.x);
      d.add(p.y);
    }
    d.add(item.alpha);
    d.add(item.fill);
    d.add(item.outline);
    d.add(item.text);
    d.add(item.textColor);
    d.add(item.textSize);
    d.add(item.align);
    d.add(item.blank);
    d.add(item.state);
    d.add(item.readable);
    d.add(item.badge);
    d.add(item.pointer);
    d.add(item.role);
    d.add(item.arrow);
    d.add(item.tappable);
    d.add(item.glow.has_value());
    if (item.glow) {
      const GlowFilter& g = *item.glow;
      d.add(g.color);
      d.add(g.alpha);
      d.add(g.blurX);
      d.add(g.blurY);
      d.add(g.strength);
      d.add(g.inner);
    }
    const Caption& c = captions[n];
    d.add(c.text);
    if (!c.text.empty()) {
      d.add(c.drawnAfter - n);  // over or under what is inside the clip
      d.add(c.rect.x);
      d.add(c.rect.y);
      d.add(c.rect.w);
      d.add(c.rect.h);
      d.add(c.px);
      d.add(c.wrapWidth);
      d.add(c.centred);
    }
    out[n].look = d.h;
    // Where the item's drawing puts ink: the same drawing, measured instead of drawn (a
    // hint's pointer reaches far out of its clip, a glow around it, a text out of its box).
    inked_.reset();
    measuring_ = true;
    if (item.alpha > 0) {
      if (item.kind == DrawItem::Kind::Text) {
        drawTextItem(item, q);
      } else {
        drawClip(item, q, c.text.empty() ? nullptr : &c.rect);
        if (!c.text.empty()) drawCaption(item, q, c);
      }
    }
    measuring_ = false;
    // The rasteriser's edge pixels around it; nothing drawn: an empty box.
    if (inked_) out[n].box = grown(*inked_, 3);
  }
  return out;
}

SDL_Rect Renderer::drawChanges(const Stage& stage) {
  tracking_ = true;
  const std::vector<DrawItem> items = buildDrawList(stage);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  const SDL_Rect whole{0, 0, ow, oh};
  const SDL_Rect before = shownArea_;
  const bool valid = shownValid_ && ow == shownW_ && oh == shownH_;
  ++frame_;
  std::vector<Quad> quads = mapToOutput(items, stage.stageWidth(), stage.stageHeight());
  const SDL_Rect area{static_cast<int>(ox_), static_cast<int>(oy_),
                      static_cast<int>(std::lround(stageW_)), static_cast<int>(std::lround(stageH_))};
  std::vector<Caption> captions = placeCaptions(items, quads);
  std::vector<Shown> now = shownOf(items, quads, captions);
  bool everything = !valid || !SDL_RectEquals(&before, &area);
  // Each item of this picture is matched, in order, with an unmatched one of the last that
  // looks the same; the unmatched of both pictures are what changed.
  SDL_FRect changed{};
  bool any = false;
  auto add = [&](const SDL_FRect& b) {
    if (b.w <= 0 || b.h <= 0) return;  // draws nothing
    changed = any ? unite(changed, b) : b;
    any = true;
  };
  if (!everything) {
    std::unordered_map<uint64_t, std::vector<size_t>> last;
    for (size_t n = shown_.size(); n-- > 0;) last[shown_[n].look].push_back(n);
    std::vector<bool> kept(shown_.size(), false);
    size_t previous = 0;
    bool first = true;
    for (size_t n = 0; n < now.size() && !everything; ++n) {
      auto it = last.find(now[n].look);
      if (it == last.end() || it->second.empty()) {
        add(now[n].box);
        continue;
      }
      const size_t was = it->second.back();
      it->second.pop_back();
      kept[was] = true;
      // Things that kept their looks but changed their order: drawn again whole.
      if (!first && was < previous) everything = true;
      previous = was;
      first = false;
    }
    for (size_t n = 0; n < shown_.size(); ++n)
      if (!kept[n]) add(shown_[n].box);
  }
  shown_ = std::move(now);
  shownValid_ = true;
  if (everything) {
    paint(items, quads, captions, nullptr, nullptr);
    evict();
    return whole;
  }
  SDL_Rect dirty{0, 0, 0, 0};
  if (any) {
    const int x0 = std::max(0, static_cast<int>(std::floor(changed.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(changed.y)));
    const int x1 = std::min(ow, static_cast<int>(std::ceil(changed.x + changed.w)));
    const int y1 = std::min(oh, static_cast<int>(std::ceil(changed.y + changed.h)));
    if (x1 > x0 && y1 > y0) dirty = {x0, y0, x1 - x0, y1 - y0};
  }
  if (dirty.w > 0) {
    std::vector<SDL_FRect> boxes(shown_.size());
    for (size_t n = 0; n < shown_.size(); ++n) boxes[n] = shown_[n].box;
    paint(items, quads, captions, &dirty, &boxes);
  }
  evict();
  return dirty;
}

}  // namespace lf::frontend
