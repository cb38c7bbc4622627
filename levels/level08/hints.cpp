#include "levels/level08/hints.h"

#include <string_view>
#include <vector>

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
using engine::hintPathUntil;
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
    hintPathUntil("scissor_taken1", 6, "main2"),  // zoom3
    hintPathUntil("mirror_taken1", 13, "main2"),  // zoom4
    hintPathUntil("doorlever_taken1", 22, "main3"),  // zoom6
    hintPathUntil("mirror_taken2", 18, "main2"),  // zoom7
    hintPathUntil("magnifier_taken1", 8, "main2"),  // zoom8
    hintPathUntil("Clue1_Saw", 15, "main2"),  // zoom9
    hintPathUntil("mirror_taken3", 27, "main3"),  // zoom10
    hintPathUntil("inkpart_taken1", 23, "main3"),  // zoom11
    hintPathUntil("Clue2_Saw", 16, "main2"),  // zoom12
    hintPathUntil("mirror_taken4", 29, "main3"),  // zoom13
    hintPathUntil("paper_taken1", 5, "main2"),  // zoom14
    hintPathUntil("rubber_taken1", 4, "main2"),  // zoom15
    hintItem(all(F("Clue3_Saw")), 11, 1111),  // Clue paper
    hintPathUntil("mirror_taken5", 11, 1155, "main2"),  // zoom16
    hintPathUntil("knife_taken1", 10, "main2"),  // zoom5
    hintPathUntil("food_taken1", 10, "main2"),  // zoom5
    hintItem(all(F("mirror_taken6")), 4, 554),  // Bread
    hintItem(all(F("Clue5_Saw")), 27, 5545),  // Mirror piece
    hintPathUntil("key_taken1", 30, "main3"),  // zoom17
    hintPathUntil("screwdriver_taken1", 7, "main2"),  // zoom18
    hintPathUntil("axe_taken1", 14, "main2"),  // zoom19
    hintPathUntil("airpump_taken1", 32, "main3"),  // zoom20
    hintPathUntil("numberseen", 33, 28, "main3"),  // zoom21
    hintPathUntil("pedigree_taken1", 28, "main3"),  // zoom22
    hintPathUntil("receiver_taken1", 24, "main3"),  // zoom23
    hintPathUntil("cluepiece_taken1", 17, "main2"),  // zoom24
    hintPathUntil("Clue6_Saw", 25, "main3"),  // zoom26
    hintPathUntil("pot_taken1", 9, "main2"),  // zoom25
    hintPathUntil("water_taken1", 19, "main2"),  // zoom27
    hintPathUntil("cluepiece_taken2", 20, "main2"),  // zoom28
    hintPathUntil("stick_taken1", 1, "main1"),  // zoom29
    hintPathUntil("Clue4_Saw", 12, "main2"),  // zoom30
    hintPathUntil("cluepiece_taken3", 26, "main3"),  // zoom31
    hintPathUntil("plate_taken1", 31, 14, "main3"),  // zoom32
    hintItem(all(F("pedigree_taken2")), 26, 1633),  // Bowl
    hintItem(all(F("key_hit1")), 14, 16887),  // Water Bottle
    hintBack(always()),
};

// zoom22's chain, whose first five rows zoom21 shares.
constexpr HintRow kZoom22[] = {
    hintPathUntil("screwdriver_taken1", 7, "main2"),  // zoom18
    hintPathUntil("screwdriver_hit1", 14, "main2"),  // zoom19
    hintPathUntil("axe_taken1", 14, "main2"),  // zoom19
    hintPathUntil("axe_hit1", 32, "main3"),  // zoom20
    hintPathUntil("airpump_taken1", 32, "main3"),  // zoom20
    hintPathUntil("airpump_hit1", 33, "main3"),  // zoom21
    hintPathUntil("numberseen", 33, 28, "main3"),  // zoom21
    hintCard(all(F("puzzlesolved2")), 5, 444),
    hintPointer(all(F("pedigree_taken1")), 21),
    hintBack(always()),
};

// A clue close-up opened with a tool from another close-up (zoom9, zoom12) and the lock
// close-up its clue opens (zoom10, zoom13): the flags and hint numbers of one such pair.
struct ClueLock {
  std::string_view tool;  // the tool taken, at `toolPath` of `toolRoom`
  int toolPath;
  std::string_view toolRoom;
  std::string_view used;  // the tool used on the clue close-up: item `item`, charged `itemCharge`
  int item, itemCharge;
  std::string_view seen;  // the clue read, at `cluePath` of main2 (in the lock: `clueCharge`)
  int cluePath, clueCharge;
  std::string_view solved;  // the lock, at `lockPath` of main3: its card and charge
  int lockPath, card, cardCharge;
  std::string_view taken;  // the mirror piece behind the lock, and its pointer
  int pointer;
};
constexpr ClueLock kMagnifierLock{
    .tool = "magnifier_taken1", .toolPath = 8, .toolRoom = "main2",
    .used = "magnifier_hit1", .item = 7, .itemCharge = 700,
    .seen = "Clue1_Saw", .cluePath = 15, .clueCharge = 11,
    .solved = "num1_Corrected", .lockPath = 27, .card = 1, .cardCharge = 600,
    .taken = "mirror_taken3", .pointer = 11};
constexpr ClueLock kRefillerLock{
    .tool = "inkpart_taken1", .toolPath = 23, .toolRoom = "main3",
    .used = "inkpart_hit1", .item = 9, .itemCharge = 900,
    .seen = "Clue2_Saw", .cluePath = 16, .clueCharge = 16,
    .solved = "num2_Corrected", .lockPath = 29, .card = 2, .cardCharge = 2000,
    .taken = "mirror_taken4", .pointer = 13};

HintRow toTool(const ClueLock& c) { return hintPathUntil(c.tool, c.toolPath, c.toolRoom); }
HintRow toClue(std::string_view flag, const ClueLock& c, int charge) {
  return hintPathUntil(flag, c.cluePath, charge, "main2");
}
// The clue close-up: the tool, its use, the clue, then the way to the lock.
std::vector<HintRow> clueView(const ClueLock& c) {
  return {toTool(c), hintItem(all(F(c.used)), c.item, c.itemCharge),
          toClue(c.seen, c, c.cluePath), hintPath(always(), c.lockPath, c.lockPath, "main3")};
}
// The lock close-up: the tool, the clue close-up twice, the card, the pointer, the way back.
std::vector<HintRow> lockView(const ClueLock& c) {
  return {toTool(c),
          toClue(c.used, c, c.cluePath),
          toClue(c.seen, c, c.clueCharge),
          hintCard(all(F(c.solved)), c.card, c.cardCharge),
          hintPointer(all(F(c.taken)), c.pointer),
          hintBack(always())};
}
// The pair as the views further on walk it: the clue close-up until the clue is read, then the
// lock.
std::vector<HintRow> throughTheLock(const ClueLock& c) {
  return {toClue(c.used, c, c.cluePath), toClue(c.seen, c, c.cluePath),
          hintPathUntil(c.solved, c.lockPath, "main3")};
}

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
       .parts = {rows({hintPathUntil("scissor_taken1", 6, "main2"),  // zoom3
                       hintItem(all(F("scissor_hit1")), 1, 100),           // Scissor
                       hintPointer(all(F("mirror_taken1")), 3), back})}},
      {.label = "zoom5",
       .parts = {rows({hintPointer(all(F("open1")), 4), hintPointer(all(F("knife_taken1")), 5),
                       hintPointer(all(F("food_taken1")), 6), back})}},
      {.label = "zoom6", .parts = {rows({hintPointer(all(F("doorlever_taken1")), 7), back})}},
      {.label = "zoom7",
       .parts = {rows({hintPathUntil("doorlever_taken1", 22, "main3"),  // zoom6
                       hintItem(all(F("doorlever_hit1")), 5, 500),             // Door Lever
                       hintPointer(all(F("mirror_taken2")), 8), back})}},
      {.label = "zoom8", .parts = {rows({hintPointer(all(F("magnifier_taken1")), 9), back})}},
      {.label = "zoom9", .parts = {rows(clueView(kMagnifierLock))}},
      {.label = "zoom10", .parts = {rows(lockView(kMagnifierLock))}},
      {.label = "zoom11", .parts = {rows({hintPointer(all(F("inkpart_taken1")), 12), back})}},
      {.label = "zoom12", .parts = {rows(clueView(kRefillerLock))}},
      {.label = "zoom13", .parts = {rows(lockView(kRefillerLock))}},
      {.label = "zoom14", .parts = {rows({hintPointer(all(F("paper_taken1")), 14), back})}},
      {.label = "zoom15", .parts = {rows({hintPointer(all(F("rubber_taken1")), 15), back})}},
      {.label = "zoom16",
       .parts = {s(12, 13), rows({hintItem(all(F("rubber_hit1")), 11, 1177),  // Clue paper
                                  hintItem(all(F("Clue3_Saw")), 11, 1277),    // Clue paper
                                  hintCard(all(F("num3_Corrected")), 3, 377),
                                  hintPointer(all(F("mirror_taken5")), 16), back})}},
      {.label = "zoom17",
       .parts = {rows({
                     hintPathUntil("scissor_taken1", 6, "main2"),  // zoom3
                     hintPathUntil("scissor_hit1", 13, "main2")   // zoom4
                 }),
                 s(3, 4),
                 rows({
                     hintPathUntil("doorlever_hit1", 18, "main2")  // zoom7
                 }),
                 s(5, 6),
                 rows(throughTheLock(kMagnifierLock)),
                 s(8, 9),
                 rows(throughTheLock(kRefillerLock)),
                 s(11, 13),
                 rows({
                     hintItem(all(F("rubber_hit1")), 11, 1165),            // Clue paper
                     hintItem(all(F("Clue3_Saw")), 11, 1256),              // Clue paper
                     hintPathUntil("num3_Corrected", 11, "main2"),  // zoom16
                     hintPathUntil("mirror_taken5", 11, "main2")    // zoom16
                 }),
                 s(16, 17),
                 rows({hintItem(all(F("knife_hit1")), 4, 457),    // Bread
                       hintItem(all(F("mirror_taken6")), 4, 37),  // Bread
                       hintItem(all(F("Clue5_Saw")), 27, 37),     // Mirror piece
                       hintCard(all(F("puzzlesolved1")), 4, 457),
                       hintPointer(all(F("key_taken1")), 55), back})}},
      {.label = "zoom18", .parts = {rows({hintPointer(all(F("screwdriver_taken1")), 31), back})}},
      {.label = "zoom19",
       .parts = {rows({hintPathUntil("screwdriver_taken1", 7, "main2"),  // zoom18
                       hintItem(all(F("screwdriver_hit1")), 15, 15),           // Screwdriver
                       hintPointer(all(F("axe_taken1")), 19), back})}},
      {.label = "zoom20",
       .parts = {rows({hintPathUntil("screwdriver_taken1", 7, "main2"),  // zoom18
                       hintPathUntil("screwdriver_hit1", 14, 7, "main2"),   // zoom19
                       hintPathUntil("axe_taken1", 14, "main2"),        // zoom19
                       hintItem(all(F("axe_hit1")), 16, 161),                  // Axe
                       hintPointer(all(F("airpump_taken1")), 20), back})}},
      {.label = "zoom21",
       .parts = {steps(kZoom22, 1, 5), rows({
                                           hintItem(all(F("airpump_hit1")), 17, 162),  // Air pump
                                           hintPointer(all(F("open4")), 45),
                                           hintPath(always(), 28, 28, "main3")  // zoom22
                                       })}},
      {.label = "zoom22", .parts = {steps(kZoom22)}},
      {.label = "zoom23",
       .parts = {rows(
           {hintPointer(all(F("open2")), 22), hintPointer(all(F("receiver_taken1")), 23), back})}},
      {.label = "zoom24",
       .parts = {rows({hintPathUntil("open2", 24, "main3"),            // zoom23
                       hintPathUntil("receiver_taken1", 24, "main3"),  // zoom23
                       hintItem(all(F("receiver_hit1")), 19, 1663),           // Phone receiver
                       hintPointer(all(F("cluepiece_taken1")), 24), back})}},
      {.label = "zoom25", .parts = {rows({hintPointer(all(F("pot_taken1")), 25), back})}},
      {.label = "zoom26",
       .parts = {rows({
           hintPathUntil("pot_taken1", 9, "main2"),  // zoom25
           hintPath(always(), 19, 19, "main2")             // zoom27
       })}},
      {.label = "zoom27",
       .parts = {rows({hintPathUntil("pot_taken1", 9, "main2"),   // zoom25
                       hintItem(all(F("pot_hit1")), 21, 1655),          // Pot
                       hintPathUntil("Clue6_Saw", 25, 24, "main3"),  // zoom26
                       hintCard(all(F("puzzlesolved3")), 7, 471),
                       hintPointer(all(F("water_taken1")), 26), back})}},
      {.label = "zoom28",
       .parts = {rows({hintPathUntil("pot_taken1", 9, "main2"),      // zoom25
                       hintPathUntil("Clue6_Saw", 25, 24, "main3"),     // zoom26
                       hintPathUntil("pot_hit1", 19, "main2"),      // zoom27
                       hintPathUntil("water_taken1", 19, "main2"),  // zoom27
                       hintItem(all(F("water_hit1")), 22, 1600),           // Water
                       hintPointer(all(F("cluepiece_taken2")), 27), back})}},
      {.label = "zoom29", .parts = {rows({hintPointer(all(F("stick_taken1")), 1), back})}},
      {.label = "zoom30",
       .parts = {rows({
           hintPathUntil("stick_taken1", 1, "main1"),                           // zoom29
           hintItem(all(F("stick_hit1")), 24, 1602),                                  // Crowbar
           hintPointer(all(F("Clue4_Saw")), 28), hintPath(always(), 26, 26, "main3")  // zoom31
       })}},
      {.label = "zoom31",
       .parts = {rows({hintPathUntil("stick_taken1", 1, 29, "main1"),  // zoom29
                       hintPathUntil("stick_hit1", 12, "main2"),   // zoom30
                       hintPathUntil("Clue4_Saw", 12, "main2"),    // zoom30
                       hintCard(all(F("num4_Corrected")), 6, 4021),
                       hintPointer(all(F("cluepiece_taken3")), 29), back})}},
      {.label = "zoom32",
       .parts = {rows({
                     hintPathUntil("open2", 24, "main3"),            // zoom23
                     hintPathUntil("receiver_taken1", 24, "main3"),  // zoom23
                     hintPathUntil("receiver_hit1", 17, "main2")     // zoom24
                 }),
                 s(27, 29),
                 rows({
                     hintPathUntil("pot_hit1", 19, "main2"),      // zoom27
                     hintPathUntil("water_taken1", 19, "main2"),  // zoom27
                     hintPathUntil("water_hit1", 20, "main2")     // zoom28
                 }),
                 s(31, 32),
                 rows({hintPathUntil("stick_hit1", 12, "main2"),        // zoom30
                       hintPathUntil("Clue4_Saw", 12, "main2"),         // zoom30
                       hintPathUntil("num4_Corrected", 26, "main3"),    // zoom31
                       hintPathUntil("cluepiece_taken3", 26, "main3"),  // zoom31
                       hintPointer(all(F("plate_taken1")), 33), back})}},
      {.label = "zoom33", .parts = {s(1, 38)}},
      {.label = "iner1",
       .parts = {s(16, 17), rows({hintItem(all(F("knife_hit1")), 3, 399),  // Knife
                                  hintPointer(all(F("mirror_taken6")), 17), back})}},
      {.label = "iner2",
       .parts = {rows({
           hintPathUntil("rubber_taken1", 4, 5, "main2", Opener::Show),  // zoom15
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
                                  hintPathUntil("scissor_taken1", 6, "main2"),  // zoom3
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
