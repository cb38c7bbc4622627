#include "levels/level06/hints.h"

#include <array>

#include "levels/level06/items.h"
#include "levels/level06/logic.h"

namespace lf::level06 {

namespace {

using engine::all;
using engine::always;
using engine::atLeast;
using engine::F;
using engine::HintEnd;
using engine::HintListPlan;
using engine::HintRow;
using engine::T;
using engine::hintBack;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;

// A close-up where one thing is taken: its pointer, then the way back.
constexpr std::array<HintRow, 2> kTakeOne(const char* flag, int pointer) {
  return {{hintPointer(all(F(flag)), pointer), hintBack(always())}};
}

constexpr auto kZoom3 = kTakeOne("bucket_taken1", 2);
constexpr auto kZoom5 = kTakeOne("axe_taken1", 3);
constexpr auto kZoom6 = kTakeOne("stone_taken1", 4);
constexpr auto kZoom7 = kTakeOne("stone_taken2", 5);
constexpr auto kZoom8 = kTakeOne("stone_taken3", 6);
constexpr auto kZoom9 = kTakeOne("stick_taken1", 7);
constexpr auto kZoom12 = kTakeOne("bar_taken1", 8);
// The stone holder: a stone held goes in first; then the holder's steps in their order.
constexpr std::array<HintRow, 5> kZoom11{{
    hintItem(all(atLeast("Gobj1", 1)), kStone, 169),
    hintItem(all(T("pinksolved1"), F("i30_Hit")), 30, 33),
    hintItem(all(T("i30_Hit"), F("i2_Hit")), 2, 34),
    hintItem(all(T("i2_Hit"), F("i8_Hit")), 8, 40),
    hintBack(always()),
}};
// The water of zoom4: the bucket, then the bucket with water.
constexpr std::array<HintRow, 3> kZoom4{{
    hintItem(all(F("i1_Hit")), 1, 31),
    hintPointer(all(F("bucket_taken2")), 9),
    hintBack(always()),
}};
constexpr std::array<HintListPlan, 9> kPlans{{
    {.label = "zoom3", .own = kZoom3},   {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},   {.label = "zoom6", .own = kZoom6},
    {.label = "zoom7", .own = kZoom7},   {.label = "zoom8", .own = kZoom8},
    {.label = "zoom9", .own = kZoom9},   {.label = "zoom11", .own = kZoom11},
    {.label = "zoom12", .own = kZoom12},
}};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(kPlans);
  return lists;
}

void installHints(GameMc_6& mc) {
  // The rooms: the first close-up of the hint order still shown and not crossed off, else the
  // pointer on the way back; main3 has no such pointer.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 13, .fallback = HintEnd::back()},
      {.room = "main2", .first = 14, .last = 19, .fallback = HintEnd::back()},
      {.room = "main3", .first = 20, .last = 24, .fallback = HintEnd{}},
      {.room = "main4", .first = 25, .last = 38, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level06
