#include "levels/level254/hints.h"

#include "levels/level254/items.h"

namespace lf::level254 {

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

// Free hints: no charge ids.
constexpr HintRow back(engine::Cond c, int path) { return hintPath(c, path, 0, "main1"); }
constexpr HintRow drag(engine::Cond c, int item) {
  return hintItem(c, item, 0, Opener::None, 1);
}

// The way through the items in solution order, as the lock and door close-ups give it: the
// room pointer to the close-up that yields the next item, or the Magnet to press.
constexpr HintRow kItems[] = {
    back(all(F("obj_taken1")), 1),  // the box
    back(all(F("obj_taken2")), 2),  // the cap
    back(all(F("obj_taken3")), 6),  // the ropes
    hintItem(all(F("obj_taken5")), Magnet, 0),
    back(all(F("obj_taken4")), 3),  // the screwed cover
};

constexpr HintRow kZoom1[] = {hintPointer(all(F("obj_taken1")), 2), hintBack(always())};
constexpr HintRow kZoom2[] = {hintPointer(all(F("click_2")), 3),
                              hintPointer(all(F("obj_taken2")), 4), hintBack(always())};
constexpr HintRow kZoom3[] = {
    back(all(F("obj_taken1")), 1),       drag(all(F("obj_hit2")), ScrewDriver),
    back(all(F("obj_taken2")), 2),       back(all(F("obj_taken3")), 6),
    hintItem(all(F("obj_taken5")), Magnet, 0), drag(all(F("obj_hit3")), MagnetWithRope),
    hintPointer(all(F("obj_taken4")), 5), hintBack(always()),
};
constexpr HintRow kZoom4[] = {hintPointer(all(F("click_4")), 6), back(always(), 5)};
constexpr HintRow kZoom5First[] = {back(all(F("click_4")), 4), hintCard(all(F("click_5")), 2, 0)};
constexpr HintRow kZoom5Own[] = {back(always(), 7)};
constexpr HintRow kZoom6[] = {hintPointer(all(F("click_3")), 10),
                              hintPointer(all(F("obj_taken3")), 11), hintBack(always())};
constexpr HintRow kZoom7Own[] = {drag(all(F("obj_hit4")), Wheel), back(all(F("click_4")), 4),
                                 back(all(F("click_5")), 5), hintPointer(always(), 12)};
constexpr HintRow kZoom8First[] = {back(all(F("click_4")), 4)};
constexpr HintRow kZoom8Own[] = {back(all(F("click_5")), 5), hintCard(always(), 3, 0)};
// Before the Rope is taken the Magnet's slot comes back first, then the room pointer.
constexpr HintRow kIner1[] = {
    hintPath(all(F("obj_taken3")), 6, 0, "main1", Opener::Show),
    drag(all(F("obj_hit1")), Rope),
    hintPointer(all(F("obj_taken5")), 7),
    hintBack(always()),
};

constexpr engine::HintListPlan kPlans[] = {
    {.label = "zoom1", .own = kZoom1},
    {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},
    {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .first = kZoom5First, .steps = kItems, .count = 5, .own = kZoom5Own},
    {.label = "zoom6", .own = kZoom6},
    {.label = "zoom7", .steps = kItems, .count = 5, .own = kZoom7Own},
    {.label = "zoom8", .first = kZoom8First, .steps = kItems, .count = 5, .own = kZoom8Own},
    {.label = "iner1", .own = kIner1},
};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(kPlans);
  return book;
}

}  // namespace lf::level254
