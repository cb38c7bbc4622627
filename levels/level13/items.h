// Level 13's items: ids are the frames of the inventory slot clip (1 to 20; frame 31 is the
// empty slot), their names (items.tsv), and the two kinds carried several to a slot with a count.
#pragma once

#include <string_view>

namespace lf::level13 {

inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kTrophy = 1;       // the three trophies, counted by Gobj1
inline constexpr int kTab = 4;          // opens iner1
inline constexpr int kMemoryCard = 5;
inline constexpr int kSwitchbox = 6;
inline constexpr int kBall = 7;
inline constexpr int kKey = 8;
inline constexpr int kPiece = 9;  // the three pieces of the exit door, counted by Gobj2
inline constexpr int kGlass = 10;     // opens iner2
inline constexpr int kPaper = 11;
inline constexpr int kKey2 = 12;
inline constexpr int kBag = 13;       // opens iner3
inline constexpr int kBobbin = 14;    // opens iner4
inline constexpr int kMagnifier = 15;
inline constexpr int kDisc = 16;
inline constexpr int kCutter = 18;
inline constexpr int kUmbrella = 19;  // opens iner5
inline constexpr int kLever = 20;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level13
