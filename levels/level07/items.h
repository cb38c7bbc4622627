// Level 7's items: ids are the frames of the inventory slot clip (1 to 26; frame 30 is the empty
// slot), their names (items.tsv), and the diamond every diamond enters the strip as.
#pragma once

#include <string_view>

namespace lf::level07 {

inline constexpr int kItemCount = 26;
inline constexpr int kEmptyFrame = 30;  // LastFNo
inline constexpr int kDiamond = 17;     // all eight diamonds, stacked in one slot (Gobj2)
inline constexpr int kKnife = 5;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level07
