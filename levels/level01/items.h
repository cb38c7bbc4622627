// Level 1's items: the catalogue (id = the slot clip's frame) and the item-name tables in the
// shell's 25 languages.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lf::level01 {

inline constexpr int kItemCount = 18;
inline constexpr int kEmptySlotFrame = 31;  // LastFNo
inline constexpr int kLanguageCount = 25;

struct ItemInfo {
  int id;
  std::string_view englishName;
  std::string_view takenFlag;
};

// Entries 1..18 (entry 0 is a filler with id 0).
const std::array<ItemInfo, kItemCount + 1>& items();

// The shell's language names in its language order (index 1..25; entry 0 is empty).
const std::array<std::string_view, kLanguageCount + 1>& languages();

// One name table per language: entry 0 is "", entries 1..18 the item names. Table 0 is the base
// table (`strInventoryObject`) and equals table 1 (English).
using NameTable = std::array<std::string_view, kItemCount + 1>;
const std::array<NameTable, kLanguageCount + 1>& nameTables();

// The name of an item in the table chosen by the shell's language index `str3` ("" or "1".."25";
// the table named "strInventoryObject" + str3). "" for an unknown table or id.
std::string_view itemName(std::string_view str3, int id);

}  // namespace lf::level01
