// Level 2's items: ids are the frames of the inventory slot clip (1 to 29; frame 30 is the
// empty slot), their names, and the ten items that open an inner view when pressed.
#pragma once

#include <array>
#include <string_view>

namespace lf::level02 {

inline constexpr int kItemCount = 29;
inline constexpr int kEmptyFrame = 30;  // LastFNo
inline constexpr int kBattery = 5;      // carried in one slot, counted in Gobj1

// Entry 0 is the empty text; entry k names item k (English; every language table holds these
// until the level's translations exist).
inline constexpr std::array<std::string_view, kItemCount + 1> kItemNames{
    "",          "Key",          "Ladder",     "Camera",       "Scissor",     "Battery",
    "Battery",   "Cutter",       "Clue Paper", "Clue Paper",   "Oil",         "Key",
    "Tin",       "Glass",        "Screw Driver", "Fan Wing",   "Fuse",        "Wire",
    "Hair Pin",  "Liquid Spray", "Key",        "Cd",           "Access Card", "Film Roll",
    "Torch",     "Torch",        "Film",       "Copper Wire",  "Fuse With Wire",
    "Bowl With Grains"};

}  // namespace lf::level02
