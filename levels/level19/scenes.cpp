#include "levels/level19/scenes.h"

namespace lf::level19 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      // Room 1: the six pieces of the board of zoom14 and the cake stand (which stays).
      {.label = "main1",
       .spots = {spot("zoom9", "bx_taken2"), spot("zoom8", "bx_taken1"),
                 spot("zoom11", "bx_taken4"), spot("zoom10", "bx_taken3"),
                 spot("zoom12", "bx_taken5"), spot("zoom13", "bx_taken6"),
                 {.spot = "zoom17"}}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom18", "ball_taken2"), spot("zoom24", "leaf_taken1"),
                 spot("zoom41", "remote_taken1"), spot("zoom20", "aaa_taken1"),
                 spot("zoom27", "leaf_taken4"), spot("zoom29", "tree_taken2"),
                 spot("zoom21", "yyy_taken1"), spot("zoom25", "leaf_taken2"),
                 spot("zoom22", "ppp_taken1"), spot("zoom23", "ppp_taken2"),
                 spot("zoom36", "appke_taken4"), spot("zoom28", "tree_taken1"),
                 spot("zoom34", "appke_taken2"), spot("zoom14", "num4_Corrected"),
                 spot("zoom3", "year_taken1"), spot("zoom7", "match_taken1"),
                 spot("zoom1", "num2_Corrected"), spot("zoom43", "num55_taken1"),
                 spot("zoom5", "ooo_taken1")},
       // The room scan passes over the locks whose clue is already seen.
       .marks = {{.index = 21, .when = all(T("Clue_saw4"))}, {.index = 24, .when = all(T("num6_Corrected"))}}},
      {.label = "main3",
       .spots = {spot("zoom19", "ball_taken3"), spot("zoom32", "tree_taken5"),
                 spot("zoom33", "appke_taken1"), spot("zoom31", "tree_taken4"),
                 spot("zoom30", "tree_taken3"), spot("zoom35", "appke_taken3"),
                 spot("zoom26", "leaf_taken3"), spot("zoom42", "num5_Corrected"),
                 spot("zoom4", "num1_Corrected"), spot("zoom2", "ball_taken1"),
                 spot("zoom15", "hhh_taken1"), spot("zoom6", "num3_Corrected"),
                 spot("zoom38", "nnn_taken1"), spot("zoom60", "santa_taken1"),
                 spot("zoom16", "cake_taken1"), spot("zoom37", "paper_taken1")},
       .marks = {{.index = 34, .when = all(T("Clue_saw5"))},
                 {.index = 35, .when = all(T("Clue_saw1"))},
                 {.index = 38, .when = all(T("Clue_saw3"))}}},
      // The close-ups that say what they wait for on entry: the three puzzles, the locks whose
      // clue is still to be found, the box that takes item 33.
      {.label = "zoom16", .messages = {says(1, all(F("rotate_sol")))}},
      {.label = "zoom60", .messages = {says(2, all(F("swap_puz")))}},
      {.label = "zoom3", .messages = {says(3, all(F("diff_find")))}},
      {.label = "zoom5", .messages = {says(4, all(F("Clue_saw1")))}},
      {.label = "zoom7", .messages = {says(4, all(F("Clue_saw3")))}},
      {.label = "zoom15", .messages = {says(4, all(F("Clue_saw4")))}},
      {.label = "zoom43", .messages = {says(4, all(F("Clue_saw5")))}},
      {.label = "zoom2", .messages = {says(4, all(F("num6_Corrected")))}},
      {.label = "zoom38", .messages = {says(5, all(F("i33_Hit")))}},
      // The ending views return to main4. Their clips play by themselves with input off, and
      // say so while they play.
      {.label = "zoom45",
       .room = "main4",
       .states = {{.clip = "bells", .playing = "bells ringing: the ending plays by itself"}}},
      {.label = "zoom46",
       .room = "main4",
       .states = {{.clip = "arrival",
                   .frames = {{.frame = 1, .words = "the visitor has arrived"},
                              {.frame = -1, .words = "the visitor has arrived"}},
                   .playing = "a visitor arriving: the ending plays by itself"}}},
      {.label = "zoom48",
       .room = "main4",
       .states = {{.clip = "final", .playing = "the ending playing: the level ends by itself"}}},
  };
}

}  // namespace lf::level19
