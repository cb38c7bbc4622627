// Level 9's scenes: the close-up hint order and the scene rows (each room's hot spots and the
// condition that hides each, the entry messages and the hint marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level09 {

// The room hint order: entry K (1..20) names the close-up that room path K points at; 1 to 6
// lie in main1, 7 to 20 in main2.
inline constexpr std::array<std::string_view, 21> kCloseUpOrder{
    "",       "zoom10", "zoom1",  "zoom4",  "zoom3",  "zoom9",  "zoom20",
    "zoom17", "zoom8",  "zoom14", "zoom2",  "zoom18", "zoom11", "zoom15",
    "zoom7",  "zoom13", "zoom12", "zoom21", "zoom5",  "zoom6",  "zoom22"};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level09
