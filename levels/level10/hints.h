// Level 10's hint rules: one list per view, the first row that holds gives the hint.
#pragma once

#include <string>

#include "engine/hint_lists.h"

namespace lf::level10 {

class GameMc_10;

// The lists of every view that has hint rules.
const engine::HintLists& hintListBook();

// The chains of the rooms, for a request whose hot-spot scan found nothing.
const engine::HintLists& roomChainBook();
// Whether `room`'s chain decides such a request (else: the way back).
bool chainDecides(const std::string& room, const engine::CondReader& r);

// Fills the logic clip's hint lists and room scans.
void installHints(GameMc_10& mc);

}  // namespace lf::level10
