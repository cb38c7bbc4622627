// Level 7's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each, the entry messages, the seen flags and the hint
// marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level07 {

// The room hint order: entry K names the close-up that room path K points at (1-13 in main1,
// 14-29 in main2).
inline constexpr std::array<std::string_view, 30> kCloseUpOrder{
    "",       "zoom15", "zoom19", "zoom23", "zoom28", "zoom12", "zoom14", "zoom2",
    "zoom31", "zoom1",  "zoom17", "zoom20", "zoom8",  "zoom24", "zoom4",  "zoom3",
    "zoom22", "zoom26", "zoom21", "zoom16", "zoom27", "zoom9",  "zoom5",  "zoom6",
    "zoom18", "zoom13", "zoom11", "zoom10", "zoom7",  "zoom25"};

engine::SceneRows sceneRows();

}  // namespace lf::level07
