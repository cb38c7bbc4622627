// Level 20's hint rules: the room scans of its three rooms over the hint order.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level20 {

class GameMc_20;

const engine::HintLists& hintListBook();

// Fills the logic clip's room scans.
void installHints(GameMc_20& mc);

}  // namespace lf::level20
