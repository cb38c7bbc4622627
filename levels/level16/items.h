// Level 16's items: ids are the frames of the inventory slot clip (1 to 49; frame 51 is the empty
// slot), their names (items.tsv), and the three kinds carried several to a slot with a count.
#pragma once

#include <string_view>

namespace lf::level16 {

inline constexpr int kEmptyFrame = 51;  // LastFNo
inline constexpr int kPearl = 1;        // used in iner4
inline constexpr int kCluePaper = 2;    // pressed in the strip, opens iner2
inline constexpr int kRope = 3;         // used in zoom3
inline constexpr int kSymbol = 4;       // the six symbols, counted by Gobj1
inline constexpr int kEyePiece1 = 10;   // the four eye pieces are 10 to 13
inline constexpr int kRopeCoil = 14;    // pressed in the strip, opens iner1
inline constexpr int kWeapon = 15;
inline constexpr int kPearl2 = 16;      // used in zoom46: an end of the level
inline constexpr int kCircle = 17;
inline constexpr int kMoonSymbol = 18;
inline constexpr int kStoneReaper = 19;  // task 2
inline constexpr int kDollar = 20;       // pressed in the strip, opens iner4
inline constexpr int kEye = 21;
inline constexpr int kFruit = 22;
inline constexpr int kMouseTrap = 23;
inline constexpr int kRat = 24;
inline constexpr int kHeadPiece = 25;
inline constexpr int kCrystalBall = 26;
inline constexpr int kBox = 27;          // the boxes, counted by Gobj2
inline constexpr int kFeather = 34;      // the ten feathers, counted by Gobj3; 35 to 43 alike
inline constexpr int kCluePaper2 = 44;   // pressed in the strip, opens iner5
inline constexpr int kWreath = 45;
inline constexpr int kFeathers = 46;     // used in zoom57: the other end of the level
inline constexpr int kHandle = 47;
inline constexpr int kStar = 48;
inline constexpr int kStick = 49;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level16
