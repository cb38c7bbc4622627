// Level 21's items: ids are the frames of the inventory slot clip; their names are in items.tsv.
#pragma once

#include <string_view>

namespace lf::level21 {

// items.tsv (the items' names in the 25 languages) as embedded at build time.
std::string_view itemsTsv();

}  // namespace lf::level21
