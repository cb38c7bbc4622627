// Level 19's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level19 {

// The room hint order: entry K names the close-up with hint number K.
inline constexpr std::array<std::string_view, 43> kCloseUpOrder{
    "",       "zoom9",  "zoom8",  "zoom11", "zoom10", "zoom12", "zoom13", "zoom17", "zoom18",
    "zoom24", "zoom41", "zoom20", "zoom27", "zoom29", "zoom21", "zoom25", "zoom22", "zoom23",
    "zoom36", "zoom28", "zoom34", "zoom14", "zoom3",  "zoom7",  "zoom1",  "zoom43", "zoom5",
    "zoom19", "zoom32", "zoom33", "zoom31", "zoom30", "zoom35", "zoom26", "zoom42", "zoom4",
    "zoom2",  "zoom15", "zoom6",  "zoom38", "zoom60", "zoom16", "zoom37"};

engine::SceneRows sceneRows();

}  // namespace lf::level19
