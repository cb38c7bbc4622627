// Level 1's items: the catalogue (id = the slot clip's frame) and the flag each pick-up sets. The
// names, in the shell's 25 languages, are in items.tsv.
#pragma once

#include <array>
#include <string_view>

namespace lf::level01 {

inline constexpr int kItemCount = 18;
inline constexpr int kEmptySlotFrame = 31;  // LastFNo

struct ItemInfo {
  int id;
  std::string_view takenFlag;
};

// Entries 1..18 (entry 0 is a filler with id 0).
const std::array<ItemInfo, kItemCount + 1>& items();

// items.tsv as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level01
