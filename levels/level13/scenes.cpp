#include "levels/level13/scenes.h"

namespace lf::level13 {

using namespace engine::scene_words;

namespace {

// A piece slot of the exit door: empty on its first frame, holding its piece on its last.
engine::StateWords slotState(const char* path) {
  return {.clip = path, .frames = {{.frame = 1, .words = "empty"}, {.frame = -1, .words = "a Piece in it"}}};
}

}  // namespace

engine::SceneRows sceneRows() {
  // Message 4: a puzzle here is still unsolved; message 5: an item is still to be used here.
  return {
      // The hub: no back target of its own.
      {.label = "main1",
       .spots = {spot("zoom19", "umberlla_taken"),
                 spot("zoom6", "key1_taken"),
                 spot("zoom11", all(T("ball_taken"), T("bobin_taken"))),
                 {.spot = "zoom25"}}},  // the exit door is never hidden
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom5", "ball_taken"),
                 spot("zoom3", "switchbox_taken"),
                 spot("zoom13", "bobin_taken"),
                 spot("zoom12", "bag_taken"),
                 spot("zoom1", "tab_taken")}},
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom14", "magnifier_taken"),
                 spot("zoom9", "paper_taken"),
                 spot("zoom2", "mcard_taken"),
                 spot("zoom8", "glass_taken"),
                 spot("zoom10", "key2_taken"),
                 spot("zoom7", "piece1_taken"),
                 spot("zoom15", "cd_taken"),
                 spot("zoom23", "piece3_taken"),
                 spot("zoom4", "shapes_corrected")}},
      {.label = "main4",
       .room = "main1",
       .spots = {spot("zoom18", "cutter_taken"),
                 spot("zoom20", "pin_taken"),
                 spot("zoom21", "num2_corrected"),
                 spot("zoom17", "piece2_taken"),
                 spot("zoom16", "nums_corrected"),
                 spot("zoom22", "color_Clicked")}},
      {.label = "zoom1", .room = "main2", .messages = {says(5, all(F("i1_Hit")))}},
      {.label = "zoom2", .room = "main3"},
      {.label = "zoom3", .room = "main2", .messages = {says(4, all(F("bird_corrected")))}},
      {.label = "zoom4", .room = "main3", .messages = {says(5, all(F("i6_Hit")))}},
      {.label = "zoom5", .room = "main2", .messages = {says(4, all(F("shapes_corrected")))}},
      {.label = "zoom6",
       .room = "main1",
       .messages = {says(5, all(T("way_corrected"), F("i7_Hit")))},
       // Solved, the board waits for the ball on its part titled as the solved board, then
       // shows its run's end, where the board itself reads solved.
       .states = {{.clip = "ball_anim", .frames = {{.frame = -1, .words = "solved"}}}}},
      {.label = "zoom7", .room = "main3", .messages = {says(5, all(F("i8_Hit")))}},
      {.label = "zoom8", .room = "main3", .messages = {says(5, all(F("i2_Hit")))}},
      {.label = "zoom9", .room = "main3"},
      {.label = "zoom10", .room = "main3", .messages = {says(4, all(F("letters_corrected")))}},
      {.label = "zoom11", .room = "main1", .messages = {says(5, all(F("i12_Hit")))}},
      {.label = "zoom12", .room = "main2"},
      {.label = "zoom13", .room = "main2", .messages = {says(4, all(F("design3_corrected")))}},
      {.label = "zoom14", .room = "main3"},
      {.label = "zoom15", .room = "main3", .messages = {says(4, all(F("letters2_corrected")))}},
      // The video player takes the disc once it is switched on: until then it says so.
      {.label = "zoom16", .room = "main4",
       .messages = {says(kSwitchFirstMessage, all(F("switch_on"))), says(5, all(F("i16_Hit")))}},
      {.label = "zoom17", .room = "main4", .messages = {says(4, all(F("nums_corrected")))}},
      {.label = "zoom18", .room = "main4"},  // no message, also before its trophy is placed
      {.label = "zoom19", .room = "main1", .messages = {says(5, all(F("i18_Hit")))}},
      {.label = "zoom20", .room = "main4", .messages = {says(4, all(F("color_corrected")))}},
      {.label = "zoom21", .room = "main4", .messages = {says(5, all(F("i20_Hit")))}},
      // The small number lock opens only once the watch is wound: until then it says so.
      {.label = "zoom22", .room = "main4",
       .messages = {says(kWatchFirstMessage, all(F("num2_corrected"), F("lever_click"))),
                    says(4, all(F("num2_corrected")))}},
      {.label = "zoom23", .room = "main3", .messages = {says(4, all(F("color_Clicked")))}},
      {.label = "zoom24", .room = "zoom25"},  // opened from the exit door's close-up
      // The exit door waits for its three pieces, which are items: "You need an item here."
      // Each of its slots reads empty until its piece went in, then holds it.
      {.label = "zoom25",
       .room = "main1",
       .messages = {says(5, any(F("i9_Hit"), F("i17_Hit"), F("i21_Hit")))},
       .states = {slotState("hit.leaf1"), slotState("hit.leaf2"), slotState("hit.leaf3")}},
  };
}

}  // namespace lf::level13
