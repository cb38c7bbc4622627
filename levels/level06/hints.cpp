/*
 * Chooses what a hint request shows in the views of level 6, from the progress flags alone. Each
 * row pairs a condition with one answer: a path back to a room, an item to mark, a card, a pointer
 * or the way back. Rows are tried from the top, F holding while a flag is unset and T once it is
 * set, so a step stands after the steps it depends on and a catch-all stands at the end. plans()
 * joins the shared groups and the per-view rows into one plan per view, hintListBook() builds the
 * lists from them once, and installHints() hands them to the logic clip along with the room scans.
 */
#include "levels/level06/hints.h"

#include <array>
#include <vector>

#include "levels/level06/items.h"
#include "levels/level06/logic.h"

namespace lf::level06 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::HintEnd;
using engine::HintPart;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintNothing;
using engine::hintPath;
using engine::hintPointer;
using engine::hintScan;
using engine::rows;
using engine::steps;

// The steps several views share, in the order they are taken.
// The gloves and the bulb of main2.
constexpr std::array<HintRow, 2> kGlovesAndBulb{{
    hintPath(all(F("gloves_taken1")), 15, 28, "main2"),
    hintPath(all(F("bulb_taken1")), 16, 41, "main2"),
}};
// The clues of main2 and main3 that lock 2 waits for.
constexpr std::array<HintRow, 8> kClues{{
    hintPath(all(F("Clue_saw3")), 23, 33, "main3"),
    hintPath(all(F("key_taken2")), 14, 33, "main2"),
    hintPath(all(F("Clue_saw8")), 21, 40, "main3"),
    hintPath(all(F("Clue_saw2")), 22, 33, "main3"),
    hintPath(all(F("knife_taken1")), 20, 34, "main3"),
    hintPath(all(F("Clue_saw4")), 19, 34, "main2"),
    hintPath(all(F("Clue_saw1")), 17, 31, "main2"),
    hintPath(all(F("paper_taken1")), 18, 31, "main2"),
}};
// The items lying in main1's close-ups.
constexpr std::array<HintRow, 9> kMain1Items{{
    hintPath(all(F("stone_taken1")), 4, 7, "main1"),
    hintPath(all(F("stone_taken2")), 6, 8, "main1"),
    hintPath(all(F("stone_taken3")), 7, 9, "main1"),
    hintPath(all(F("axe_taken1")), 3, 10, "main1"),
    hintPath(all(F("stick_taken3")), 10, 11, "main1"),
    hintPath(all(F("stick_taken1")), 2, 12, "main1"),
    hintPath(all(F("stick_taken2")), 9, 13, "main1"),
    hintPath(all(F("bucket_taken1")), 5, 14, "main1"),
    hintPath(all(F("bucket_taken2")), 8, 15, "main1"),
}};
// The four candles of main4.
constexpr std::array<HintRow, 4> kCandles{{
    hintPath(all(F("candle_taken1")), 25, 52, "main4"),
    hintPath(all(F("candle_taken2")), 26, 53, "main4"),
    hintPath(all(F("candle_taken3")), 27, 54, "main4"),
    hintPath(all(F("candle_taken4")), 28, 55, "main4"),
}};
// One-element lists because hintScan takes a set of items. They have static storage, so a row that
// refers to them stays valid as long as the lists do.
constexpr std::array<int, 1> kStoneItem{kStone};
constexpr std::array<int, 1> kCandleItem{kCandle};

// A group's rows in an inner view: its room paths show the opened item's slot again first.
HintPart shown(std::span<const HintRow> g) {
  // The range counts from 1 and includes its end, so 1 to size() takes the whole group: 1 to 8 for
  // kClues. Only the iner views use this form; the zoom views pass the same groups to steps()
  // directly.
  return steps(g, 1, static_cast<int>(g.size()), {}, Opener::Show);
}

// Shorthand for hintPath with no opener by default. Frame and charge are neighbouring ints, so
// swapping them still compiles. The frame has to lie in the range that installHints gives the
// named room: frame 24 goes with main3, whose range is 20 to 24.
HintRow path(engine::Cond c, int frame, int charge, const char* room, Opener o = Opener::None) {
  return hintPath(c, frame, charge, room, o);
}

// Builds one plan per view label. The order of the plans carries no progress logic, but the order
// of parts and of rows inside a plan does: moving a row up makes it win over every row it passes.
std::vector<HintPartsPlan> plans() {
  // A pointer that shows only while its flag is unset, so it gives way to the next row as soon as
  // the thing is taken or switched.
  const auto hand = [](const char* flag, int frame) { return hintPointer(all(F(flag)), frame); };
  // Holds in every state, so it can only close a list; a row placed after it would never be
  // reached.
  const HintRow back = hintBack(always());
  std::vector<HintPartsPlan> p;
  // Close-ups where one thing is taken: its pointer, then the way back.
  struct One {
    const char* view;
    // Set once the thing is taken. View and flag are string literals, so the pointers copied into
    // the rows outlive this table.
    const char* flag;
    // A pointer frame, numbered apart from the path frames: stick_taken1 has pointer frame 3 in
    // zoom9 but path frame 2 in kMain1Items.
    int frame;
  };
  // The list type is spelled out because bare braces of aggregates give the loop no element type
  // to deduce.
  for (const One& o : std::initializer_list<One>{
           {"zoom12", "bar_taken1", 2},     {"zoom9", "stick_taken1", 3},
           {"zoom5", "axe_taken1", 4},      {"zoom6", "stone_taken1", 5},
           {"zoom7", "stone_taken2", 6},    {"zoom8", "stone_taken3", 7},
           {"zoom3", "bucket_taken1", 8},   {"zoom22", "key_taken2", 14},
           {"zoom19", "gloves_taken1", 15}, {"zoom26", "candle_taken1", 23},
           {"zoom27", "candle_taken2", 24}, {"zoom28", "candle_taken3", 25},
           {"zoom29", "candle_taken4", 26}, {"zoom32", "ball_taken1", 28},
           {"zoom33", "key_taken4", 29},    {"zoom35", "pan_taken1", 31},
           {"zoom36", "lighter_taken1", 32}, {"zoom38", "paper_taken4", 33}})
    p.push_back({.label = o.view, .parts = {rows({hand(o.flag, o.frame), back})}});
  // Close-ups where an item from elsewhere is used and what it frees is taken.
  struct UseAndTake {
    const char* view;
    const char* room;
    // Set once the item needed here has been picked up elsewhere; until then the path row wins and
    // the item is not marked.
    const char* source;
    int path, pathCharge;
    // Set once the item has been used on the target; from then on the pointer to the freed thing
    // can show.
    const char* used;
    int item, itemCharge;
    const char* freed;
    int frame;
  };
  // In zoom4, an unset bucket_taken1 gives path frame 5 with charge 1; once it is set, i1_Hit
  // unset marks item 1 with charge 2; then bucket_taken2 unset gives pointer frame 9; after that
  // only the way back is left.
  for (const UseAndTake& u : std::initializer_list<UseAndTake>{
           {"zoom4", "main1", "bucket_taken1", 5, 1, "i1_Hit", 1, 2, "bucket_taken2", 9},
           {"zoom60", "main1", "axe_taken1", 3, 3, "i3_Hit", 3, 4, "stick_taken3", 10},
           {"zoom10", "main1", "stick_taken1", 2, 5, "i7_Hit", 7, 6, "stick_taken2", 11},
           {"zoom13", "main1", "bar_taken1", 1, 23, "i10_Hit", 10, 24, "key_taken1", 13},
           {"zoom20", "main2", "gloves_taken1", 15, 28, "i13_Hit", 13, 29, "bulb_taken1", 16},
           {"zoom34", "main4", "key_taken4", 32, 61, "i23_Hit", 23, 62, "cup_taken1", 30}})
    p.push_back({.label = u.view,
                 .parts = {rows({path(all(F(u.source)), u.path, u.pathCharge, u.room),
                                 hintItem(all(F(u.used)), u.item, u.itemCharge),
                                 hand(u.freed, u.frame), back})}});
  // main4: the items still lying in its close-ups, then the room scan.
  p.push_back({.label = "main4",
               .parts = {steps(kCandles),
                         rows({path(all(F("ball_taken1")), 31, 70, "main4"),
                               path(all(F("key_taken4")), 32, 61, "main4"),
                               path(all(F("pan_taken1")), 34, 64, "main4"),
                               path(all(F("lighter_taken1")), 35, 63, "main4"),
                               path(all(F("paper_taken4")), 37, 72, "main4")})}});
  // The stone holder: a stone held first, then the holder's three steps.
  p.push_back({.label = "zoom11",
               .parts = {rows({hintScan(always(), kStoneItem, 169, 0, false),
                               hintItem(all(T("stick_taken3"), T("pinksolved1"), F("i30_Hit")), 30, 19),
                               hintItem(all(T("i30_Hit"), T("bucket_taken2"), T("pinksolved1"), F("i2_Hit")), 2, 20),
                               hintItem(all(T("i2_Hit"), T("stick_taken2"), T("pinksolved1"), F("i8_Hit")), 8, 21)}),
                         steps(kMain1Items), rows({hand("bucket_taken3", 12), back})}});
  // The door: the hot water, then the key; else what main1 still holds.
  p.push_back({.label = "zoom14",
               .parts = {rows({hintItem(all(T("bucket_taken3"), F("i9_Hit")), 9, 26),
                               hintItem(all(T("i9_Hit"), T("key_taken1"), F("i11_Hit")), 11, 27)}),
                         steps(kMain1Items),
                         rows({path(all(F("pinksolved1")), 11, 160, "main1"),
                               path(all(F("i30_Hit")), 11, 19, "main1"),
                               path(all(F("i2_Hit")), 11, 20, "main1"),
                               path(all(F("i8_Hit")), 11, 21, "main1"),
                               path(all(F("bucket_taken3")), 11, 22, "main1"),
                               path(all(F("bar_taken1")), 1, 23, "main1"),
                               path(all(F("i10_Hit")), 12, 24, "main1"),
                               path(all(F("key_taken1")), 12, 25, "main1"),
                               hintPointer(always(), 37)})}});
  // Path frame 18 is the one kClues uses for paper_taken1, which is taken in zoom16, where
  // num1_Corrected is also asked for. The closing row is a real answer of kind Nothing, unlike a
  // list that runs out and returns no row.
  p.push_back({.label = "zoom15",
               .parts = {rows({hand("puzzlesolved1", 17), path(all(F("num1_Corrected")), 18, 30, "main2"),
                               hintNothing(always())})}});
  // The card waits for Clue_saw1, and the paper's pointer waits for num1_Corrected.
  p.push_back({.label = "zoom16",
               .parts = {rows({path(all(F("Clue_saw1")), 17, 31, "main2"),
                               hintCard(all(F("num1_Corrected")), 1, 32), hand("paper_taken1", 18), back})}});
  // The key and the knife come before item 16 is marked. Their rows in kClues can therefore never
  // win here, since the first two rows already catch both flags. Item 12 is marked for Clue_saw5
  // because pressing it opens iner3.
  p.push_back({.label = "zoom24",
               .parts = {rows({path(all(F("key_taken2")), 14, 33, "main2"),
                               path(all(F("knife_taken1")), 20, 34, "main3"),
                               hintItem(all(F("i16_Hit")), 16, 35)}),
                         steps(kGlovesAndBulb), steps(kClues),
                         rows({hintItem(all(F("Clue_saw5")), 12, 42),
                               path(all(F("num2_Corrected")), 24, 36, "main3"), hintNothing(always())})}});
  // The knife is pointed at only after item 15 has been used. The last row holds in every state,
  // so a finished view still sends the player on to frame 24.
  p.push_back({.label = "zoom23",
               .parts = {rows({path(all(F("key_taken2")), 14, 33, "main2"), hintItem(all(F("i15_Hit")), 15, 37),
                               hand("knife_taken1", 19)}),
                         steps(kGlovesAndBulb), steps(kClues),
                         rows({hintItem(all(F("Clue_saw5")), 12, 42), path(always(), 24, 51, "main3")})}});
  // The two clue paths lead to the same frames as in kClues, 22 and 23, but carry their own
  // charges, 38 and 39, instead of 33.
  p.push_back({.label = "zoom17",
               .parts = {rows({hand("puzzlesolved2", 20), path(all(F("Clue_saw2")), 22, 38, "main3"),
                               path(all(F("Clue_saw3")), 23, 39, "main3"), hintNothing(always())})}});
  // Clue_saw8 and Clue_saw3 are settled before the shared groups, so the kClues rows for them
  // cannot win in this view.
  p.push_back({.label = "zoom18",
               .parts = {rows({path(all(F("Clue_saw8")), 21, 40, "main3"),
                               hintCard(all(F("Frame_Clicked")), 5, 41),
                               path(all(F("Clue_saw3")), 23, 40, "main3")}),
                         steps(kGlovesAndBulb), steps(kClues),
                         rows({hintItem(all(F("Clue_saw5")), 12, 42), path(always(), 24, 51, "main3")})}});
  // Item 14 is marked only after the gloves and the bulb are taken, and the switch is pointed at
  // only after i14_Hit. The clues follow, so the switch here comes before any of them.
  p.push_back({.label = "zoom21",
               .parts = {steps(kGlovesAndBulb),
                         rows({hintItem(all(F("i14_Hit")), 14, 42), hand("sw_on", 21)}), steps(kClues),
                         rows({hintItem(all(F("Clue_saw5")), 12, 42), path(always(), 24, 51, "main3")})}});
  // The card for lock 2 is held back until each clue has been seen or taken, including Clue_saw5.
  // Once num2_Corrected is set, pointer 22 remains as the standing answer.
  p.push_back({.label = "zoom25",
               .parts = {steps(kGlovesAndBulb), steps(kClues),
                         rows({hintItem(all(F("Clue_saw5")), 12, 42), hintCard(all(F("num2_Corrected")), 2, 50),
                               hintPointer(always(), 22)})}});
  // Item 12 opens this view, so there is no row marking item 12 for Clue_saw5 as in the close-ups
  // that share these groups.
  p.push_back({.label = "iner3",
               .parts = {shown(kGlovesAndBulb), shown(kClues),
                         rows({path(all(F("num2_Corrected")), 24, 51, "main3", Opener::Show),
                               hintNothing(always())})}});
  // A held candle is dealt with before the paths to candles not yet taken, so the player is sent
  // to place it first.
  p.push_back({.label = "zoom30",
               .parts = {rows({hintScan(always(), kCandleItem, 169, 0, false)}), steps(kCandles),
                         rows({path(all(F("halfcoin_taken1")), 30, 60, "main4"), hintNothing(always())})}});
  // placeCandle() sets cinksolved1 once all four candles are placed and none is held, so path 29
  // keeps showing between taking the last candle and placing it.
  p.push_back({.label = "zoom31",
               .parts = {steps(kCandles),
                         rows({path(all(F("cinksolved1")), 29, 560, "main4"),
                               hintCard(all(F("num3_Corrected")), 3, 602), hand("halfcoin_taken1", 27), back})}});
  // Each item row needs the previous use and its own item in hand, so items 26, 25 and 24 are
  // marked strictly in that order. With i26_Hit set and the pan missing, no item row holds and the
  // list falls to path 34. The key's path comes before the cup's because zoom34 frees the cup only
  // after the key is used.
  p.push_back({.label = "zoom37",
               .parts = {rows({hintItem(all(T("lighter_taken1"), F("i26_Hit")), 26, 66),
                               hintItem(all(T("i26_Hit"), T("pan_taken1"), F("i25_Hit")), 25, 67),
                               hintItem(all(T("i25_Hit"), T("cup_taken1"), F("i24_Hit")), 24, 68),
                               path(all(F("lighter_taken1")), 35, 63, "main4"),
                               path(all(F("pan_taken1")), 34, 64, "main4"),
                               path(all(F("key_taken4")), 32, 61, "main4"),
                               path(all(F("cup_taken1")), 33, 65, "main4"), hand("pan_taken2", 34), back})}});
  // Runs through main4's whole chain before its own last steps. With all flags down to pan_taken2
  // set and coin_taken1 unset, it marks the Clay, item 22, with charge 73. That row must stop at
  // coin_taken1, because the strip drops the Clay once the flag is set. Item 28 is marked for
  // Clue_saw9 since pressing it opens iner6.
  p.push_back({.label = "zoom39",
               .parts = {steps(kCandles),
                         rows({path(all(F("cinksolved1")), 29, 560, "main4"),
                               path(all(F("num3_Corrected")), 30, 61, "main4"),
                               path(all(F("halfcoin_taken1")), 30, 69, "main4"),
                               path(all(F("ball_taken1")), 31, 70, "main4"),
                               path(all(F("key_taken4")), 32, 632, "main4"),
                               path(all(F("cup_taken1")), 33, 71, "main4"),
                               path(all(F("lighter_taken1")), 35, 63, "main4"),
                               path(all(F("pan_taken1")), 34, 64, "main4"),
                               path(all(F("pan_taken2")), 36, 72, "main4"),
                               hintItem(all(F("coin_taken1")), kClay, 73),
                               hintItem(all(F("i31_Hit")), 31, 75),
                               path(all(F("paper_taken4")), 37, 72, "main4"),
                               hintItem(all(F("Clue_saw9")), 28, 80),
                               hintCard(all(F("Frame_Clicked1")), 4, 79), hand("sw_on1", 36), back})}});
  // The paths match zoom39's in frame and charge, so a change to one list usually belongs in both.
  // The view's own steps are woven in: i21_Hit right after the half coin, then i27_Hit and the
  // pointer to the coin once pan_taken2 is set.
  p.push_back({.label = "iner5",
               .parts = {shown(kCandles),
                         rows({path(all(F("cinksolved1")), 29, 560, "main4", Opener::Show),
                               path(all(F("num3_Corrected")), 30, 61, "main4", Opener::Show),
                               path(all(F("halfcoin_taken1")), 30, 69, "main4", Opener::Show),
                               hintItem(all(F("i21_Hit")), 21, 74),
                               path(all(F("ball_taken1")), 31, 70, "main4", Opener::Show),
                               path(all(F("key_taken4")), 32, 632, "main4", Opener::Show),
                               path(all(F("cup_taken1")), 33, 71, "main4", Opener::Show),
                               path(all(F("lighter_taken1")), 35, 63, "main4", Opener::Show),
                               path(all(F("pan_taken1")), 34, 64, "main4", Opener::Show),
                               path(all(F("pan_taken2")), 36, 72, "main4", Opener::Show),
                               hintItem(all(F("i27_Hit")), 27, 750), hand("coin_taken1", 35), back})}});
  // sw_on1 is the flag that zoom39's last pointer waits for; once it is set, this view has nothing
  // more to show.
  p.push_back({.label = "iner6",
               .parts = {rows({path(all(F("sw_on1")), 38, 75, "main4", Opener::Show), hintNothing(always())})}});
  return p;
}

}  // namespace

const engine::HintLists& hintListBook() {
  // Built on the first call and shared by every later one. The lists hold no progress of their
  // own, so a new game needs no rebuild.
  static const engine::HintLists lists(plans());
  return lists;
}

// Called from gameFrameLevel() after the hint order is set. The four ranges follow on without gaps
// from 1 to 38, so a close-up moved to another room shifts the bounds here as well as the room
// names in the rows. main4 is the only room that also has a list, and that list has no catch-all
// row.
void installHints(GameMc_6& mc) {
  // The rooms: the first close-up of the hint order still shown and not crossed off, else the
  // pointer on the way back; main3 gives nothing then (its lock 2 is never crossed off).
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 13, .fallback = HintEnd::back()},
      {.room = "main2", .first = 14, .last = 19, .fallback = HintEnd::back()},
      {.room = "main3", .first = 20, .last = 24, .fallback = HintEnd{}},
      {.room = "main4", .first = 25, .last = 38, .fallback = HintEnd::back()},
  };
  // A plain pointer is enough: the book is a function static and outlives the clip.
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level06
