// Level 12's items: ids are the frames of the inventory slot clip (1 to 12; frame 31 is the empty
// slot) and their names (items.tsv).
#pragma once

#include <string_view>

namespace lf::level12 {

inline constexpr int kItemCount = 12;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kBottle = 1;
inline constexpr int kBattery = 2;      // both batteries, counted in one slot by Gobj1
inline constexpr int kBall = 4;
inline constexpr int kPouch = 5;        // opens iner2
inline constexpr int kCard = 6;
inline constexpr int kDisc = 7;
inline constexpr int kFirstPiece = 8;   // 8 to 12, the pieces of the board; each opens iner1
inline constexpr int kLastPiece = 12;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level12
