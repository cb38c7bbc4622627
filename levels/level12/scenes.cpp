#include "levels/level12/scenes.h"

namespace lf::level12 {

using namespace engine::scene_words;

engine::SceneRows sceneRows() {
  // Message 4: something must be found or solved elsewhere first; message 5: an item is used here.
  return {
      // Every game starts here: the resume point without the saved marker; the back target
      // stays as it was.
      {.label = "main1",
       .writesSaved = false,
       .seen = {"vilambaram", "row_Saw"},
       // The way to main3 (zoom24) goes once the switch lock and the sequence panel are solved:
       // the room says why it is gone.
       .messages = {{.when = all(T("num5_Corrected"), T("num21_Corrected")),
                     .words = "Nothing is left to do in the third room."}},
       .spots = {spot("zoom5", "ball_taken1"),
                 spot("zoom6", all(T("paper_taken1"), T("paper_taken2"), T("paper_taken3"),
                                   T("paper_taken4"), T("paper_taken5"))),
                 spot("zoom17", "num3_Corrected"),
                 spot("zoom2", "num2_Corrected"),
                 spot("zoom3", all(T("battery_taken1"), T("battery_taken2"))),
                 spot("zoom12", "pouch_taken1"),
                 spot("zoom14", "pouch_taken1"),
                 spot("zoom16", "i7_Hit"),
                 spot("zoom19", "card_taken1"),
                 spot("zoom20", "i6_Hit")},
       // The water clue seen: no scene hint for zoom2 any more.
       .marks = {{.index = 4, .when = all(T("Clue_saw2"))}}},
      {.label = "main2",
       .spots = {spot("zoom23", "num1_Corrected"),
                 spot("zoom1", "bottle_taken1"),
                 spot("zoom4", "num21_Corrected"),
                 spot("zoom7", "num4_Corrected"),
                 spot("zoom8", "num5_Corrected"),
                 spot("zoom10", all(T("Puz_solvd8"), T("Box_hit"))),
                 spot("zoom11", always()),  // reached only through the box switch
                 spot("zoom15", "vilambaram")},
       .marks = {{.index = 12, .when = all(T("Clue_saw1"))}}},
      {.label = "main3",
       .seen = {"Clue_saw21"},
       .spots = {spot("zoom9", all(T("num5_Corrected"), T("num21_Corrected")))}},
      {.label = "zoom23", .room = "main2", .seen = {"Clue_saw1"}},
      {.label = "zoom1", .room = "main2", .messages = {says(4, all(F("Clue_saw1")))}},
      // The water close-up only sets its back target.
      {.label = "zoom2", .room = "main1", .storesLabel = false, .writesSaved = false},
      {.label = "zoom3", .room = "main1", .messages = {says(4, all(F("Clue_saw2")))}},
      {.label = "zoom4",
       .room = "main2",
       .messages = {says(4, all(T("i2_Hit"), F("num5_Corrected")))}},
      {.label = "zoom5", .room = "main1"},
      {.label = "zoom6", .room = "main1", .messages = {says(5, all(F("i4_Hit")))}},
      {.label = "zoom7", .room = "main2", .messages = {says(4, all(F("Clue_saw4")))}},
      {.label = "zoom8", .room = "main2", .seen = {"binary_saw1"}},
      {.label = "zoom9",
       .room = "main3",
       .messages = {says(4, all(T("i3_Hit"), F("binary_saw1")))}},
      {.label = "zoom10", .room = "main2"},
      {.label = "zoom11", .room = "main2", .seen = {"row_Saw"}},
      {.label = "zoom12", .room = "main1", .seen = {"num_Saw"}},
      {.label = "zoom14", .room = "main1", .messages = {says(4, all(F("num_Saw")))}},
      {.label = "zoom15", .room = "main2", .seen = {"vilambaram"}},
      {.label = "zoom16", .room = "main1"},
      {.label = "zoom17", .room = "main1"},
      {.label = "zoom19", .room = "main1", .messages = {says(4, all(F("Clue_saw3")))}},
      {.label = "zoom20", .room = "main1", .messages = {says(5, all(F("i6_Hit")))}},
  };
}

}  // namespace lf::level12
