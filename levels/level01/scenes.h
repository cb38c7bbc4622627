// Level 1's scenes: the scene rows, the room buttons, the close-up hint order, and what the
// tutorial makes of each room.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scenes.h"

namespace lf::level01 {

// The logic clip's scene rows: the five rooms with their hot spots, each hidden for good once
// its close-up's work is done, and zoom18, entered from zoom17; the seen flags of zoom18 and
// iner2.
engine::SceneRows sceneRows();

// The room buttons of each room (the arrows to other rooms), which the tutorial shows and hides.
struct RoomButtons {
  std::string_view room;
  std::vector<std::string_view> buttons;
};
const std::vector<RoomButtons>& roomButtons();

// The close-up hint order: entry k (1..26) is the close-up marked by pointer k. Entry 0 is "".
const std::array<std::string_view, 27>& hintOrder();
// The index of a close-up in the hint order (0 when it has none, as "zoom18").
int hintIndex(std::string_view closeup);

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

// What a room shows: every hot spot and room button of the room with its visibility (the spots
// its scene row hides, then while the tutorial runs its cases), and the hand pointer frame a
// tutorial case asked for (0: none).
struct RoomView {
  std::map<std::string, bool, std::less<>> shown;
  int hand = 0;
};
// `world` reads the flags of Data_1 ("tutovar" false while the tutorial runs).
RoomView roomScript(std::string_view room, const engine::CondReader& world);

}  // namespace lf::level01
