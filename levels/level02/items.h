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

struct InnerViewItem {
  int item;
  std::string_view view;
};
inline constexpr std::array<InnerViewItem, 10> kInnerViewItems{{
    {8, "iner1"}, {3, "iner2"}, {24, "iner3"}, {23, "iner4"}, {26, "iner5"},
    {9, "iner6"}, {13, "iner7"}, {15, "iner8"}, {17, "iner9"}, {16, "iner10"},
}};

struct UsedUp {
  std::string_view flag;  // once set, the item leaves the strip when an inner view closes
  int item;
};
inline constexpr std::array<UsedUp, 5> kUsedUp{{
    {"filmroom", 3}, {"torchwithbattery", 24}, {"copperwire", 17}, {"fusewithcopper", 16},
    {"film", 23}}};

}  // namespace lf::level02
