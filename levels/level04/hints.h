// Level 4's hint rules, in the engine's list form (engine/hint_lists.h): for each view an ordered
// list of rows, most of them built from the level's steps in solution order.
#pragma once

#include <functional>

#include <span>
#include <string_view>

#include "engine/hint_lists.h"
#include "engine/conditions.h"

namespace lf::level04 {

using engine::comeIdOf;
using engine::HintKind;
using engine::HintList;
using engine::HintRow;
using engine::Opener;

// The built lists (the logic clip hands them to the engine's hint request).
const engine::HintLists& hintListBook();
std::span<const HintList> hintLists();
// The list of a view; nullptr when the view has none (iner7, iner8, further views...).
const HintList* hintListFor(std::string_view label);
// The row the hint button picks in that view, or nullptr (nothing shown, nothing charged).
const HintRow* chooseHint(std::string_view label, const std::function<bool(std::string_view)>& flag);

// The path frame of the hand an inventory hint of `item` moves in `view` (0: the slot only
// glows).
int handPathFrame(std::string_view view, int item);

}  // namespace lf::level04
