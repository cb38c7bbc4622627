// Level 4's items: ids are the frames of the inventory slot clip (1 to 19; frame 31 is the
// empty slot), their names in the 25 languages, and the six items that open an inner view
// when pressed instead of being dragged.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lf::level04 {

inline constexpr int kItemCount = 19;
inline constexpr int kEmptyFrame = 31;  // LastFNo
inline constexpr int kLanguageCount = 25;

// Entry 0 is the empty text; entries 1 to 19 name items 1 to 19.
using ItemNames = std::array<std::string_view, kItemCount + 1>;

// The table for the shell's language index `str3`: "1" to "25" pick that language's table
// (strInventoryObject1..25); the empty text, or anything else, the base table
// (strInventoryObject, equal to table 1).
const ItemNames& itemNames(std::string_view str3);

// Table k (1..25) in the shell's language order; 0 is the base table.
const ItemNames& itemNameTable(int k);

}  // namespace lf::level04
