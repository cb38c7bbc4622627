// Level 11's items: ids are the frames of the inventory slot clip (1 to 35; frame 37 is the
// empty slot) and their names (items.tsv). Frames 1, 3, 4, 7, 10 to 14 and 22 have names but no
// pick-up gives them.
#pragma once

#include <string_view>

namespace lf::level11 {

inline constexpr int kItemCount = 35;
inline constexpr int kEmptyFrame = 37;  // LastFNo
inline constexpr int kClapper = 2;      // four, counted in one slot by Gobj1
inline constexpr int kButterfly = 5;    // two, Gobj2
inline constexpr int kHandle = 6;
inline constexpr int kBox = 8;          // opens iner1
inline constexpr int kBall = 9;         // six, Gobj3
inline constexpr int kStick = 15;       // opens iner2
inline constexpr int kRope = 16;
inline constexpr int kKnife = 17;
inline constexpr int kBag = 18;         // opens iner3
inline constexpr int kMatchbox = 19;    // opens iner7
inline constexpr int kCandle = 20;      // opens iner8
inline constexpr int kWheel = 21;       // two, Gobj4
inline constexpr int kLantern = 23;     // opens iner6
inline constexpr int kCrown = 24;
inline constexpr int kFlower = 25;
inline constexpr int kStickKnife = 26;
inline constexpr int kBone = 27;
inline constexpr int kArrow28 = 28;     // opens iner5
inline constexpr int kArrow29 = 29;
inline constexpr int kFireStick = 30;   // used twice
inline constexpr int kLitCandle = 31;
inline constexpr int kBow = 32;
inline constexpr int kArrow33 = 33;     // opens iner4
inline constexpr int kCloth = 34;
inline constexpr int kMatch = 35;       // the fire stick of the matchbox

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level11
