#include "levels/level07/hints.h"

#include <array>

#include "levels/level07/logic.h"

namespace lf::level07 {

namespace {

using engine::all;
using engine::always;
using engine::atLeast;
using engine::F;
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

// Each view's chain: the first step still undone gives the hint (a room path with its charge id,
// an item with its charge id, a lock's card, a free pointer); the last row applies once all are
// done. "Show" rows of the inner views show the opened item's slot again first; the phone's
// item rows go back to the view it was opened from first.
// The diamond panel: a diamond held is always its hint; else the whole level in solution order.
constexpr std::array<HintRow, 42> kZoom24{{
    hintItem(all(atLeast("Gobj2", 1)), 17, 169),
    hintPath(all(F("stick_taken1")), 14, 14, "main2"),
    hintPath(all(F("i4_Hit")), 22, 22, "main2"),
    hintPath(all(F("num2_Corrected")), 23, 23, "main2"),
    hintPath(all(F("knife_taken1")), 23, 23, "main2"),
    hintPath(all(F("hammer_taken1")), 15, 15, "main2"),
    hintPath(all(F("dia_taken2")), 28, 28, "main2"),
    hintPath(all(F("knife_taken3")), 28, 28, "main2"),
    hintPath(all(F("pendrive_taken1")), 8, 8, "main1"),
    hintPath(all(F("cable_taken1")), 7, 7, "main1"),
    hintPath(all(F("phone_taken1")), 17, 17, "main2"),
    hintItem(all(F("pen_taken2")), 1, 35),
    hintItem(all(F("bammagic_taken1")), 16, 16),
    hintItem(all(F("i26_Hit")), 14, 36),
    hintPath(all(F("num6_Corrected")), 25, 25, "main2"),
    hintPath(all(F("dia_taken1")), 9, 9, "main1"),
    hintPath(all(F("remote_taken1")), 5, 5, "main1"),
    hintPath(all(F("i7_Hit")), 27, 27, "main2"),
    hintPath(all(F("Clue_saw4")), 21, 21, "main2"),
    hintPath(all(F("num4_Corrected")), 27, 27, "main2"),
    hintPath(all(F("dia_taken3")), 26, 26, "main2"),
    hintPath(all(F("Clue_saw8")), 19, 19, "main2"),
    hintPath(all(F("paper_taken1")), 1, 1, "main1"),
    hintItem(all(F("puzzlesolved11")), 9, 3),
    hintPath(all(F("dia_taken4")), 10, 10, "main1"),
    hintPath(all(F("Clue_saw9")), 20, 20, "main2"),
    hintPath(all(F("dia_taken5")), 24, 24, "main2"),
    hintPath(all(F("white_taken1")), 2, 2, "main1"),
    hintItem(all(F("Clue_saw10")), 10, 37),
    hintPath(all(F("dia_taken6")), 11, 11, "main1"),
    hintPath(all(F("exting_taken1")), 4, 4, "main1"),
    hintPath(all(F("i15_Hit")), 12, 4, "main1"),
    hintPath(all(F("book_taken1")), 6, 6, "main1"),
    hintItem(all(F("Clue_saw3")), 8, 33),
    hintPath(all(F("num3_Corrected")), 12, 4, "main1"),
    hintPath(all(F("bag_taken1")), 12, 4, "main1"),
    hintItem(all(F("dia_taken7")), 6, 3),
    hintPath(all(F("bascket_taken1")), 3, 3, "main1"),
    hintPath(all(F("rope_taken1")), 16, 16, "main2"),
    hintPath(all(F("fish_taken1")), 18, 18, "main2"),
    hintItem(all(F("fwb_taken1")), 13, 38),
    hintPath(all(F("dia_taken8")), 29, 29, "main2"),
}};
constexpr std::array<HintRow, 3> kZoom31{{
    hintPointer(all(F("puzzlesolved1")), 2),
    hintPointer(all(F("pendrive_taken1")), 3),
    hintBack(always()),
}};
constexpr std::array<HintRow, 10> kZoom1{{
    hintPath(all(F("pendrive_taken1")), 8, 8, "main1"),
    hintPath(all(F("cable_taken1")), 7, 7, "main1"),
    hintPath(all(F("phone_taken1")), 17, 17, "main2"),
    hintItem(all(F("pen_taken2")), 1, 3),
    hintItem(all(F("bammagic_taken1")), 16, 57),
    hintItem(all(F("i26_Hit")), 14, 58),
    hintPath(all(F("num6_Corrected")), 25, 25, "main2"),
    hintCard(all(F("num1_Corrected")), 1, 59),
    hintPointer(all(F("dia_taken1")), 4),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom2{{
    hintPointer(all(F("cable_taken1")), 5),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom3{{
    hintPointer(all(F("puzzlesolved2")), 6),
    hintPointer(all(F("hammer_taken1")), 7),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom4{{
    hintPointer(all(F("stick_taken1")), 8),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom5{{
    hintPath(all(F("stick_taken1")), 14, 14, "main2"),
    hintItem(all(F("i4_Hit")), 4, 30),
    hintPath(all(F("num2_Corrected")), 23, 23, "main2"),
}};
constexpr std::array<HintRow, 5> kZoom6{{
    hintPath(all(F("stick_taken1")), 14, 14, "main2"),
    hintPath(all(F("i4_Hit")), 22, 22, "main2"),
    hintCard(all(F("num2_Corrected")), 2, 46),
    hintPointer(all(F("knife_taken1")), 9),
    hintBack(always()),
}};
constexpr std::array<HintRow, 10> kZoom7{{
    hintPath(all(F("stick_taken1")), 14, 14, "main2"),
    hintPath(all(F("i4_Hit")), 22, 22, "main2"),
    hintPath(all(F("num2_Corrected")), 23, 23, "main2"),
    hintPath(all(F("knife_taken1")), 23, 23, "main2"),
    hintItem(all(F("i5_Hit")), 5, 31),
    hintPath(all(F("hammer_taken1")), 15, 15, "main2"),
    hintItem(all(F("i3_Hit")), 3, 32),
    hintPointer(all(F("dia_taken2")), 10),
    hintPointer(all(F("knife_taken3")), 50),
    hintBack(always()),
}};
constexpr std::array<HintRow, 7> kZoom8{{
    hintPath(all(F("exting_taken1")), 4, 4, "main1"),
    hintItem(all(F("i15_Hit")), 15, 60),
    hintPath(all(F("book_taken1")), 6, 6, "main1"),
    hintItem(all(F("Clue_saw3")), 8, 33),
    hintCard(all(F("num3_Corrected")), 3, 61),
    hintPointer(all(F("bag_taken1")), 11),
    hintBack(always()),
}};
constexpr std::array<HintRow, 1> kZoom9{{
    hintPath(all(F("num4_Corrected")), 27, 27, "main2"),
}};
constexpr std::array<HintRow, 6> kZoom10{{
    hintPath(all(F("remote_taken1")), 5, 5, "main1"),
    hintItem(all(F("i7_Hit")), 7, 3),
    hintPath(all(F("Clue_saw4")), 21, 21, "main2"),
    hintCard(all(F("num4_Corrected")), 4, 47),
    hintPath(all(F("num5_Corrected")), 26, 26, "main2"),
    hintBack(always()),
}};
constexpr std::array<HintRow, 7> kZoom11{{
    hintPath(all(F("remote_taken1")), 5, 5, "main1"),
    hintPath(all(F("i7_Hit")), 27, 27, "main2"),
    hintPath(all(F("Clue_saw4")), 21, 21, "main2"),
    hintPath(all(F("num4_Corrected")), 27, 27, "main2"),
    hintCard(all(F("num5_Corrected")), 5, 48),
    hintPointer(all(F("dia_taken3")), 12),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom12{{
    hintPointer(all(F("remote_taken1")), 13),
    hintBack(always()),
}};
constexpr std::array<HintRow, 9> kZoom13{{
    hintPath(all(F("pendrive_taken1")), 8, 8, "main1"),
    hintPath(all(F("cable_taken1")), 7, 7, "main1"),
    hintPath(all(F("phone_taken1")), 17, 17, "main2"),
    hintItem(all(F("pen_taken2")), 1, 35),
    hintItem(all(F("bammagic_taken1")), 16, 3),
    hintItem(all(F("i26_Hit")), 14, 3),
    hintPointer(all(F("puzzlesolved3")), 14),
    hintCard(all(F("num6_Corrected")), 6, 56),
    hintPath(all(F("num1_Corrected")), 9, 9, "main1"),
}};
constexpr std::array<HintRow, 3> kZoom14{{
    hintPointer(all(F("puzzlesolved4")), 15),
    hintPointer(all(F("book_taken1")), 16),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom15{{
    hintPointer(all(F("paper_taken1")), 17),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom16{{
    hintPath(all(F("paper_taken1")), 1, 1, "main1"),
    hintItem(all(F("puzzlesolved11")), 9, 49),
    hintPath(all(F("num7_Corrected")), 10, 10, "main1"),
}};
constexpr std::array<HintRow, 6> kZoom17{{
    hintPath(all(F("Clue_saw8")), 19, 19, "main2"),
    hintPath(all(F("paper_taken1")), 1, 1, "main1"),
    hintItem(all(F("puzzlesolved11")), 9, 100),
    hintCard(all(F("num7_Corrected")), 7, 50),
    hintPointer(all(F("dia_taken4")), 18),
    hintBack(always()),
}};
constexpr std::array<HintRow, 4> kZoom18{{
    hintPath(all(F("Clue_saw9")), 20, 20, "main2"),
    hintCard(all(F("num9_Corrected")), 8, 51),
    hintPointer(all(F("dia_taken5")), 19),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom19{{
    hintPointer(all(F("white_taken1")), 20),
    hintBack(always()),
}};
constexpr std::array<HintRow, 5> kZoom20{{
    hintPath(all(F("white_taken1")), 2, 2, "main1"),
    hintItem(all(F("Clue_saw10")), 10, 53),
    hintCard(all(F("num10_Corrected")), 9, 52),
    hintPointer(all(F("dia_taken6")), 21),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom21{{
    hintPointer(all(F("puzzlesolved5")), 22),
    hintPointer(all(F("fish_taken1")), 23),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom22{{
    hintPointer(all(F("puzzlesolved6")), 24),
    hintPointer(all(F("rope_taken1")), 25),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom23{{
    hintPointer(all(F("bascket_taken1")), 26),
    hintBack(always()),
}};
constexpr std::array<HintRow, 7> kZoom25{{
    hintPath(all(F("bascket_taken1")), 3, 3, "main1"),
    hintPath(all(F("rope_taken1")), 16, 16, "main2"),
    hintPath(all(F("fish_taken1")), 18, 18, "main2"),
    hintItem(all(F("fwb_taken1")), 13, 54),
    hintItem(all(F("i25_Hit")), 25, 55),
    hintPointer(all(F("dia_taken8")), 40),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kZoom26{{
    hintPointer(all(F("puzzlesolved7")), 27),
    hintPointer(all(F("phone_taken1")), 28),
    hintBack(always()),
}};
constexpr std::array<HintRow, 2> kZoom27{{
    hintPointer(all(F("Clue_saw9")), 29),
    hintPath(all(F("num9_Corrected")), 24, 24, "main2"),
}};
constexpr std::array<HintRow, 2> kZoom28{{
    hintPointer(all(F("exting_taken1")), 30),
    hintBack(always()),
}};
constexpr std::array<HintRow, 4> kIner1{{
    hintPath(all(F("exting_taken1")), 4, 4, "main1"),
    hintPointer(all(F("puzzlesolved8")), 31),
    hintPointer(all(F("Clue_saw3")), 32),
    hintPath(always(), 12, 4, "main1"),
}};
constexpr std::array<HintRow, 8> kIner2{{
    hintPath(all(T("i5_Hit"), F("hammer_taken1")), 15, 15, "main2", Opener::Show),
    hintPath(all(T("i5_Hit"), F("knife_taken3")), 28, 14, "main2", Opener::Show),
    hintPath(all(F("stick_taken1")), 14, 14, "main2", Opener::Show),
    hintPath(all(F("i4_Hit")), 22, 22, "main2", Opener::Show),
    hintPath(all(F("knife_taken1")), 23, 23, "main2", Opener::Show),
    hintItem(all(F("i5_Hit2")), 5, 59),
    hintPointer(all(F("dia_taken7")), 33),
    hintBack(always()),
}};
constexpr std::array<HintRow, 3> kIner3{{
    hintPointer(all(F("puzzlesolved10")), 34),
    hintPointer(all(F("pen_taken2")), 35),
    hintBack(always()),
}};
constexpr std::array<HintRow, 4> kIner4{{
    hintPath(all(F("cable_taken1")), 7, 7, "main1", Opener::Show),
    hintItem(all(F("i2_Hit")), 2, 60),
    hintPointer(all(F("bammagic_taken1")), 36),
    hintBack(always()),
}};
constexpr std::array<HintRow, 6> kIner5{{
    hintPath(all(F("cable_taken1")), 7, 7, "main1", Opener::Show),
    hintPath(all(F("pendrive_taken1")), 8, 8, "main1", Opener::Show),
    hintItem(all(F("pen_taken2")), 1, 61, Opener::ShowAndLeave),
    hintItem(all(F("bammagic_taken1")), 16, 62, Opener::ShowAndLeave),
    hintItem(all(F("i26_Hit")), 26, 63),
    hintPath(all(F("num6_Corrected")), 25, 25, "main2", Opener::Show),
}};
constexpr std::array<HintRow, 3> kIner6{{
    hintPointer(all(F("puzzlesolved11")), 38),
    hintPath(all(F("Clue_saw8")), 19, 10, "main2", Opener::Show),
    hintPath(all(F("num7_Corrected")), 10, 10, "main1", Opener::Show),
}};
constexpr std::array<HintRow, 1> kIner7{{
    hintPath(all(F("num10_Corrected")), 11, 10, "main1", Opener::Show),
}};
constexpr std::array<HintRow, 6> kIner8{{
    hintPath(all(F("fish_taken1")), 18, 18, "main2", Opener::Show),
    hintPath(all(F("rope_taken1")), 16, 16, "main2", Opener::Show),
    hintItem(all(F("i11_Hit")), 11, 64),
    hintItem(all(F("i12_Hit")), 12, 65),
    hintPointer(all(F("fwb_taken1")), 39),
    hintBack(always()),
}};
constexpr std::array<HintListPlan, 37> kPlans{{
    {.label = "zoom24", .own = kZoom24},
    {.label = "zoom31", .own = kZoom31},
    {.label = "zoom1", .own = kZoom1},
    {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},
    {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},
    {.label = "zoom6", .own = kZoom6},
    {.label = "zoom7", .own = kZoom7},
    {.label = "zoom8", .own = kZoom8},
    {.label = "zoom9", .own = kZoom9},
    {.label = "zoom10", .own = kZoom10},
    {.label = "zoom11", .own = kZoom11},
    {.label = "zoom12", .own = kZoom12},
    {.label = "zoom13", .own = kZoom13},
    {.label = "zoom14", .own = kZoom14},
    {.label = "zoom15", .own = kZoom15},
    {.label = "zoom16", .own = kZoom16},
    {.label = "zoom17", .own = kZoom17},
    {.label = "zoom18", .own = kZoom18},
    {.label = "zoom19", .own = kZoom19},
    {.label = "zoom20", .own = kZoom20},
    {.label = "zoom21", .own = kZoom21},
    {.label = "zoom22", .own = kZoom22},
    {.label = "zoom23", .own = kZoom23},
    {.label = "zoom25", .own = kZoom25},
    {.label = "zoom26", .own = kZoom26},
    {.label = "zoom27", .own = kZoom27},
    {.label = "zoom28", .own = kZoom28},
    {.label = "iner1", .own = kIner1},
    {.label = "iner2", .own = kIner2},
    {.label = "iner3", .own = kIner3},
    {.label = "iner4", .own = kIner4},
    {.label = "iner5", .own = kIner5},
    {.label = "iner6", .own = kIner6},
    {.label = "iner7", .own = kIner7},
    {.label = "iner8", .own = kIner8},
}};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(kPlans);
  return lists;
}

void installHints(GameMc_7& mc) {
  // The rooms: the first close-up of the hint order still shown and not crossed off, else the
  // pointer on the way to the other room. main3 has no hint.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 13, .fallback = HintEnd::back()},
      {.room = "main2", .first = 14, .last = 29, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level07
