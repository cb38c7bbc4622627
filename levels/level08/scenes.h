// Level 8's scenes: the close-up hint order and the scene rows (each room's hot spots and the
// condition that hides each for good, the entry messages, the seen flags and the hint marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level08 {

// The room hint order: entry K (1..33) names the close-up that room path K points at.
inline constexpr std::array<std::string_view, 34> kCloseUpOrder{
    "",       "zoom29", "zoom1",  "zoom2",  "zoom15", "zoom14", "zoom3",  "zoom18",
    "zoom8",  "zoom25", "zoom5",  "zoom16", "zoom30", "zoom4",  "zoom19", "zoom9",
    "zoom12", "zoom24", "zoom7",  "zoom27", "zoom28", "zoom33", "zoom6",  "zoom11",
    "zoom23", "zoom26", "zoom31", "zoom10", "zoom22", "zoom13", "zoom17", "zoom32",
    "zoom20", "zoom21"};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level08
