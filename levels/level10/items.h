// Level 10's items: ids are the frames of the inventory slot clip (1 to 35; frame 36 is the empty
// slot); their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level10 {

inline constexpr int kEmptyFrame = 36;  // LastFNo
inline constexpr int kButterfly = 1;
inline constexpr int kCloth = 2;
inline constexpr int kToyEngine = 3;
inline constexpr int kWashedCloth = 4;  // opens iner1
inline constexpr int kPot = 5;
inline constexpr int kLighter = 6;
inline constexpr int kPlier = 7;
inline constexpr int kMilk = 8;         // opens iner4
inline constexpr int kHairdryer = 9;
inline constexpr int kRope = 10;
inline constexpr int kDuster = 11;      // opens iner2
inline constexpr int kDetergent = 12;
inline constexpr int kBulb = 13;
inline constexpr int kCluePaper = 14;   // opens iner8
inline constexpr int kLever = 15;
inline constexpr int kStick = 16;       // opens iner5
inline constexpr int kShoelace = 17;    // both shoelaces, counted in one slot by Gobj1
inline constexpr int kFuse = 19;        // opens iner7
inline constexpr int kKey = 20;
inline constexpr int kButterfly2 = 21;
inline constexpr int kCalendar = 22;    // opens iner9
inline constexpr int kBox = 23;         // opens iner11
inline constexpr int kBall = 24;        // opens iner6
inline constexpr int kMagnetBall = 25;
inline constexpr int kKey2 = 26;
inline constexpr int kSmallBox = 27;    // opens iner10
inline constexpr int kWetDuster = 28;
inline constexpr int kSteel = 29;       // opens iner3
inline constexpr int kHook = 30;
inline constexpr int kMilk2 = 31;
inline constexpr int kStickHook = 32;
inline constexpr int kRopeBall = 33;
inline constexpr int kFuse2 = 34;
inline constexpr int kKey3 = 35;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level10
