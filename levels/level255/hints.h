// Level 255's hint rules: one list per close-up, the first row that holds gives the hint. Drag
// hints are inventory rows marked with a hand (`handPath` 1): the hand moves from the item to
// the view's drop target. Every hint is free.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level255 {

const engine::HintLists& hintListBook();

}  // namespace lf::level255
