// Level 16's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each, the entry messages, the back targets, the seen
// flags and the hint marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level16 {

// The room hint order: entry K names the close-up that room pointer K points at (1-8 main1,
// 9-16 zoom7, 17-23 zoom18, 24-36 zoom29, 37 zoom45, 38-44 zoom48).
inline constexpr std::array<std::string_view, 45> kCloseUpOrder{
    "",       "zoom58", "zoom59", "zoom5",  "zoom4",  "zoom2",  "zoom3",  "zoom60", "zoom1",
    "zoom9",  "zoom12", "zoom13", "zoom8",  "zoom10", "zoom11", "zoom14", "zoom16", "zoom25",
    "zoom26", "zoom27", "zoom19", "zoom20", "zoom21", "zoom23", "zoom32", "zoom37", "zoom40",
    "zoom35", "zoom42", "zoom41", "zoom36", "zoom34", "zoom31", "zoom38", "zoom30", "zoom33",
    "zoom43", "zoom46", "zoom49", "zoom50", "zoom54", "zoom51", "zoom52", "zoom55", "zoom56"};

// How many hint-order entries the room scans can mark seen (setHintOrder's `seeCount`).
inline constexpr int kSeeHintCount = 108;

// Message 7: zoom39, where the lever of zoom38 lets its Box fall.
inline constexpr int kBoxFellMessage = 7;

engine::SceneRows sceneRows();

}  // namespace lf::level16
