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
