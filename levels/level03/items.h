// Level 3's items: ids are the frames of the inventory slot clip (1 to 20; frame 31 is the
// empty slot), their names (items.tsv), and the items that open an inner view when pressed in a
// room.
#pragma once

#include <array>
#include <string_view>

namespace lf::level03 {

inline constexpr int kItemCount = 20;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kDiamond = 5;      // the four diamonds share this id and one slot

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level03
