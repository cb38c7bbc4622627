// Level 21's items: ids are the frames of the inventory slot clip; their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level21 {

inline constexpr int kBall = 10;        // the ball stack: every ball in one slot (Gobj1)
inline constexpr int kEmptyFrame = 30;  // the slot clip's empty frame

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level21
