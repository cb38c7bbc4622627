#include "levels/level05/hints.h"

#include <array>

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
using engine::HintListPlan;
using engine::HintRow;
using engine::Opener;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;

constexpr engine::Cond kClueUnseen = any(F("P1_Seen"), F("P2_Seen"), F("P3_Seen"), F("P4_Seen"));

// The rooms' own first rows, tried before their scans; "main3" charges both of its rows as id 13.
constexpr HintRow kMain1[] = {hintPath(all(T("candle_taken"), F("emiseen")), 21, 21, "main1")};
constexpr HintRow kMain2[] = {hintPath(all(T("mag_taken"), F("fire_Stick")), 13, 13, "main2")};
constexpr HintRow kMain3[] = {
    hintPath(all(F("D1_Move")), 15, 13, "main3"),
    hintPath(all(T("stick_taken"), T("paper_taken"), F("num12_Corrected")), 19, 13, "main3"),
};

// The solution up to the candle holder, as the close-ups up to zoom11 walk it: each step left
// undone sends the player back to the room of its close-up (path frame, charge id, room).
constexpr std::array<HintRow, 16> kEarly{{
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintPath(all(F("book_taken")), 10, 10, "main2"),
    hintPath(all(F("BB_Move")), 3, 3, "main1"),
    hintPath(all(F("i5_Hit")), 3, 3, "main1"),
    hintPath(all(F("num3_Corrected")), 16, 16, "main3"),
    hintPath(all(F("paper_taken")), 16, 16, "main3"),
    hintPath(all(F("win_Seen")), 4, 4, "main1"),
    hintPath(all(F("key_taken")), 4, 4, "main1"),
    hintPath(all(F("key_Seen")), 11, 11, "main2"),
    hintPath(all(F("mag_taken")), 11, 11, "main2"),
    hintPath(all(F("fire_Stick")), 13, 13, "main2"),
    hintPath(all(F("D2_Move")), 1, 1, "main1"),
    hintPath(all(F("candle_taken")), 1, 1, "main1"),
    hintPath(all(F("candle_Fire")), 5, 5, "main1"),
    hintPath(all(F("D_Move")), 5, 5, "main1"),
    hintPath(all(F("i12_Hit")), 5, 5, "main1"),
}};

// Progress sequence A: the whole solution up to the drawer of zoom14.
constexpr std::array<HintRow, 34> kSequenceA{{
    hintPath(all(F("emiseen")), 21, 21, "main1"),
    hintPath(all(F("num1_Corrected")), 2, 2, "main1"),
    hintPath(all(F("C_taken1")), 2, 2, "main1"),
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintPath(all(F("num2_Corrected")), 10, 10, "main2"),
    hintPath(all(F("C_taken2")), 10, 10, "main2"),
    hintPath(all(F("book_taken")), 10, 10, "main2"),
    hintPath(all(F("BB_Move")), 3, 3, "main1"),
    hintPath(all(F("i5_Hit")), 3, 3, "main1"),
    hintPath(all(F("num3_Corrected")), 16, 16, "main3"),
    hintPath(all(F("paper_taken")), 16, 16, "main3"),
    hintPath(all(F("win_Seen")), 4, 4, "main1"),
    hintPath(all(F("num4_Corrected")), 4, 4, "main1"),
    hintPath(all(F("C_taken3")), 4, 4, "main1"),
    hintPath(all(F("key_taken")), 4, 4, "main1"),
    hintPath(all(F("key_Seen")), 11, 11, "main2"),
    hintPath(all(F("mag_taken")), 11, 11, "main2"),
    hintPath(all(F("stick_taken")), 16, 16, "main3"),
    hintPath(all(F("fire_Stick")), 13, 13, "main2"),
    hintPath(all(F("D2_Move")), 1, 1, "main1"),
    hintPath(all(F("candle_taken")), 1, 1, "main1"),
    hintPath(all(F("candle_Fire")), 5, 5, "main1"),
    hintPath(all(F("D_Move")), 5, 5, "main1"),
    hintPath(all(F("i12_Hit")), 5, 5, "main1"),
    hintPath(all(F("num6_Corrected")), 12, 12, "main2"),
    hintPath(all(F("C_taken4")), 12, 12, "main2"),
    hintPath(all(F("D4_Move")), 19, 19, "main3"),
    hintPath(all(F("Bsolved")), 19, 19, "main3"),
    hintPath(all(F("num12_Corrected")), 19, 19, "main3"),
    hintPath(all(F("num13_Corrected")), 6, 6, "main1"),
    hintPath(all(F("doller_taken")), 6, 6, "main1"),
    hintPath(all(F("key_taken1")), 17, 17, "main3"),
    hintPath(all(F("i14_Hit")), 17, 17, "main3"),
    hintPath(all(F("dolla_taken")), 17, 17, "main3"),
}};

// Progress sequence B (zoom18, zoom19): fewer steps; a step done inside an inner view marks the
// item that opens it.
constexpr std::array<HintRow, 25> kSequenceB{{
    hintPath(all(F("emiseen")), 21, 21, "main1"),
    hintPath(all(F("C_taken1")), 2, 2, "main1"),
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintPath(all(F("C_taken2")), 10, 10, "main2"),
    hintPath(all(F("book_taken")), 10, 10, "main2"),
    hintPath(all(F("i5_Hit")), 3, 3, "main1"),
    hintPath(all(F("paper_taken")), 16, 16, "main3"),
    hintItem(all(F("win_Seen")), 7, 28),
    hintPath(all(F("C_taken3")), 4, 4, "main1"),
    hintPath(all(F("key_taken")), 4, 4, "main1"),
    hintItem(all(F("key_Seen")), 8, 29),
    hintPath(all(F("mag_taken")), 11, 11, "main2"),
    hintPath(all(F("stick_taken")), 16, 16, "main3"),
    hintPath(all(F("fire_Stick")), 13, 13, "main2"),
    hintPath(all(F("candle_taken")), 1, 1, "main1"),
    hintItem(all(F("candle_Fire")), 10, 31),
    hintPath(all(F("i12_Hit")), 5, 5, "main1"),
    hintPath(all(F("C_taken4")), 12, 12, "main2"),
    hintPath(all(F("num12_Corrected")), 19, 19, "main3"),
    hintPath(all(F("doller_taken")), 6, 6, "main1"),
    hintItem(all(F("key_taken1")), 13, 34),
    hintPath(all(F("dolla_taken")), 17, 17, "main3"),
    hintItem(kClueUnseen, 15, 36),
    hintPath(all(F("weight_taken")), 7, 7, "main1"),
    hintPath(all(F("key_taken3")), 18, 18, "main3"),
}};

// The views that ask for the match stick together with the clue paper, both behind lock 3.
constexpr HintRow kStickOrPaper = hintPath(any(F("stick_taken"), F("paper_taken")), 16, 16, "main3");
constexpr std::array<HintChange, 1> kWithStick{{{6, kStickOrPaper}}};

// The candle's inner view: every way back first shows the candle's slot again; the two clues
// read in inner views are marked in the view the candle was opened from (both under id 28).
constexpr std::array<HintChange, 3> kCandleChanges{{
    {6, hintPath(any(F("stick_taken"), F("paper_taken")), 16, 16, "main3", Opener::Show)},
    {7, hintItem(all(F("win_Seen")), 7, 28, Opener::ShowAndLeave)},
    {9, hintItem(all(F("key_Seen")), 8, 28, Opener::ShowAndLeave)},
}};

constexpr HintRow kBack = hintBack(always());

constexpr std::array<HintRow, 1> kZoom177{{hintPath(always(), 2, 2, "main1")}};
constexpr std::array<HintRow, 4> kZoom52{{
    hintPath(all(F("emiseen")), 21, 21, "main1"),
    hintCard(all(F("num1_Corrected")), 2, 44),
    hintPointer(all(F("C_taken1")), 4),
    kBack,
}};
constexpr std::array<HintRow, 2> kZoom1{{
    hintPointer(all(F("D1_Move")), 1),
    hintPath(always(), 10, 10, "main2"),
}};
constexpr std::array<HintRow, 5> kZoom2{{
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintCard(all(F("num2_Corrected")), 1, 43),
    hintPointer(all(F("C_taken2")), 2),
    hintPointer(all(F("book_taken")), 3),
    kBack,
}};
constexpr std::array<HintRow, 5> kZoom3{{
    hintPointer(all(F("BB_Move")), 5),
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintPath(all(F("book_taken")), 10, 10, "main2"),
    hintItem(all(F("i5_Hit")), 5, 26, Opener::None, 9),
    hintPath(always(), 16, 16, "main3"),
}};
constexpr std::array<HintRow, 4> kZoom4Own{{
    hintCard(all(F("num3_Corrected")), 3, 45),
    hintPointer(all(F("stick_taken")), 6),
    hintPointer(all(F("paper_taken")), 7),
    kBack,
}};
constexpr std::array<HintRow, 6> kZoom5{{
    hintPath(all(F("D1_Move")), 15, 15, "main3"),
    hintPath(all(F("book_taken")), 10, 10, "main2"),
    hintPath(all(F("i5_Hit")), 3, 3, "main1"),
    hintPath(all(F("paper_taken")), 16, 16, "main3"),
    hintPath(all(F("num4_Corrected")), 4, 4, "main1"),
    kBack,
}};
constexpr std::array<HintRow, 1> kIner1{{hintPath(always(), 4, 4, "main1")}};
constexpr std::array<HintRow, 5> kZoom6Own{{
    hintItem(all(F("win_Seen")), 7, 28),
    hintCard(all(F("num4_Corrected")), 4, 46),
    hintPointer(all(F("C_taken3")), 8),
    hintPointer(all(F("key_taken")), 9),
    kBack,
}};
constexpr std::array<HintRow, 1> kIner2{{hintPath(always(), 11, 11, "main2")}};
constexpr std::array<HintRow, 4> kZoom7Own{{
    hintItem(all(F("key_Seen")), 8, 29),
    hintCard(all(F("num7_Corrected")), 5, 47),
    hintPointer(all(F("mag_taken")), 10),
    kBack,
}};
constexpr std::array<HintRow, 3> kZoom8{{
    hintPointer(all(F("D2_Move")), 11),
    hintPointer(all(F("candle_taken")), 12),
    kBack,
}};
constexpr std::array<HintRow, 1> kZoom9First{{hintPointer(all(F("C_Move")), 13)}};
constexpr std::array<HintRow, 5> kZoom9Own{{
    hintItem(all(F("i9_Hit")), 9, 30, Opener::None, 10),
    hintPath(all(F("stick_taken")), 16, 16, "main3"),
    hintItem(all(F("i6_Hit")), 6, 27, Opener::None, 10),
    hintPointer(all(F("fire_Stick")), 14),
    kBack,
}};
constexpr std::array<HintRow, 1> kZoom10First{{hintPointer(all(F("D_Move")), 16)}};
constexpr std::array<HintRow, 3> kZoom10Own{{
    hintItem(all(F("candle_Fire")), 10, 31),
    hintItem(all(F("i12_Hit")), 12, 33, Opener::None, 11),
    hintPath(always(), 12, 12, "main2"),
}};
constexpr std::array<HintRow, 3> kIner3Own{{
    hintItem(all(F("i11_Hit")), 11, 32, Opener::None, 13),
    hintPointer(all(F("candle_Fire")), 15),
    kBack,
}};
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
constexpr std::array<HintRow, 3> kZoom13Own{{
    hintCard(all(F("num13_Corrected")), 8, 50),
    hintPointer(all(F("doller_taken")), 19),
    kBack,
}};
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
constexpr std::array<HintRow, 6> kZoom16Own{{
    hintPath(kClueUnseen, 7, 7, "main1"),
    hintPath(all(F("num9_Corrected")), 7, 7, "main1"),
    hintPath(all(F("weight_taken")), 7, 7, "main1"),
    hintItem(all(F("i16_Hit")), 16, 37, Opener::None, 16),
    hintPointer(all(F("key_taken3")), 26),
    kBack,
}};
constexpr std::array<HintRow, 8> kZoom17Own{{
    hintPath(kClueUnseen, 7, 7, "main1"),
    hintPath(all(F("num9_Corrected")), 7, 7, "main1"),
    hintPath(all(F("lap_taken")), 7, 7, "main1"),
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
constexpr std::array<HintRow, 8> kZoom18Own{{
    hintItem(all(F("i18_Hit")), 18, 39, Opener::None, 15),
    hintPath(all(F("lap_taken")), 7, 7, "main1"),
    hintItem(all(F("scroll_taken")), 17, 38),
    hintItem(all(F("paper_Seen")), 21, 42),
    hintPath(all(F("magnet_taken")), 8, 8, "main1"),
    hintItem(all(F("i19_Hit")), 19, 40, Opener::None, 15),
    hintPointer(all(F("key_taken6")), 30),
    kBack,
}};
// The one list without a last row: with everything done a request shows nothing.
constexpr std::array<HintRow, 6> kZoom19Own{{
    hintPath(all(F("lap_taken")), 7, 7, "main1"),
    hintItem(all(F("scroll_taken")), 17, 38),
    hintItem(all(F("paper_Seen")), 21, 42),
    hintPath(all(F("magnet_taken")), 8, 8, "main1"),
    hintPath(all(F("key_taken6")), 20, 20, "main3"),
    hintItem(all(F("i20_Hit")), 20, 41, Opener::None, 14),
}};

constexpr std::array<HintListPlan, 33> kPlans{{
    {.label = "zoom177", .own = kZoom177},
    {.label = "zoom52", .own = kZoom52},
    {.label = "main1", .own = kMain1},
    {.label = "main2", .own = kMain2},
    {.label = "main3", .own = kMain3},
    {.label = "zoom1", .own = kZoom1},
    {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},
    {.label = "zoom4", .steps = kEarly, .count = 4, .own = kZoom4Own},
    {.label = "zoom5", .own = kZoom5},
    {.label = "iner1", .own = kIner1},
    {.label = "zoom6", .steps = kEarly, .count = 6, .own = kZoom6Own},
    {.label = "iner2", .own = kIner2},
    {.label = "zoom7", .steps = kEarly, .count = 8, .own = kZoom7Own},
    {.label = "zoom8", .own = kZoom8},
    {.label = "zoom9", .first = kZoom9First, .steps = kEarly, .count = 10, .own = kZoom9Own},
    {.label = "zoom10", .first = kZoom10First, .steps = kEarly, .count = 13,
     .changes = kWithStick, .own = kZoom10Own},
    {.label = "iner3", .steps = kEarly, .count = 11, .opener = Opener::Show,
     .changes = kCandleChanges, .own = kIner3Own},
    {.label = "zoom11", .steps = kEarly, .count = 16, .changes = kWithStick, .own = kZoom11Own},
    {.label = "zoom12", .first = kZoom12First, .steps = kSequenceA, .count = 26,
     .own = kZoom12Own},
    {.label = "zoom13", .steps = kSequenceA, .count = 29, .own = kZoom13Own},
    {.label = "zoom14", .steps = kSequenceA, .count = 31, .own = kZoom14Own},
    {.label = "iner4", .own = kIner4},
    {.label = "zoom15", .steps = kSequenceA, .count = 34, .own = kZoom15Own},
    {.label = "iner5", .own = kIner5},
    {.label = "zoom16", .first = kZoom16First, .steps = kSequenceA, .count = 34,
     .own = kZoom16Own},
    {.label = "zoom17", .steps = kSequenceA, .count = 34, .own = kZoom17Own},
    {.label = "iner6", .own = kIner6},
    {.label = "iner7", .own = kIner7},
    {.label = "zoom18", .steps = kSequenceB, .count = 25, .own = kZoom18Own},
    {.label = "zoom19", .steps = kSequenceB, .count = 25, .own = kZoom19Own},
    {.label = "zoom20"},
    {.label = "iner8"},
}};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(kPlans);
  return lists;
}

void installHints(Symbol2_1& mc) {
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 9, .fallback = HintEnd::back()},
      {.room = "main2", .first = 10, .last = 14, .fallback = HintEnd::back()},
      // zoom1 (entry 15) is pointed at only by the room's own first row.
      {.room = "main3", .first = 16, .last = 20, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level05
