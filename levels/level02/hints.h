// Level 2's hint lists of its close-ups and inner views (the rooms are scanned, game_mc_2.cpp).
#pragma once

#include "engine/hint_lists.h"

namespace lf::level02 {

// The lists, built once. An inventory row whose `room` is set is given in that room: the level
// goes there first (the ladder in main1).
const engine::HintLists& hintListBook();

}  // namespace lf::level02
