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

}  // namespace lf::level05
