// Level 21's items: ids are the frames of the inventory slot clip; their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level21 {

inline constexpr int kDiamond1 = 1;       // zoom3, behind the cover
inline constexpr int kDiamond2 = 2;       // zoom5, behind lock 1
inline constexpr int kSnakeEye1 = 3;      // zoom5, behind lock 1
inline constexpr int kDiamond3 = 4;       // zoom8, behind the slabs
inline constexpr int kSnakeEye2 = 5;      // zoom8, behind the slabs
inline constexpr int kDiamond4 = 6;       // zoom9, behind puzzle 4
inline constexpr int kLamp = 7;           // zoom10, behind the diamond door
inline constexpr int kAcidBottle = 8;     // zoom12, behind lock 2
inline constexpr int kPaper = 9;          // zoom13, behind puzzle 2
inline constexpr int kBall = 10;          // the ball stack: every ball in one slot (Gobj1)
inline constexpr int kRing1 = 11;         // zoom18, behind lock 5
inline constexpr int kRing2 = 12;         // zoom22, behind lock 3
inline constexpr int kRing3 = 14;         // zoom25, behind lock 4
inline constexpr int kSandTimer = 16;     // zoom28, in main6's lit corner (iner2)
inline constexpr int kScroll = 17;        // zoom31: the clue of puzzle 3 (iner1)
inline constexpr int kClue7 = 23;         // zoom41: the clue of puzzle 5 (iner3)
inline constexpr int kChip = 21;          // zoom37, behind the ring door
inline constexpr int kKey = 25;           // in the sand timer (iner2)
inline constexpr int kInsectBottle = 26;  // given by the insect bag once the ten insects are in
inline constexpr int kStone = 27;         // zoom6
inline constexpr int kClue3 = 28;         // zoom19: the clue of lock 2 (iner4)
inline constexpr int kEmptyFrame = 30;    // the slot clip's empty frame

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level21
