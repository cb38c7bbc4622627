// Level 12's hint rules: one list per view, most of them built from the level's common steps R1
// to R30 (each a flag still false and the room path to the close-up where that step is done),
// and the scene-hint scans of the two main rooms.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level12 {

class GameMc_12;

// The lists of every view that has hint rules.
const engine::HintLists& hintListBook();

// Fills the logic clip's hint lists and room scans.
void installHints(GameMc_12& mc);

}  // namespace lf::level12
