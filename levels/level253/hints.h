// Level 253's hint rules: one list per close-up and the clue paper's view, walked in the
// level's solution order; the first row that holds gives the hint. The room's hint is the
// engine's scan of hot spots 1 to 5.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level253 {

const engine::HintLists& hintListBook();

}  // namespace lf::level253
