#include "levels/level12/hints.h"

#include <array>
#include <vector>

#include "levels/level12/items.h"
#include "levels/level12/logic.h"
#include "levels/level12/scenes.h"

namespace lf::level12 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintNothing;
using engine::hintPointer;
using engine::HintRow;
using engine::hintScan;
using engine::Opener;
using engine::rows;
using engine::steps;

// Room pointer n while `flag` is false: to the room of close-up n, path frame n there, charged
// as n (its id depends on the close-up only).
constexpr HintRow pointer(std::string_view flag, int n, Opener o = Opener::None) {
  return engine::hintPath(all(F(flag)), n, n, roomOfIndex(n), o);
}
// Room pointer n whatever the flags say (the last word of a view).
constexpr HintRow pointerAlways(int n, Opener o = Opener::None) {
  return engine::hintPath(always(), n, n, roomOfIndex(n), o);
}
constexpr HintRow card(std::string_view flag, int n) { return hintCard(all(F(flag)), n, 200 + n); }
constexpr HintRow itemHint(std::string_view flag, int n, Opener o = Opener::None) {
  return hintItem(all(F(flag)), n, 100 + n, o);
}
constexpr HintRow hand(std::string_view flag, int n) { return hintPointer(all(F(flag)), n); }

// The common steps R1 to R30, in the order the solution meets them.
constexpr std::array<HintRow, 30> kSteps{
    pointer("num_Saw", 7),           // R1: the way to zoom12, the counter panel's first clue
    pointer("row_Saw", 18),          // R2: zoom11
    pointer("pouch_taken1", 6),      // R3: the way to zoom14, the counter panel and its pouch
    pointer("i7_Hit", 8),            // R4: zoom16, the CD player
    pointer("Clue_saw1", 12),        // R5: zoom23
    pointer("num1_Corrected", 13),   // R6: zoom1, the bottle lock
    pointer("bottle_taken1", 13),    // R7
    pointer("i1_Hit", 4),            // R8: zoom2, the water
    pointer("Clue_saw2", 4),         // R9
    pointer("num2_Corrected", 5),    // R10: zoom3, the battery lock
    pointer("battery_taken1", 5),    // R11
    pointer("battery_taken2", 5),    // R12
    pointer("i2_Hit", 14),           // R13: zoom4, the sequence panel's battery
    pointer("ball_taken1", 1),       // R14: zoom5
    pointer("i4_Hit", 2),            // R15: zoom6, the glass case
    pointer("paper_taken1", 2),      // R16
    pointer("paper_taken2", 2),      // R17
    pointer("paper_taken3", 2),      // R18
    pointer("paper_taken4", 2),      // R19
    pointer("paper_taken5", 2),      // R20
    pointer("Clue_saw4", 15),        // R21: zoom7, the panel lock
    pointer("num4_Corrected", 15),   // R22
    pointer("binary_saw1", 16),      // R23: zoom8
    pointer("num5_Corrected", 20),   // R24: zoom9, the switch lock
    pointer("Clue_saw21", 20),       // R25
    pointer("num21_Corrected", 14),  // R26: zoom4, the sequence panel
    pointer("Puz_solvd8", 17),       // R27: zoom10, the box switch
    pointer("Clue_saw3", 3),         // R28: zoom17
    pointer("num3_Corrected", 9),    // R29: zoom19, the card lock
    pointer("card_taken1", 9),       // R30
};

// Steps `from` to `to` as an inner view states them: each pointer first shows again the slot
// whose item opened the view.
std::vector<HintRow> fromInside(int from, int to) {
  std::vector<HintRow> r;
  for (int s = from; s <= to; ++s) {
    HintRow row = kSteps[static_cast<size_t>(s - 1)];
    row.opener = Opener::Show;
    r.push_back(row);
  }
  return r;
}

constexpr int kBattery2[] = {kBattery};

// A battery in the strip while this device still lacks one: the battery's item hint (shared id
// 12102 in both devices).
HintRow batteryTest(std::string_view flag) { return hintScan(all(F(flag)), kBattery2, 100, 1, false); }

const HintRow kBack = hintBack(always());

std::vector<engine::HintPartsPlan> plans() {
  using P = engine::HintPartsPlan;
  auto R = [](int from, int to) { return steps(kSteps, from, to); };
  return {
      // main1: its scene-hint scan 1-2 (the logic clip), then the three pointers under the one
      // id 1, then the scan 4-11 (a room scan) and the back pointer.
      P{"main1", {rows({engine::hintPath(all(F("num_Saw")), 7, 1, "main1"),
                        engine::hintPath(all(F("pouch_taken1")), 6, 1, "main1"),
                        engine::hintPath(all(F("i7_Hit")), 8, 1, "main1")})}},
      // main2: R23, then its scan 12-13 and the rest (the logic clip's room scan).
      P{"main2", {R(23, 23)}},
      P{"main3", {R(5, 9), R(23, 23), R(11, 12), R(24, 24), R(14, 14), R(16, 20), R(13, 13),
                  R(22, 22), rows({pointerAlways(14)})}},
      P{"zoom1", {R(5, 5), rows({card("num1_Corrected", 1), hand("bottle_taken1", 7), kBack})}},
      P{"zoom2", {R(5, 7), rows({itemHint("i1_Hit", kBottle), pointerAlways(5)})}},
      P{"zoom3", {R(5, 9), rows({card("num2_Corrected", 3), hand("battery_taken1", 8),
                                 hand("battery_taken2", 9), kBack})}},
      P{"zoom4", {rows({batteryTest("i2_Hit")}), R(5, 12), R(14, 14), R(16, 20), R(22, 25),
                  rows({card("num21_Corrected", 7), pointerAlways(17)})}},
      P{"zoom5", {rows({hand("ball_taken1", 1), kBack})}},
      P{"zoom6", {R(14, 14), rows({itemHint("i4_Hit", kBall), hand("paper_taken1", 2),
                                   hand("paper_taken2", 3), hand("paper_taken3", 4),
                                   hand("paper_taken4", 5), hand("paper_taken5", 6), kBack})}},
      P{"zoom7", {R(5, 20), rows({itemHint("Clue_saw4", kLastPiece), card("num4_Corrected", 6),
                                  pointerAlways(15)})}},
      P{"zoom8", {R(5, 9), R(23, 23), R(11, 12), R(24, 24), rows({kBack})}},
      P{"zoom9", {rows({batteryTest("i3_Hit")}), R(5, 9), R(23, 23), R(11, 12),
                  rows({card("num5_Corrected", 5)}), R(14, 14), R(16, 20), R(13, 13), R(22, 22),
                  rows({pointerAlways(14)})}},
      P{"zoom10", {R(5, 26), rows({hand("Puz_solvd8", 10), kBack})}},
      P{"zoom11", {R(1, 1), rows({pointer("count_solvd", 6), kBack})}},
      P{"zoom12", {rows({pointerAlways(6)})}},
      P{"zoom14", {R(1, 2), rows({card("count_solvd", 8), hand("pouch_taken1", 20), kBack})}},
      P{"zoom15", {R(3, 3), rows({itemHint("cd_taken1", kPouch), kBack})}},
      P{"zoom16", {R(1, 2), rows({pointer("count_solvd", 6)}), R(3, 3),
                   rows({itemHint("cd_taken1", kPouch), hand("Puz_solvd1", 13),
                         itemHint("i7_Hit", kDisc), kBack})}},
      P{"zoom17", {R(1, 28), rows({pointerAlways(9)})}},
      P{"zoom19", {R(1, 28), rows({card("num3_Corrected", 9), hand("card_taken1", 55), kBack})}},
      P{"zoom20", {R(1, 30), rows({itemHint("i6_Hit", kCard), hintNothing(always())})}},
      P{"zoom23", {R(6, 6), rows({kBack})}},
      P{"iner1", {rows(fromInside(16, 20)),
                  rows({hand("Puz_solvd3", 15), hand("Puz_solvd4", 16), hand("Puz_solvd5", 17),
                        hand("Puz_solvd6", 18), hand("Puz_solvd7", 19)}),
                  rows(fromInside(5, 13)), rows({pointerAlways(15, Opener::Show)})}},
      P{"iner2", {rows({hand("Puz_solvd2", 12), pointer("vilambaram", 19, Opener::Show),
                        hand("cd_taken1", 11), kBack})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(plans());
  return lists;
}

void installHints(GameMc_12& mc) {
  mc.hintLists = &hintListBook();
  mc.roomScans = {{.room = "main1", .first = 4, .last = 11},
                  {.room = "main2", .first = 12, .last = 13}};
}

}  // namespace lf::level12
