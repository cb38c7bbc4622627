// Level 18's items: ids are the frames of the inventory slot clip (1 to 32; frame 35 is the empty
// slot) and their names (items.tsv). The dollars, basketballs and bullets each share one slot.
#pragma once

#include <array>
#include <string_view>

namespace lf::level18 {

inline constexpr int kItemCount = 32;
inline constexpr int kEmptyFrame = 35;  // LastFNo
inline constexpr int kDollarItem = 2;   // every dollar enters the strip as item 2 (Gobj1)
inline constexpr int kCardBox = 3;      // opens the inner view "iner1"
inline constexpr int kBasketball = 16;  // Gobj2
inline constexpr int kBullet = 22;      // Gobj3
inline constexpr int kGun = 23;
// The frames named "Dollar": the hand-over of the dollars takes every one of them off the strip.
inline constexpr std::array<int, 6> kDollarFrames{1, 2, 8, 14, 27, 32};

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level18
