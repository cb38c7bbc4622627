// Level 5's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each for good, the back targets a room's spots do not
// give, the entry messages, the seen flags and the hint marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level05 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

// The room hint order: entry K (1..20) names the close-up that room path K points at.
inline constexpr std::array<std::string_view, 21> kCloseUpOrder{
    "",        "zoom8",  "zoom52", "zoom3",  "zoom6",  "zoom10", "zoom13",
    "zoom15",  "zoom17", "zoom19", "zoom2",  "zoom7",  "zoom11", "zoom9",
    "zoom5",   "zoom1",  "zoom4",  "zoom14", "zoom16", "zoom12", "zoom18"};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level05
