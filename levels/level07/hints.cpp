/*
 * Builds level 7's hint rules and hands them to the logic clip. kSteps holds the whole solution
 * once, as rows that apply while a flag is still clear; plans() cuts runs out of it and joins them
 * with rows of a view's own, giving one chain per view label. hintListBook() turns those plans
 * into a single shared object on its first call, and installHints() sets the two room scans and
 * points the clip at that object. The rows keep no progress of their own: they test flags by name,
 * so the names must agree with those the level's objects and locks use.
 */
#include "levels/level07/hints.h"

#include <array>
#include <vector>

#include "levels/level07/logic.h"

namespace lf::level07 {

namespace {

using engine::all;
using engine::always;
using engine::atLeast;
using engine::F;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;

// Each view's chain: the first step still undone gives the hint (a room path with its charge id,
// an item with its charge id, a lock's card, a free pointer); the last row applies once all are
// done. "Show" rows of the inner views show the opened item's slot again first; the phone's
// item rows go back to the view it was opened from first.

// The level's steps in solution order: the diamond panel's chain walks them all, and the
// close-ups take the runs of them that lead to their own step.
constexpr std::array<HintRow, 41> kSteps{{
    hintPath(all(F("stick_taken1")), 14, 14, "main2"),  // 1
    hintPath(all(F("i4_Hit")), 22, 22, "main2"),  // 2
    hintPath(all(F("num2_Corrected")), 23, 23, "main2"),  // 3
    hintPath(all(F("knife_taken1")), 23, 23, "main2"),  // 4
    hintPath(all(F("hammer_taken1")), 15, 15, "main2"),  // 5
    hintPath(all(F("dia_taken2")), 28, 28, "main2"),  // 6
    hintPath(all(F("knife_taken3")), 28, 28, "main2"),  // 7
    hintPath(all(F("pendrive_taken1")), 8, 8, "main1"),  // 8
    hintPath(all(F("cable_taken1")), 7, 7, "main1"),  // 9
    hintPath(all(F("phone_taken1")), 17, 17, "main2"),  // 10
    hintItem(all(F("pen_taken2")), 1, 35),  // 11
    hintItem(all(F("bammagic_taken1")), 16, 16),  // 12
    hintItem(all(F("i26_Hit")), 14, 36),  // 13
    hintPath(all(F("num6_Corrected")), 25, 25, "main2"),  // 14
    hintPath(all(F("dia_taken1")), 9, 9, "main1"),  // 15
    hintPath(all(F("remote_taken1")), 5, 5, "main1"),  // 16
    hintPath(all(F("i7_Hit")), 27, 27, "main2"),  // 17
    hintPath(all(F("Clue_saw4")), 21, 21, "main2"),  // 18
    hintPath(all(F("num4_Corrected")), 27, 27, "main2"),  // 19
    hintPath(all(F("dia_taken3")), 26, 26, "main2"),  // 20
    hintPath(all(F("Clue_saw8")), 19, 19, "main2"),  // 21
    hintPath(all(F("paper_taken1")), 1, 1, "main1"),  // 22
    hintItem(all(F("puzzlesolved11")), 9, 3),  // 23
    hintPath(all(F("dia_taken4")), 10, 10, "main1"),  // 24
    hintPath(all(F("Clue_saw9")), 20, 20, "main2"),  // 25
    hintPath(all(F("dia_taken5")), 24, 24, "main2"),  // 26
    hintPath(all(F("white_taken1")), 2, 2, "main1"),  // 27
    hintItem(all(F("Clue_saw10")), 10, 37),  // 28
    hintPath(all(F("dia_taken6")), 11, 11, "main1"),  // 29
    hintPath(all(F("exting_taken1")), 4, 4, "main1"),  // 30
    hintPath(all(F("i15_Hit")), 12, 4, "main1"),  // 31
    hintPath(all(F("book_taken1")), 6, 6, "main1"),  // 32
    hintItem(all(F("Clue_saw3")), 8, 33),  // 33
    hintPath(all(F("num3_Corrected")), 12, 4, "main1"),  // 34
    hintPath(all(F("bag_taken1")), 12, 4, "main1"),  // 35
    hintItem(all(F("dia_taken7")), 6, 3),  // 36
    hintPath(all(F("bascket_taken1")), 3, 3, "main1"),  // 37
    hintPath(all(F("rope_taken1")), 16, 16, "main2"),  // 38
    hintPath(all(F("fish_taken1")), 18, 18, "main2"),  // 39
    hintItem(all(F("fwb_taken1")), 13, 38),  // 40
    hintPath(all(F("dia_taken8")), 29, 29, "main2"),  // 41
}};

// The order inside a chain follows what the puzzles need. Lock 1 in zoom1 opens on Clue_saw1,
// which is set when lock 6 opens (num6_Corrected). So zoom1 first walks steps 8 to 10, then the
// three item uses, then step 14 for lock 6, and only then shows the card of lock 1 and the pointer
// to its diamond. Moving the card ahead of step 14 would hint at a lock that does not open yet.
// The iner labels must match the view names in the innerViews table of engineOptions().
std::vector<HintPartsPlan> plans() {
  // Both bounds are the numbers written beside the kSteps rows, counted from 1 with the last one
  // included: s(8, 10) gives the pendrive_taken1, cable_taken1 and phone_taken1 rows, and s(14,
  // 14) gives num6_Corrected alone. Adding or removing a row shifts the numbers after it, so the
  // ranges that reach past that place must move too, along with the array length and the upper end
  // of s(1, 41).
  const auto s = [](int from, int to) { return engine::steps(kSteps, from, to); };
  // Its condition holds whatever the flags are, so it has to stay last: a row placed behind it in
  // the same chain would not be reached. iner1 ends on an unconditional row of its own instead, a
  // path to the place in main1 where lock 3 waits for the clue just read.
  const HintRow back = hintBack(always());
  // Trace of zoom6: with stick_taken1 set and i4_Hit clear, step 1 is passed over and step 2 gives
  // the path to 22. Once i4_Hit is set, the card of lock 2 shows until num2_Corrected, then
  // pointer 9 until knife_taken1, then the way back. Rows written out here replace steps whose
  // hint differs inside the view: step 2 is a path, but zoom5 offers item 4 for the same flag.
  // Charge ids differ by view as well: pen_taken2 uses 35 in kSteps, 3 in zoom1 and 61 in iner5.
  return {
      // The diamond panel: a diamond held is always its hint; else the whole level.
      {.label = "zoom24", .parts = {rows({hintItem(all(atLeast("Gobj2", 1)), 17, 169)}), s(1, 41)}},
      {.label = "zoom31",
       .parts = {rows({hintPointer(all(F("puzzlesolved1")), 2),
                       hintPointer(all(F("pendrive_taken1")), 3), back})}},
      {.label = "zoom1",
       .parts = {s(8, 10),
                 rows({hintItem(all(F("pen_taken2")), 1, 3),
                       hintItem(all(F("bammagic_taken1")), 16, 57),
                       hintItem(all(F("i26_Hit")), 14, 58)}),
                 s(14, 14),
                 rows({hintCard(all(F("num1_Corrected")), 1, 59),
                       hintPointer(all(F("dia_taken1")), 4), back})}},
      {.label = "zoom2", .parts = {rows({hintPointer(all(F("cable_taken1")), 5), back})}},
      {.label = "zoom3",
       .parts = {rows({hintPointer(all(F("puzzlesolved2")), 6),
                       hintPointer(all(F("hammer_taken1")), 7), back})}},
      {.label = "zoom4", .parts = {rows({hintPointer(all(F("stick_taken1")), 8), back})}},
      {.label = "zoom5", .parts = {s(1, 1), rows({hintItem(all(F("i4_Hit")), 4, 30)}), s(3, 3)}},
      {.label = "zoom6",
       .parts = {s(1, 2), rows({hintCard(all(F("num2_Corrected")), 2, 46),
                                hintPointer(all(F("knife_taken1")), 9), back})}},
      {.label = "zoom7",
       .parts = {s(1, 4), rows({hintItem(all(F("i5_Hit")), 5, 31)}), s(5, 5),
                 rows({hintItem(all(F("i3_Hit")), 3, 32), hintPointer(all(F("dia_taken2")), 10),
                       hintPointer(all(F("knife_taken3")), 50), back})}},
      {.label = "zoom8",
       .parts = {s(30, 30), rows({hintItem(all(F("i15_Hit")), 15, 60)}), s(32, 33),
                 rows({hintCard(all(F("num3_Corrected")), 3, 61),
                       hintPointer(all(F("bag_taken1")), 11), back})}},
      {.label = "zoom9", .parts = {s(19, 19)}},
      {.label = "zoom10",
       .parts = {s(16, 16), rows({hintItem(all(F("i7_Hit")), 7, 3)}), s(18, 18),
                 rows({hintCard(all(F("num4_Corrected")), 4, 47),
                       hintPath(all(F("num5_Corrected")), 26, 26, "main2"), back})}},
      {.label = "zoom11",
       .parts = {s(16, 19), rows({hintCard(all(F("num5_Corrected")), 5, 48),
                                  hintPointer(all(F("dia_taken3")), 12), back})}},
      {.label = "zoom12", .parts = {rows({hintPointer(all(F("remote_taken1")), 13), back})}},
      {.label = "zoom13",
       .parts = {s(8, 11),
                 rows({hintItem(all(F("bammagic_taken1")), 16, 3),
                       hintItem(all(F("i26_Hit")), 14, 3), hintPointer(all(F("puzzlesolved3")), 14),
                       hintCard(all(F("num6_Corrected")), 6, 56),
                       hintPath(all(F("num1_Corrected")), 9, 9, "main1")})}},
      {.label = "zoom14",
       .parts = {rows({hintPointer(all(F("puzzlesolved4")), 15),
                       hintPointer(all(F("book_taken1")), 16), back})}},
      {.label = "zoom15", .parts = {rows({hintPointer(all(F("paper_taken1")), 17), back})}},
      {.label = "zoom16",
       .parts = {s(22, 22), rows({hintItem(all(F("puzzlesolved11")), 9, 49),
                                  hintPath(all(F("num7_Corrected")), 10, 10, "main1")})}},
      {.label = "zoom17",
       .parts = {s(21, 22), rows({hintItem(all(F("puzzlesolved11")), 9, 100),
                                  hintCard(all(F("num7_Corrected")), 7, 50),
                                  hintPointer(all(F("dia_taken4")), 18), back})}},
      {.label = "zoom18",
       .parts = {s(25, 25), rows({hintCard(all(F("num9_Corrected")), 8, 51),
                                  hintPointer(all(F("dia_taken5")), 19), back})}},
      {.label = "zoom19", .parts = {rows({hintPointer(all(F("white_taken1")), 20), back})}},
      {.label = "zoom20",
       .parts = {s(27, 27), rows({hintItem(all(F("Clue_saw10")), 10, 53),
                                  hintCard(all(F("num10_Corrected")), 9, 52),
                                  hintPointer(all(F("dia_taken6")), 21), back})}},
      {.label = "zoom21",
       .parts = {rows({hintPointer(all(F("puzzlesolved5")), 22),
                       hintPointer(all(F("fish_taken1")), 23), back})}},
      {.label = "zoom22",
       .parts = {rows({hintPointer(all(F("puzzlesolved6")), 24),
                       hintPointer(all(F("rope_taken1")), 25), back})}},
      {.label = "zoom23", .parts = {rows({hintPointer(all(F("bascket_taken1")), 26), back})}},
      {.label = "zoom25",
       .parts = {s(37, 39),
                 rows({hintItem(all(F("fwb_taken1")), 13, 54), hintItem(all(F("i25_Hit")), 25, 55),
                       hintPointer(all(F("dia_taken8")), 40), back})}},
      {.label = "zoom26",
       .parts = {rows({hintPointer(all(F("puzzlesolved7")), 27),
                       hintPointer(all(F("phone_taken1")), 28), back})}},
      {.label = "zoom27",
       .parts = {rows({hintPointer(all(F("Clue_saw9")), 29),
                       hintPath(all(F("num9_Corrected")), 24, 24, "main2")})}},
      {.label = "zoom28", .parts = {rows({hintPointer(all(F("exting_taken1")), 30), back})}},
      {.label = "iner1",
       .parts = {s(30, 30),
                 rows({hintPointer(all(F("puzzlesolved8")), 31),
                       hintPointer(all(F("Clue_saw3")), 32), hintPath(always(), 12, 4, "main1")})}},
      {.label = "iner2",
       .parts = {rows(
           {hintPath(all(T("i5_Hit"), F("hammer_taken1")), 15, 15, "main2", Opener::Show),
            hintPath(all(T("i5_Hit"), F("knife_taken3")), 28, 14, "main2", Opener::Show),
            hintPath(all(F("stick_taken1")), 14, 14, "main2", Opener::Show),
            hintPath(all(F("i4_Hit")), 22, 22, "main2", Opener::Show),
            hintPath(all(F("knife_taken1")), 23, 23, "main2", Opener::Show),
            hintItem(all(F("i5_Hit2")), 5, 59), hintPointer(all(F("dia_taken7")), 33), back})}},
      {.label = "iner3",
       .parts = {rows({hintPointer(all(F("puzzlesolved10")), 34),
                       hintPointer(all(F("pen_taken2")), 35), back})}},
      {.label = "iner4",
       .parts = {rows({hintPath(all(F("cable_taken1")), 7, 7, "main1", Opener::Show),
                       hintItem(all(F("i2_Hit")), 2, 60),
                       hintPointer(all(F("bammagic_taken1")), 36), back})}},
      {.label = "iner5",
       .parts = {rows({hintPath(all(F("cable_taken1")), 7, 7, "main1", Opener::Show),
                       hintPath(all(F("pendrive_taken1")), 8, 8, "main1", Opener::Show),
                       hintItem(all(F("pen_taken2")), 1, 61, Opener::ShowAndLeave),
                       hintItem(all(F("bammagic_taken1")), 16, 62, Opener::ShowAndLeave),
                       hintItem(all(F("i26_Hit")), 26, 63),
                       hintPath(all(F("num6_Corrected")), 25, 25, "main2", Opener::Show)})}},
      {.label = "iner6",
       .parts = {rows({hintPointer(all(F("puzzlesolved11")), 38),
                       hintPath(all(F("Clue_saw8")), 19, 10, "main2", Opener::Show),
                       hintPath(all(F("num7_Corrected")), 10, 10, "main1", Opener::Show)})}},
      {.label = "iner7",
       .parts = {rows({hintPath(all(F("num10_Corrected")), 11, 10, "main1", Opener::Show)})}},
      {.label = "iner8",
       .parts = {rows({hintPath(all(F("fish_taken1")), 18, 18, "main2", Opener::Show),
                       hintPath(all(F("rope_taken1")), 16, 16, "main2", Opener::Show),
                       hintItem(all(F("i11_Hit")), 11, 64), hintItem(all(F("i12_Hit")), 12, 65),
                       hintPointer(all(F("fwb_taken1")), 39), back})}},
  };
}

}  // namespace

// The lists depend on no clip and no saved game, since the rows only name flags to test. One const
// object can therefore serve every GameMc_7, including one made for a later game.
const engine::HintLists& hintListBook() {
  // A function-local static: plans() runs on the first call only, and C++ guarantees a single
  // initialisation even if two threads arrive together. The object then lives until the program
  // ends, which is what lets callers keep a reference or pointer to it.
  static const engine::HintLists lists(plans());
  return lists;
}

// Called from gameFrameLevel() after setHintOrder(), whose order the scans walk. The ranges meet
// without a gap or overlap, 1 to 13 for main1 and 14 to 29 for main2, and the path rows above
// split the same way: those naming main1 start with a number up to 13, those naming main2 with 14
// or more. A close-up moved to the other room needs both places changed. The scans are assigned as
// a whole, not appended, so a second call leaves the same two entries.
void installHints(GameMc_7& mc) {
  // The rooms: the first close-up of the hint order still shown and not crossed off, else the
  // pointer on the way to the other room. main3 has no hint.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 13, .fallback = HintEnd::back()},
      {.room = "main2", .first = 14, .last = 29, .fallback = HintEnd::back()},
  };
  // The clip borrows the shared lists and must not delete them. Taking the address is sound
  // because hintListBook() returns a reference to its static object; if it returned by value,
  // there would be no lasting object to point to.
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level07
