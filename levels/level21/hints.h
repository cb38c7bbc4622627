// Level 21's hint lists: one list per view, the first row that holds gives the hint.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level21 {

const engine::HintLists& hintListBook();

}  // namespace lf::level21
