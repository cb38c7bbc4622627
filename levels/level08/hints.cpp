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
// glows an image piece held (imagePieceHint), before its chain.

// The level's steps in solution order, zoom33's chain (its last row aside); other views take
// the runs of them they share.
constexpr HintRow kSteps[] = {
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

// zoom22's chain, whose first five rows zoom21 shares.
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

std::vector<engine::HintPartsPlan> plans() {
  using engine::rows;
  using engine::steps;
  const auto s = [](int from, int to) { return steps(kSteps, from, to); };
  const HintRow back = hintBack(always());
  return {
      {.label = "zoom1", .parts = {rows({hintPointer(all(F("key_hit1")), 40), back})}},
      {.label = "zoom2", .parts = {rows({hintPointer(all(F("plate_taken1")), 41), back})}},
      {.label = "zoom3", .parts = {rows({hintPointer(all(F("scissor_taken1")), 2), back})}},
      {.label = "zoom4",
       .parts = {rows({hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
                       hintItem(all(F("scissor_hit1")), 1, 100),           // Scissor
                       hintPointer(all(F("mirror_taken1")), 3), back})}},
      {.label = "zoom5",
       .parts = {rows({hintPointer(all(F("open1")), 4), hintPointer(all(F("knife_taken1")), 5),
                       hintPointer(all(F("food_taken1")), 6), back})}},
      {.label = "zoom6", .parts = {rows({hintPointer(all(F("doorlever_taken1")), 7), back})}},
      {.label = "zoom7",
       .parts = {rows({hintPath(all(F("doorlever_taken1")), 22, 22, "main3"),  // zoom6
                       hintItem(all(F("doorlever_hit1")), 5, 500),             // Door Lever
                       hintPointer(all(F("mirror_taken2")), 8), back})}},
      {.label = "zoom8", .parts = {rows({hintPointer(all(F("magnifier_taken1")), 9), back})}},
      {.label = "zoom9",
       .parts = {rows({
           hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
           hintItem(all(F("magnifier_hit1")), 7, 700),           // Magnifier
           hintPath(all(F("Clue1_Saw")), 15, 15, "main2"),       // zoom9
           hintPath(always(), 27, 27, "main3")                   // zoom10
       })}},
      {.label = "zoom10",
       .parts = {rows({hintPath(all(F("magnifier_taken1")), 8, 8, "main2"),  // zoom8
                       hintPath(all(F("magnifier_hit1")), 15, 15, "main2"),  // zoom9
                       hintPath(all(F("Clue1_Saw")), 15, 11, "main2"),       // zoom9
                       hintCard(all(F("num1_Corrected")), 1, 600),
                       hintPointer(all(F("mirror_taken3")), 11), back})}},
      {.label = "zoom11", .parts = {rows({hintPointer(all(F("inkpart_taken1")), 12), back})}},
      {.label = "zoom12",
       .parts = {rows({
           hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
           hintItem(all(F("inkpart_hit1")), 9, 900),             // Refiller
           hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),       // zoom12
           hintPath(always(), 29, 29, "main3")                   // zoom13
       })}},
      {.label = "zoom13",
       .parts = {rows({hintPath(all(F("inkpart_taken1")), 23, 23, "main3"),  // zoom11
                       hintPath(all(F("inkpart_hit1")), 16, 16, "main2"),    // zoom12
                       hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),       // zoom12
                       hintCard(all(F("num2_Corrected")), 2, 2000),
                       hintPointer(all(F("mirror_taken4")), 13), back})}},
      {.label = "zoom14", .parts = {rows({hintPointer(all(F("paper_taken1")), 14), back})}},
      {.label = "zoom15", .parts = {rows({hintPointer(all(F("rubber_taken1")), 15), back})}},
      {.label = "zoom16",
       .parts = {s(12, 13), rows({hintItem(all(F("rubber_hit1")), 11, 1177),  // Clue paper
                                  hintItem(all(F("Clue3_Saw")), 11, 1277),    // Clue paper
                                  hintCard(all(F("num3_Corrected")), 3, 377),
                                  hintPointer(all(F("mirror_taken5")), 16), back})}},
      {.label = "zoom17",
       .parts = {rows({
                     hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
                     hintPath(all(F("scissor_hit1")), 13, 13, "main2")   // zoom4
                 }),
                 s(3, 4),
                 rows({
                     hintPath(all(F("doorlever_hit1")), 18, 18, "main2")  // zoom7
                 }),
                 s(5, 6),
                 rows({
                     hintPath(all(F("magnifier_hit1")), 15, 15, "main2"),  // zoom9
                     hintPath(all(F("Clue1_Saw")), 15, 15, "main2"),       // zoom9
                     hintPath(all(F("num1_Corrected")), 27, 27, "main3")   // zoom10
                 }),
                 s(8, 9),
                 rows({
                     hintPath(all(F("inkpart_hit1")), 16, 16, "main2"),   // zoom12
                     hintPath(all(F("Clue2_Saw")), 16, 16, "main2"),      // zoom12
                     hintPath(all(F("num2_Corrected")), 29, 29, "main3")  // zoom13
                 }),
                 s(11, 13),
                 rows({
                     hintItem(all(F("rubber_hit1")), 11, 1165),            // Clue paper
                     hintItem(all(F("Clue3_Saw")), 11, 1256),              // Clue paper
                     hintPath(all(F("num3_Corrected")), 11, 11, "main2"),  // zoom16
                     hintPath(all(F("mirror_taken5")), 11, 11, "main2")    // zoom16
                 }),
                 s(16, 17),
                 rows({hintItem(all(F("knife_hit1")), 4, 457),    // Bread
                       hintItem(all(F("mirror_taken6")), 4, 37),  // Bread
                       hintItem(all(F("Clue5_Saw")), 27, 37),     // Mirror piece
                       hintCard(all(F("puzzlesolved1")), 4, 457),
                       hintPointer(all(F("key_taken1")), 55), back})}},
      {.label = "zoom18", .parts = {rows({hintPointer(all(F("screwdriver_taken1")), 31), back})}},
      {.label = "zoom19",
       .parts = {rows({hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
                       hintItem(all(F("screwdriver_hit1")), 15, 15),           // Screwdriver
                       hintPointer(all(F("axe_taken1")), 19), back})}},
      {.label = "zoom20",
       .parts = {rows({hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
                       hintPath(all(F("screwdriver_hit1")), 14, 7, "main2"),   // zoom19
                       hintPath(all(F("axe_taken1")), 14, 14, "main2"),        // zoom19
                       hintItem(all(F("axe_hit1")), 16, 161),                  // Axe
                       hintPointer(all(F("airpump_taken1")), 20), back})}},
      {.label = "zoom21",
       .parts = {steps(kZoom22, 1, 5), rows({
                                           hintItem(all(F("airpump_hit1")), 17, 162),  // Air pump
                                           hintPointer(all(F("open4")), 45),
                                           hintPath(always(), 28, 28, "main3")  // zoom22
                                       })}},
      {.label = "zoom22",
       .parts = {rows({hintPath(all(F("screwdriver_taken1")), 7, 7, "main2"),  // zoom18
                       hintPath(all(F("screwdriver_hit1")), 14, 14, "main2"),  // zoom19
                       hintPath(all(F("axe_taken1")), 14, 14, "main2"),        // zoom19
                       hintPath(all(F("axe_hit1")), 32, 32, "main3"),          // zoom20
                       hintPath(all(F("airpump_taken1")), 32, 32, "main3"),    // zoom20
                       hintPath(all(F("airpump_hit1")), 33, 33, "main3"),      // zoom21
                       hintPath(all(F("numberseen")), 33, 28, "main3"),        // zoom21
                       hintCard(all(F("puzzlesolved2")), 5, 444),
                       hintPointer(all(F("pedigree_taken1")), 21), back})}},
      {.label = "zoom23",
       .parts = {rows(
           {hintPointer(all(F("open2")), 22), hintPointer(all(F("receiver_taken1")), 23), back})}},
      {.label = "zoom24",
       .parts = {rows({hintPath(all(F("open2")), 24, 24, "main3"),            // zoom23
                       hintPath(all(F("receiver_taken1")), 24, 24, "main3"),  // zoom23
                       hintItem(all(F("receiver_hit1")), 19, 1663),           // Phone receiver
                       hintPointer(all(F("cluepiece_taken1")), 24), back})}},
      {.label = "zoom25", .parts = {rows({hintPointer(all(F("pot_taken1")), 25), back})}},
      {.label = "zoom26",
       .parts = {rows({
           hintPath(all(F("pot_taken1")), 9, 9, "main2"),  // zoom25
           hintPath(always(), 19, 19, "main2")             // zoom27
       })}},
      {.label = "zoom27",
       .parts = {rows({hintPath(all(F("pot_taken1")), 9, 9, "main2"),   // zoom25
                       hintItem(all(F("pot_hit1")), 21, 1655),          // Pot
                       hintPath(all(F("Clue6_Saw")), 25, 24, "main3"),  // zoom26
                       hintCard(all(F("puzzlesolved3")), 7, 471),
                       hintPointer(all(F("water_taken1")), 26), back})}},
      {.label = "zoom28",
       .parts = {rows({hintPath(all(F("pot_taken1")), 9, 9, "main2"),      // zoom25
                       hintPath(all(F("Clue6_Saw")), 25, 24, "main3"),     // zoom26
                       hintPath(all(F("pot_hit1")), 19, 19, "main2"),      // zoom27
                       hintPath(all(F("water_taken1")), 19, 19, "main2"),  // zoom27
                       hintItem(all(F("water_hit1")), 22, 1600),           // Water
                       hintPointer(all(F("cluepiece_taken2")), 27), back})}},
      {.label = "zoom29", .parts = {rows({hintPointer(all(F("stick_taken1")), 1), back})}},
      {.label = "zoom30",
       .parts = {rows({
           hintPath(all(F("stick_taken1")), 1, 1, "main1"),                           // zoom29
           hintItem(all(F("stick_hit1")), 24, 1602),                                  // Crowbar
           hintPointer(all(F("Clue4_Saw")), 28), hintPath(always(), 26, 26, "main3")  // zoom31
       })}},
      {.label = "zoom31",
       .parts = {rows({hintPath(all(F("stick_taken1")), 1, 29, "main1"),  // zoom29
                       hintPath(all(F("stick_hit1")), 12, 12, "main2"),   // zoom30
                       hintPath(all(F("Clue4_Saw")), 12, 12, "main2"),    // zoom30
                       hintCard(all(F("num4_Corrected")), 6, 4021),
                       hintPointer(all(F("cluepiece_taken3")), 29), back})}},
      {.label = "zoom32",
       .parts = {rows({
                     hintPath(all(F("open2")), 24, 24, "main3"),            // zoom23
                     hintPath(all(F("receiver_taken1")), 24, 24, "main3"),  // zoom23
                     hintPath(all(F("receiver_hit1")), 17, 17, "main2")     // zoom24
                 }),
                 s(27, 29),
                 rows({
                     hintPath(all(F("pot_hit1")), 19, 19, "main2"),      // zoom27
                     hintPath(all(F("water_taken1")), 19, 19, "main2"),  // zoom27
                     hintPath(all(F("water_hit1")), 20, 20, "main2")     // zoom28
                 }),
                 s(31, 32),
                 rows({hintPath(all(F("stick_hit1")), 12, 12, "main2"),        // zoom30
                       hintPath(all(F("Clue4_Saw")), 12, 12, "main2"),         // zoom30
                       hintPath(all(F("num4_Corrected")), 26, 26, "main3"),    // zoom31
                       hintPath(all(F("cluepiece_taken3")), 26, 26, "main3"),  // zoom31
                       hintPointer(all(F("plate_taken1")), 33), back})}},
      {.label = "zoom33", .parts = {s(1, 38)}},
      {.label = "iner1",
       .parts = {s(16, 17), rows({hintItem(all(F("knife_hit1")), 3, 399),  // Knife
                                  hintPointer(all(F("mirror_taken6")), 17), back})}},
      {.label = "iner2",
       .parts = {rows({
           hintPath(all(F("rubber_taken1")), 4, 5, "main2", Opener::Show),  // zoom15
           hintItem(all(F("rubber_hit1")), 12, 115),                        // Eraser
           hintPath(all(T("Clue3_Saw")), 11, 12, "main2")                   // zoom16
       })}},
      {.label = "iner3",
       .parts = {s(2, 13),
                 rows({
                     hintItem(all(F("Clue3_Saw")), 11, 1111, Opener::ShowAndLeave)  // Clue paper
                 }),
                 s(15, 17),
                 rows({
                     hintItem(all(F("mirror_taken6")), 4, 554, Opener::ShowAndLeave),  // Bread
                     hintPath(always(), 30, 30, "main3")                               // zoom17
                 })}},
      {.label = "iner4",
       .parts = {s(21, 25), rows({hintItem(all(F("pedigree_hit2")), 18, 1689),        // Pedigree
                                  hintPath(all(F("scissor_taken1")), 6, 6, "main2"),  // zoom3
                                  hintItem(all(F("scissor_hit2")), 1, 1698),          // Scissor
                                  hintPointer(all(F("pedigree_taken2")), 34), back})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(plans());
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
