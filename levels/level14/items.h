// Level 14's items: ids are the frames of the inventory slot clip (1 to 26; frame 31 is the empty
// slot) and their names (items.tsv).
#pragma once

#include <string_view>

namespace lf::level14 {

inline constexpr int kItemCount = 26;
inline constexpr int kGun = 1;         // opens iner3; used up once the acid gun is taken
inline constexpr int kAcidGun = 2;
inline constexpr int kBattery = 3;     // both batteries, counted in one slot by Gobj1
inline constexpr int kKnife = 5;
inline constexpr int kBottle = 6;      // opens iner2; used up once the acid bottle is taken
inline constexpr int kAcidBottle = 7;
inline constexpr int kFunnel = 8;
inline constexpr int kLiquid = 9;
inline constexpr int kPaper = 10;      // opens iner1 (never reaches the strip in play)
inline constexpr int kBook = 11;       // opens iner4
inline constexpr int kGlass = 12;
inline constexpr int kFirstBear = 18;  // 18 to 22, the teddy bears
inline constexpr int kLastBear = 22;
inline constexpr int kCarrot = 23;
inline constexpr int kMobile = 24;     // opens iner5
inline constexpr int kMagnet = 25;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level14
