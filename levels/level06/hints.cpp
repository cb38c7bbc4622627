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
// main4: the items still lying in its close-ups come first, each a room path to its hot spot
// with a charge id of its own; then the room scan.
constexpr std::array<HintRow, 9> kMain4{{
    hintPath(all(F("candle_taken1")), 25, 52, "main4"),
    hintPath(all(F("candle_taken2")), 26, 53, "main4"),
    hintPath(all(F("candle_taken3")), 27, 54, "main4"),
    hintPath(all(F("candle_taken4")), 28, 55, "main4"),
    hintPath(all(F("ball_taken1")), 31, 70, "main4"),
    hintPath(all(F("key_taken4")), 32, 61, "main4"),
    hintPath(all(F("pan_taken1")), 34, 64, "main4"),
    hintPath(all(F("lighter_taken1")), 35, 63, "main4"),
    hintPath(all(F("paper_taken4")), 37, 72, "main4"),
}};
constexpr std::array<HintListPlan, 10> kPlans{{
    {.label = "main4", .own = kMain4},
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
