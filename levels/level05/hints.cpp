/*
 * Builds the hint tables for level 5 and hands them to the logic clip. Each list holds rows that
 * are tried in order: the first row whose condition holds gives the answer, so a row can rely on
 * the ones above it being done. A close-up's list usually walks the earlier steps of the solution,
 * then its own rows, and ends with a row that leads back. plans() joins these parts under view
 * labels, hintListBook() builds the lists once, and installHints() stores a pointer to them next
 * to the room scans.
 */
#include "levels/level05/hints.h"

#include <array>
#include <vector>

#include "levels/level05/logic.h"

namespace lf::level05 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::atLeast;
using engine::F;
using engine::HintChange;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPathUntil;
using engine::hintPointer;
using engine::rows;
using engine::steps;

// True until all four clue flags are set: with P1 to P3 seen and P4 not, it still holds. Five
// lists use it, so that the clue is read before anything that depends on it.
constexpr engine::Cond kClueUnseen = any(F("P1_Seen"), F("P2_Seen"), F("P3_Seen"), F("P4_Seen"));

// The rooms' own first rows, tried before their scans; "main3" charges both of its rows as id 13.
constexpr HintRow kMain1[] = {hintPath(all(T("candle_taken"), F("emiseen")), 21, 21, "main1")};
// Entry 13 also lies within this room's scan of 10 to 14; the row here puts it ahead of 10, 11 and
// 12 once mag_taken is set.
constexpr HintRow kMain2[] = {hintPath(all(T("mag_taken"), F("fire_Stick")), 13, 13, "main2")};
// Entry 15 lies outside the scan of 16 to 20, so the first row is what leads there. The second
// lifts entry 19 over 16 to 18 once stick and paper are both taken.
constexpr HintRow kMain3[] = {
    hintPath(all(F("D1_Move")), 15, 13, "main3"),
    hintPath(all(T("stick_taken"), T("paper_taken"), F("num12_Corrected")), 19, 13, "main3"),
};

// Progress sequence A: the whole solution up to the drawer of zoom14.
constexpr std::array<HintRow, 34> kSequenceA{{
    hintPathUntil("emiseen", 21, "main1"),
    hintPathUntil("num1_Corrected", 2, "main1"),
    hintPathUntil("C_taken1", 2, "main1"),
    hintPathUntil("D1_Move", 15, "main3"),
    hintPathUntil("num2_Corrected", 10, "main2"),
    hintPathUntil("C_taken2", 10, "main2"),
    hintPathUntil("book_taken", 10, "main2"),
    hintPathUntil("BB_Move", 3, "main1"),
    hintPathUntil("i5_Hit", 3, "main1"),
    hintPathUntil("num3_Corrected", 16, "main3"),
    hintPathUntil("paper_taken", 16, "main3"),
    hintPathUntil("win_Seen", 4, "main1"),
    hintPathUntil("num4_Corrected", 4, "main1"),
    hintPathUntil("C_taken3", 4, "main1"),
    hintPathUntil("key_taken", 4, "main1"),
    hintPathUntil("key_Seen", 11, "main2"),
    hintPathUntil("mag_taken", 11, "main2"),
    hintPathUntil("stick_taken", 16, "main3"),
    hintPathUntil("fire_Stick", 13, "main2"),
    hintPathUntil("D2_Move", 1, "main1"),
    hintPathUntil("candle_taken", 1, "main1"),
    hintPathUntil("candle_Fire", 5, "main1"),
    hintPathUntil("D_Move", 5, "main1"),
    hintPathUntil("i12_Hit", 5, "main1"),
    hintPathUntil("num6_Corrected", 12, "main2"),
    hintPathUntil("C_taken4", 12, "main2"),
    hintPathUntil("D4_Move", 19, "main3"),
    hintPathUntil("Bsolved", 19, "main3"),
    hintPathUntil("num12_Corrected", 19, "main3"),
    hintPathUntil("num13_Corrected", 6, "main1"),
    hintPathUntil("doller_taken", 6, "main1"),
    hintPathUntil("key_taken1", 17, "main3"),
    hintPathUntil("i14_Hit", 17, "main3"),
    hintPathUntil("dolla_taken", 17, "main3"),
}};

// The close-ups up to the candle holder (zoom11) walk only some of sequence A's steps: these
// runs of it.
const std::vector<HintRow>& early() {
  // Ranges count from 1 and include both ends, so the runs give 1 + 6 + 3 + 6 = 16 rows. The
  // callers' ranges and the change tables count in this joined list: its step 6 is paper_taken,
  // which is step 11 of sequence A. Adding or dropping a row here shifts all of those numbers.
  static const std::vector<HintRow> e =
      engine::joined({steps(kSequenceA, 4, 4), steps(kSequenceA, 7, 12),
                      steps(kSequenceA, 15, 17), steps(kSequenceA, 19, 24)});
  return e;
}

// Progress sequence B (zoom18, zoom19): fewer steps; a step done inside an inner view marks the
// item that opens it.
constexpr std::array<HintRow, 25> kSequenceB{{
    hintPathUntil("emiseen", 21, "main1"),
    hintPathUntil("C_taken1", 2, "main1"),
    hintPathUntil("D1_Move", 15, "main3"),
    hintPathUntil("C_taken2", 10, "main2"),
    hintPathUntil("book_taken", 10, "main2"),
    hintPathUntil("i5_Hit", 3, "main1"),
    hintPathUntil("paper_taken", 16, "main3"),
    hintItem(all(F("win_Seen")), 7, 28),
    hintPathUntil("C_taken3", 4, "main1"),
    hintPathUntil("key_taken", 4, "main1"),
    hintItem(all(F("key_Seen")), 8, 29),
    hintPathUntil("mag_taken", 11, "main2"),
    hintPathUntil("stick_taken", 16, "main3"),
    hintPathUntil("fire_Stick", 13, "main2"),
    hintPathUntil("candle_taken", 1, "main1"),
    hintItem(all(F("candle_Fire")), 10, 31),
    hintPathUntil("i12_Hit", 5, "main1"),
    hintPathUntil("C_taken4", 12, "main2"),
    hintPathUntil("num12_Corrected", 19, "main3"),
    hintPathUntil("doller_taken", 6, "main1"),
    hintItem(all(F("key_taken1")), 13, 34),
    hintPathUntil("dolla_taken", 17, "main3"),
    hintItem(kClueUnseen, 15, 36),
    hintPathUntil("weight_taken", 7, "main1"),
    hintPathUntil("key_taken3", 18, "main3"),
}};

// The views that ask for the match stick together with the clue paper, both behind lock 3.
constexpr HintRow kStickOrPaper = hintPath(any(F("stick_taken"), F("paper_taken")), 16, 16, "main3");
// Replaces step 6 of early(), which by itself asks only for paper_taken. With the paper taken and
// the stick not, the plain step would count as done, while this one still leads to entry 16.
constexpr std::array<HintChange, 1> kWithStick{{{6, kStickOrPaper}}};

// The candle's inner view: every way back first shows the candle's slot again; the two clues
// read in inner views are marked in the view the candle was opened from (both under id 28).
constexpr std::array<HintChange, 3> kCandleChanges{{
    {6, hintPath(any(F("stick_taken"), F("paper_taken")), 16, 16, "main3", Opener::Show)},
    {7, hintItem(all(F("win_Seen")), 7, 28, Opener::ShowAndLeave)},
    {9, hintItem(all(F("key_Seen")), 8, 28, Opener::ShowAndLeave)},
}};

// Its condition holds at all times, so it has to be the last row of a list: nothing below it would
// be reached.
constexpr HintRow kBack = hintBack(always());

// A single unconditional row: whatever the progress, the hint is entry 2 of main1.
constexpr std::array<HintRow, 1> kZoom177{{hintPath(always(), 2, 2, "main1")}};
// Card ids are the card number plus 42, here 2 and 44. Item ids are mostly the item number plus 21
// and path ids stop at 21, so the three kinds do not overlap.
constexpr std::array<HintRow, 4> kZoom52{{
    hintPathUntil("emiseen", 21, "main1"),
    hintCard(all(F("num1_Corrected")), 2, 44),
    hintPointer(all(F("C_taken1")), 4),
    kBack,
}};
// After D1_Move the hint goes straight to entry 10 in main2, where sequence A continues with
// num2_Corrected.
constexpr std::array<HintRow, 2> kZoom1{{
    hintPointer(all(F("D1_Move")), 1),
    hintPath(always(), 10, 10, "main2"),
}};
// D1_Move comes first because sequence A has it before the lock of this view.
constexpr std::array<HintRow, 5> kZoom2{{
    hintPathUntil("D1_Move", 15, "main3"),
    hintCard(all(F("num2_Corrected")), 1, 43),
    hintPointer(all(F("C_taken2")), 2),
    hintPointer(all(F("book_taken")), 3),
    kBack,
}};
// BB_Move can be done here at once, so it comes before the check of earlier steps. The book has to
// be taken before the row that marks item 5, and the last row leads on to entry 16, the next step
// of sequence A.
constexpr std::array<HintRow, 5> kZoom3{{
    hintPointer(all(F("BB_Move")), 5),
    hintPathUntil("D1_Move", 15, "main3"),
    hintPathUntil("book_taken", 10, "main2"),
    hintItem(all(F("i5_Hit")), 5, 26, Opener::None, 9),
    hintPath(always(), 16, 16, "main3"),
}};
// Follows steps 1 to 4 of early(), which end with i5_Hit. The stick is asked for along with the
// paper, though sequence A takes it only seven steps later.
constexpr std::array<HintRow, 4> kZoom4Own{{
    hintCard(all(F("num3_Corrected")), 3, 45),
    hintPointer(all(F("stick_taken")), 6),
    hintPointer(all(F("paper_taken")), 7),
    kBack,
}};
// A shortened chain: BB_Move and num3_Corrected have no rows, because i5_Hit and paper_taken lead
// to the same entries, 3 and 16.
constexpr std::array<HintRow, 6> kZoom5{{
    hintPathUntil("D1_Move", 15, "main3"),
    hintPathUntil("book_taken", 10, "main2"),
    hintPathUntil("i5_Hit", 3, "main1"),
    hintPathUntil("paper_taken", 16, "main3"),
    hintPathUntil("num4_Corrected", 4, "main1"),
    kBack,
}};
constexpr std::array<HintRow, 1> kIner1{{hintPath(always(), 4, 4, "main1")}};
// The walk before this stops at step 6, paper_taken. Step 7 is win_Seen as well, but would answer
// with the path to entry 4; here item 7 is marked instead.
constexpr std::array<HintRow, 5> kZoom6Own{{
    hintItem(all(F("win_Seen")), 7, 28),
    hintCard(all(F("num4_Corrected")), 4, 46),
    hintPointer(all(F("C_taken3")), 8),
    hintPointer(all(F("key_taken")), 9),
    kBack,
}};
constexpr std::array<HintRow, 1> kIner2{{hintPath(always(), 11, 11, "main2")}};
// Follows steps 1 to 8 of early() and replaces step 9, key_Seen, by a mark on item 8.
// num7_Corrected is in neither sequence, so only this list asks for it.
constexpr std::array<HintRow, 4> kZoom7Own{{
    hintItem(all(F("key_Seen")), 8, 29),
    hintCard(all(F("num7_Corrected")), 5, 47),
    hintPointer(all(F("mag_taken")), 10),
    kBack,
}};
// Does not check earlier steps: the two pointers depend only on what is done in this view.
constexpr std::array<HintRow, 3> kZoom8{{
    hintPointer(all(F("D2_Move")), 11),
    hintPointer(all(F("candle_taken")), 12),
    kBack,
}};
constexpr std::array<HintRow, 1> kZoom9First{{hintPointer(all(F("C_Move")), 13)}};
// early() leaves out stick_taken, so it is checked here, before the row that marks item 6. Item 9
// comes after step 10, mag_taken.
constexpr std::array<HintRow, 5> kZoom9Own{{
    hintItem(all(F("i9_Hit")), 9, 30, Opener::None, 10),
    hintPathUntil("stick_taken", 16, "main3"),
    hintItem(all(F("i6_Hit")), 6, 27, Opener::None, 10),
    hintPointer(all(F("fire_Stick")), 14),
    kBack,
}};
// Stands before the walk, so D_Move is pointed at even while earlier steps are open.
constexpr std::array<HintRow, 1> kZoom10First{{hintPointer(all(F("D_Move")), 16)}};
// The walk stops at step 13, candle_taken, so the candle is held by the time item 10 is marked.
// The last row leads on to entry 12, where sequence A goes on with num6_Corrected.
constexpr std::array<HintRow, 3> kZoom10Own{{
    hintItem(all(F("candle_Fire")), 10, 31),
    hintItem(all(F("i12_Hit")), 12, 33, Opener::None, 11),
    hintPath(always(), 12, 12, "main2"),
}};
// The walk ends at step 11, fire_Stick, which has to be done before item 11 can be used on the
// candle.
constexpr std::array<HintRow, 3> kIner3Own{{
    hintItem(all(F("i11_Hit")), 11, 32, Opener::None, 13),
    hintPointer(all(F("candle_Fire")), 15),
    kBack,
}};
// Uses all 16 steps of early(), the last being i12_Hit.
constexpr std::array<HintRow, 3> kZoom11Own{{
    hintCard(all(F("num6_Corrected")), 6, 48),
    hintPointer(all(F("C_taken4")), 17),
    kBack,
}};
// Every doll enters the strip as item 2, so the doll row marks item 2 (id 231) while one is held.
constexpr std::array<HintRow, 2> kZoom12First{{
    hintPointer(all(F("D4_Move")), 18),
    hintItem(all(atLeast("Gobj1", 1)), 2, 231, Opener::None, 17),
}};
constexpr std::array<HintRow, 2> kZoom12Own{{
    hintCard(all(F("num12_Corrected")), 7, 49),
    hintPath(always(), 6, 12, "main1"),  // charged as the zoom11 rows of this list
}};
// Follows steps 1 to 29 of sequence A, up to num12_Corrected; steps 30 and 31 are the card and the
// pointer here.
constexpr std::array<HintRow, 3> kZoom13Own{{
    hintCard(all(F("num13_Corrected")), 8, 50),
    hintPointer(all(F("doller_taken")), 19),
    kBack,
}};
// doller_taken, dolla_taken and doller_Move are three separate flags. The walk ends at step 31,
// doller_taken; dolla_taken is step 34 and is set last here.
constexpr std::array<HintRow, 4> kZoom14Own{{
    hintItem(all(F("key_taken1")), 13, 34),
    hintItem(all(F("i14_Hit")), 14, 35, Opener::None, 12),
    hintPointer(all(F("dolla_taken")), 20),
    kBack,
}};
constexpr std::array<HintRow, 3> kIner4{{
    hintPointer(all(F("doller_Move")), 21),
    hintPointer(all(F("key_taken1")), 22),
    kBack,
}};
// Runs after the whole of sequence A. The clue rows come before card 10, so num9_Corrected is not
// hinted until all four clues are seen.
constexpr std::array<HintRow, 5> kZoom15Own{{
    hintItem(kClueUnseen, 15, 36),
    hintCard(all(F("num9_Corrected")), 10, 52),
    hintPointer(all(F("weight_taken")), 23),
    hintPointer(all(F("lap_taken")), 24),
    kBack,
}};
constexpr std::array<HintRow, 2> kIner5{{
    hintCard(kClueUnseen, 9, 51),
    hintPath(always(), 7, 7, "main1"),
}};
constexpr std::array<HintRow, 1> kZoom16First{{hintPointer(all(F("Deer_Move")), 25)}};
// The first three rows lead to entry 7 of main1. Only when the weight is taken is item 16 marked.
constexpr std::array<HintRow, 6> kZoom16Own{{
    hintPath(kClueUnseen, 7, 7, "main1"),
    hintPathUntil("num9_Corrected", 7, "main1"),
    hintPathUntil("weight_taken", 7, "main1"),
    hintItem(all(F("i16_Hit")), 16, 37, Opener::None, 16),
    hintPointer(all(F("key_taken3")), 26),
    kBack,
}};
// Needs lap_taken where zoom16 needs weight_taken. Item 17 stays marked until scroll_taken, which
// iner6 points at, and item 21 until paper_Seen; the card comes after both.
constexpr std::array<HintRow, 8> kZoom17Own{{
    hintPath(kClueUnseen, 7, 7, "main1"),
    hintPathUntil("num9_Corrected", 7, "main1"),
    hintPathUntil("lap_taken", 7, "main1"),
    hintItem(all(F("scroll_taken")), 17, 38),
    hintItem(all(F("paper_Seen")), 21, 42),
    hintCard(all(F("puzzlesolved17")), 12, 54),
    hintPointer(all(F("magnet_taken")), 29),
    kBack,
}};
constexpr std::array<HintRow, 3> kIner6{{
    hintPointer(all(F("Shit3")), 27),
    hintPointer(all(F("scroll_taken")), 28),
    hintPath(always(), 8, 8, "main1"),
}};
constexpr std::array<HintRow, 1> kIner7{{kBack}};
// i18_Hit comes before the laptop steps, so item 18 is used first. The magnet has to be taken
// before item 19 is marked.
constexpr std::array<HintRow, 8> kZoom18Own{{
    hintItem(all(F("i18_Hit")), 18, 39, Opener::None, 15),
    hintPathUntil("lap_taken", 7, "main1"),
    hintItem(all(F("scroll_taken")), 17, 38),
    hintItem(all(F("paper_Seen")), 21, 42),
    hintPathUntil("magnet_taken", 8, "main1"),
    hintItem(all(F("i19_Hit")), 19, 40, Opener::None, 15),
    hintPointer(all(F("key_taken6")), 30),
    kBack,
}};
// The one list without a last row: with everything done a request shows nothing.
constexpr std::array<HintRow, 6> kZoom19Own{{
    hintPathUntil("lap_taken", 7, "main1"),
    hintItem(all(F("scroll_taken")), 17, 38),
    hintItem(all(F("paper_Seen")), 21, 42),
    hintPathUntil("magnet_taken", 8, "main1"),
    hintPathUntil("key_taken6", 20, "main3"),
    hintItem(all(F("i20_Hit")), 20, 41, Opener::None, 14),
}};

// Order within .parts is the order of trying: zoom9 has its C_Move pointer first, then the walked
// steps, then its own rows. The kMain rows reach the engine here, under the room labels, and
// zoom20 and iner8 have no rows.
std::vector<HintPartsPlan> plans() {
  return {
      {.label = "zoom177", .parts = {rows(kZoom177)}},
      {.label = "zoom52", .parts = {rows(kZoom52)}},
      {.label = "main1", .parts = {rows(kMain1)}},
      {.label = "main2", .parts = {rows(kMain2)}},
      {.label = "main3", .parts = {rows(kMain3)}},
      {.label = "zoom1", .parts = {rows(kZoom1)}},
      {.label = "zoom2", .parts = {rows(kZoom2)}},
      {.label = "zoom3", .parts = {rows(kZoom3)}},
      {.label = "zoom4", .parts = {steps(early(), 1, 4), rows(kZoom4Own)}},
      {.label = "zoom5", .parts = {rows(kZoom5)}},
      {.label = "iner1", .parts = {rows(kIner1)}},
      {.label = "zoom6", .parts = {steps(early(), 1, 6), rows(kZoom6Own)}},
      {.label = "iner2", .parts = {rows(kIner2)}},
      {.label = "zoom7", .parts = {steps(early(), 1, 8), rows(kZoom7Own)}},
      {.label = "zoom8", .parts = {rows(kZoom8)}},
      {.label = "zoom9", .parts = {rows(kZoom9First), steps(early(), 1, 10), rows(kZoom9Own)}},
      {.label = "zoom10",
       .parts = {rows(kZoom10First), steps(early(), 1, 13, kWithStick), rows(kZoom10Own)}},
      {.label = "iner3",
       .parts = {steps(early(), 1, 11, kCandleChanges, Opener::Show), rows(kIner3Own)}},
      {.label = "zoom11", .parts = {steps(early(), 1, 16, kWithStick), rows(kZoom11Own)}},
      {.label = "zoom12",
       .parts = {rows(kZoom12First), steps(kSequenceA, 1, 26), rows(kZoom12Own)}},
      {.label = "zoom13", .parts = {steps(kSequenceA, 1, 29), rows(kZoom13Own)}},
      {.label = "zoom14", .parts = {steps(kSequenceA, 1, 31), rows(kZoom14Own)}},
      {.label = "iner4", .parts = {rows(kIner4)}},
      {.label = "zoom15", .parts = {steps(kSequenceA), rows(kZoom15Own)}},
      {.label = "iner5", .parts = {rows(kIner5)}},
      {.label = "zoom16",
       .parts = {rows(kZoom16First), steps(kSequenceA), rows(kZoom16Own)}},
      {.label = "zoom17", .parts = {steps(kSequenceA), rows(kZoom17Own)}},
      {.label = "iner6", .parts = {rows(kIner6)}},
      {.label = "iner7", .parts = {rows(kIner7)}},
      {.label = "zoom18", .parts = {steps(kSequenceB), rows(kZoom18Own)}},
      {.label = "zoom19", .parts = {steps(kSequenceB), rows(kZoom19Own)}},
      {.label = "zoom20", .parts = {}},
      {.label = "iner8", .parts = {}},
  };
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference and the pointer taken
// from it stay valid.
const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(plans());
  return lists;
}

void installHints(Symbol2_1& mc) {
  // Both ends of a range belong to it. Entry 21 is in none of the three: it is reached through the
  // emiseen rows alone.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 9, .fallback = HintEnd::back()},
      {.room = "main2", .first = 10, .last = 14, .fallback = HintEnd::back()},
      // zoom1 (entry 15) is pointed at only by the room's own first row.
      {.room = "main3", .first = 16, .last = 20, .fallback = HintEnd::back()},
  };
  // The clip borrows the shared lists and does not own them; calling this again stores the same
  // pointer.
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level05
