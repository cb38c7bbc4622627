/*
 * Holds level 1's scene tables and works out from them, and from the current flags, what a room
 * shows. roomScript builds each view in layers: the room's hot spots, less those whose work is
 * done, then its room buttons, then the tutorial's changes while "tutovar" is unset. A later layer
 * overwrites an earlier one by name, so the order of the steps decides the result. The tables join
 * on plain strings, so a room, hot spot, button or flag name has to be spelled the same in each of
 * them and in Data_1.
 */
#include "levels/level01/scenes.h"

#include <algorithm>

namespace lf::level01 {

// The flag given with a hot spot hides it once set. A close-up that gives a clue stays open until
// the lock which needs that clue is solved, so its flag can belong to another close-up: zoom20
// gives Clue6_Saw but goes with num9_Corrected, which is set by the lock in zoom21.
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

// roomScript takes a label for a room only if it has an entry here, so a new room needs one as
// well as its scene row. main5 is the hub: main2 is reached only through main1, the other rooms
// directly.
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

// The position is the pointer number, so inserting or moving a name renumbers those after it;
// zoom5, for instance, is entry 7. The empty entry 0 makes the numbers start at 1 and leaves 0
// free to mean "no hint".
const std::array<std::string_view, 27>& hintOrder() {
  static const std::array<std::string_view, 27> kOrder = {
      "",       "zoom6",  "zoom14", "zoom3",  "zoom20", "zoom22", "zoom23", "zoom5",  "zoom17",
      "zoom26", "zoom2",  "zoom12", "zoom7",  "zoom4",  "zoom8",  "zoom16", "zoom19", "zoom11",
      "zoom1",  "zoom15", "zoom13", "zoom10", "zoom24", "zoom25", "zoom9",  "zoom21", "zoom27"};
  return kOrder;
}

namespace {

using R = TutorialCase::Result;

// Tutorial cases of `room` while `cond` holds: only the hot spot `target` shown; every hot spot
// but `target` hidden; the room button `target` shown with the hand on frame `hand`; or (the
// hub) only the room button `target` shown.
TutorialCase only(std::string_view room, engine::Cond cond, std::string_view target) {
  // The names are kept as views, not copies, so callers have to pass text that outlives the table,
  // such as string literals.
  return {.room = room, .cond = cond, .result = R::Only, .target = target};
}
TutorialCase allBut(std::string_view room, engine::Cond cond, std::string_view target) {
  return {.room = room, .cond = cond, .result = R::AllBut, .target = target};
}
TutorialCase button(std::string_view room, engine::Cond cond, std::string_view target, int hand) {
  // `hand` is a frame number that ends up in RoomView::hand; the other helpers leave it at 0, and
  // their results do not touch the view's hand.
  return {.room = room, .cond = cond, .result = R::Button, .target = target, .hand = hand};
}
TutorialCase to(std::string_view room, engine::Cond cond, std::string_view target) {
  return {.room = room, .cond = cond, .result = R::To, .target = target};
}

}  // namespace

// The cases form one chain across the rooms, driven by the flags. At the start main5 offers only
// main3, where only zoom7 may stay shown. With key_taken1 set, main3 shows only zoom8; once
// Clue3_Saw is set it shows its main5 button with the hand on frame 58, and main5 then leaves only
// main4, where zoom9 gives the lever. Changing one condition can therefore break the handover to
// the next room. In main5 the order ranks the cases, as only the first match counts.
const std::vector<TutorialCase>& tutorialCases() {
  using engine::all, engine::F, engine::T;
  static const std::vector<TutorialCase> kCases = {
      // "main2": every case that holds applies in turn.
      only("main2", all(F("clockpart_taken1")), "zoom14"),
      button("main2", all(T("clockpart_taken1"), F("Clue4_Saw")), "main1", 62),
      only("main2", all(T("carremote_taken1"), F("Clue5_Saw")), "zoom17"),
      button("main2", all(F("ball_taken3"), T("Clue5_Saw")), "main1", 62),
      only("main2", all(T("Clue5_Saw"), T("ball_taken3"), T("scissor_taken1"), F("lighter_taken1")),
           "zoom3"),
      button("main2", all(F("ball_taken1"), T("scissor_taken1"), T("lighter_taken1")), "main1", 62),
      only("main2", all(T("cooker_taken1"), F("ball_taken1")), "zoom5"),
      only("main2", all(F("Clue6_Saw"), T("ball_taken1")), "zoom20"),
      button("main2", all(F("ball_taken4"), T("Clue6_Saw")), "main1", 62),
      only("main2", all(T("ball_taken4"), F("Clue7_Saw")), "zoom22"),
      only("main2", all(F("Clue10_Saw"), T("Clue7_Saw")), "zoom23"),
      button("main2", all(T("Clue10_Saw"), F("Clue8_Saw"), F("key_taken2")), "main1", 62),
      only("main2", all(T("Clue8_Saw"), F("key_taken2")), "zoom26"),
      button("main2", all(F("key_hit2"), T("key_taken2")), "main1", 62),
      // "main3" (cases 2 and 3 exclude each other by their flags).
      allBut("main3", all(F("key_taken1")), "zoom7"),
      only("main3", all(T("key_taken1"), F("Clue3_Saw")), "zoom8"),
      button("main3", all(T("Clue3_Saw"), F("lever_taken1")), "main5", 58),
      only("main3", all(F("water_taken1"), T("glass_taken1")), "zoom12"),
      button("main3", all(T("water_taken1"), F("ball_taken2")), "main5", 58),
      only("main3", all(F("carremote_taken1"), T("Clue4_Saw")), "zoom16"),
      button("main3", all(T("carremote_taken1"), F("Clue5_Saw")), "main5", 58),
      only("main3", all(F("ball_taken3"), T("Clue5_Saw")), "zoom19"),
      button("main3", all(T("ball_taken3"), F("scissor_taken1"), F("lighter_taken1")), "main5", 58),
      only("main3", all(F("maize_taken1"), T("scissor_taken1"), T("lighter_taken1")), "zoom2"),
      only("main3", all(T("maize_taken1"), F("cooker_taken1")), "zoom4"),
      button("main3", all(T("cooker_taken1"), F("ball_taken1")), "main5", 58),
      // "main4".
      allBut("main4", all(F("lever_taken1"), T("Clue3_Saw")), "zoom9"),
      only("main4", all(T("lever_taken1"), F("glass_taken1")), "zoom11"),
      button("main4", all(F("water_taken1"), T("glass_taken1")), "main5", 57),
      only("main4", all(F("ball_taken2"), T("water_taken1")), "zoom10"),
      only("main4", all(T("ball_taken2"), F("Clue9_Saw")), "zoom24"),
      only("main4", all(F("tvremote_taken1"), T("Clue9_Saw")), "zoom25"),
      only("main4", all(T("tvremote_taken1"), F("clockpart_taken2")), "zoom15"),
      button("main4", all(T("clockpart_taken2"), F("clockpart_taken1")), "main5", 57),
      only("main4", all(T("clockpart_taken1"), F("Clue4_Saw")), "zoom13"),
      button("main4", all(F("carremote_taken1"), T("Clue4_Saw")), "main5", 57),
      only("main4", all(T("ball_taken3"), F("scissor_taken1")), "zoom1"),
      button("main4", all(F("ball_taken1"), T("scissor_taken1")), "main5", 57),
      only("main4", all(F("ball_taken4"), T("Clue6_Saw")), "zoom21"),
      button("main4", all(T("ball_taken4"), F("Clue7_Saw")), "main5", 57),
      only("main4", all(F("Clue8_Saw"), T("Clue10_Saw")), "zoom24"),
      button("main4", all(T("Clue8_Saw"), F("key_taken2")), "main5", 57),
      // "main5": the first case that holds.
      to("main5", all(F("Clue3_Saw")), "main3"),
      {.room = "main5",
       .cond = all(T("Clue3_Saw"), F("lever_taken1")),
       .result = R::Custom,
       .hide = {"main3", "zoom27"}},
      to("main5", all(T("glass_taken1"), F("water_taken1")), "main3"),
      to("main5", all(F("ball_taken2"), T("water_taken1")), "main4"),
      to("main5", all(T("clockpart_taken2"), F("clockpart_taken1")), "main1"),
      to("main5", all(T("clockpart_taken1"), F("Clue4_Saw")), "main4"),
      to("main5", all(F("carremote_taken1"), T("Clue4_Saw")), "main3"),
      to("main5", all(T("carremote_taken1"), F("Clue5_Saw")), "main1"),
      to("main5", all(F("ball_taken3"), T("Clue5_Saw")), "main3"),
      to("main5", all(T("ball_taken3"), F("scissor_taken1")), "main4"),
      to("main5", all(T("scissor_taken1"), F("lighter_taken1")), "main1"),
      to("main5", all(F("cooker_taken1"), T("lighter_taken1")), "main3"),
      to("main5", all(T("cooker_taken1"), F("ball_taken1")), "main1"),
      to("main5", all(F("ball_taken4"), T("Clue6_Saw")), "main4"),
      to("main5", all(T("ball_taken4"), F("Clue7_Saw")), "main1"),
      to("main5", all(T("Clue10_Saw"), F("Clue8_Saw")), "main4"),
      to("main5", all(T("Clue8_Saw"), F("key_taken2")), "main1"),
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
  // These buttons start hidden and come back only through a case that names them. main5 hides just
  // main1, so its Custom cases need to hide only what remains: the first hides main3 and zoom27,
  // which leaves main4.
  if (room == "main1") return {"main2", "main5"};
  if (room == "main2") return {"main1"};
  if (room == "main3" || room == "main4") return {"main5"};
  if (room == "main5") return {"main1"};
  return {};
}

// Changes only the names its result covers; everything else keeps what the scene row or an earlier
// case gave it. After a Button case, a later Only case can bring a hot spot back, but it withdraws
// neither the room button nor the hand.
void apply(const TutorialCase& c, const std::vector<std::string_view>& hotspots,
           const std::vector<std::string_view>& buttons, RoomView& view) {
  auto set = [&](std::string_view name, bool v) { view.shown[std::string(name)] = v; };
  switch (c.result) {
    case R::Only:
      // This overrides the scene row as well: the target is shown even if its own flag had already
      // hidden it.
      for (auto h : hotspots) set(h, h == c.target);
      break;
    case R::AllBut:
      // The target is skipped rather than set to true, so a hot spot already hidden by its flag
      // stays hidden.
      for (auto h : hotspots)
        if (h != c.target) set(h, false);
      break;
    case R::Button:
      set(c.target, true);
      for (auto h : hotspots) set(h, false);
      view.hand = c.hand;
      break;
    case R::To:
      // Covers every button of the room, so with target main1 the hub shows main1, although the
      // tutorial had hidden it, and hides main3 and main4.
      for (auto b : buttons) set(b, b == c.target);
      set("zoom27", false);
      break;
    case R::Custom:
      // Hiding comes second, so a name in both lists would end up hidden.
      for (auto s : c.show) set(s, true);
      for (auto h : c.hide) set(h, false);
      break;
  }
}

}  // namespace

RoomView roomScript(std::string_view label, const engine::CondReader& world) {
  RoomView view;
  // Static because `row` and the names in `hotspots` refer into these rows; it also builds them
  // only once.
  static const engine::SceneRows kRows = sceneRows();
  const engine::SceneRow* row = engine::sceneRow(kRows, label);
  auto b = std::find_if(roomButtons().begin(), roomButtons().end(),
                        [&](const RoomButtons& r) { return r.room == label; });
  // Close-ups and inner views end here: zoom18 and iner2 have scene rows but no room buttons, so
  // they get an empty view with hand 0.
  if (!row || b == roomButtons().end()) return view;
  std::vector<std::string_view> hotspots;
  for (const engine::SceneSpot& s : row->spots) {
    hotspots.push_back(s.spot);
    // A hot spot without a condition is always shown at this stage.
    view.shown[s.spot] = !(s.hiddenWhen && engine::holds(*s.hiddenWhen, world));
  }
  for (auto name : b->buttons) view.shown[std::string(name)] = true;
  if (world.flag("tutovar")) return view;  // the tutorial is over
  // Has to run before the cases, which turn single buttons back on. If no case holds, the room
  // keeps this state.
  for (auto name : tutorialHiddenButtons(label)) view.shown[std::string(name)] = false;
  for (const TutorialCase& c : tutorialCases()) {
    if (c.room != label || !engine::holds(c.cond, world)) continue;
    apply(c, hotspots, b->buttons, view);
    // main5's conditions can overlap, and each To result sets all the buttons, so a later match
    // would replace the earlier one. The other rooms go on and let every matching case apply in
    // table order.
    if (label == "main5") break;
  }
  return view;
}

}  // namespace lf::level01
