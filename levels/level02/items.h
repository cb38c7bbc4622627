// Level 2's items: ids are the frames of the inventory slot clip (1 to 29; frame 30 is the
// empty slot), their names (items.tsv), and the ten items that open an inner view when pressed.
#pragma once

#include <array>
#include <string_view>

namespace lf::level02 {

inline constexpr int kItemCount = 29;
inline constexpr int kEmptyFrame = 30;  // LastFNo
inline constexpr int kBattery = 5;      // carried in one slot, counted in Gobj1

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level02
