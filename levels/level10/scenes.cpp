#include "levels/level10/scenes.h"

#include <string>
#include <utility>
#include <vector>

namespace lf::level10 {

using namespace engine::scene_words;

namespace {

// Flap k of the flap board: 2, 4, 6 and 8 are the clue flaps (shut, open on their clue), the
// others turn on through three frames.
engine::StateWords flapWords(int k) {
  const bool clue = k % 2 == 0 && k < 9;
  std::vector<engine::StateFrame> frames = {{.frame = 1, .words = "shut"}};
  if (clue) {
    frames.push_back({.frame = 2, .words = "open"});
  } else {
    frames.push_back({.frame = 2, .words = "half open"});
    frames.push_back({.frame = 3, .words = "open, empty"});  // nothing behind it
  }
  return {.clip = "flaps.N" + std::to_string(k), .frames = std::move(frames)};
}

}  // namespace

engine::SceneRows sceneRows() {
  // Message 4: a clue is still to be found; 5: an item is used here; 7: an item of the strip
  // works on what this view shows.
  return {
      // main1 stores its label but not the saved marker. Its dial lock's close-up stays open
      // until the toy engine is taken too: the lock opened and left with the engine still in it
      // must not lose the way back to it.
      {.label = "main1",
       .writesSaved = false,
       .seen = {"Clue6_Saw"},
       .spots = {spot("zoom2", "butterfly_taken1"),
                 spot("zoom1", "num4_Corrected"),
                 spot("zoom3", all(T("num2_Corrected"), T("cloth_taken1"), T("toyengine_taken1")))},
       .marks = {{.index = 2, .when = all(T("Clue4_Saw"))}}},
      {.label = "zoom1", .seen = {"Clue4_Saw"}},
      {.label = "zoom2", .messages = {says(4, all(F("Clue1_Saw")))}},
      {.label = "zoom3", .messages = {says(4, all(F("Clue2_Saw")))}},
      {.label = "main2", .spots = {spot("zoom5", "plier_taken1")}},
      {.label = "zoom5", .messages = {says(4, all(F("Clue3_Saw")))}},
      {.label = "main3",
       .seen = {"Clue6_Saw"},
       .spots = {spot("zoom7", all(T("hairdryer_taken1"), T("bulb_taken1")))}},
      {.label = "zoom7", .messages = {says(5, all(F("key_hit1")))}},
      {.label = "main4", .seen = {"Clue15_Saw"}},
      // The stove's hot spot is a child of the stove: its close-up names its room.
      {.label = "zoom8", .room = "main4", .seen = {"Clue5_Saw"}},
      {.label = "main5"},
      {.label = "main6",
       .spots = {spot("zoom11", "num7_Corrected")},
       .marks = {{.index = 6,
                  .when = all(T("Clue7_Saw"), T("Clue8_Saw"), T("Clue9_Saw"), T("Clue10_Saw"))}}},
      // The flaps read their state at every tap: the clue flaps open at the first tap and shut
      // at the second, the others open halfway and then wide, where they stay.
      {.label = "zoom11",
       .states = {flapWords(1), flapWords(2), flapWords(3), flapWords(4), flapWords(5),
                  flapWords(6), flapWords(7), flapWords(8), flapWords(9)}},
      {.label = "main7",
       .spots = {spot("zoom13", all(T("shoelace_taken1"), T("shoelace_taken2"))),
                 spot("zoom16", "num3_Corrected"),
                 spot("zoom14", "fusekey_taken1"),
                 spot("zoom15", "key_taken1")},
       .marks = {{.index = 8, .when = all(T("Clue3_Saw"))}}},
      {.label = "zoom13"},
      {.label = "zoom14"},
      {.label = "zoom15", .messages = {says(7, all(F("toyengine_hit1")))}},
      {.label = "zoom16", .seen = {"Clue3_Saw"}},
      {.label = "main8",
       .spots = {spot("zoom17", "calander_taken1"), spot("zoom18", "box_taken1")}},
      {.label = "zoom17",
       .messages = {says(4, engine::any(F("Clue7_Saw"), F("Clue8_Saw"), F("Clue9_Saw"),
                                        F("Clue10_Saw"))),
                    says(5, all(T("num7_Corrected"), F("fuse_hit1")))}},
      {.label = "zoom18", .messages = {says(5, engine::any(F("battery_hit1"), F("battery_hit2")))}},
      {.label = "main9",
       .spots = {spot("zoom21", "puzzlesolved1"),
                 spot("zoom22", "ironball_taken1"),
                 spot("zoom23", "num11_Corrected")},
       .marks = {{.index = 15, .when = all(T("Clue16_Saw"))},
                 {.index = 14, .when = all(T("Clue12_Saw"))}}},
      {.label = "zoom21", .messages = {says(5, all(F("lever_hit1")))}},
      {.label = "zoom22", .messages = {says(4, all(F("Clue11_Saw")))}},
      {.label = "zoom23", .messages = {says(7, all(F("bulb_hit1")))}},
      {.label = "main10"},
      // The final box is opened from room 10's own box, which no spot row names: its back
      // arrow leads there, also in a game continued in it.
      {.label = "zoom25",
       .room = "main10",
       .messages = {says(4, all(T("num10_Corrected"), F("num11_Corrected"), F("Clue12_Saw"))),
                    says(5, all(T("num11_Corrected"), F("key_hit2")))}},
      {.label = "iner1", .messages = {says(7, all(F("hairdryer_hit1")))}},
      {.label = "iner2", .messages = {says(7, all(F("water_hit1")))}},
      {.label = "iner3", .messages = {says(7, all(F("plier_hit1")))}},
      {.label = "iner4"},
      {.label = "iner5", .messages = {says(7, all(F("shoelace_hit2")))}},
      {.label = "iner6", .messages = {says(7, all(F("rope_hit1")))}},
      {.label = "iner7", .messages = {says(4, all(F("Clue13_Saw")))}},
      {.label = "iner8", .seen = {"Clue13_Saw"}},
      {.label = "iner9", .seen = {"Clue11_Saw"}},
      {.label = "iner10", .messages = {says(5, all(F("key_hit3")))}},
      {.label = "iner11"},
  };
}

}  // namespace lf::level10
