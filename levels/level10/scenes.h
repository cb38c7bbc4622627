// Level 10's scenes: the close-up order of the room hints and the scene rows (each room's hot
// spots and the condition that hides each, the back targets, the entry messages and the clues
// seen on sight).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level10 {

// The room-hint order: entry H (1..16) names the close-up that room hint H walks to.
inline constexpr std::array<std::string_view, 17> kCloseUpOrder{
    "",       "zoom3",  "zoom1",  "zoom2",  "zoom5",  "zoom7",  "zoom11", "zoom13", "zoom16",
    "zoom14", "zoom15", "zoom17", "zoom18", "zoom22", "zoom23", "zoom21", "zoom25"};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level10
