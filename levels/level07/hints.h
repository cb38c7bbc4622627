// Level 7's hint rules: the room scans of main1 and main2 over the hint order, and one chain per
// close-up and inner view, the diamond panel's walking the whole solution (engine/hint_lists.h).
#pragma once

#include "engine/hint_lists.h"

namespace lf::level07 {

class GameMc_7;

const engine::HintLists& hintListBook();

// Fills the logic clip's room scans and its hint lists.
void installHints(GameMc_7& mc);

}  // namespace lf::level07
