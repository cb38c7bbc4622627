#include "levels/level05/scenes.h"

namespace lf::level05 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      // The first room is the resume point but writes no saved marker.
      {.label = "main1",
       .writesSaved = false,
       .spots = {{.spot = "zoom177", .hiddenWhen = all(T("num1_Corrected"))},
                 {.spot = "zoom8", .hiddenWhen = all(T("candle_taken"))},
                 {.spot = "zoom52", .hiddenWhen = all(T("C_taken1"))},
                 {.spot = "zoom3", .hiddenWhen = all(T("num3_Corrected"))},
                 {.spot = "zoom6", .hiddenWhen = all(T("C_taken3"), T("key_taken"))},
                 {.spot = "zoom10", .hiddenWhen = all(T("num6_Corrected"))},
                 {.spot = "zoom13", .hiddenWhen = all(T("doller_taken"))},
                 {.spot = "zoom15", .hiddenWhen = all(T("weight_taken"), T("lap_taken"))},
                 {.spot = "zoom17", .hiddenWhen = all(T("magnet_taken"))},
                 {.spot = "zoom19", .hiddenWhen = all(T("i20_Hit"))}},
       // Hint entries 5 (zoom10) and 3 (zoom3) are done once their items were used.
       .marks = {{.index = 5, .when = all(T("i12_Hit"))}, {.index = 3, .when = all(T("i5_Hit"))}}},
      // The way-back hint of main2 points at main1 once the exit key is found.
      // Rooms 2 and 3 lead back to the first room by their "first room" arrow alone: no second
      // back button beside it.
      {.label = "main2",
       .room = "main1",
       .backButton = false,
       .spots = {{.spot = "zoom5", .hiddenWhen = always()},  // not reachable from the room
                 {.spot = "zoom7", .hiddenWhen = all(T("mag_taken"))},
                 {.spot = "zoom2", .hiddenWhen = all(T("C_taken2"), T("book_taken"))},
                 {.spot = "zoom11", .hiddenWhen = all(T("C_taken4"))},
                 {.spot = "zoom9", .hiddenWhen = all(T("fire_Stick"))}},
       .backHint = engine::BackHint{
           .doneFlags = {"key_taken6"}, .whenDone = "main1", .otherwise = "main3"}},
      {.label = "main3",
       .room = "main1",
       .backButton = false,
       .spots = {{.spot = "zoom1", .hiddenWhen = all(T("num2_Corrected"))},
                 {.spot = "zoom14", .hiddenWhen = all(T("dolla_taken"))},
                 {.spot = "zoom12", .hiddenWhen = all(T("num13_Corrected"))},
                 {.spot = "zoom4", .hiddenWhen = all(T("stick_taken"), T("paper_taken"))},
                 {.spot = "zoom16", .hiddenWhen = all(T("key_taken3"))},
                 {.spot = "zoom18", .hiddenWhen = all(T("key_taken6"))}}},
      {.label = "zoom20", .room = "zoom52"},  // the lock behind the cupboard's close-up
      {.label = "zoom52", .messages = {says(4, all(F("emiseen")))}},
      {.label = "zoom2", .messages = {says(4, all(F("D1_Move")))}},
      {.label = "zoom4", .messages = {says(4, all(F("i5_Hit")))}},
      {.label = "zoom5", .seen = {"winter_Seen"}},
      {.label = "zoom6", .messages = {says(4, any(F("winter_Seen"), F("win_Seen")))}},
      {.label = "zoom7", .messages = {says(4, all(F("key_Seen")))}},
      {.label = "zoom11", .messages = {says(4, all(F("i12_Hit")))}},
      {.label = "zoom13", .messages = {says(4, all(F("num12_Corrected")))}},
      {.label = "zoom14", .messages = {says(5, all(F("i14_Hit")))}},
      // The clue pieces of iner8 are reached once the key drawer's CluePaper is in hand.
      {.label = "zoom15",
       .messages = {says(4, any(F("P1_Seen"), F("P2_Seen"), F("P3_Seen"), F("P4_Seen")))},
       .spots = {{.spot = "iner8", .hiddenWhen = all(F("dolla_taken"))}}},
      {.label = "iner8"},  // its way back is its arrow to main1
      {.label = "zoom16", .messages = {says(5, all(T("Deer_Move"), F("i16_Hit")))}},
      {.label = "zoom17", .messages = {says(4, all(F("paper_Seen")))}},
      {.label = "zoom18", .messages = {says(5, all(F("i19_Hit")))}},
      {.label = "zoom19", .messages = {says(5, all(F("i20_Hit")))}},
      {.label = "zoom177", .seen = {"emiseen"}},
      {.label = "iner1", .seen = {"win_Seen"}},
      {.label = "iner2", .seen = {"key_Seen"}},
      {.label = "iner5", .seen = {"P4_Seen", "P1_Seen", "P2_Seen", "P3_Seen"}},
      {.label = "iner7", .seen = {"paper_Seen"}},
  };
}

}  // namespace lf::level05
