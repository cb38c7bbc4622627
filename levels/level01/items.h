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
inline constexpr std::array<ItemInfo, kItemCount + 1> kItems = {{
    {0, ""},
    {1, "scissor_taken1"},
    {2, "maize_taken1"},
    {3, "lighter_taken1"},
    {4, "cooker_taken1"},
    {5, "ball_taken1"},
    {6, "key_taken1"},
    {7, "lever_taken1"},
    {8, "ball_taken2"},
    {9, "glass_taken1"},
    {10, "water_taken1"},
    {11, "clockpart_taken1"},
    {12, "clockpart_taken2"},
    {13, "carremote_taken1"},
    {14, "ball_taken3"},
    {15, "ball_taken4"},
    {16, "tvremote_taken1"},
    {17, "key_taken2"},
    {18, "maize_taken2"},
}};
inline const std::array<ItemInfo, kItemCount + 1>& items() { return kItems; }

// items.tsv as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level01
