// Level 255's items: ids are the frames of the inventory slot (1 to 6; frames 7 to 9 carry names
// only, frame 30 is the empty slot); their names are in items.tsv. The four screws share one
// slot on frame 6 with their count.
#pragma once

#include <string_view>

namespace lf::level255 {

enum Item { GlassPiece = 1, SwitchBoard = 2, ScrewDriver = 3, Hammer = 4, Button = 5, Screw = 6 };
inline constexpr int kEmptyFrame = 30;  // LastFNo

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level255
