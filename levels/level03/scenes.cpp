#include "levels/level03/scenes.h"

namespace lf::level03 {

using namespace engine::scene_words;

namespace {
// The flags whose taking sends the way-back hint of main3, then of main2, on.
const std::vector<std::string> kMain3Done = {"book_taken", "pyramid_Seen", "wheel2_taken",
                                             "diamond4_taken", "rod_taken"};
}  // namespace

engine::SceneRows sceneRows() {
  std::vector<std::string> main2Done = kMain3Done;
  main2Done.insert(main2Done.end(), {"diamond3_taken", "wheel1_taken", "spray_taken",
                                     "diamond1_taken", "axe_taken", "hammer_taken"});
  return {
      {.label = "main1",
       .spots = {spot("iner2", "key_taken")},
       .marks = {{.index = 2, .when = all(T("brush_taken"))},
                 {.index = 3, .when = all(T("wheel4_taken"))},
                 {.index = 4, .when = all(T("diamond2_taken"), T("chisel_taken"))},
                 {.index = 5, .when = all(T("wheel3_taken"))},
                 {.index = 6, .when = all(T("Bsolved"))}}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("iner9", "num2_Corrected"), spot("iner12", "num1_Corrected"),
                 spot("iner11", "num6_Corrected"), {.spot = "iner26"}},
       .marks = {{.index = 9, .when = all(T("escape_Seen"))},
                 {.index = 8, .when = all(T("help_Seen"))},
                 {.index = 10, .when = all(T("chair_Seen"))}},
       .backHint = engine::BackHint{.doneFlags = main2Done, .whenDone = "main1", .otherwise = "main3"}},
      {.label = "main3",
       .room = "main1",
       .spots = {spot("iner13", "diamond3_taken"), spot("iner15", "wheel1_taken"),
                 spot("iner14", "spray_taken"), spot("iner19", "water_Moved")},
       .marks = {{.index = 14, .when = all(T("diamond1_taken"))}},
       .backHint = engine::BackHint{.doneFlags = kMain3Done, .whenDone = "main2", .otherwise = "main4"}},
      {.label = "main4",
       .room = "main1",
       .spots = {spot("iner24", "book_taken"), spot("iner20", "wheel2_taken"),
                 spot("iner22", "image_Solved"), spot("iner23", "Puzzle_true")},
       .marks = {{.index = 16, .when = all(T("pyramid_Seen"))},
                 {.index = 18, .when = all(T("diamond4_taken"))}}},
      {.label = "main5", .room = "main1"},
      {.label = "main6", .room = "main2"},
      {.label = "main7", .room = "main2"},
      {.label = "main8", .room = "main3"},
      {.label = "main9", .room = "main1"},
      {.label = "main10", .room = "main1"},
      // The close-ups no room's spots name, with the room their close button leads to.
      // The note hangs in main2: its close-up closes back there.
      {.label = "iner1", .close = "main2", .seen = {"clue_Seen"}},
      {.label = "iner2", .messages = {says(5, any(F("i9_Hit"), F("i11_Hit")))}},
      {.label = "iner3", .close = "main1", .messages = {says(5, any(F("i10_Hit"), F("Bsolved")))}},
      {.label = "iner4", .close = "main1"},
      {.label = "iner5", .close = "main1", .messages = {says(5, all(F("Asolved")))}},
      {.label = "iner6", .close = "main1"},  // the colour tiles (and their skip row)
      {.label = "iner7",
       .close = "main1",
       // What the dials still wait for, by the clue still missing.
       .messages = {says(6, all(F("book_Seen"), F("escape_Seen"))), says(7, all(F("book_Seen"))),
                    says(8, all(F("escape_Seen")))}},
      {.label = "iner8", .close = "main1", .messages = {says(4, all(F("help_Seen")))}},
      // The safe's close-up is no resume point.
      {.label = "iner9", .storesLabel = false, .messages = {says(5, all(F("i4_Hit")))}},
      {.label = "iner10", .seen = {"paint_Seen"}},
      {.label = "iner11", .messages = {says(5, all(F("i13_Hit")))}},
      {.label = "iner12", .seen = {"escape_Seen"}},
      {.label = "iner13", .messages = {says(5, all(F("i14_Hit")))}},
      {.label = "iner15", .messages = {says(5, all(F("i15_Hit")))}},
      {.label = "iner16", .close = "main3"},
      {.label = "iner19", .messages = {says(4, all(F("pyramid_Seen")))}},
      {.label = "iner20", .messages = {says(5, all(F("i16_Hit"))), says(4, all(F("chair_Seen")))}},
      {.label = "iner22"},  // the picture tiles (and their skip row)
      {.label = "iner23", .seen = {"pyramid_Seen"}},
      // Views that run no step of their own.
      {.label = "iner25", .storesLabel = false},
      {.label = "iner26", .storesLabel = false},  // the sack, whose cord the Knife cuts
  };
}

}  // namespace lf::level03
