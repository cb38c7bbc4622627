// Level 254's items: ids are the frames of the inventory slot (1 to 5; frame 6 is the empty
// slot), with their names in the 25 languages.
#pragma once

#include <array>
#include <string_view>

namespace lf::level254 {

enum Item { ScrewDriver = 1, Magnet = 2, Rope = 3, Wheel = 4, MagnetWithRope = 5 };
inline constexpr int kItemCount = 5;
inline constexpr int kEmptyFrame = 6;  // LastFNo

// Entry 0 is the empty text; entries 1 to 5 name items 1 to 5.
using ItemNames = std::array<std::string_view, kItemCount + 1>;

// Table k (1..25) in the shell's language order.
const ItemNames& itemNameTable(int k);

}  // namespace lf::level254
