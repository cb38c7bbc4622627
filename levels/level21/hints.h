// Level 21's hint lists: one list per view (the rooms' rows and the close-ups' chains), the first
// row that holds gives the hint.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level21 {

class GameMc_21;

const engine::HintLists& hintListBook();
// The hint order of the rooms' hot spots and the hint lists, set by every game frame.
void installHints(GameMc_21& mc);

}  // namespace lf::level21
