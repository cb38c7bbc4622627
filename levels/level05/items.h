// Level 5's items: ids are the frames of the inventory slot clip (1 to 21; frame 31 is the empty
// slot), their names (items.tsv), and the items that open an inner view when pressed.
#pragma once

#include <array>
#include <string_view>

namespace lf::level05 {

inline constexpr int kItemCount = 21;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kDollItem = 2;     // every doll enters the strip as item 2

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

struct InnerViewItem {
  int item;
  std::string_view view;
};

// Pressing one of these items outside an inner view opens its inner view.
inline constexpr std::array<InnerViewItem, 7> kInnerViewItems{{
    {7, "iner1"},
    {8, "iner2"},
    {10, "iner3"},
    {13, "iner4"},
    {15, "iner5"},
    {17, "iner6"},
    {21, "iner7"},
}};

}  // namespace lf::level05
