// Level 20's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each, the entry messages, the seen flags and the hint
// marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level20 {

// The room hint order: entry K names the close-up that room path K points at.
inline constexpr std::array<std::string_view, 27> kCloseUpOrder{
    "",       "zoom4",  "zoom20", "zoom21", "zoom60", "zoom2",  "zoom8",  "zoom12",
    "zoom26", "zoom7",  "zoom18", "zoom16", "zoom22", "zoom1",  "zoom3",  "zoom5",
    "zoom6",  "zoom24", "zoom23", "zoom17", "zoom19", "zoom10", "zoom11", "zoom15",
    "zoom13", "zoom14", "zoom25"};

engine::SceneRows sceneRows();

}  // namespace lf::level20
