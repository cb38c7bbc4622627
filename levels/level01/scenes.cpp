#include "levels/level01/scenes.h"

#include <algorithm>

namespace lf::level01 {

const std::array<Room, kRoomCount>& rooms() {
  static const std::array<Room, kRoomCount> kRooms = {{
      {.label = "main1", .hotspots = {"zoom6"}, .buttons = {"main2", "main5"}},
      {.label = "main2",
       .hotspots = {"zoom3", "zoom5", "zoom14", "zoom17", "zoom20", "zoom22", "zoom23", "zoom26"},
       .buttons = {"main1"}},
      {.label = "main3",
       .hotspots = {"zoom2", "zoom4", "zoom7", "zoom8", "zoom12", "zoom16", "zoom19"},
       .buttons = {"main5"}},
      {.label = "main4",
       .hotspots = {"zoom1", "zoom9", "zoom10", "zoom11", "zoom13", "zoom15", "zoom21", "zoom24",
                    "zoom25"},
       .buttons = {"main5"}},
      {.label = "main5", .hotspots = {"zoom27"}, .buttons = {"main1", "main3", "main4"}},
  }};
  return kRooms;
}

const Room* findRoom(std::string_view label) {
  for (const Room& r : rooms())
    if (r.label == label) return &r;
  return nullptr;
}

bool isRoom(std::string_view label) { return findRoom(label) != nullptr; }

std::string_view backTarget(std::string_view closeup) {
  if (closeup == "zoom18") return "zoom17";
  for (const Room& r : rooms())
    if (std::find(r.hotspots.begin(), r.hotspots.end(), closeup) != r.hotspots.end())
      return r.label;
  return "";
}

const std::array<std::string_view, 27>& hintOrder() {
  static const std::array<std::string_view, 27> kOrder = {
      "",       "zoom6",  "zoom14", "zoom3",  "zoom20", "zoom22", "zoom23", "zoom5",  "zoom17",
      "zoom26", "zoom2",  "zoom12", "zoom7",  "zoom4",  "zoom8",  "zoom16", "zoom19", "zoom11",
      "zoom1",  "zoom15", "zoom13", "zoom10", "zoom24", "zoom25", "zoom9",  "zoom21", "zoom27"};
  return kOrder;
}

int hintIndex(std::string_view closeup) {
  const auto& order = hintOrder();
  for (size_t k = 1; k < order.size(); ++k)
    if (order[k] == closeup) return static_cast<int>(k);
  return 0;
}

const std::vector<DoneRule>& doneRules() {
  static const std::vector<DoneRule> kRules = {
      {.room = "main1", .hotspot = "zoom6", .flag = "num5_Corrected"},
      {.room = "main2", .hotspot = "zoom14", .flag = "clockpart_taken1"},
      {.room = "main2", .hotspot = "zoom3", .flag = "lighter_taken1"},
      {.room = "main2", .hotspot = "zoom20", .flag = "num9_Corrected"},
      {.room = "main2", .hotspot = "zoom22", .flag = "num10_Corrected"},
      {.room = "main2", .hotspot = "zoom23", .flag = "Clue8_Saw"},
      {.room = "main2", .hotspot = "zoom26", .flag = "key_taken2"},
      {.room = "main2", .hotspot = "zoom5", .flag = "ball_taken1"},
      {.room = "main2", .hotspot = "zoom17", .flag = "num8_Corrected"},
      {.room = "main3", .hotspot = "zoom2", .flag = "maize_taken1"},
      {.room = "main3", .hotspot = "zoom12", .flag = "water_taken1"},
      {.room = "main3", .hotspot = "zoom8", .flag = "num6_Corrected"},
      {.room = "main3", .hotspot = "zoom4", .flag = "cooker_taken1"},
      {.room = "main3", .hotspot = "zoom7", .flag = "key_taken1"},
      {.room = "main3", .hotspot = "zoom19", .flag = "ball_taken3"},
      {.room = "main3", .hotspot = "zoom16", .flag = "carremote_taken1"},
      {.room = "main4", .hotspot = "zoom11", .flag = "glass_taken1"},
      {.room = "main4", .hotspot = "zoom1", .flag = "scissor_taken1"},
      {.room = "main4", .hotspot = "zoom15", .flag = "clockpart_taken2"},
      {.room = "main4", .hotspot = "zoom13", .flag = "num7_Corrected"},
      {.room = "main4", .hotspot = "zoom24", .flag = "num12_Corrected"},
      {.room = "main4", .hotspot = "zoom10", .flag = "ball_taken2"},
      {.room = "main4", .hotspot = "zoom9", .flag = "lever_taken1"},
      {.room = "main4", .hotspot = "zoom21", .flag = "ball_taken4"},
      {.room = "main4", .hotspot = "zoom25", .flag = "tvremote_taken1"},
      {.room = "main5", .hotspot = "zoom27", .flag = "key_hit2"},
  };
  return kRules;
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

void apply(const TutorialCase& c, const Room& room, RoomView& view) {
  using R = TutorialCase::Result;
  auto set = [&](std::string_view name, bool v) { view.shown[std::string(name)] = v; };
  switch (c.result) {
    case R::Only:
      for (auto h : room.hotspots) set(h, h == c.target);
      break;
    case R::AllBut:
      for (auto h : room.hotspots)
        if (h != c.target) set(h, false);
      break;
    case R::Button:
      set(c.target, true);
      for (auto h : room.hotspots) set(h, false);
      view.hand = c.hand;
      break;
    case R::To:
      for (auto b : room.buttons) set(b, b == c.target);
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
  const Room* room = findRoom(label);
  if (!room) return view;
  for (auto h : room->hotspots) view.shown[std::string(h)] = true;
  for (auto b : room->buttons) view.shown[std::string(b)] = true;
  for (const DoneRule& r : doneRules())
    if (r.room == label && world.flag(r.flag)) view.shown[std::string(r.hotspot)] = false;
  if (world.flag("tutovar")) return view;  // the tutorial is over
  for (auto b : tutorialHiddenButtons(label)) view.shown[std::string(b)] = false;
  for (const TutorialCase& c : tutorialCases()) {
    if (c.room != label || !engine::holds(c.cond, world)) continue;
    apply(c, *room, view);
    if (label == "main5") break;
  }
  return view;
}

}  // namespace lf::level01
