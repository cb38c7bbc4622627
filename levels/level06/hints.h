// Level 6's hint rules: the room scans of the four rooms over the hint order, and the chains of
// the close-ups (engine/hint_lists.h).
#pragma once

#include "engine/hint_lists.h"

namespace lf::level06 {

class GameMc_6;

const engine::HintLists& hintListBook();

// Fills the logic clip's room scans and its hint lists.
void installHints(GameMc_6& mc);

}  // namespace lf::level06
