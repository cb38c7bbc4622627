// Level 20's hint rules: the room scans of its three rooms over the hint order, and one chain per
// close-up and inner view, most built from the level's solution order (engine/hint_lists.h).
#pragma once

#include "engine/hint_lists.h"

namespace lf::level20 {

class GameMc_20;

const engine::HintLists& hintListBook();

// Fills the logic clip's room scans and its hint lists.
void installHints(GameMc_20& mc);

}  // namespace lf::level20
