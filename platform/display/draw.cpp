#include "platform/display/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/stage.h"

namespace lf {

namespace {

uint32_t hslToRgb(double h, double s, double l) {
  double c = (1 - std::fabs(2 * l - 1)) * s;
  double hp = h / 60.0;
  double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1) {
    r = c;
    g = x;
  } else if (hp < 2) {
    r = x;
    g = c;
  } else if (hp < 3) {
    g = c;
    b = x;
  } else if (hp < 4) {
    g = x;
    b = c;
  } else if (hp < 5) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  double m = l - c / 2;
  auto ch = [m](double v) {
    return static_cast<uint32_t>(std::clamp(std::lround((v + m) * 255.0), 0L, 255L));
  };
  return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

void rgbToHsl(uint32_t rgb, double& h, double& s, double& l) {
  double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  l = (mx + mn) / 2;
  double d = mx - mn;
  if (d < 1e-9) {
    h = s = 0;
    return;
  }
  s = d / (1 - std::fabs(2 * l - 1));
  if (mx == r)
    h = 60 * std::fmod((g - b) / d + 6, 6.0);
  else if (mx == g)
    h = 60 * ((b - r) / d + 2);
  else
    h = 60 * ((r - g) / d + 4);
}

bool hasWord(std::string_view name, std::string_view word) {
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  if (word.size() > name.size()) return false;
  for (size_t i = 0; i + word.size() <= name.size(); ++i) {
    size_t k = 0;
    while (k < word.size() && lower(name[i + k]) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

DrawItem::Arrow arrowOf(const std::string& how, const std::string& name, const Rect& b,
                        const DisplayObject& o) {
  using A = DrawItem::Arrow;
  if (how == "left") return A::Left;
  if (how == "right") return A::Right;
  if (how == "up") return A::Up;
  if (how == "down") return A::Down;
  if (how == "name") {
    if (hasWord(name, "close")) return A::None;  // a close button sharing the arrow's symbol
    if (hasWord(name, "up")) return A::Up;
    if (hasWord(name, "down")) return A::Down;
    if (hasWord(name, "left") || hasWord(name, "prev")) return A::Left;
    if (hasWord(name, "right") || hasWord(name, "next")) return A::Right;
  }
  // Towards the stage's side: left or right in its outer thirds (room arrows sit in the
  // corners), else up or down, whichever edge is nearer.
  const Stage* st = o.stage();
  double w = st ? st->stageWidth() : 800, h = st ? st->stageHeight() : 480;
  Point c = b.center();
  if (c.x < w / 3) return A::Left;
  if (c.x > 2 * w / 3) return A::Right;
  return c.y > h / 2 ? A::Down : A::Up;
}

// The object listens for taps and a press can reach it: it takes input and none of its
// holders keeps input from its children.
bool takesTaps(const DisplayObject& o) {
  if (!o.mouseEnabled()) return false;
  for (const DisplayObjectContainer* p = o.parent(); p; p = p->parent())
    if (!p->mouseChildren()) return false;
  if (auto s = dynamic_cast<const Sprite*>(&o); s && s->buttonMode()) return true;
  for (const char* t : {ev::MouseDown, ev::Click, ev::MouseUp})
    if (o.hasEventListener(t)) return true;
  return false;
}

void walk(const Stage& stage, const DisplayObject& o, const Matrix& parentM, double parentAlpha,
          bool inputOff, std::vector<DrawItem>& out) {
  if (!o.drawn()) return;
  Matrix m = parentM * o.matrix();
  double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
  if (!o.placeholder().empty()) {
    DrawItem it;
    it.object = &o;
    it.quad = m.applyCorners(o.placeholder());
    it.bounds = m.applyBounds(o.placeholder());
    it.rotation = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    it.alpha = alpha;
    it.name = o.name();
    it.symbol = o.symbolName();
    if (!o.filters().empty()) it.glow = o.filters().front();
    if (auto tf = dynamic_cast<const TextField*>(&o)) {
      it.kind = DrawItem::Kind::Text;
      it.text = stage.translate(tf->text());
      it.textColor = tf->textColor();
      it.textSize = tf->size() * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
      it.align = tf->align();
    } else {
      auto mc = dynamic_cast<const MovieClip*>(&o);
      if (mc && mc->symbol() && mc->symbol()->color)
        it.fill = *mc->symbol()->color;
      else
        it.fill = placeholderColor(o.symbolName().empty() ? o.name() : o.symbolName());
      if (mc) {
        it.label = mc->currentLabel();
        const auto& info = mc->symbol();
        int frame = mc->currentFrame();
        it.blank = info && info->blankAt(frame);
        int frames = mc->totalFrames();
        // A clip read by its frame (a meter of twenty steps, say) is a state however many
        // frames it has.
        if (frames > 1 && (frames <= kMaxStateFrames || o.readsByFrame()) && !mc->isPlaying()) {
          it.state = frame;
          it.readable = o.readsByFrame();
          if (it.readable)
            if (std::optional<int> face = o.faceAt(frame)) it.badge = std::to_string(*face);
          // A wheel that writes its face itself needs no badge: one over its own numeral would
          // only hide it.
          if (!it.badge.empty())
            for (const auto& p : mc->children())
              if (auto field = dynamic_cast<const TextField*>(p.get());
                  field && field->visible() && field->text() == it.badge) {
                it.badge.clear();
                break;
              }
          it.fill = stateShade(it.fill, frame);
        }
        it.caption = mc->caption();
        if (info && !info->arrow.empty()) it.arrow = arrowOf(info->arrow, o.name(), it.bounds, o);
      }
      it.outline = outlineColor(it.fill);
      it.pointer = o.pointsAt();
      it.tappable = takesTaps(o);
      it.inputOff = inputOff;
      it.role = o.role();
      it.title = stage.translate(o.title());
      // A clip made only of its parts draws them, not a box of its own, once no part shows
      // anything (an item taken from its holder, a bar still empty, a name line with no name
      // yet): nothing is left behind that says nothing and takes nothing.
      auto showsSomething = [](const DisplayObjectPtr& p) {
        if (!p || !p->visible()) return false;
        auto field = dynamic_cast<const TextField*>(p.get());
        return !field || !field->text().empty();
      };
      if (auto c = dynamic_cast<const DisplayObjectContainer*>(&o);
          c && c->numChildren() > 0 && it.caption.empty() && it.title.empty() && !it.tappable &&
          it.state == 0 && !it.glow && !it.pointer &&
          std::none_of(c->children().begin(), c->children().end(), showsSomething))
        it.blank = true;
    }
    out.push_back(std::move(it));
  }
  // A holder that neither takes presses nor lets them through to what it holds (a level whose
  // input is off while it plays something) leaves everything inside it without taps.
  if (auto c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (const auto& ch : c->children())
      walk(stage, *ch, m, alpha, inputOff || (!c->mouseEnabled() && !c->mouseChildren()), out);
}

// Words inked in about the shade of the clip they lie on cannot be read (a level's black words
// field on its message bar drawn black, white words on a pale state shade): they are drawn in
// black or white instead, whichever stands out more. The clip under a text is the last one drawn
// before it that covers its middle.
constexpr double kLegibleContrast = 3.0;

void inkTextsLegibly(std::vector<DrawItem>& items) {
  for (size_t n = 0; n < items.size(); ++n) {
    DrawItem& t = items[n];
    if (t.kind != DrawItem::Kind::Text || t.text.empty()) continue;
    const Point mid = t.bounds.center();
    for (size_t k = n; k-- > 0;) {
      const DrawItem& under = items[k];
      // (what is drawn without its box: a blank frame, an arrow, a hint's pointer, a dot)
      if (under.kind != DrawItem::Kind::Clip || under.blank || under.alpha < 0.5 ||
          under.arrow != DrawItem::Arrow::None || under.pointer ||
          (!under.tappable && !under.glow && under.bounds.width < 2 && under.bounds.height < 2))
        continue;
      const Rect& b = under.bounds;
      if (mid.x < b.x || mid.y < b.y || mid.x > b.x + b.width || mid.y > b.y + b.height) continue;
      if (contrastRatio(t.textColor, under.fill) < kLegibleContrast)
        t.textColor = contrastRatio(0x000000, under.fill) >= contrastRatio(0xFFFFFF, under.fill)
                          ? 0x000000
                          : 0xFFFFFF;
      break;
    }
  }
}

}  // namespace

double contrastRatio(uint32_t a, uint32_t b) {
  auto luminance = [](uint32_t rgb) {
    auto channel = [](uint32_t c) {
      const double v = static_cast<double>(c & 0xff) / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t placeholderColor(std::string_view symbolName) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char ch : symbolName) {
    h ^= ch;
    h *= 16777619u;
  }
  double hue = static_cast<double>(h % 360);
  double sat = 0.40 + static_cast<double>((h >> 9) % 25) / 100.0;
  double light = 0.60 + static_cast<double>((h >> 17) % 15) / 100.0;
  return hslToRgb(hue, sat, light);
}

uint32_t outlineColor(uint32_t fill) {
  auto dark = [](uint32_t v) { return v * 55 / 100; };
  return (dark((fill >> 16) & 0xFF) << 16) | (dark((fill >> 8) & 0xFF) << 8) | dark(fill & 0xFF);
}

uint32_t stateShade(uint32_t fill, int frame) {
  if (frame <= 1) return fill;
  double h = 0, s = 0, l = 0;
  rgbToHsl(fill, h, s, l);
  h = std::fmod(h + 137.5 * (frame - 1), 360.0);  // the golden angle spreads the hues
  s = std::max(s, 0.45);
  l = frame % 2 == 0 ? 0.42 : 0.66;
  return hslToRgb(h, s, l);
}

std::vector<DrawItem> buildDrawList(const Stage& stage) {
  std::vector<DrawItem> out;
  walk(stage, stage, Matrix{}, 1.0, false, out);
  inkTextsLegibly(out);
  return out;
}

std::string pathOf(const DisplayObject& o) {
  std::vector<std::string> steps;
  for (const DisplayObject* p = &o; p && p->parent(); p = p->parent())
    steps.push_back(!p->name().empty()       ? p->name()
                    : !p->symbolName().empty() ? "<" + p->symbolName() + ">"
                                               : "<>");
  std::string out = "stage";
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) out += "." + *it;
  return out;
}

std::optional<Point> findTapPoint(const Stage& stage, const DisplayObject& target) {
  if (!target.visibleOnStage() || target.stage() != &stage) return std::nullopt;
  Rect area = target.stageBounds().intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
  if (area.empty()) return std::nullopt;
  auto reaches = [&](Point p, bool exact) {
    auto t = stage.hitTarget(p.x, p.y);
    if (t.get() == &target) return true;
    if (exact) return false;
    auto c = dynamic_cast<const DisplayObjectContainer*>(&target);
    return c && c->contains(t.get());
  };
  std::optional<Point> inner;
  auto tryPoint = [&](Point p) {
    if (reaches(p, true)) return true;
    if (!inner && reaches(p, false)) inner = p;
    return false;
  };
  Point c = area.center();
  if (tryPoint(c)) return c;
  for (int n : {4, 8, 16, 32}) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        Point p{area.x + (i + 0.5) * area.width / n, area.y + (j + 0.5) * area.height / n};
        if (tryPoint(p)) return p;
      }
  }
  return inner;
}

}  // namespace lf
