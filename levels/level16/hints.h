// Level 16's hint lists: one list per view, the first row that holds gives the hint; the rooms'
// scans over their close-ups in hint order.
#pragma once

#include "engine/hint_lists.h"

namespace lf::level16 {

class GameMc_16;

const engine::HintLists& hintListBook();
// The hint lists and the rooms' scans, on the logic clip.
void installHints(GameMc_16& mc);

}  // namespace lf::level16
