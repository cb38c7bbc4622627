#include "tests/levels/caption_cover_audit.h"

#include <vector>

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

// The clip of the root that holds `o` (the level, one panel of the shell): two levels below the
// top of its tree, or `o` itself where it stands higher.
const DisplayObject* holderOf(const DisplayObject* o) {
  std::vector<const DisplayObject*> chain;
  for (; o; o = o->parent()) chain.push_back(o);
  return chain.size() >= 3 ? chain[chain.size() - 3] : (chain.empty() ? nullptr : chain.front());
}

}  // namespace

std::vector<std::string> coveredWordsFaults(const std::vector<ScreenCaption>& clips,
                                            const std::vector<DrawItem>& drawn) {
  std::vector<std::string> out;
  for (const ScreenCaption& c : clips) {
    if (c.text.empty() || !c.object || c.rect.width <= 0 || c.rect.height <= 0) continue;
    for (size_t t = c.order + 1; t < drawn.size(); ++t) {
      const DrawItem& above = drawn[t];
      // A control drawn as a box over the words, of the same level or panel (a panel of the
      // shell opened over the level is read on its own); the clips that hold the captioned one
      // are drawn before it and are no cover.
      if (above.kind != DrawItem::Kind::Clip || !above.tappable || above.blank ||
          above.alpha <= 0.9 || above.arrow != DrawItem::Arrow::None || above.pointer ||
          !above.object || inside(c.object, above.object) ||
          holderOf(above.object) != holderOf(c.object) || !overlap(c.rect, above.bounds))
        continue;
      out.push_back(c.path + ": \"" + c.text + "\" lies partly under " +
                    (above.object ? pathOf(*above.object) : std::string("a control")));
      break;
    }
  }
  return out;
}

}  // namespace lf::leveltest
