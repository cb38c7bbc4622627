#include "levels/level06/scenes.h"

namespace lf::level06 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      // Room 1: a close-up's spot goes once what it holds is taken; the door of zoom14 stays.
      // It stores itself as the resume point without the saved marker.
      {.label = "main1",
       .room = "main2",
       .writesSaved = false,
       .spots = {spot("zoom12", "bar_taken1"), spot("zoom9", "stick_taken1"),
                 spot("zoom4", "bucket_taken2"), spot("zoom11", "bucket_taken3"),
                 spot("zoom13", "key_taken1"), spot("zoom7", "stone_taken2"),
                 spot("zoom5", "axe_taken1"), spot("zoom6", "stone_taken1"),
                 spot("zoom3", "bucket_taken1"), spot("zoom10", "stick_taken2"),
                 spot("zoom8", "stone_taken3"), spot("zoom60", "stick_taken3"),
                 {.spot = "zoom14"}}},
      // Room 2.
      {.label = "main2",
       .room = "main3",
       .spots = {spot("zoom15", "num1_Corrected"), spot("zoom16", "paper_taken1"),
                 spot("zoom19", "gloves_taken1"), spot("zoom22", "key_taken2"),
                 spot("zoom20", "bulb_taken1"), spot("zoom24", "num2_Corrected")},
       .marks = {{.index = 19, .when = all(T("Clue_saw4"))}}},
      // Room 3: the clues' close-ups go once the lock they feed is open; lock 2 stays.
      {.label = "main3",
       .room = "main2",
       .spots = {spot("zoom23", all(T("knife_taken1"), T("num2_Corrected"))),
                 spot("zoom18", "num2_Corrected"), spot("zoom17", "Frame_Clicked"),
                 spot("zoom21", "num2_Corrected"), {.spot = "zoom25"}},
       .marks = {{.index = 20, .when = all(T("knife_taken1"), T("Clue_saw6"))},
                 {.index = 22, .when = all(T("Clue_saw2"))},
                 {.index = 23, .when = all(T("Clue_saw3"))}}},
      // Room 4: the coin machine stays.
      {.label = "main4",
       .room = "main3",
       .spots = {spot("zoom26", "candle_taken1"), spot("zoom27", "candle_taken2"),
                 spot("zoom28", "candle_taken3"), spot("zoom29", "candle_taken4"),
                 spot("zoom30", "num3_Corrected"), spot("zoom31", "halfcoin_taken1"),
                 spot("zoom32", "ball_taken1"), spot("zoom33", "key_taken4"),
                 spot("zoom34", "cup_taken1"), spot("zoom35", "pan_taken1"),
                 spot("zoom36", "lighter_taken1"), spot("zoom37", "pan_taken2"),
                 spot("zoom38", "paper_taken4"), {.spot = "zoom39"}}},
      {.label = "zoom13", .messages = {says(5, all(F("i10_Hit")))}},
      // The stone holder reads what is on its stones, so that each of its steps shows once taken
      // (the Sticks, the Bucket with Water and the Stick with fire leave the strip there).
      {.label = "zoom11",
       .states = {{.clip = "pinkAnim",
                   .frames = {{.label = "a", .words = "stones in place"},
                              {.label = "b", .words = "wood on the stones"},
                              {.label = "c", .words = "water on, fire not lit"}},
                   .on = "f"}}},
      // The door reads frozen until the hot water thaws it (task 1), then locked until the key.
      {.label = "zoom14",
       .messages = {says(5, all(F("i11_Hit")))},
       .states = {{.clip = "DAnim",
                   .frames = {{.frame = 1, .words = "frozen shut"},
                              {.label = "a", .words = "thawed, locked"}},
                   .on = "f"}}},
      // The code locks of rooms 2 and 3 say so while they are shut (message 8).
      {.label = "zoom16",
       .messages = {says(8, all(F("num1_Corrected")))}},
      // The reminder goes once the clue of zoom17 is seen: then only the taps are left to do.
      {.label = "zoom18",
       .messages = {says(4, all(F("Frame_Clicked"), F("Clue_saw8")))}},
      {.label = "zoom20", .messages = {says(5, all(F("i13_Hit")))}},
      {.label = "zoom21", .messages = {says(5, all(F("i14_Hit")))}},
      {.label = "zoom24", .messages = {says(5, all(F("i16_Hit")))}},
      {.label = "zoom25",
       .messages = {says(8, all(F("num2_Corrected")))}},
      // The reminder goes once the candles show the code: then only the dials are left to do.
      {.label = "zoom31",
       .messages = {says(4, all(F("num3_Corrected"), F("Clue_saw7")))}},
      // The coin machine asks for its clue only until the clue paper has been read.
      {.label = "zoom39",
       .messages = {says(5, all(F("i31_Hit"))),
                    says(4, all(T("i31_Hit"), F("Frame_Clicked1"), F("Clue_saw9")))}},
      // The stove reads unlit, lit, or lit with the pan on it.
      {.label = "zoom37",
       .states = {{.clip = "FAnim",
                   .frames = {{.frame = 1, .words = "not lit"},
                              {.label = "a", .words = "lit"},
                              {.label = "b", .words = "lit, pan on"}},
                   .on = "f"}}},
      {.label = "zoom40", .room = "main4"},
      // The Clay of iner5 reads smooth until the Frame is pressed into it, then the mould waits
      // for the melted gold.
      {.label = "iner5",
       .states = {{.clip = "BAnim",
                   .frames = {{.frame = 1, .words = "smooth"},
                              {.label = "a", .words = "the Frame's print in it"}},
                   .on = "f"}}},
      // The wood of main1: its close button, its only way out, returns to main1 (as do the
      // room-path hints asked there); not a resume point.
      {.label = "zoom60",
       .room = "main1",
       .close = "main1",
       .storesLabel = false,
       .messages = {says(5, all(F("i3_Hit")))}},
  };
}

}  // namespace lf::level06
