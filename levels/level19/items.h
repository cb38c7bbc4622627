// Level 19's items: ids are the frames of the inventory slot clip (1 to 41; frame 42 is the empty
// slot), their names (items.tsv), and the four kinds carried several to a slot with a count.
#pragma once

#include <string_view>

namespace lf::level19 {

inline constexpr int kItemCount = 41;
inline constexpr int kEmptyFrame = 42;  // LastFNo
inline constexpr int kBalls = 2;        // counted by Gobj1
inline constexpr int kMatchbox = 7;     // pressed, it opens iner1
inline constexpr int kLeaf = 20;        // counted by Gobj2
inline constexpr int kTree = 24;        // counted by Gobj3
inline constexpr int kApples = 29;      // counted by Gobj4
inline constexpr int kRemote = 37;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level19
