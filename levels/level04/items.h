// Level 4's items: ids are the frames of the inventory slot clip (1 to 19; frame 31 is the
// empty slot), their names (items.tsv), and the six items that open an inner view
// when pressed instead of being dragged.
#pragma once

#include <array>
#include <string_view>

namespace lf::level04 {

inline constexpr int kItemCount = 19;
inline constexpr int kEmptyFrame = 31;  // LastFNo

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

struct InnerViewItem {
  int item;
  std::string_view view;
};

// Pressing one of these items outside an inner view opens its inner view.
inline constexpr std::array<InnerViewItem, 6> kInnerViewItems{{
    {7, "iner1"},
    {11, "iner2"},
    {12, "iner3"},
    {15, "iner4"},
    {16, "iner5"},
    {17, "iner6"},
}};

// The inner view an item opens, or the empty text.
constexpr std::string_view innerViewOf(int item) {
  for (const auto& e : kInnerViewItems)
    if (e.item == item) return e.view;
  return {};
}

}  // namespace lf::level04
