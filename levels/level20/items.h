// Level 20's items: ids are the frames of the inventory slot clip (1 to 23; frame 24 is the empty
// slot), their names (items.tsv), and the two kinds carried several to a slot with a count.
#pragma once

#include <string_view>

namespace lf::level20 {

inline constexpr int kItemCount = 23;
inline constexpr int kEmptyFrame = 24;  // LastFNo
inline constexpr int kBucket = 4;
inline constexpr int kHammer = 8;
inline constexpr int kSymbol = 9;    // the three bird symbols, counted by Gobj1
inline constexpr int kFeather = 17;  // the four feathers, counted by Gobj2
inline constexpr int kCluePaper = 21;   // taken with `cluepaper`, opens iner5
inline constexpr int kScrollPaper = 23; // taken with `scrollpaper`, opens iner3

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level20
