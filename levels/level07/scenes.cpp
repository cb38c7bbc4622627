/*
 * Builds the table that ties level 7's views to the saved flags: which close-ups a room still
 * offers, which message a view gives on entry, which clues count as seen and how the table in
 * zoom7 is described. The rows are data only and change no flag here; flags set by pick-ups, item
 * uses and locks decide what the conditions give. Flags, views and clips are named by strings, so
 * a misspelt name still compiles.
 */
#include "levels/level07/scenes.h"

namespace lf::level07 {

// Returns a new set of rows by value and keeps no state between calls. The designated initializers
// must follow the field order of the engine's row types, or the code does not compile.
engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  // T asks for a set flag and F for an unset one. With dia_taken2 set but knife_taken3 unset,
  // all(...) fails, so zoom7's spot stays and the knife can still be fetched. Message conditions
  // run the other way: any(F, F) in zoom7 and zoom17 holds until both flags are set. In zoom8 the
  // two conditions exclude each other through i15_Hit, so at most one message applies. Label "a"
  // of KAnim is also the state the hammer's use rule requires, so the two must change together.
  return {
      // Room 1: a close-up's spot goes once what it holds is taken; the diamond panel stays.
      {.label = "main1",
       .spots = {spot("zoom28", "exting_taken1"), spot("zoom20", "dia_taken6"),
                 spot("zoom1", "dia_taken1"), spot("zoom2", "cable_taken1"),
                 spot("zoom31", "pendrive_taken1"), spot("zoom12", "remote_taken1"),
                 spot("zoom23", "bascket_taken1"), spot("zoom14", "book_taken1"),
                 spot("zoom19", "white_taken1"), spot("zoom15", "paper_taken1"),
                 spot("zoom8", "bag_taken1"), spot("zoom17", "dia_taken4"),
                 {.spot = "zoom24"}},
       .marks = {{.index = 2, .when = all(T("white_taken1"))}}},
      // Room 2: a clue's close-up goes once the lock it serves is open.
      {.label = "main2",
       .spots = {spot("zoom7", all(T("dia_taken2"), T("knife_taken3"))),
                 spot("zoom25", "dia_taken8"), spot("zoom11", "dia_taken3"),
                 spot("zoom4", "stick_taken1"), spot("zoom22", "rope_taken1"),
                 spot("zoom3", "hammer_taken1"), spot("zoom18", "dia_taken5"),
                 spot("zoom21", "fish_taken1"), spot("zoom6", "knife_taken1"),
                 spot("zoom10", "num5_Corrected"), spot("zoom13", "num1_Corrected"),
                 spot("zoom27", "num9_Corrected"), spot("zoom9", "num4_Corrected"),
                 spot("zoom5", "num2_Corrected"), spot("zoom16", "num7_Corrected"),
                 spot("zoom26", "phone_taken1")},
       .marks = {{.index = 27, .when = all(T("Clue_saw5"))},
                 {.index = 25, .when = all(T("Clue_saw1"))},
                 {.index = 20, .when = all(T("Clue_saw9"))},
                 {.index = 21, .when = all(T("Clue_saw4"))},
                 {.index = 22, .when = all(T("Clue_saw2"))},
                 {.index = 19, .when = all(T("Clue_saw8"))}}},
      // Room 3: no way leads in; its two close-ups hold nothing.
      {.label = "main3", .room = "main1", .spots = {{.spot = "zoom29"}, {.spot = "zoom30"}}},
      {.label = "zoom1", .messages = {says(4, all(F("Clue_saw1")))}},
      {.label = "zoom5", .messages = {says(5, all(F("i4_Hit")))}},
      {.label = "zoom6", .messages = {says(4, all(F("Clue_saw2")))}},
      // The table reads what the knife and the hammer did to it, so that the cut shows what
      // the hammer is for.
      {.label = "zoom7",
       .messages = {says(5, any(F("i5_Hit"), F("i3_Hit")))},
       .states = {{.clip = "KAnim",
                   .frames = {{.frame = 1, .words = "covered with a cloth"},
                              {.label = "a", .words = "cloth cut, a box under it"}},
                   .on = "f"}}},
      {.label = "zoom8",
       .messages = {says(5, all(F("i15_Hit"))), says(4, all(T("i15_Hit"), F("Clue_saw3")))}},
      {.label = "zoom9", .seen = {"Clue_saw4"}},
      {.label = "zoom10", .messages = {says(5, all(F("i7_Hit")))}},
      {.label = "zoom11", .messages = {says(4, all(F("Clue_saw5")))}},
      {.label = "zoom16", .seen = {"Clue_saw8"}},
      {.label = "zoom17", .messages = {says(4, any(F("Clue_saw7"), F("Clue_saw8")))}},
      {.label = "zoom18", .messages = {says(4, all(F("Clue_saw9")))}},
      {.label = "zoom20", .messages = {says(4, all(F("Clue_saw10")))}},
      {.label = "zoom24", .messages = {says(5, all(F("pinksolved1")))}},
      {.label = "iner2", .messages = {says(5, all(F("i5_Hit2")))}},
      {.label = "iner5", .messages = {says(5, all(F("i26_Hit")))}},
      {.label = "iner8", .messages = {says(7, all(F("i12_Hit")))}},
  };
}

}  // namespace lf::level07
