// The audit's rule on captions that a thing drawn later cuts: words drawn whole, of which an
// opaque clip drawn after them that takes taps or has words of its own (and is no part of the
// captioned clip) hides a piece, read as what is left of them ("E" of "Egg 1" where the next egg
// lies over the first).
#include <algorithm>

#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {

namespace {

// Less than this of the words under a clip, either way, is the edge of their box, not a letter.
constexpr double kEdge = 2;

bool partOf(const DisplayObject* o, const DisplayObject* of) {
  for (; o; o = o->parent())
    if (o == of) return true;
  return false;
}

}  // namespace

void cutWordsFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                    std::vector<std::string>& out) {
  const std::vector<DrawItem> items = buildDrawList(stage);
  for (const auto& c : clips) {
    if (c.text.empty() || c.rect.width <= 0 || c.rect.height <= 0) continue;
    for (size_t t = c.order + 1; t < items.size(); ++t) {
      const DrawItem& over = items[t];
      const bool opaque = over.kind == DrawItem::Kind::Clip && !over.blank && over.alpha > 0.9 &&
                          over.arrow == DrawItem::Arrow::None && !over.pointer;
      // (another thing of the screen, with taps or words of its own: a panel or a banner over
      // the whole view hides the view, and its edge is not a thing that lies over a caption)
      const bool thing = over.tappable || !over.title.empty() || !over.caption.empty();
      if (!opaque || !thing || partOf(over.object, c.object)) continue;
      const Rect& b = over.bounds;
      const double w = std::min(c.rect.x + c.rect.width, b.x + b.width) - std::max(c.rect.x, b.x);
      const double h = std::min(c.rect.y + c.rect.height, b.y + b.height) - std::max(c.rect.y, b.y);
      // (a sliver off the words' end leaves them to read: a quarter of them is a letter gone)
      if (w < std::max(kEdge, c.rect.width / 4) || h < std::max(kEdge, c.rect.height / 2)) continue;
      out.push_back(c.path + ": \"" + c.text + "\" is cut by " + pathOf(*over.object) +
                    ", drawn over " + std::to_string(static_cast<int>(w)) + "x" +
                    std::to_string(static_cast<int>(h)) + " of its words");
      break;
    }
  }
}

}  // namespace lf::leveltest
