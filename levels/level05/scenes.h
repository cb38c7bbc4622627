// Level 5's scenes: the labelled frames of the logic clip, the close-up order of the room hint
// scan, which hot spot a room hides once its close-up is spent, where each view's back button
// leads, the entry messages and the flags that showing a view sets.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/conditions.h"

namespace lf::level05 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

inline constexpr int kGameFrame = 19;
inline constexpr int kFirstInnerFrame = 78;  // iner1; every frame from here on is an inner view
inline constexpr int kCongFrame = 93;
inline constexpr double kMessageMs = 2500;

struct LabelFrame {
  std::string_view label;
  int frame;
};

// Every label of the logic clip with its frame.
std::span<const LabelFrame> logicLabels();
int frameOf(std::string_view label);  // 0 when unknown

// The room hint order: entry K (1..20) names the close-up that room path K points at.
inline constexpr std::array<std::string_view, 21> kCloseUpOrder{
    "",        "zoom8",  "zoom52", "zoom3",  "zoom6",  "zoom10", "zoom13",
    "zoom15",  "zoom17", "zoom19", "zoom2",  "zoom7",  "zoom11", "zoom9",
    "zoom5",   "zoom1",  "zoom4",  "zoom14", "zoom16", "zoom12", "zoom18"};

struct HotSpot {
  std::string_view room;
  std::string_view name;  // the close-up it opens
  Cond hiddenWhen;
};
// A room hides a hot spot for good once its condition holds.
std::span<const HotSpot> hotSpots();

// The label "downbtn" leads to from a view; empty for main1 and the inner views.
std::string_view backTarget(std::string_view view);

// Rooms and close-ups store their label as the resume scene; all but main1 also write `saved`.
bool storesLabel(std::string_view view);

struct EntryMessage {
  std::string_view view;
  int message;  // frame of Mtxt
  Cond shownWhen;
};
std::span<const EntryMessage> entryMessages();
int entryMessageFor(std::string_view view, const engine::CondReader& r);  // 0: none

struct SeenFlag {
  std::string_view view;
  std::string_view flag;
};
// Showing the view sets and saves the flag.
inline constexpr std::array<SeenFlag, 9> kSeenFlags{{
    {"zoom5", "winter_Seen"},
    {"zoom177", "emiseen"},
    {"iner1", "win_Seen"},
    {"iner2", "key_Seen"},
    {"iner5", "P4_Seen"},
    {"iner5", "P1_Seen"},
    {"iner5", "P2_Seen"},
    {"iner5", "P3_Seen"},
    {"iner7", "paper_Seen"},
}};

}  // namespace lf::level05
