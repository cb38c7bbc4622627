// Level 3's items: ids are the frames of the inventory slot clip (1 to 20; frame 31 is the
// empty slot), their names, and the items that open an inner view when pressed in a room.
#pragma once

#include <array>
#include <string_view>

namespace lf::level03 {

inline constexpr int kItemCount = 20;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kDiamond = 5;      // the four diamonds share this id and one slot

// Entry 0 is the empty text; entry n names item n.
using ItemNames = std::array<std::string_view, kItemCount + 1>;
inline constexpr ItemNames kItemNames{
    "",      "Book",   "Pot",   "Scroll", "Spray",        "Diamond", "Diamond",
    "Diamond", "Diamond", "Chisel", "Key",    "Hammer",       "Clue",    "Brush",
    "Knife",   "Axe",     "Glass cutter", "Wheel", "Wheel", "Wheel", "Wheel"};

}  // namespace lf::level03
