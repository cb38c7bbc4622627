// Level 254's items: ids are the frames of the inventory slot (1 to 5; frame 6 is the empty
// slot); their names are in items.tsv.
#pragma once

#include <array>
#include <string_view>

namespace lf::level254 {

enum Item { ScrewDriver = 1, Magnet = 2, Rope = 3, Wheel = 4, MagnetWithRope = 5 };
inline constexpr int kItemCount = 5;
inline constexpr int kEmptyFrame = 6;  // LastFNo

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level254
