// Level 18's hint rules: the start room's chain (the whole solution in order, the first open
// step giving the hint) and the scans of the rooms and area views, which end in the same chain
// with the same charge ids (engine/hint_lists.h).
#pragma once

#include <span>
#include <string_view>

#include "engine/hint_lists.h"

namespace lf::level18 {

class GameMc_18;

// The view whose list is the chain.
inline constexpr const char* kChainView = "main1";

// The charge id under which a room or area view points at the Card Box first, while it is held
// and its dollar not yet taken (0: the view does not).
int cardBoxCharge(std::string_view view);

// The chain, one row per condition, in order.
std::span<const engine::HintRow> chainRows();
const engine::HintLists& hintListBook();

// Fills the logic clip's room scans and its hint lists.
void installHints(GameMc_18& mc);

}  // namespace lf::level18
