#include "levels/level11/scenes.h"

namespace lf::level11 {

using namespace engine::scene_words;

engine::SceneRows sceneRows() {
  // Message 4: a clue must be seen first; message 5: something is to be put here.
  return {
      // Every game starts here: the resume point without the saved marker.
      {.label = "main1",
       .room = "main2",
       .writesSaved = false,
       .spots = {spot("zoom5", "part_taken1"), spot("zoom4", "nail_taken4"),
                 // The corner keeps the dials' code (3 2 4 2 2 2 1 3 4 3) until they are open.
                 spot("zoom30", all(T("cloth_taken1"), T("num8_Corrected"))),
                 spot("zoom3", "nail_taken3"),
                 spot("zoom6", "handle_taken1"), spot("zoom2", "nail_taken2"),
                 spot("zoom1", "nail_taken1"), spot("zoom19", "stick_taken1"),
                 spot("zoom7", "part_taken2"), spot("zoom8", "box_taken1"),
                 spot("zoom9", "i25_Hit")}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom15", "ball_taken6"), spot("zoom14", "ball_taken5"),
                 spot("zoom13", "ball_taken4"), spot("zoom12", "ball_taken3"),
                 spot("zoom10", "ball_taken1"), spot("zoom11", "ball_taken2"),
                 spot("zoom16", "num1_Corrected"),
                 spot("zoom17", "num1_Corrected"),
                 spot("zoom21", "knife_taken1"), spot("zoom29", "arrow_taken1")}},
      {.label = "main3",
       .room = "main2",
       .spots = {spot("zoom20", "rope_taken1"), spot("zoom24", "matchbox_taken1"),
                 spot("zoom28", "bow_taken1"), spot("zoom22", "bag_taken1"),
                 spot("zoom25", "candle_taken1"), spot("zoom31", "circle_taken2"),
                 spot("zoom23", "i27_Hit"), spot("zoom26", "circle_taken1"),
                 spot("zoom27", "circle_taken1"),
                 // The dog's close-up shows only once the bone is given.
                 spot("zoom32", all(F("i27_Hit")))}},
      {.label = "main4",
       .room = "main3",
       .spots = {spot("zoom33", "lamp_take1"), spot("zoom34", "crown_take1")}},
      // Never hidden: the stone step and the crown's place.
      {.label = "zoom18", .room = "main2"},
      {.label = "zoom35", .room = "main4", .messages = {says(5, all(F("i24_Hit")))}},
      {.label = "zoom5", .messages = {says(5, all(F("pinksolved1")))}},
      {.label = "zoom7", .messages = {says(5, all(F("i6_Hit")))}},
      {.label = "zoom9", .messages = {says(5, all(F("i25_Hit")))}},
      {.label = "zoom16", .messages = {says(5, all(F("binksolved1")))}},
      {.label = "zoom17", .messages = {says(4, all(F("Clue_saw1")))}},
      {.label = "zoom22", .messages = {says(5, all(F("i26_Hit")))}},
      {.label = "zoom23", .messages = {says(5, all(F("i27_Hit")))}},
      {.label = "zoom27",
       .messages = {says(4, none(T("Clue_saw2"), T("Clue_saw3"), T("Clue_saw4"), T("Clue_saw5")))}},
      {.label = "zoom31", .messages = {says(5, all(F("i29_Hit")))}},
      {.label = "zoom32", .messages = {says(5, all(F("cinksolved1")))}},
      {.label = "zoom34", .messages = {says(4, all(F("Clue_saw6")))}},
      // Reached from inside the crown's animation.
      {.label = "zoom36", .room = "main4"},
      // The two further views the level's links reach.
      {.label = "main", .room = "main3"},
      {.label = "main6", .room = "main4"},
  };
}

}  // namespace lf::level11
