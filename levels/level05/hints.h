// Level 5's hint rules: the rules of the three rooms (their own first rows, then the scan of the
// room's close-ups in the hint order) and one list per close-up and inner view, built from the
// steps of the solution in order (engine/hint_lists.h).
#pragma once

#include "engine/hint_lists.h"

namespace lf::level05 {

class Symbol2_1;

// The lists of the close-ups and inner views.
const engine::HintLists& hintListBook();

// Fills the logic clip's room scans and the rooms' own first rows.
void installHints(Symbol2_1& mc);

}  // namespace lf::level05
