// Level 1's scenes: the rooms with their hot spots and room buttons, the frames of the logic
// clip, the close-up hint order, and what each room's script shows.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conditions.h"

namespace lf::level01 {

// Frames and labels of the logic clip GameMc_1.
inline constexpr int kFrameStart = 1;
inline constexpr int kFrameInst = 11;
inline constexpr int kFrameGame = 17;
inline constexpr int kFrameMain1 = 18;  // main<K> on 17 + K
inline constexpr int kFrameZoom1 = 24;  // zoom<K> on 23 + K
inline constexpr int kFrame51 = 51;
inline constexpr int kFrameIner1 = 52;
inline constexpr int kFrameIner2 = 53;
inline constexpr int kFrameFinal = 56;
inline constexpr int kFrameCong = 58;
inline constexpr int kLogicFrames = 58;
inline constexpr std::string_view kLabel51 = "frame51";

inline constexpr int kRoomCount = 5;
inline constexpr int kCloseupCount = 27;

struct Room {
  std::string_view label;
  std::vector<std::string_view> hotspots;
  std::vector<std::string_view> buttons;
};

// "main1" .. "main5".
const std::array<Room, kRoomCount>& rooms();
const Room* findRoom(std::string_view label);
bool isRoom(std::string_view label);

// The scene a close-up's back button returns to ("zoom18": "zoom17"); "" for other labels.
std::string_view backTarget(std::string_view closeup);

// The close-up hint order: entry k (1..26) is the close-up marked by pointer k. Entry 0 is "".
const std::array<std::string_view, 27>& hintOrder();
// The index of a close-up in the hint order (0 when it has none, as "zoom18").
int hintIndex(std::string_view closeup);

// A hot spot hidden once its close-up's work is done.
struct DoneRule {
  std::string_view room;
  std::string_view hotspot;
  std::string_view flag;
};
const std::vector<DoneRule>& doneRules();

// One case of a room's tutorial table.
struct TutorialCase {
  enum class Result {
    Only,    // show `target`, hide every other hot spot of the room
    AllBut,  // hide every hot spot of the room but `target`, which keeps its state
    Button,  // show the room button `target`, hide every hot spot, hand `hand`
    To,      // ("main5") show the button `target`, hide the other buttons and zoom27
    Custom,  // show `show`, hide `hide`
  };
  std::string_view room;
  engine::Cond cond;
  Result result;
  std::string_view target{};
  int hand = 0;
  std::vector<std::string_view> show = {};
  std::vector<std::string_view> hide = {};
};
const std::vector<TutorialCase>& tutorialCases();

// What a room's script makes of its parts: every hot spot and room button of the room with its
// visibility, and the hand pointer frame a tutorial case asked for (0: none).
struct RoomView {
  std::map<std::string, bool, std::less<>> shown;
  int hand = 0;
};
// `world` reads the flags of Data_1 ("tutovar" false while the tutorial runs).
RoomView roomScript(std::string_view room, const engine::CondReader& world);

}  // namespace lf::level01
