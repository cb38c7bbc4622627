#include "levels/level01/scenes.h"

#include <algorithm>

namespace lf::level01 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      // The first room is the resume point but does not write the saved marker.
      {.label = "main1", .writesSaved = false, .spots = {spot("zoom6", "num5_Corrected")}},
      {.label = "main2",
       .spots = {spot("zoom3", "lighter_taken1"), spot("zoom5", "ball_taken1"),
                 spot("zoom14", "clockpart_taken1"), spot("zoom17", "num8_Corrected"),
                 spot("zoom20", "num9_Corrected"), spot("zoom22", "num10_Corrected"),
                 spot("zoom23", "Clue8_Saw"), spot("zoom26", "key_taken2")}},
      {.label = "main3",
       .spots = {spot("zoom2", "maize_taken1"), spot("zoom4", "cooker_taken1"),
                 spot("zoom7", "key_taken1"), spot("zoom8", "num6_Corrected"),
                 spot("zoom12", "water_taken1"), spot("zoom16", "carremote_taken1"),
                 spot("zoom19", "ball_taken3")}},
      {.label = "main4",
       .spots = {spot("zoom1", "scissor_taken1"), spot("zoom9", "lever_taken1"),
                 spot("zoom10", "ball_taken2"), spot("zoom11", "glass_taken1"),
                 spot("zoom13", "num7_Corrected"), spot("zoom15", "clockpart_taken2"),
                 spot("zoom21", "ball_taken4"), spot("zoom24", "num12_Corrected"),
                 spot("zoom25", "tvremote_taken1")}},
      {.label = "main5", .spots = {spot("zoom27", "key_hit2")}},
      // The toy car's close-up, opened from zoom17: showing it is seeing clue 5.
      {.label = "zoom18", .room = "zoom17", .seen = {"Clue5_Saw"}},
      {.label = "iner2", .seen = {"Clue1_Saw"}},  // the note, opened from the strip
  };
}

const std::vector<RoomButtons>& roomButtons() {
  static const std::vector<RoomButtons> kButtons = {
      {.room = "main1", .buttons = {"main2", "main5"}},
      {.room = "main2", .buttons = {"main1"}},
      {.room = "main3", .buttons = {"main5"}},
      {.room = "main4", .buttons = {"main5"}},
      {.room = "main5", .buttons = {"main1", "main3", "main4"}},
  };
  return kButtons;
}

const std::array<std::string_view, 27>& hintOrder() {
  static const std::array<std::string_view, 27> kOrder = {
      "",       "zoom6",  "zoom14", "zoom3",  "zoom20", "zoom22", "zoom23", "zoom5",  "zoom17",
      "zoom26", "zoom2",  "zoom12", "zoom7",  "zoom4",  "zoom8",  "zoom16", "zoom19", "zoom11",
      "zoom1",  "zoom15", "zoom13", "zoom10", "zoom24", "zoom25", "zoom9",  "zoom21", "zoom27"};
  return kOrder;
}

const std::vector<TutorialCase>& tutorialCases() {
  using R = TutorialCase::Result;
  using engine::all, engine::F, engine::T;
  static const std::vector<TutorialCase> kCases = {
      // "main2": every case that holds applies in turn.
      {.room = "main2", .cond = all(F("clockpart_taken1")), .result = R::Only, .target = "zoom14"},
      {.room = "main2",
       .cond = all(T("clockpart_taken1"), F("Clue4_Saw")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      {.room = "main2",
       .cond = all(T("carremote_taken1"), F("Clue5_Saw")),
       .result = R::Only,
       .target = "zoom17"},
      {.room = "main2",
       .cond = all(F("ball_taken3"), T("Clue5_Saw")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      {.room = "main2",
       .cond = all(T("Clue5_Saw"), T("ball_taken3"), T("scissor_taken1"), F("lighter_taken1")),
       .result = R::Only,
       .target = "zoom3"},
      {.room = "main2",
       .cond = all(F("ball_taken1"), T("scissor_taken1"), T("lighter_taken1")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      {.room = "main2",
       .cond = all(T("cooker_taken1"), F("ball_taken1")),
       .result = R::Only,
       .target = "zoom5"},
      {.room = "main2",
       .cond = all(F("Clue6_Saw"), T("ball_taken1")),
       .result = R::Only,
       .target = "zoom20"},
      {.room = "main2",
       .cond = all(F("ball_taken4"), T("Clue6_Saw")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      {.room = "main2",
       .cond = all(T("ball_taken4"), F("Clue7_Saw")),
       .result = R::Only,
       .target = "zoom22"},
      {.room = "main2",
       .cond = all(F("Clue10_Saw"), T("Clue7_Saw")),
       .result = R::Only,
       .target = "zoom23"},
      {.room = "main2",
       .cond = all(T("Clue10_Saw"), F("Clue8_Saw"), F("key_taken2")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      {.room = "main2",
       .cond = all(T("Clue8_Saw"), F("key_taken2")),
       .result = R::Only,
       .target = "zoom26"},
      {.room = "main2",
       .cond = all(F("key_hit2"), T("key_taken2")),
       .result = R::Button,
       .target = "main1",
       .hand = 62},
      // "main3" (cases 2 and 3 exclude each other by their flags).
      {.room = "main3", .cond = all(F("key_taken1")), .result = R::AllBut, .target = "zoom7"},
      {.room = "main3",
       .cond = all(T("key_taken1"), F("Clue3_Saw")),
       .result = R::Only,
       .target = "zoom8"},
      {.room = "main3",
       .cond = all(T("Clue3_Saw"), F("lever_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 58},
      {.room = "main3",
       .cond = all(F("water_taken1"), T("glass_taken1")),
       .result = R::Only,
       .target = "zoom12"},
      {.room = "main3",
       .cond = all(T("water_taken1"), F("ball_taken2")),
       .result = R::Button,
       .target = "main5",
       .hand = 58},
      {.room = "main3",
       .cond = all(F("carremote_taken1"), T("Clue4_Saw")),
       .result = R::Only,
       .target = "zoom16"},
      {.room = "main3",
       .cond = all(T("carremote_taken1"), F("Clue5_Saw")),
       .result = R::Button,
       .target = "main5",
       .hand = 58},
      {.room = "main3",
       .cond = all(F("ball_taken3"), T("Clue5_Saw")),
       .result = R::Only,
       .target = "zoom19"},
      {.room = "main3",
       .cond = all(T("ball_taken3"), F("scissor_taken1"), F("lighter_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 58},
      {.room = "main3",
       .cond = all(F("maize_taken1"), T("scissor_taken1"), T("lighter_taken1")),
       .result = R::Only,
       .target = "zoom2"},
      {.room = "main3",
       .cond = all(T("maize_taken1"), F("cooker_taken1")),
       .result = R::Only,
       .target = "zoom4"},
      {.room = "main3",
       .cond = all(T("cooker_taken1"), F("ball_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 58},
      // "main4".
      {.room = "main4",
       .cond = all(F("lever_taken1"), T("Clue3_Saw")),
       .result = R::AllBut,
       .target = "zoom9"},
      {.room = "main4",
       .cond = all(T("lever_taken1"), F("glass_taken1")),
       .result = R::Only,
       .target = "zoom11"},
      {.room = "main4",
       .cond = all(F("water_taken1"), T("glass_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      {.room = "main4",
       .cond = all(F("ball_taken2"), T("water_taken1")),
       .result = R::Only,
       .target = "zoom10"},
      {.room = "main4",
       .cond = all(T("ball_taken2"), F("Clue9_Saw")),
       .result = R::Only,
       .target = "zoom24"},
      {.room = "main4",
       .cond = all(F("tvremote_taken1"), T("Clue9_Saw")),
       .result = R::Only,
       .target = "zoom25"},
      {.room = "main4",
       .cond = all(T("tvremote_taken1"), F("clockpart_taken2")),
       .result = R::Only,
       .target = "zoom15"},
      {.room = "main4",
       .cond = all(T("clockpart_taken2"), F("clockpart_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      {.room = "main4",
       .cond = all(T("clockpart_taken1"), F("Clue4_Saw")),
       .result = R::Only,
       .target = "zoom13"},
      {.room = "main4",
       .cond = all(F("carremote_taken1"), T("Clue4_Saw")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      {.room = "main4",
       .cond = all(T("ball_taken3"), F("scissor_taken1")),
       .result = R::Only,
       .target = "zoom1"},
      {.room = "main4",
       .cond = all(F("ball_taken1"), T("scissor_taken1")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      {.room = "main4",
       .cond = all(F("ball_taken4"), T("Clue6_Saw")),
       .result = R::Only,
       .target = "zoom21"},
      {.room = "main4",
       .cond = all(T("ball_taken4"), F("Clue7_Saw")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      {.room = "main4",
       .cond = all(F("Clue8_Saw"), T("Clue10_Saw")),
       .result = R::Only,
       .target = "zoom24"},
      {.room = "main4",
       .cond = all(T("Clue8_Saw"), F("key_taken2")),
       .result = R::Button,
       .target = "main5",
       .hand = 57},
      // "main5": the first case that holds.
      {.room = "main5", .cond = all(F("Clue3_Saw")), .result = R::To, .target = "main3"},
      {.room = "main5",
       .cond = all(T("Clue3_Saw"), F("lever_taken1")),
       .result = R::Custom,
       .hide = {"main3", "zoom27"}},
      {.room = "main5",
       .cond = all(T("glass_taken1"), F("water_taken1")),
       .result = R::To,
       .target = "main3"},
      {.room = "main5",
       .cond = all(F("ball_taken2"), T("water_taken1")),
       .result = R::To,
       .target = "main4"},
      {.room = "main5",
       .cond = all(T("clockpart_taken2"), F("clockpart_taken1")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(T("clockpart_taken1"), F("Clue4_Saw")),
       .result = R::To,
       .target = "main4"},
      {.room = "main5",
       .cond = all(F("carremote_taken1"), T("Clue4_Saw")),
       .result = R::To,
       .target = "main3"},
      {.room = "main5",
       .cond = all(T("carremote_taken1"), F("Clue5_Saw")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(F("ball_taken3"), T("Clue5_Saw")),
       .result = R::To,
       .target = "main3"},
      {.room = "main5",
       .cond = all(T("ball_taken3"), F("scissor_taken1")),
       .result = R::To,
       .target = "main4"},
      {.room = "main5",
       .cond = all(T("scissor_taken1"), F("lighter_taken1")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(F("cooker_taken1"), T("lighter_taken1")),
       .result = R::To,
       .target = "main3"},
      {.room = "main5",
       .cond = all(T("cooker_taken1"), F("ball_taken1")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(F("ball_taken4"), T("Clue6_Saw")),
       .result = R::To,
       .target = "main4"},
      {.room = "main5",
       .cond = all(T("ball_taken4"), F("Clue7_Saw")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(T("Clue10_Saw"), F("Clue8_Saw")),
       .result = R::To,
       .target = "main4"},
      {.room = "main5",
       .cond = all(T("Clue8_Saw"), F("key_taken2")),
       .result = R::To,
       .target = "main1"},
      {.room = "main5",
       .cond = all(F("key_hit2"), T("key_taken2")),
       .result = R::Custom,
       .show = {"zoom27"},
       .hide = {"main3", "main4"}},
  };
  return kCases;
}

namespace {

// Room buttons a room hides while the tutorial runs.
std::vector<std::string_view> tutorialHiddenButtons(std::string_view room) {
  if (room == "main1") return {"main2", "main5"};
  if (room == "main2") return {"main1"};
  if (room == "main3" || room == "main4") return {"main5"};
  if (room == "main5") return {"main1"};
  return {};
}

void apply(const TutorialCase& c, const std::vector<std::string_view>& hotspots,
           const std::vector<std::string_view>& buttons, RoomView& view) {
  using R = TutorialCase::Result;
  auto set = [&](std::string_view name, bool v) { view.shown[std::string(name)] = v; };
  switch (c.result) {
    case R::Only:
      for (auto h : hotspots) set(h, h == c.target);
      break;
    case R::AllBut:
      for (auto h : hotspots)
        if (h != c.target) set(h, false);
      break;
    case R::Button:
      set(c.target, true);
      for (auto h : hotspots) set(h, false);
      view.hand = c.hand;
      break;
    case R::To:
      for (auto b : buttons) set(b, b == c.target);
      set("zoom27", false);
      break;
    case R::Custom:
      for (auto s : c.show) set(s, true);
      for (auto h : c.hide) set(h, false);
      break;
  }
}

}  // namespace

RoomView roomScript(std::string_view label, const engine::CondReader& world) {
  RoomView view;
  static const engine::SceneRows kRows = sceneRows();
  const engine::SceneRow* row = engine::sceneRow(kRows, label);
  auto b = std::find_if(roomButtons().begin(), roomButtons().end(),
                        [&](const RoomButtons& r) { return r.room == label; });
  if (!row || b == roomButtons().end()) return view;
  std::vector<std::string_view> hotspots;
  for (const engine::SceneSpot& s : row->spots) {
    hotspots.push_back(s.spot);
    view.shown[s.spot] = !(s.hiddenWhen && engine::holds(*s.hiddenWhen, world));
  }
  for (auto name : b->buttons) view.shown[std::string(name)] = true;
  if (world.flag("tutovar")) return view;  // the tutorial is over
  for (auto name : tutorialHiddenButtons(label)) view.shown[std::string(name)] = false;
  for (const TutorialCase& c : tutorialCases()) {
    if (c.room != label || !engine::holds(c.cond, world)) continue;
    apply(c, hotspots, b->buttons, view);
    if (label == "main5") break;
  }
  return view;
}

}  // namespace lf::level01
