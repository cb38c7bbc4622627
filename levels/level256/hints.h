// Level 256's hint rules: one list per close-up, the first row that holds gives the hint. Drag
// hints are inventory rows marked with a hand (`handPath` 1): the hand moves from the item to the
// view's drop target.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level256 {

const engine::HintLists& hintListBook();

}  // namespace lf::level256
