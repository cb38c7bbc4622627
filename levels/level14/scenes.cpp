#include "levels/level14/scenes.h"

namespace lf::level14 {

using namespace engine::scene_words;

engine::SceneRows sceneRows() {
  constexpr int wait = kWaitMessage;
  constexpr int use = kUseMessage;
  return {
      // Every entry marks the Paper taken (so its close-up's button is gone from the first
      // visit on) and leaves the saved marker to the play clock.
      {.label = "main1",
       .writesSaved = false,
       .seen = {"Ahit3", "paper_taken"},
       .spots = {spot("zoom2", "gun_taken"),
                 spot("zoom11", "liquid_taken"),
                 spot("zoom12", "paper_taken"),
                 spot("zoom20", "toys2_taken"),
                 spot("zoom19", "toys1_taken"),
                 spot("zoom15", "book_taken"),
                 spot("zoom25", "key2_taken"),
                 spot("zoom26", "carret_taken"),
                 spot("zoom28", "key3_taken"),
                 spot("zoom24", "Chit3"),
                 spot("zoom17", "puzzlesolved4")}},
      {.label = "main2",
       .spots = {spot("zoom21", "toys3_taken"),
                 spot("zoom4", "puzzlesolved1"),
                 spot("zoom14", "Chit5"),
                 spot("zoom16", "class_taken"),
                 spot("zoom18", "key1_taken"),
                 spot("zoom13", "orangekey_taken")}},
      // The buttons of "zoom1" (the start view) and "zoom31" never hide.
      {.label = "main3",
       .spots = {spot("zoom6", "knief_taken"),
                 spot("zoom9", "battle_taken"),
                 spot("zoom22", "toys4_taken"),
                 spot("zoom23", "toys5_taken"),
                 spot("zoom27", "mobile_taken"),
                 spot("zoom29", "magnet_taken"),
                 spot("zoom10", "funnel_taken"),
                 spot("zoom7", "Bhit1"),
                 spot("zoom8", "battle_taken"),
                 spot("zoom3", "puzzlesolved1"),
                 spot("zoom30", "key5_taken")},
       // The room hint passes over the battery lock once both batteries are out, and over the
       // cut once it is done.
       .marks = {{.index = 21, .when = all(T("battery2_taken"))},
                 {.index = 22, .when = all(T("Bhit1"))}}},
      {.label = "zoom1", .room = "main3"},
      {.label = "zoom2", .room = "main1"},
      {.label = "zoom3", .room = "main3", .seen = {"Bhit6"}},
      {.label = "zoom4", .room = "main2"},
      {.label = "zoom5", .room = "main3"},
      // The clue of zoom3 still to see: "Find the clue first."; seen, with the battery slot
      // still empty: message 6, which says so.
      {.label = "zoom6", .room = "main3",
       .messages = {says(wait, all(F("Bhit6"))), says(kBatteriesMessage, all(F("batteryhit")))}},
      {.label = "zoom7", .room = "main3", .messages = {says(use, all(F("i5_Hit")))}},
      {.label = "zoom8", .room = "main3"},
      {.label = "zoom9", .room = "main3", .messages = {says(wait, all(F("i5_Hit")))}},
      {.label = "zoom10", .room = "main3"},
      {.label = "zoom11", .room = "main1"},
      {.label = "zoom12", .room = "main1"},
      {.label = "zoom13", .room = "main2", .messages = {says(use, all(F("i2_Hit")))}},
      {.label = "zoom14", .room = "main2", .messages = {says(use, all(F("i16_Hit")))}},
      {.label = "zoom15", .room = "main1", .messages = {says(wait, all(F("i16_Hit")))}},
      {.label = "zoom16", .room = "main2", .messages = {says(wait, all(F("Bhit5")))}},
      {.label = "zoom17", .room = "main1", .messages = {says(use, all(F("i12_Hit")))}},
      {.label = "zoom18", .room = "main2", .messages = {says(wait, all(F("i12_Hit")))}},
      {.label = "zoom19", .room = "main1"},
      {.label = "zoom20", .room = "main1"},
      {.label = "zoom21", .room = "main2"},
      {.label = "zoom22", .room = "main3"},
      {.label = "zoom23", .room = "main3"},
      {.label = "zoom24", .room = "main1", .messages = {says(use, all(F("Chit1")))}},
      {.label = "zoom25", .room = "main1"},
      {.label = "zoom26", .room = "main1"},
      {.label = "zoom27", .room = "main3", .messages = {says(use, all(F("i23_Hit")))}},
      {.label = "zoom28", .room = "main1",
       .messages = {says(wait, any(F("Ahit10"), F("Ahit11"), F("Ahit12"), F("Ahit13")))}},
      {.label = "zoom29", .room = "main3", .messages = {says(use, all(F("keyhitover")))}},
      {.label = "zoom30", .room = "main3", .messages = {says(use, all(F("i25_Hit")))}},
      {.label = "zoom31", .room = "main3", .messages = {says(use, all(F("i17_Hit")))}},
      {.label = "zoom32", .room = "main3"},
      {.label = "zoom33", .room = "zoom14"},
      // Inner views record nothing: a game left in one resumes in the view it was opened from.
      {.label = "iner1"},
      {.label = "iner2", .messages = {says(use, all(F("i9_Hit")))}},
      {.label = "iner3", .messages = {says(use, all(F("i7_Hit")))}},
      {.label = "iner4", .seen = {"Bhit5"}},
      {.label = "iner5"},
  };
}

}  // namespace lf::level14
