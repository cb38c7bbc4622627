// Level 15's items: ids are the frames of the inventory slot clip (1 to 19; frame 21 is the empty
// slot), their names (items.tsv), and the three kinds carried several to a slot with a count.
#pragma once

#include <string_view>

namespace lf::level15 {

inline constexpr int kEmptyFrame = 21;  // LastFNo
inline constexpr int kInnerRing = 1;
inline constexpr int kOuterRing = 2;
inline constexpr int kLever = 3;        // task 1
inline constexpr int kSymbol = 5;       // the four symbols, counted by Gobj1
inline constexpr int kStone = 9;        // the three stones, counted by Gobj2
inline constexpr int kSmallStone = 12;  // the three small stones, counted by Gobj3
inline constexpr int kSun = 14;
inline constexpr int kMoon = 15;
inline constexpr int kPungi = 16;
inline constexpr int kRedLever1 = 17;   // task 2
inline constexpr int kMachine = 18;     // pressed in the strip, opens iner1
inline constexpr int kRedLever2 = 19;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level15
