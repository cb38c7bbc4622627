#include "levels/level254/hints.h"

#include <vector>

#include "levels/level254/items.h"

namespace lf::level254 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintDrag;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::steps;

// Free hints: no charge ids.
constexpr HintRow back(engine::Cond c, int path) { return engine::hintFreePath(c, path, "main1"); }

// The way through the items in solution order, as the lock and door close-ups give it: the
// room pointer to the close-up that yields the next item, or the Magnet to press.
constexpr HintRow kItems[] = {
    back(all(F("obj_taken1")), 1),  // the box
    back(all(F("obj_taken2")), 2),  // the cap
    back(all(F("obj_taken3")), 6),  // the ropes
    hintItem(all(F("obj_taken5")), Magnet, 0),
    back(all(F("obj_taken4")), 3),  // the screwed cover
};

std::vector<engine::HintPartsPlan> plans() {
  const HintRow done = hintBack(always());
  const engine::HintPart items = steps(kItems);
  return {
      {.label = "zoom1", .parts = {rows({hintPointer(all(F("obj_taken1")), 2), done})}},
      {.label = "zoom2",
       .parts = {rows(
           {hintPointer(all(F("click_2")), 3), hintPointer(all(F("obj_taken2")), 4), done})}},
      {.label = "zoom3",
       .parts = {rows({back(all(F("obj_taken1")), 1), hintDrag(all(F("obj_hit2")), ScrewDriver),
                       back(all(F("obj_taken2")), 2), back(all(F("obj_taken3")), 6),
                       hintItem(all(F("obj_taken5")), Magnet, 0),
                       hintDrag(all(F("obj_hit3")), MagnetWithRope),
                       hintPointer(all(F("obj_taken4")), 5), done})}},
      {.label = "zoom4", .parts = {rows({hintPointer(all(F("click_4")), 6), back(always(), 5)})}},
      {.label = "zoom5",
       .parts = {rows({back(all(F("click_4")), 4), hintCard(all(F("click_5")), 2, 0)}), items,
                 rows({back(always(), 7)})}},
      {.label = "zoom6",
       .parts = {rows(
           {hintPointer(all(F("click_3")), 10), hintPointer(all(F("obj_taken3")), 11), done})}},
      {.label = "zoom7",
       .parts = {items, rows({hintDrag(all(F("obj_hit4")), Wheel), back(all(F("click_4")), 4),
                              back(all(F("click_5")), 5), hintPointer(always(), 12)})}},
      {.label = "zoom8",
       .parts = {rows({back(all(F("click_4")), 4)}), items,
                 rows({back(all(F("click_5")), 5), hintCard(always(), 3, 0)})}},
      // Before the Rope is taken the Magnet's slot comes back first, then the room pointer.
      {.label = "iner1",
       .parts = {rows({hintPath(all(F("obj_taken3")), 6, 0, "main1", Opener::Show),
                       hintDrag(all(F("obj_hit1")), Rope), hintPointer(all(F("obj_taken5")), 7),
                       done})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

}  // namespace lf::level254
