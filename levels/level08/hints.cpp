#include "levels/level08/hints.h"

#include "engine/conditions.h"

namespace lf::level08 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::Opener;
using engine::T;

// The chain of each close-up and inner view: the first row whose condition holds gives the
// hint. A view whose own job cannot be done yet points into the room of the close-up where the
// missing step is done (room, hint-order entry, charge id), one whose job can be done glows the
// item to use, shows its card or points at what to tap, a finished one at the back button.
// Charge ids are shared across views: once paid, every row with that id is free. zoom32 first
// glows an image piece held (imagePieceHint), before its chain. The chains written out here are
// the ones no longer chain contains; the others take their shared runs from those.

constexpr HintRow kZoom1[] = {
    hintPointer(all(F("key_hit1")), 40),
    hintBack(always()),
};

constexpr HintRow kZoom2[] = {
    hintPointer(all(F("plate_taken1")), 41),
    hintBack(always()),
};

constexpr HintRow kZoom3[] = {
    hintPointer(all(F("scissor_taken1")), 2),
    hintBack(always()),
};

constexpr HintRow kZoom4[] = {
    hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
    hintItem(all(F("scissor_hit1")), 1, 100),  // Scissor
    hintPointer(all(F("mirror_taken1")), 3),
    hintBack(always()),
};

constexpr HintRow kZoom5[] = {
    hintPointer(all(F("open1")), 4),
    hintPointer(all(F("knife_taken1")), 5),
    hintPointer(all(F("food_taken1")), 6),
    hintBack(always()),
};

constexpr HintRow kZoom6[] = {
    hintPointer(all(F("doorlever_taken1")), 7),
    hintBack(always()),
};

constexpr HintRow kZoom7[] = {
    hintPath(all(F("doorlever_taken1")), 22, 22, "main3"),  // zoom6
    hintItem(all(F("doorlever_hit1")), 5, 500),  // Door Lever
    hintPointer(all(F("mirror_taken2")), 8),
    hintBack(always()),
};

constexpr HintRow kZoom8[] = {
    hintPointer(all(F("magnifier_taken1")), 9),
    hintBack(always()),
};

constexpr HintRow kZoom9[] = {
    hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
    hintItem(all(F("magnifier_hit1")), 7, 700),  // Magnifier
    hintPath(all(F("Clue1_Saw")), 15, 15, "main2"),  // zoom9
    hintPath(always(), 27, 27, "main3"),  // zoom10
};

constexpr HintRow kZoom10[] = {
    hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
    hintPath(all(F("magnifier_hit1")), 15, 15, "main2"),  // zoom9
    hintPath(all(F("Clue1_Saw")), 15, 11, "main2"),  // zoom9
    hintCard(all(F("num1_Corrected")), 1, 600),
    hintPointer(all(F("mirror_taken3")), 11),
    hintBack(always()),
};

constexpr HintRow kZoom11[] = {
    hintPointer(all(F("inkpart_taken1")), 12),
    hintBack(always()),
};

constexpr HintRow kZoom12[] = {
    hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
    hintItem(all(F("inkpart_hit1")), 9, 900),  // Refiller
    hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),  // zoom12
    hintPath(always(), 29, 29, "main3"),  // zoom13
};

constexpr HintRow kZoom13[] = {
    hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
    hintPath(all(F("inkpart_hit1")), 16, 16, "main2"),  // zoom12
    hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),  // zoom12
    hintCard(all(F("num2_Corrected")), 2, 2000),
    hintPointer(all(F("mirror_taken4")), 13),
    hintBack(always()),
};

constexpr HintRow kZoom14[] = {
    hintPointer(all(F("paper_taken1")), 14),
    hintBack(always()),
};

constexpr HintRow kZoom15[] = {
    hintPointer(all(F("rubber_taken1")), 15),
    hintBack(always()),
};

constexpr HintRow kZoom16[] = {
    hintPath(all(F("paper_taken1")), 5, 5, "main2"),  // zoom14
    hintPath(all(F("rubber_taken1")), 4, 4, "main2"),  // zoom15
    hintItem(all(F("rubber_hit1")), 11, 1177),  // Clue paper
    hintItem(all(F("Clue3_Saw")), 11, 1277),  // Clue paper
    hintCard(all(F("num3_Corrected")), 3, 377),
    hintPointer(all(F("mirror_taken5")), 16),
    hintBack(always()),
};

constexpr HintRow kZoom18[] = {
    hintPointer(all(F("screwdriver_taken1")), 31),
    hintBack(always()),
};

constexpr HintRow kZoom19[] = {
    hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
    hintItem(all(F("screwdriver_hit1")), 15, 15),  // Screwdriver
    hintPointer(all(F("axe_taken1")), 19),
    hintBack(always()),
};

constexpr HintRow kZoom20[] = {
    hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
    hintPath(all(F("screwdriver_hit1")), 14, 7, "main2"),  // zoom19
    hintPath(all(F("axe_taken1")), 14, 14, "main2"),  // zoom19
    hintItem(all(F("axe_hit1")), 16, 161),  // Axe
    hintPointer(all(F("airpump_taken1")), 20),
    hintBack(always()),
};

constexpr HintRow kZoom22[] = {
    hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
    hintPath(all(F("screwdriver_hit1")), 14, 14, "main2"),  // zoom19
    hintPath(all(F("axe_taken1")), 14, 14, "main2"),  // zoom19
    hintPath(all(F("axe_hit1")), 32, 32, "main3"),  // zoom20
    hintPath(all(F("airpump_taken1")), 32, 32, "main3"),  // zoom20
    hintPath(all(F("airpump_hit1")), 33, 33, "main3"),  // zoom21
    hintPath(all(F("numberseen")), 33, 28, "main3"),  // zoom21
    hintCard(all(F("puzzlesolved2")), 5, 444),
    hintPointer(all(F("pedigree_taken1")), 21),
    hintBack(always()),
};

constexpr HintRow kZoom23[] = {
    hintPointer(all(F("open2")), 22),
    hintPointer(all(F("receiver_taken1")), 23),
    hintBack(always()),
};

constexpr HintRow kZoom24[] = {
    hintPath(all(F("open2")), 24, 24, "main3"),  // zoom23
    hintPath(all(F("receiver_taken1")), 24, 24, "main3"),  // zoom23
    hintItem(all(F("receiver_hit1")), 19, 1663),  // Phone receiver
    hintPointer(all(F("cluepiece_taken1")), 24),
    hintBack(always()),
};

constexpr HintRow kZoom25[] = {
    hintPointer(all(F("pot_taken1")), 25),
    hintBack(always()),
};

constexpr HintRow kZoom26[] = {
    hintPath(all(F("pot_taken1")), 9, 9, "main2"),  // zoom25
    hintPath(always(), 19, 19, "main2"),  // zoom27
};

constexpr HintRow kZoom27[] = {
    hintPath(all(F("pot_taken1")), 9, 9, "main2"),  // zoom25
    hintItem(all(F("pot_hit1")), 21, 1655),  // Pot
    hintPath(all(F("Clue6_Saw")), 25, 24, "main3"),  // zoom26
    hintCard(all(F("puzzlesolved3")), 7, 471),
    hintPointer(all(F("water_taken1")), 26),
    hintBack(always()),
};

constexpr HintRow kZoom28[] = {
    hintPath(all(F("pot_taken1")), 9, 9, "main2"),  // zoom25
    hintPath(all(F("Clue6_Saw")), 25, 24, "main3"),  // zoom26
    hintPath(all(F("pot_hit1")), 19, 19, "main2"),  // zoom27
    hintPath(all(F("water_taken1")), 19, 19, "main2"),  // zoom27
    hintItem(all(F("water_hit1")), 22, 1600),  // Water
    hintPointer(all(F("cluepiece_taken2")), 27),
    hintBack(always()),
};

constexpr HintRow kZoom29[] = {
    hintPointer(all(F("stick_taken1")), 1),
    hintBack(always()),
};

constexpr HintRow kZoom30[] = {
    hintPath(all(F("stick_taken1")), 1, 1, "main1"),  // zoom29
    hintItem(all(F("stick_hit1")), 24, 1602),  // Crowbar
    hintPointer(all(F("Clue4_Saw")), 28),
    hintPath(always(), 26, 26, "main3"),  // zoom31
};

constexpr HintRow kZoom31[] = {
    hintPath(all(F("stick_taken1")), 1, 29, "main1"),  // zoom29
    hintPath(all(F("stick_hit1")), 12, 12, "main2"),  // zoom30
    hintPath(all(F("Clue4_Saw")), 12, 12, "main2"),  // zoom30
    hintCard(all(F("num4_Corrected")), 6, 4021),
    hintPointer(all(F("cluepiece_taken3")), 29),
    hintBack(always()),
};

constexpr HintRow kZoom33[] = {
    hintItem(all(T("pedigree_taken2"), F("pedigree_hit1")), 28, 102),  // Pedigree
    hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
    hintPath(all(F("mirror_taken1")), 13, 13, "main2"),  // zoom4
    hintPath(all(F("doorlever_taken1")), 22, 22, "main3"),  // zoom6
    hintPath(all(F("mirror_taken2")), 18, 18, "main2"),  // zoom7
    hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
    hintPath(all(F("Clue1_Saw")), 15, 15, "main2"),  // zoom9
    hintPath(all(F("mirror_taken3")), 27, 27, "main3"),  // zoom10
    hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
    hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),  // zoom12
    hintPath(all(F("mirror_taken4")), 29, 29, "main3"),  // zoom13
    hintPath(all(F("paper_taken1")), 5, 5, "main2"),  // zoom14
    hintPath(all(F("rubber_taken1")), 4, 4, "main2"),  // zoom15
    hintItem(all(F("Clue3_Saw")), 11, 1111),  // Clue paper
    hintPath(all(F("mirror_taken5")), 11, 1155, "main2"),  // zoom16
    hintPath(all(F("knife_taken1")), 10, 10, "main2"),  // zoom5
    hintPath(all(F("food_taken1")), 10, 10, "main2"),  // zoom5
    hintItem(all(F("mirror_taken6")), 4, 554),  // Bread
    hintItem(all(F("Clue5_Saw")), 27, 5545),  // Mirror piece
    hintPath(all(F("key_taken1")), 30, 30, "main3"),  // zoom17
    hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
    hintPath(all(F("axe_taken1")), 14, 14, "main2"),  // zoom19
    hintPath(all(F("airpump_taken1")), 32, 32, "main3"),  // zoom20
    hintPath(all(F("numberseen")), 33, 28, "main3"),  // zoom21
    hintPath(all(F("pedigree_taken1")), 28, 28, "main3"),  // zoom22
    hintPath(all(F("receiver_taken1")), 24, 24, "main3"),  // zoom23
    hintPath(all(F("cluepiece_taken1")), 17, 17, "main2"),  // zoom24
    hintPath(all(F("Clue6_Saw")), 25, 25, "main3"),  // zoom26
    hintPath(all(F("pot_taken1")), 9, 9, "main2"),  // zoom25
    hintPath(all(F("water_taken1")), 19, 19, "main2"),  // zoom27
    hintPath(all(F("cluepiece_taken2")), 20, 20, "main2"),  // zoom28
    hintPath(all(F("stick_taken1")), 1, 1, "main1"),  // zoom29
    hintPath(all(F("Clue4_Saw")), 12, 12, "main2"),  // zoom30
    hintPath(all(F("cluepiece_taken3")), 26, 26, "main3"),  // zoom31
    hintPath(all(F("plate_taken1")), 31, 14, "main3"),  // zoom32
    hintItem(all(F("pedigree_taken2")), 26, 1633),  // Bowl
    hintItem(all(F("key_hit1")), 14, 16887),  // Water Bottle
    hintBack(always()),
};

constexpr HintRow kIner1[] = {
    hintPath(all(F("knife_taken1")), 10, 10, "main2"),  // zoom5
    hintPath(all(F("food_taken1")), 10, 10, "main2"),  // zoom5
    hintItem(all(F("knife_hit1")), 3, 399),  // Knife
    hintPointer(all(F("mirror_taken6")), 17),
    hintBack(always()),
};

constexpr HintRow kIner2[] = {
    hintPath(all(F("rubber_taken1")), 4, 5, "main2", Opener::Show),  // zoom15
    hintItem(all(F("rubber_hit1")), 12, 115),  // Eraser
    hintPath(all(T("Clue3_Saw")), 11, 12, "main2"),  // zoom16
};

}  // namespace

const engine::HintLists& hintListBook() {
  using engine::rows;
  using engine::steps;
  // Each view's list, the runs it shares with a longer chain taken from that chain.
  static const engine::HintLists lists(std::vector<engine::HintPartsPlan>{
      {"zoom1", {steps(kZoom1, 1, 2)}},
      {"zoom2", {steps(kZoom2, 1, 2)}},
      {"zoom3", {steps(kZoom3, 1, 2)}},
      {"zoom4", {steps(kZoom4, 1, 4)}},
      {"zoom5", {steps(kZoom5, 1, 4)}},
      {"zoom6", {steps(kZoom6, 1, 2)}},
      {"zoom7", {steps(kZoom7, 1, 4)}},
      {"zoom8", {steps(kZoom8, 1, 2)}},
      {"zoom9", {steps(kZoom9, 1, 4)}},
      {"zoom10", {steps(kZoom10, 1, 6)}},
      {"zoom11", {steps(kZoom11, 1, 2)}},
      {"zoom12", {steps(kZoom12, 1, 4)}},
      {"zoom13", {steps(kZoom13, 1, 6)}},
      {"zoom14", {steps(kZoom14, 1, 2)}},
      {"zoom15", {steps(kZoom15, 1, 2)}},
      {"zoom16", {steps(kZoom16, 1, 7)}},
      {"zoom17",
       {rows({
                 hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
                 hintPath(all(F("scissor_hit1")), 13, 13, "main2"),  // zoom4
                 hintPath(all(F("mirror_taken1")), 13, 13, "main2"),  // zoom4
                 hintPath(all(F("doorlever_taken1")), 22, 22, "main3"),  // zoom6
                 hintPath(all(F("doorlever_hit1")), 18, 18, "main2"),  // zoom7
                 hintPath(all(F("mirror_taken2")), 18, 18, "main2"),  // zoom7
                 hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
                 hintPath(all(F("magnifier_hit1")), 15, 15, "main2"),  // zoom9
                 hintPath(all(F("Clue1_Saw")), 15, 15, "main2"),  // zoom9
                 hintPath(all(F("num1_Corrected")), 27, 27, "main3"),  // zoom10
                 hintPath(all(F("mirror_taken3")), 27, 27, "main3"),  // zoom10
                 hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
                 hintPath(all(F("inkpart_hit1")), 16, 16, "main2"),  // zoom12
                 hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),  // zoom12
                 hintPath(all(F("num2_Corrected")), 29, 29, "main3"),  // zoom13
            }),
        steps(kZoom33, 11, 13),
        rows({
                 hintItem(all(F("rubber_hit1")), 11, 1165),  // Clue paper
                 hintItem(all(F("Clue3_Saw")), 11, 1256),  // Clue paper
                 hintPath(all(F("num3_Corrected")), 11, 11, "main2"),  // zoom16
                 hintPath(all(F("mirror_taken5")), 11, 11, "main2"),  // zoom16
                 hintPath(all(F("knife_taken1")), 10, 10, "main2"),  // zoom5
                 hintPath(all(F("food_taken1")), 10, 10, "main2"),  // zoom5
                 hintItem(all(F("knife_hit1")), 4, 457),  // Bread
                 hintItem(all(F("mirror_taken6")), 4, 37),  // Bread
                 hintItem(all(F("Clue5_Saw")), 27, 37),  // Mirror piece
                 hintCard(all(F("puzzlesolved1")), 4, 457),
                 hintPointer(all(F("key_taken1")), 55),
                 hintBack(always()),
            })}},
      {"zoom18", {steps(kZoom18, 1, 2)}},
      {"zoom19", {steps(kZoom19, 1, 4)}},
      {"zoom20", {steps(kZoom20, 1, 6)}},
      {"zoom21",
       {steps(kZoom22, 1, 5),
        rows({
                 hintItem(all(F("airpump_hit1")), 17, 162),  // Air pump
                 hintPointer(all(F("open4")), 45),
                 hintPath(always(), 28, 28, "main3"),  // zoom22
            })}},
      {"zoom22", {steps(kZoom22, 1, 10)}},
      {"zoom23", {steps(kZoom23, 1, 3)}},
      {"zoom24", {steps(kZoom24, 1, 5)}},
      {"zoom25", {steps(kZoom25, 1, 2)}},
      {"zoom26", {steps(kZoom26, 1, 2)}},
      {"zoom27", {steps(kZoom27, 1, 6)}},
      {"zoom28", {steps(kZoom28, 1, 7)}},
      {"zoom29", {steps(kZoom29, 1, 2)}},
      {"zoom30", {steps(kZoom30, 1, 4)}},
      {"zoom31", {steps(kZoom31, 1, 6)}},
      {"zoom32",
       {rows({
                 hintPath(all(F("open2")), 24, 24, "main3"),  // zoom23
                 hintPath(all(F("receiver_taken1")), 24, 24, "main3"),  // zoom23
                 hintPath(all(F("receiver_hit1")), 17, 17, "main2"),  // zoom24
            }),
        steps(kZoom33, 27, 29),
        rows({
                 hintPath(all(F("pot_hit1")), 19, 19, "main2"),  // zoom27
                 hintPath(all(F("water_taken1")), 19, 19, "main2"),  // zoom27
                 hintPath(all(F("water_hit1")), 20, 20, "main2"),  // zoom28
                 hintPath(all(F("cluepiece_taken2")), 20, 20, "main2"),  // zoom28
                 hintPath(all(F("stick_taken1")), 1, 1, "main1"),  // zoom29
                 hintPath(all(F("stick_hit1")), 12, 12, "main2"),  // zoom30
                 hintPath(all(F("Clue4_Saw")), 12, 12, "main2"),  // zoom30
                 hintPath(all(F("num4_Corrected")), 26, 26, "main3"),  // zoom31
                 hintPath(all(F("cluepiece_taken3")), 26, 26, "main3"),  // zoom31
                 hintPointer(all(F("plate_taken1")), 33),
                 hintBack(always()),
            })}},
      {"zoom33", {steps(kZoom33, 1, 38)}},
      {"iner1", {steps(kIner1, 1, 5)}},
      {"iner2", {steps(kIner2, 1, 3)}},
      {"iner3",
       {steps(kZoom33, 2, 13),
        rows({
                 hintItem(all(F("Clue3_Saw")), 11, 1111, Opener::ShowAndLeave),  // Clue paper
            }),
        steps(kZoom33, 15, 17),
        rows({
                 hintItem(all(F("mirror_taken6")), 4, 554, Opener::ShowAndLeave),  // Bread
                 hintPath(always(), 30, 30, "main3"),  // zoom17
            })}},
      {"iner4",
       {steps(kZoom33, 21, 25),
        rows({
                 hintItem(all(F("pedigree_hit2")), 18, 1689),  // Pedigree
                 hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
                 hintItem(all(F("scissor_hit2")), 1, 1698),  // Scissor
                 hintPointer(all(F("pedigree_taken2")), 34),
                 hintBack(always()),
            })}},
  });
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

std::optional<engine::HintEnd> imagePieceHint(const std::vector<int>& strip) {
  for (int item : strip) {
    if (item == 20) return engine::HintEnd::inventory(20, 100);
    if (item == 23) return engine::HintEnd::inventory(23, 101);
    if (item == 25) return engine::HintEnd::inventory(25, 102);
  }
  return std::nullopt;
}

}  // namespace lf::level08
