#include "levels/level19/scenes.h"

namespace lf::level19 {

engine::SceneRows sceneRows() {
  using engine::all;
  using engine::F;
  using engine::says;
  using engine::spot;
  using engine::T;
  return {
      // Room 1: the six pieces of the board of zoom14 and the cake stand (which stays).
      {.label = "main1",
       .spots = {spot("zoom9", all(T("bx_taken2"))), spot("zoom8", all(T("bx_taken1"))),
                 spot("zoom11", all(T("bx_taken4"))), spot("zoom10", all(T("bx_taken3"))),
                 spot("zoom12", all(T("bx_taken5"))), spot("zoom13", all(T("bx_taken6"))),
                 {.spot = "zoom17"}}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom18", all(T("ball_taken2"))), spot("zoom24", all(T("leaf_taken1"))),
                 spot("zoom41", all(T("remote_taken1"))), spot("zoom20", all(T("aaa_taken1"))),
                 spot("zoom27", all(T("leaf_taken4"))), spot("zoom29", all(T("tree_taken2"))),
                 spot("zoom21", all(T("yyy_taken1"))), spot("zoom25", all(T("leaf_taken2"))),
                 spot("zoom22", all(T("ppp_taken1"))), spot("zoom23", all(T("ppp_taken2"))),
                 spot("zoom36", all(T("appke_taken4"))), spot("zoom28", all(T("tree_taken1"))),
                 spot("zoom34", all(T("appke_taken2"))), spot("zoom14", all(T("num4_Corrected"))),
                 spot("zoom3", all(T("year_taken1"))), spot("zoom7", all(T("match_taken1"))),
                 spot("zoom1", all(T("num2_Corrected"))), spot("zoom43", all(T("num55_taken1"))),
                 spot("zoom5", all(T("ooo_taken1")))},
       // The room scan passes over the locks whose clue is already seen.
       .marks = {{.index = 21, .when = all(T("Clue_saw4"))}, {.index = 24, .when = all(T("num6_Corrected"))}}},
      {.label = "main3",
       .spots = {spot("zoom19", all(T("ball_taken3"))), spot("zoom32", all(T("tree_taken5"))),
                 spot("zoom33", all(T("appke_taken1"))), spot("zoom31", all(T("tree_taken4"))),
                 spot("zoom30", all(T("tree_taken3"))), spot("zoom35", all(T("appke_taken3"))),
                 spot("zoom26", all(T("leaf_taken3"))), spot("zoom42", all(T("num5_Corrected"))),
                 spot("zoom4", all(T("num1_Corrected"))), spot("zoom2", all(T("ball_taken1"))),
                 spot("zoom15", all(T("hhh_taken1"))), spot("zoom6", all(T("num3_Corrected"))),
                 spot("zoom38", all(T("nnn_taken1"))), spot("zoom60", all(T("santa_taken1"))),
                 spot("zoom16", all(T("cake_taken1"))), spot("zoom37", all(T("paper_taken1")))},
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
      // The ending views return to main4.
      {.label = "zoom45", .room = "main4"},
      {.label = "zoom46", .room = "main4"},
      {.label = "zoom48", .room = "main4"},
  };
}

}  // namespace lf::level19
