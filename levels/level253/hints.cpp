#include "levels/level253/hints.h"

#include "levels/level253/items.h"

namespace lf::level253 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::Opener;

// Free hints: no charge ids. A way back to room spot `spot` (during the tutorial: the back
// arrow's mark).
constexpr HintRow back(engine::Cond c, int spot) { return hintPath(c, spot, 0, "main1"); }

constexpr HintRow kZoom1[] = {
    hintPointer(all(F("click_1")), 2),     // the box
    hintPointer(all(F("obj_taken1")), 3),  // the clue paper in the open box
    hintBack(always()),
};
constexpr HintRow kZoom2[] = {
    back(all(F("obj_taken1")), 1),
    hintItem(all(F("clue1")), CluePaper, 0),  // read the clue paper
    hintCard(all(F("click_2")), 2, 0),
    hintBack(always()),
};
constexpr HintRow kZoom3[] = {
    hintPointer(all(F("obj_taken2")), 4),  // the key holder
    hintBack(always()),
};
constexpr HintRow kZoom4[] = {
    back(all(F("obj_taken2")), 3),
    hintItem(all(F("obj_hit1")), Key, 0, Opener::None, 1),  // the key dragged onto the toolbox
    back(always(), 5),
};
constexpr HintRow kZoom5[] = {
    back(all(F("obj_taken2")), 3),
    back(all(F("clue2")), 4),
    hintCard(always(), 3, 0),
};
// The clue paper's slot shows again, then the way to the wheel lock.
constexpr HintRow kIner1[] = {hintPath(always(), 2, 0, "main1", Opener::Show)};

constexpr engine::HintListPlan kPlans[] = {
    {.label = "zoom1", .own = kZoom1}, {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3}, {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5}, {.label = "iner1", .own = kIner1},
};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(kPlans);
  return book;
}

}  // namespace lf::level253
