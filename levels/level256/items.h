// Level 256's items: ids are the frames of the inventory slot (1 to 7; frame 30 is the empty
// slot); their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level256 {

// The three map pieces fill the board's slots a1 (MapPiece2), a2 (MapPiece4) and a3 (MapPiece3).
enum Item { Knife = 1, MapPiece2 = 2, MapPiece3 = 3, MapPiece4 = 4, Doll = 5, Magnifier = 6, Liquid = 7 };
inline constexpr int kItemCount = 7;
inline constexpr int kEmptyFrame = 30;  // LastFNo

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level256
