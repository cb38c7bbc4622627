#include "app/frontend/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/stage.h"

namespace lf::frontend {

namespace {

constexpr double kCaptionSize = 11;     // stage pixels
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

void Renderer::drawStage(const Stage& stage) {
  draw(buildDrawList(stage), stage.stageWidth(), stage.stageHeight());
}

void Renderer::draw(const std::vector<DrawItem>& items, double stageWidth, double stageHeight) {
  ++frame_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  const StageFit fit = fitStage(ow, oh, stageWidth, stageHeight);
  sx_ = sy_ = fit.scale;
  ox_ = fit.x;
  oy_ = fit.y;
  const SDL_Rect area{static_cast<int>(ox_), static_cast<int>(oy_),
                      static_cast<int>(std::lround(stageWidth * sx_)),
                      static_cast<int>(std::lround(stageHeight * sy_))};
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_Color bars = rgba(kBars, 1);
  SDL_SetRenderDrawColor(sdl_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(sdl_);
  SDL_Color bg = rgba(kBackground, 1);
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(sdl_, &area);
  // What lies off the stage stays hidden, as on the device's screen.
  SDL_RenderSetClipRect(sdl_, &area);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  for (const auto& item : items) {
    if (item.alpha <= 0) continue;
    Quad q;
    for (size_t i = 0; i < 4; ++i)
      q[i] = {static_cast<float>(ox_ + item.quad[i].x * sx_),
              static_cast<float>(oy_ + item.quad[i].y * sy_)};
    if (item.kind == DrawItem::Kind::Text)
      drawTextItem(item, q);
    else
      drawClip(item, q);
  }
  evict();
}

void Renderer::drawClip(const DrawItem& item, const Quad& q) {
  if (item.glow && !item.glow->inner) drawGlow(*item.glow, q, item.alpha, false);
  fillQuad(q, item.fill, item.alpha);
  if (item.glow && item.glow->inner) drawGlow(*item.glow, q, item.alpha, true);
  bool straight = std::fabs(q[0].y - q[1].y) < 0.01f && std::fabs(q[0].x - q[3].x) < 0.01f;
  if (straight) {
    float t = static_cast<float>(std::max(1.0, std::floor(std::min(sx_, sy_))));
    fillBand(q, -t, 0, item.outline, item.alpha);
  } else {
    // Thin slanted bands lose pixels in the software rasteriser; lines stay whole.
    SDL_Color c = rgba(item.outline, item.alpha);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    const SDL_FPoint loop[5] = {q[0], q[1], q[2], q[3], q[0]};
    SDL_RenderDrawLinesF(sdl_, loop, 5);
  }
  // Caption: instance name (or <Symbol> for an unnamed clip) and the frame label.
  std::string caption =
      item.name.empty() && !item.symbol.empty() ? "<" + item.symbol + ">" : item.name;
  if (!item.label.empty()) caption += (caption.empty() ? "[" : " [") + item.label + "]";
  if (caption.empty()) return;
  uint32_t ink = luminance(item.fill) > 0.45 ? 0x1E1E1E : 0xFFFFFF;
  drawText(caption, kCaptionSize, ink, std::max(item.alpha, 0.6), TextAlign::Left, q, false, 2);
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
  SDL_Vertex v[4];
  for (size_t i = 0; i < 4; ++i) v[i] = SDL_Vertex{q[i], c, SDL_FPoint{0, 0}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
}

void Renderer::fillBand(const Quad& q, float d0, float d1, uint32_t rgb, double alpha) {
  SDL_Color c = rgba(rgb, alpha);
  if (c.a == 0) return;
  Quad in = grow(q, d0), out = grow(q, d1);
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
  if (layouts_.size() >= 64)
    for (auto it = layouts_.begin(); it != layouts_.end();) {
      if (frame_ - it->second.used > kCacheFrames || layouts_.size() > kCacheMax)
        it = layouts_.erase(it);
      else
        ++it;
    }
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
  double innerW = boxW / stretch - 2 * gutter;
  int wrapW = 0;
  if (wrap && innerW > px) {
    // Wrap only in a box tall enough for two lines; a one-line field keeps its line.
    const auto& latin = shaper_.fonts().chain(Script::Latin);
    TTF_Font* f = latin.empty() ? nullptr : shaper_.fonts().open(latin.front(), px);
    int skip = f ? TTF_FontLineSkip(f) : px;
    if (boxH >= 1.8 * skip + gutter) wrapW = static_cast<int>(innerW);
  }
  const TextLayout& lay = layoutOf(text, px, wrapW);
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

std::string Renderer::savePng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0)
    return std::string("no output to read: ") + SDL_GetError();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return std::string("cannot make a surface: ") + SDL_GetError();
  std::string err;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    err = std::string("cannot read the picture back: ") + SDL_GetError();
  } else {
    // The read-back alpha is not meaningful for a window: make the picture opaque.
    for (int yy = 0; yy < h; ++yy) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + yy * s->pitch);
      for (int xx = 0; xx < w; ++xx) row[xx] |= 0xFF000000u;
    }
    if (IMG_SavePNG(s, file.string().c_str()) != 0)
      err = std::string("cannot write the PNG: ") + IMG_GetError();
  }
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

OffscreenCanvas::~OffscreenCanvas() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::string verifyPng(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return std::string("cannot load: ") + IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::string("cannot convert: ") + SDL_GetError();
  std::string err;
  if (s->w <= 0 || s->h <= 0) {
    err = "the picture is empty";
  } else {
    // Bars and the bare stage background are not a picture.
    const Uint32 corner = *static_cast<const Uint32*>(s->pixels);
    const Uint32 bare = SDL_MapRGB(s->format, (Renderer::kBackground >> 16) & 0xFF,
                                   (Renderer::kBackground >> 8) & 0xFF, Renderer::kBackground & 0xFF);
    long differ = 0;
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) differ += row[x] != corner && row[x] != bare;
    }
    const long total = static_cast<long>(s->w) * s->h;
    if (differ * 200 < total)  // under 0.5% of the pixels
      err = "the picture is blank (" + std::to_string(differ) + " of " + std::to_string(total) +
            " pixels differ from the background)";
  }
  SDL_FreeSurface(s);
  return err;
}

}  // namespace lf::frontend
