// Level 253's items: ids are the frames of the inventory slot (1 and 2; frame 30 is the empty
// slot); their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level253 {

enum Item { CluePaper = 1, Key = 2 };
inline constexpr int kItemCount = 2;
inline constexpr int kEmptyFrame = 30;  // LastFNo

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level253
