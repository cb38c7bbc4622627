// Level 9's items: ids are the frames of the inventory slot clip (1 to 20; frame 31 is the empty
// slot) and their names (items.tsv).
#pragma once

#include <string_view>

namespace lf::level09 {

inline constexpr int kItemCount = 20;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kExtinguisher = 1;
inline constexpr int kPizza = 2;         // opens iner1
inline constexpr int kFan = 3;           // opens iner3
inline constexpr int kFanWithBatteries = 4;
inline constexpr int kUnusedBattery = 5;  // no object gives it
inline constexpr int kBattery = 6;       // both batteries, counted in one slot by Gobj1
inline constexpr int kCluePaper = 7;     // opens iner2
inline constexpr int kBrush = 8;
inline constexpr int kCoffeePowder = 9;
inline constexpr int kWaterBottle = 10;
inline constexpr int kHoney = 11;        // opens iner6
inline constexpr int kKnife = 12;
inline constexpr int kGlove1 = 13;
inline constexpr int kGlove2 = 14;       // opens iner5
inline constexpr int kLighter = 15;
inline constexpr int kTowel = 16;
inline constexpr int kCheese = 17;       // opens iner7
inline constexpr int kTapeRecorder = 18;  // opens iner8
inline constexpr int kEgg = 19;          // opens iner9
inline constexpr int kPlate = 20;        // opens iner4

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level09
