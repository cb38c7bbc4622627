#include "levels/level08/hints.h"

#include "engine/conditions.h"

namespace lf::level08 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::T;
using Plan = engine::HintListPlan;

// Views that only point at what to tap: the hand on each thing still to be done, in order,
// then the back button.
constexpr HintRow kZoom1[] = {hintPointer(all(F("key_hit1")), 40), hintBack(always())};
constexpr HintRow kZoom2[] = {hintPointer(all(F("plate_taken1")), 41), hintBack(always())};
constexpr HintRow kZoom3[] = {hintPointer(all(F("scissor_taken1")), 2), hintBack(always())};
constexpr HintRow kZoom5[] = {hintPointer(all(F("open1")), 4),
                              hintPointer(all(F("knife_taken1")), 5),
                              hintPointer(all(F("food_taken1")), 6), hintBack(always())};
constexpr HintRow kZoom6[] = {hintPointer(all(F("doorlever_taken1")), 7), hintBack(always())};
constexpr HintRow kZoom8[] = {hintPointer(all(F("magnifier_taken1")), 9), hintBack(always())};
constexpr HintRow kZoom11[] = {hintPointer(all(F("inkpart_taken1")), 12), hintBack(always())};
constexpr HintRow kZoom14[] = {hintPointer(all(F("paper_taken1")), 14), hintBack(always())};
constexpr HintRow kZoom15[] = {hintPointer(all(F("rubber_taken1")), 15), hintBack(always())};
constexpr HintRow kZoom18[] = {hintPointer(all(F("screwdriver_taken1")), 31), hintBack(always())};
constexpr HintRow kZoom23[] = {hintPointer(all(F("open2")), 22),
                               hintPointer(all(F("receiver_taken1")), 23), hintBack(always())};
constexpr HintRow kZoom25[] = {hintPointer(all(F("pot_taken1")), 25), hintBack(always())};
constexpr HintRow kZoom29[] = {hintPointer(all(F("stick_taken1")), 1), hintBack(always())};

// zoom4: the scissor from zoom3, then on the table; the mirror piece it frees.
constexpr HintRow kZoom4[] = {
    hintPath(all(F("scissor_taken1")), 6, 6, "main2"),
    hintItem(all(F("scissor_hit1")), 1, 100),
    hintPointer(all(F("mirror_taken1")), 3),
    hintBack(always()),
};

constexpr Plan kPlans[] = {
    {.label = "zoom1", .own = kZoom1},   {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},   {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},   {.label = "zoom6", .own = kZoom6},
    {.label = "zoom8", .own = kZoom8},   {.label = "zoom11", .own = kZoom11},
    {.label = "zoom14", .own = kZoom14}, {.label = "zoom15", .own = kZoom15},
    {.label = "zoom18", .own = kZoom18}, {.label = "zoom23", .own = kZoom23},
    {.label = "zoom25", .own = kZoom25}, {.label = "zoom29", .own = kZoom29},
};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(kPlans);
  return lists;
}

std::vector<engine::RoomScan> roomScanRows() {
  return {
      {.room = "main1", .first = 1, .last = 3},
      {.room = "main2", .first = 4, .last = 21},
      {.room = "main3", .first = 22, .last = 27},
      {.room = "main3", .first = 28, .last = 33},
  };
}

}  // namespace lf::level08
