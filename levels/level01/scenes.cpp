#include "levels/level01/scenes.h"

#include <algorithm>

namespace lf::level01 {

const std::array<Room, kRoomCount>& rooms() {
  static const std::array<Room, kRoomCount> kRooms = {{
      {"main1", {"zoom6"}, {"main2", "main5"}},
      {"main2",
       {"zoom3", "zoom5", "zoom14", "zoom17", "zoom20", "zoom22", "zoom23", "zoom26"},
       {"main1"}},
      {"main3", {"zoom2", "zoom4", "zoom7", "zoom8", "zoom12", "zoom16", "zoom19"}, {"main5"}},
      {"main4",
       {"zoom1", "zoom9", "zoom10", "zoom11", "zoom13", "zoom15", "zoom21", "zoom24", "zoom25"},
       {"main5"}},
      {"main5", {"zoom27"}, {"main1", "main3", "main4"}},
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
      {"main1", "zoom6", "num5_Corrected"},    {"main2", "zoom14", "clockpart_taken1"},
      {"main2", "zoom3", "lighter_taken1"},    {"main2", "zoom20", "num9_Corrected"},
      {"main2", "zoom22", "num10_Corrected"},  {"main2", "zoom23", "Clue8_Saw"},
      {"main2", "zoom26", "key_taken2"},       {"main2", "zoom5", "ball_taken1"},
      {"main2", "zoom17", "num8_Corrected"},   {"main3", "zoom2", "maize_taken1"},
      {"main3", "zoom12", "water_taken1"},     {"main3", "zoom8", "num6_Corrected"},
      {"main3", "zoom4", "cooker_taken1"},     {"main3", "zoom7", "key_taken1"},
      {"main3", "zoom19", "ball_taken3"},      {"main3", "zoom16", "carremote_taken1"},
      {"main4", "zoom11", "glass_taken1"},     {"main4", "zoom1", "scissor_taken1"},
      {"main4", "zoom15", "clockpart_taken2"}, {"main4", "zoom13", "num7_Corrected"},
      {"main4", "zoom24", "num12_Corrected"},  {"main4", "zoom10", "ball_taken2"},
      {"main4", "zoom9", "lever_taken1"},      {"main4", "zoom21", "ball_taken4"},
      {"main4", "zoom25", "tvremote_taken1"},  {"main5", "zoom27", "key_hit2"},
  };
  return kRules;
}

const std::vector<TutorialCase>& tutorialCases() {
  using R = TutorialCase::Result;
  using engine::all, engine::F, engine::T;
  static const std::vector<TutorialCase> kCases = {
      // "main2": every case that holds applies in turn.
      {"main2", all(F("clockpart_taken1")), R::Only, "zoom14"},
      {"main2", all(T("clockpart_taken1"), F("Clue4_Saw")), R::Button, "main1", 62},
      {"main2", all(T("carremote_taken1"), F("Clue5_Saw")), R::Only, "zoom17"},
      {"main2", all(F("ball_taken3"), T("Clue5_Saw")), R::Button, "main1", 62},
      {"main2", all(T("Clue5_Saw"), T("ball_taken3"), T("scissor_taken1"), F("lighter_taken1")),
       R::Only, "zoom3"},
      {"main2", all(F("ball_taken1"), T("scissor_taken1"), T("lighter_taken1")), R::Button, "main1",
       62},
      {"main2", all(T("cooker_taken1"), F("ball_taken1")), R::Only, "zoom5"},
      {"main2", all(F("Clue6_Saw"), T("ball_taken1")), R::Only, "zoom20"},
      {"main2", all(F("ball_taken4"), T("Clue6_Saw")), R::Button, "main1", 62},
      {"main2", all(T("ball_taken4"), F("Clue7_Saw")), R::Only, "zoom22"},
      {"main2", all(F("Clue10_Saw"), T("Clue7_Saw")), R::Only, "zoom23"},
      {"main2", all(T("Clue10_Saw"), F("Clue8_Saw"), F("key_taken2")), R::Button, "main1", 62},
      {"main2", all(T("Clue8_Saw"), F("key_taken2")), R::Only, "zoom26"},
      {"main2", all(F("key_hit2"), T("key_taken2")), R::Button, "main1", 62},
      // "main3" (cases 2 and 3 exclude each other by their flags).
      {"main3", all(F("key_taken1")), R::AllBut, "zoom7"},
      {"main3", all(T("key_taken1"), F("Clue3_Saw")), R::Only, "zoom8"},
      {"main3", all(T("Clue3_Saw"), F("lever_taken1")), R::Button, "main5", 58},
      {"main3", all(F("water_taken1"), T("glass_taken1")), R::Only, "zoom12"},
      {"main3", all(T("water_taken1"), F("ball_taken2")), R::Button, "main5", 58},
      {"main3", all(F("carremote_taken1"), T("Clue4_Saw")), R::Only, "zoom16"},
      {"main3", all(T("carremote_taken1"), F("Clue5_Saw")), R::Button, "main5", 58},
      {"main3", all(F("ball_taken3"), T("Clue5_Saw")), R::Only, "zoom19"},
      {"main3", all(T("ball_taken3"), F("scissor_taken1"), F("lighter_taken1")), R::Button, "main5",
       58},
      {"main3", all(F("maize_taken1"), T("scissor_taken1"), T("lighter_taken1")), R::Only, "zoom2"},
      {"main3", all(T("maize_taken1"), F("cooker_taken1")), R::Only, "zoom4"},
      {"main3", all(T("cooker_taken1"), F("ball_taken1")), R::Button, "main5", 58},
      // "main4".
      {"main4", all(F("lever_taken1"), T("Clue3_Saw")), R::AllBut, "zoom9"},
      {"main4", all(T("lever_taken1"), F("glass_taken1")), R::Only, "zoom11"},
      {"main4", all(F("water_taken1"), T("glass_taken1")), R::Button, "main5", 57},
      {"main4", all(F("ball_taken2"), T("water_taken1")), R::Only, "zoom10"},
      {"main4", all(T("ball_taken2"), F("Clue9_Saw")), R::Only, "zoom24"},
      {"main4", all(F("tvremote_taken1"), T("Clue9_Saw")), R::Only, "zoom25"},
      {"main4", all(T("tvremote_taken1"), F("clockpart_taken2")), R::Only, "zoom15"},
      {"main4", all(T("clockpart_taken2"), F("clockpart_taken1")), R::Button, "main5", 57},
      {"main4", all(T("clockpart_taken1"), F("Clue4_Saw")), R::Only, "zoom13"},
      {"main4", all(F("carremote_taken1"), T("Clue4_Saw")), R::Button, "main5", 57},
      {"main4", all(T("ball_taken3"), F("scissor_taken1")), R::Only, "zoom1"},
      {"main4", all(F("ball_taken1"), T("scissor_taken1")), R::Button, "main5", 57},
      {"main4", all(F("ball_taken4"), T("Clue6_Saw")), R::Only, "zoom21"},
      {"main4", all(T("ball_taken4"), F("Clue7_Saw")), R::Button, "main5", 57},
      {"main4", all(F("Clue8_Saw"), T("Clue10_Saw")), R::Only, "zoom24"},
      {"main4", all(T("Clue8_Saw"), F("key_taken2")), R::Button, "main5", 57},
      // "main5": the first case that holds.
      {"main5", all(F("Clue3_Saw")), R::To, "main3"},
      {"main5", all(T("Clue3_Saw"), F("lever_taken1")), R::Custom, "", 0, {}, {"main3", "zoom27"}},
      {"main5", all(T("glass_taken1"), F("water_taken1")), R::To, "main3"},
      {"main5", all(F("ball_taken2"), T("water_taken1")), R::To, "main4"},
      {"main5", all(T("clockpart_taken2"), F("clockpart_taken1")), R::To, "main1"},
      {"main5", all(T("clockpart_taken1"), F("Clue4_Saw")), R::To, "main4"},
      {"main5", all(F("carremote_taken1"), T("Clue4_Saw")), R::To, "main3"},
      {"main5", all(T("carremote_taken1"), F("Clue5_Saw")), R::To, "main1"},
      {"main5", all(F("ball_taken3"), T("Clue5_Saw")), R::To, "main3"},
      {"main5", all(T("ball_taken3"), F("scissor_taken1")), R::To, "main4"},
      {"main5", all(T("scissor_taken1"), F("lighter_taken1")), R::To, "main1"},
      {"main5", all(F("cooker_taken1"), T("lighter_taken1")), R::To, "main3"},
      {"main5", all(T("cooker_taken1"), F("ball_taken1")), R::To, "main1"},
      {"main5", all(F("ball_taken4"), T("Clue6_Saw")), R::To, "main4"},
      {"main5", all(T("ball_taken4"), F("Clue7_Saw")), R::To, "main1"},
      {"main5", all(T("Clue10_Saw"), F("Clue8_Saw")), R::To, "main4"},
      {"main5", all(T("Clue8_Saw"), F("key_taken2")), R::To, "main1"},
      {"main5",
       all(F("key_hit2"), T("key_taken2")),
       R::Custom,
       "",
       0,
       {"zoom27"},
       {"main3", "main4"}},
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
