// Level 8's items: ids are the frames of the inventory slot clip (1 to 28; frame 31 is the
// empty slot) and their names (items.tsv).
#pragma once

#include <string_view>

namespace lf::level08 {

inline constexpr int kItemCount = 28;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kScissor = 1;
inline constexpr int kBread = 4;
inline constexpr int kBowl = 26;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level08
