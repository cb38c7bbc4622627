// Level 3's scenes: the hint order and the scene rows. Every close-up and inner view is an
// "iner" view that returns to its room by its close button; a room's rows list its hot spots
// and the condition that hides each for good, the hint-order entries it marks done and where
// its way-back hint stands; a view's row gives its entry message and the clue flag it sets.
#pragma once

#include <array>

#include "engine/scenes.h"

namespace lf::level03 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

// Hint order: entry k names the close-up ("iner" + number) that room hint path k marks.
inline constexpr std::array<int, 18> kHintOrder{2,  6,  7,  8,  5,  3,  4,  9,  12,
                                                11, 13, 15, 14, 19, 24, 23, 20, 22};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level03
