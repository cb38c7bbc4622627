// Level 15's hint lists: one list per view, the first row that holds gives the hint.
#pragma once

#include <string_view>

#include "engine/hint_lists.h"

namespace lf::level15 {

const engine::HintLists& hintListBook();

// The room a room pointer leads to: 1-15 main1, 16-19 and 31 main2, 20-30 main3.
constexpr std::string_view roomOfPointer(int n) {
  if (n >= 1 && n <= 15) return "main1";
  if ((n >= 16 && n <= 19) || n == 31) return "main2";
  if (n >= 20 && n <= 30) return "main3";
  return "";
}

}  // namespace lf::level15
