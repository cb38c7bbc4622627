#include "levels/level20/hints.h"

#include <array>

#include "levels/level20/logic.h"

namespace lf::level20 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::atLeast;
using engine::Cond;
using engine::F;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::T;

// The room of room hint n: 1-8 in main1, 9-16 in main2, 17-26 in main3.
constexpr std::string_view roomOf(int n) { return n <= 8 ? "main1" : n <= 16 ? "main2" : "main3"; }

// The step kinds: back to the room of room hint n (charged as n), an item of the strip (charged
// as 100 + its frame), a lock's hint card (200 + the card), a free hand, the back button.
constexpr HintRow room(Cond c, int n, Opener o = Opener::None) {
  return engine::hintPath(c, n, n, roomOf(n), o);
}
constexpr HintRow item(Cond c, int f, Opener o = Opener::None) {
  return engine::hintItem(c, f, 100 + f, o);
}
constexpr HintRow text(Cond c, int t) { return engine::hintCard(c, t, 200 + t); }
constexpr HintRow hand(Cond c, int d) { return engine::hintPointer(c, d); }
constexpr HintRow down() { return engine::hintBack(always()); }

// The level's solution order, the steps most views share. In an inner view a room step shows
// the opened item's slot again first, and an item step also goes back to where the view was
// opened from (no shared item is used inside an inner view).
constexpr std::array<HintRow, 33> sharedSteps(Opener roomOpener, Opener itemOpener) {
  const Opener r = roomOpener, i = itemOpener;
  return {{
      room(all(F("bucket")), 1, r),                                  // 1: zoom4
      room(all(F("puzzlesolved18")), 4, r),                          // 2: zoom60
      room(all(F("crowbar")), 13, r),                                // 3: zoom1
      room(all(F("wayplate")), 5, r),                                // 4: zoom2
      item(all(F("puzzlesolved8")), 2, i),                           // 5: the wooden board
      room(all(F("platinumkey")), 14, r),                            // 6: zoom3
      item(all(F("joystick")), 4, i),                                // 7: the bucket
      room(all(F("joystick_hit")), 15, r),                           // 8: zoom5
      room(all(F("pump")), 16, r),                                   // 9: zoom6
      room(all(F("ball")), 9, r),                                    // 10: zoom7
      item(all(F("ball_hit")), 5, i),                                // 11: the air pump
      room(all(F("puzzlesolved11")), 6, r),                          // 12: zoom8
      room(all(F("bulb")), 21, r),                                   // 13: zoom10
      room(any(F("light_hit"), F("puzzlesolved17")), 22, r),         // 14: zoom11
      room(all(F("hammer")), 7, r),                                  // 15: zoom12
      room(all(F("scrollpaper")), 24, r),                            // 16: zoom13
      room(all(F("screwdriver")), 25, r),                            // 17: zoom14
      item(all(F("screwdriver_hit")), 12, i),                        // 18: the screw driver
      item(all(atLeast("Gobj1", 1)), 9, i),                          // 19: a symbol held
      room(all(F("birdsymbol1")), 24, r),                            // 20: zoom13
      room(all(F("birdsymbol2")), 23, r),                            // 21: zoom15
      room(all(F("jum")), 19, r),                                    // 22: zoom17
      room(all(F("bread")), 10, r),                                  // 23: zoom18
      room(all(F("opener")), 11, r),                                 // 24: zoom16
      item(all(F("opener_hit")), 15, i),                             // 25: the bread
      room(all(F("birdsymbol3")), 20, r),                            // 26: zoom19
      room(all(F("shovel")), 2, r),                                  // 27: zoom20
      room(all(F("feather1")), 3, r),                                // 28: zoom21
      room(all(F("feather2")), 12, r),                               // 29: zoom22
      room(all(F("feather3")), 18, r),                               // 30: zoom23
      room(all(F("feather4")), 17, r),                               // 31: zoom24
      room(all(F("cluepaper")), 26, r),                              // 32: zoom25
      item(all(F("puzzlesolved7")), 21, i),                          // 33: the clue paper
  }};
}

constexpr std::array<HintRow, 33> kShared = sharedSteps(Opener::None, Opener::None);
constexpr std::array<HintRow, 33> kSharedInner = sharedSteps(Opener::Show, Opener::ShowAndLeave);

std::vector<HintPartsPlan> plans() {
  const auto s = [](int from, int to) { return engine::steps(kShared, from, to); };
  const auto si = [](int from, int to) { return engine::steps(kSharedInner, from, to); };
  const Opener show = Opener::Show;
  return {
      {.label = "zoom60", .parts = {rows({room(always(), 13)})}},
      {.label = "zoom1",
       .parts = {s(2, 2), rows({text(all(F("puzzlesolved4")), 1), hand(all(F("crowbar")), 1), down()})}},
      {.label = "zoom2",
       .parts = {s(2, 3), rows({item(all(F("crowbar_hit")), 1), hand(all(F("wayplate")), 2), down()})}},
      {.label = "zoom3",
       .parts = {s(2, 5), rows({text(all(F("puzzlesolved9")), 2), hand(all(F("platinumkey")), 3), down()})}},
      {.label = "zoom4", .parts = {rows({hand(all(F("bucket")), 4), down()})}},
      {.label = "zoom5",
       .parts = {s(1, 7), rows({item(all(F("joystick_hit")), 22), room(always(), 16)})}},
      {.label = "zoom6",
       .parts = {s(1, 8), rows({text(all(F("puzzlesolved10")), 3), hand(all(F("pump")), 5), down()})}},
      {.label = "zoom7", .parts = {rows({hand(all(F("ball")), 6), down()})}},
      {.label = "zoom8",
       .parts = {s(1, 11), rows({text(all(F("puzzlesolved11")), 4), hand(always(), 7)})}},
      {.label = "zoom10", .parts = {rows({hand(all(F("bulb")), 8), down()})}},
      {.label = "zoom11",
       .parts = {s(13, 13), rows({item(all(F("light_hit")), 7), hand(all(F("puzzlesolved17")), 9),
                                  room(always(), 7)})}},
      {.label = "zoom12",
       .parts = {s(1, 14), rows({text(all(F("puzzlesolved12")), 5), hand(all(F("hammer")), 10), down()})}},
      {.label = "zoom13",
       .parts = {s(13, 15), rows({item(all(F("hammer_hit1")), 8),
                                  hand(any(F("birdsymbol1"), F("scrollpaper")), 11), down()})}},
      {.label = "zoom14",
       .parts = {s(13, 16), rows({item(all(F("puzzlesolved5")), 23), text(all(F("puzzlesolved13")), 6),
                                  hand(all(F("screwdriver")), 12), down()})}},
      {.label = "zoom15",
       .parts = {s(13, 15), rows({item(all(F("hammer_hit2")), 8), hand(all(F("birdsymbol2")), 13), down()})}},
      {.label = "zoom16", .parts = {rows({hand(all(F("opener")), 14), down()})}},
      {.label = "zoom17", .parts = {rows({hand(all(F("jum")), 15), down()})}},
      {.label = "zoom18", .parts = {rows({hand(all(F("bread")), 16), down()})}},
      {.label = "zoom19",
       .parts = {s(22, 25), rows({text(all(F("puzzlesolved14")), 8), hand(all(F("birdsymbol3")), 17), down()})}},
      {.label = "zoom20", .parts = {rows({hand(all(F("shovel")), 18), down()})}},
      {.label = "zoom21",
       .parts = {s(27, 27), rows({item(all(F("shovel_hit")), 16), hand(all(F("feather1")), 19), down()})}},
      {.label = "zoom22", .parts = {rows({hand(all(F("feather2")), 20), down()})}},
      {.label = "zoom23", .parts = {rows({hand(all(F("feather3")), 21), down()})}},
      {.label = "zoom24", .parts = {rows({hand(all(F("feather4")), 22), down()})}},
      // A feather held first; then the feathers still lying, in the order 3, 4, the shovel, 1, 2.
      {.label = "zoom25",
       .parts = {rows({item(all(atLeast("Gobj2", 1)), 17)}), s(30, 31), s(27, 29),
                 rows({hand(all(T("puzzlesolved2"), F("cluepaper")), 23), down()})}},
      {.label = "zoom26", .parts = {s(1, 33), rows({text(always(), 7)})}},
      {.label = "iner1",
       .parts = {si(2, 6), rows({item(all(F("platinumkey_hit")), 3), hand(all(F("joystick")), 24), down()})}},
      {.label = "iner2",
       .parts = {si(10, 10), rows({item(all(F("ball_hit")), 6), room(always(), 6, show)})}},
      {.label = "iner3",
       .parts = {rows({hand(all(F("puzzlesolved5")), 25)}), si(13, 16), rows({room(always(), 25, show)})}},
      {.label = "iner4",
       .parts = {si(1, 12), si(22, 22), si(24, 24),
                 rows({item(all(F("jam_hit")), 14), item(all(F("opener_hit")), 13), room(always(), 20, show)})}},
      {.label = "iner5",
       .parts = {rows({hand(all(F("puzzlesolved7")), 26)}), si(1, 17), si(20, 32),
                 rows({room(always(), 8, show)})}},
      {.label = "iner6",
       .parts = {rows({hand(all(F("puzzlesolved8")), 27)}), si(2, 4), rows({room(always(), 14, show)})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

void installHints(GameMc_20& mc) {
  // The rooms: the first close-up of the hint order still shown and not passed over, else the
  // glow on the back button.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 8, .fallback = HintEnd::back()},
      {.room = "main2", .first = 9, .last = 16, .fallback = HintEnd::back()},
      {.room = "main3", .first = 17, .last = 26, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level20
