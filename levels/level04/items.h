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

}  // namespace lf::level04
