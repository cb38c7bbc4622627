#include "levels/level08/scenes.h"

namespace lf::level08 {

using namespace engine::scene_words;

engine::SceneRows sceneRows() {
  return {
      // Rooms store their label but write no saved marker; rooms 2 and 3 lead back to room 1.
      {.label = "main1",
       .writesSaved = false,
       .spots = {{.spot = "zoom1"}, {.spot = "zoom2"}, spot("zoom29", "stick_taken1")}},
      {.label = "main2",
       .room = "main1",
       .writesSaved = false,
       .spots = {spot("zoom3", "scissor_taken1"),
                 spot("zoom4", "mirror_taken1"),
                 spot("zoom5", all(T("knife_taken1"), T("food_taken1"))),
                 spot("zoom7", "mirror_taken2"),
                 spot("zoom8", "magnifier_taken1"),
                 spot("zoom9", "num1_Corrected"),
                 spot("zoom12", "num2_Corrected"),
                 spot("zoom14", "paper_taken1"),
                 spot("zoom15", "rubber_taken1"),
                 spot("zoom16", "mirror_taken5"),
                 spot("zoom18", "screwdriver_taken1"),
                 spot("zoom19", "axe_taken1"),
                 spot("zoom24", "cluepiece_taken1"),
                 spot("zoom25", "pot_taken1"),
                 spot("zoom27", "water_taken1"),
                 spot("zoom28", "cluepiece_taken2"),
                 spot("zoom30", "num4_Corrected"),
                 {.spot = "zoom33"}},
       // The clues read count as seen for the room's hint scan.
       .marks = {{.index = 15, .when = all(T("Clue1_Saw"))},
                 {.index = 12, .when = all(T("Clue4_Saw"))},
                 {.index = 16, .when = all(T("Clue2_Saw"))}}},
      {.label = "main3",
       .room = "main1",
       .writesSaved = false,
       .spots = {spot("zoom6", "doorlever_taken1"),
                 spot("zoom10", "mirror_taken3"),
                 spot("zoom11", "inkpart_taken1"),
                 spot("zoom13", "mirror_taken4"),
                 spot("zoom17", "key_taken1"),
                 spot("zoom20", "airpump_taken1"),
                 spot("zoom22", "pedigree_taken1"),
                 spot("zoom23", "receiver_taken1"),
                 spot("zoom26", "puzzlesolved3"),
                 spot("zoom21", "puzzlesolved2"),
                 spot("zoom32", "plate_taken1"),
                 spot("zoom31", "cluepiece_taken3")},
       .marks = {{.index = 25, .when = all(T("Clue6_Saw"))}}},
      // Close-ups whose job is not done yet say so for 2.5 s: 4 "find the clue first", 5 "an
      // item is needed here". The phone of zoom24 waits for its receiver, an item, so it says 5.
      {.label = "zoom4", .messages = {says(5, all(F("scissor_hit1")))}},
      {.label = "zoom7", .messages = {says(5, all(F("doorlever_hit1")))}},
      {.label = "zoom10", .messages = {says(4, all(F("Clue1_Saw")))}},
      {.label = "zoom13", .messages = {says(4, all(F("Clue2_Saw")))}},
      {.label = "zoom16", .messages = {says(4, all(F("Clue3_Saw")))}},
      {.label = "zoom17", .messages = {says(4, all(F("Clue5_Saw")))}},
      {.label = "zoom19", .messages = {says(5, all(F("screwdriver_hit1")))}},
      {.label = "zoom20", .messages = {says(5, all(F("axe_hit1")))}},
      {.label = "zoom22", .messages = {says(4, all(F("numberseen")))}},
      {.label = "zoom24", .messages = {says(5, all(F("receiver_hit1")))}},
      {.label = "zoom30", .messages = {says(5, all(F("stick_hit1")))}},
      {.label = "zoom31", .messages = {says(4, all(F("Clue4_Saw")))}},
      // The wall of zoom26 shows the basin's taps: seen on every entry.
      {.label = "zoom26", .seen = {"Clue6_Saw"}},
      // The bowl of iner4 reads empty, with the food's packet shut, or with it cut open (the
      // dog eats only from an opened packet); once the opened Pedigree is taken from it, empty
      // again.
      {.label = "iner4",
       .states = {{.clip = "bowl",
                   .frames = {{.frame = 1, .words = "bowl: empty"},
                              {.label = "s1", .words = "bowl: Pedigree, packet shut"},
                              {.frame = -1,
                               .words = "bowl: Pedigree, packet cut open",
                               .when = all(F("pedigree_taken2"))},
                              {.frame = -1, .words = "bowl: empty"}}}}},
  };
}

}  // namespace lf::level08
