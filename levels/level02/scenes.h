// Level 2's scenes: the labelled frames of the logic clip, the close-up hint order, which hot
// spot a room hides once its close-up is spent, the marks a room sets, where each close-up's
// back button leads, the entry messages and the flags that showing a view sets.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/conditions.h"

namespace lf::level02 {

using engine::all;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

inline constexpr int kLevelNumber = 2;
inline constexpr const char* kLogicSymbol = "GameMc_2";
inline constexpr const char* kMovieName = "Game2";

struct LabelFrame {
  std::string_view label;
  int frame;
};
// Every label of the logic clip with its frame.
std::span<const LabelFrame> logicLabels();
int frameOf(std::string_view label);  // 0 when unknown

// Hint order (main2Arr): index K names the close-up that room path K points at; entry 0 is
// empty. 1..23 belong to main1, 24..31 to main2, 32..35 to main3.
inline constexpr std::array<std::string_view, 36> kCloseUpOrder{
    "",       "zoom8",  "zoom10", "zoom7",  "zoom60", "zoom11", "zoom1",  "zoom14", "zoom5",
    "zoom6",  "zoom9",  "zoom12", "zoom2",  "zoom3",  "zoom4",  "zoom13", "zoom18", "zoom21",
    "zoom22", "zoom25", "zoom23", "zoom31", "zoom32", "zoom35", "zoom20", "zoom15", "zoom19",
    "zoom16", "zoom17", "zoom26", "zoom24", "zoom30", "zoom27", "zoom28", "zoom29", "zoom34"};

struct RoomRange {
  std::string_view room;
  int first, last;
};
inline constexpr std::array<RoomRange, 3> kRoomRanges{{
    {"main1", 1, 23}, {"main2", 24, 31}, {"main3", 32, 35}}};

struct HotSpot {
  std::string_view room;
  std::string_view name;  // the close-up it opens
  Cond hiddenWhen;
};
std::span<const HotSpot> hotSpots();

struct RoomMark {
  std::string_view room;
  Cond when;
  int index;  // seeHintArr[index] = 1: the room scan skips it
};
std::span<const RoomMark> roomMarks();

// The room the back button of a close-up leads to (empty for rooms and inner views; "main3"
// leads back to "main2").
std::string_view backTarget(std::string_view view);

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
// Showing the view sets and writes the flag.
inline constexpr std::array<SeenFlag, 6> kSeenFlags{{
    {"zoom22", "puzzlesolved29"},
    {"zoom23", "puzzlesolved30"},
    {"zoom24", "puzzlesolved31"},
    {"zoom25", "puzzlesolved32"},
    {"iner1", "puzzlesolved26"},
    {"iner6", "puzzlesolved27"},
}};

inline constexpr double kMessageMs = 3500;

}  // namespace lf::level02
