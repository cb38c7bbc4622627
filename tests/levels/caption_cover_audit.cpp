#include "tests/levels/caption_cover_audit.h"

#include "platform/display/display.h"

namespace lf::leveltest {
namespace {

bool overlap(const Rect& a, const Rect& b) {
  constexpr double e = 0.5;  // boxes that only touch do not overlap
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
         b.y + e < a.y + a.height;
}

bool inside(const DisplayObject* o, const DisplayObject* holder) {
  for (; o; o = o->parent())
    if (o == holder) return true;
  return false;
}

}  // namespace

std::vector<std::string> coveredWordsFaults(const std::vector<ScreenCaption>& clips,
                                            const std::vector<DrawItem>& drawn) {
  std::vector<std::string> out;
  for (const ScreenCaption& c : clips) {
    if (c.text.empty() || !c.object || c.rect.width <= 0 || c.rect.height <= 0) continue;
    for (size_t t = c.order + 1; t < drawn.size(); ++t) {
      const DrawItem& above = drawn[t];
      // A control drawn as a box over the words; the clips that hold the captioned one are
      // drawn before it and are no cover.
      if (above.kind != DrawItem::Kind::Clip || !above.tappable || above.blank ||
          above.alpha <= 0.9 || above.arrow != DrawItem::Arrow::None || above.pointer ||
          inside(c.object, above.object) || !overlap(c.rect, above.bounds))
        continue;
      out.push_back(c.path + ": \"" + c.text + "\" lies partly under " +
                    (above.object ? pathOf(*above.object) : std::string("a control")));
      break;
    }
  }
  return out;
}

}  // namespace lf::leveltest
