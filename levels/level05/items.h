// Level 5's items: ids are the frames of the inventory slot clip (1 to 21; frame 31 is the empty
// slot), their names in the 25 languages, and the items that open an inner view when pressed.
#pragma once

#include <array>
#include <string_view>

namespace lf::level05 {

inline constexpr int kItemCount = 21;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kDollItem = 2;     // every doll enters the strip as item 2

// Entry 0 is the empty text; entry N names item N.
using ItemNames = std::array<std::string_view, kItemCount + 1>;

// Table k (1..25) in the shell's language order; 0 (or anything else) is the base table, the
// English one.
const ItemNames& itemNameTable(int k);
// The table for the shell's language number `str3` ("1" to "25"; the empty text: the base).
const ItemNames& itemNames(std::string_view str3);

}  // namespace lf::level05
