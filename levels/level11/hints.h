// Level 11's hint lists: one list per view, the first row that holds gives the hint.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level11 {

class GameMc_11;

const engine::HintLists& hintListBook();

// The hint lists and room scans of level 11, set on its logic clip.
void installHints(GameMc_11& mc);

}  // namespace lf::level11
