// Level 15's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each, the entry messages, the seen flags and the hint
// marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level15 {

// The room hint order: entry K names the close-up that room pointer K points at (1-15 in main1,
// 16-19 in main2, 20-28 in main3).
inline constexpr std::array<std::string_view, 29> kCloseUpOrder{
    "",       "zoom10", "zoom14", "zoom9",  "zoom15", "zoom2",  "zoom4",  "zoom5",
    "zoom3",  "zoom6",  "zoom60", "zoom1",  "zoom7",  "zoom8",  "zoom61", "zoom62",
    "zoom18", "zoom19", "zoom21", "zoom24", "zoom16", "zoom12", "zoom11", "zoom13",
    "zoom17", "zoom63", "zoom20", "zoom22", "zoom64"};

// How many hint-order entries the room scans can mark seen (setHintOrder's `seeCount`).
inline constexpr int kSeeHintCount = 55;

engine::SceneRows sceneRows();

}  // namespace lf::level15
