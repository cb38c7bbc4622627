// Level 6's items: ids are the frames of the inventory slot clip (1 to 31; frame 32 is the empty
// slot), their names (items.tsv), and the two items whose pieces share one slot.
#pragma once

#include <string_view>

namespace lf::level06 {

inline constexpr int kItemCount = 31;
inline constexpr int kEmptyFrame = 32;  // LastFNo
inline constexpr int kStone = 4;        // the three stones, stacked in one slot (Gobj1)
inline constexpr int kCandle = 17;      // the four candles, stacked in one slot (Gobj2)
inline constexpr int kBucketWithWater = 2;
inline constexpr int kClay = 22;

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level06
