/*
 * Builds the table that tells the engine what the level's views show: which hot spots are still
 * open, which hint marks are set, which message appears and where the back button leads.
 * Conditions name the flags of Data_18, so a resumed game shows the same spots as one played to
 * that point. The literal rows come first, then the entries of kQuietViews are appended.
 * GameMc_18's constructor stores the result in its scenes.
 */
#include "levels/level18/scenes.h"

#include <string>

namespace lf::level18 {

// Flag names here are plain strings that the compiler cannot check, so they must match the
// spellings in Data_18, where bowandarrow (taken) and bowarrow_hit (used) are two different flags.
engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  // A spot hides once its condition holds, and all() needs every term: zoom38 goes only with both
  // gun1 and goldcoin, so the gun taken back without the coin leaves the board open. Marks are set
  // apart from spots: puzzlesolved9 hides zoom30 to zoom32 and sets hint entry 24, while zoom33
  // stays until platinumkey. Messages test with F(), which holds while a flag is unset, so one
  // ball_hit flag is enough to stop zoom33's message. A close-up listed as a spot leads back to
  // the view that lists it, as zoom44 does to zoom7.
  engine::SceneRows rows = {
      // The rooms: the back button of "main1" and "main2" keeps the target it had.
      {.label = "main2",
       .spots = {spot("zoom8", "dollar1"), spot("zoom9", "cardbox")}},
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom10", "bluearrow"), spot("zoom11", "yellowarrow"),
                 spot("zoom12", "pinkarrow"), spot("zoom13", "orangekey"),
                 spot("zoom14", "dollar2")}},
      {.label = "main4",
       .room = "main1",
       .spots = {spot("zoom15", "whiteball"), spot("zoom16", "puzzlesolved6"),
                 spot("zoom17", "puzzlesolved7"),
                 spot("zoom18", all(T("silverkey"), T("bowandarrow"), T("dollar4"),
                                    T("dollar5"), T("platinumkey"), T("dollar3")))},
       .marks = {{.index = 10, .when = all(T("puzzlesolved6"))},
                 {.index = 9, .when = all(T("whiteball_hit"))}}},
      // The hub of the area views, entered from "main3".
      {.label = "zoom1", .room = "main3"},
      // The area views: "zoom4" keeps the back target it had.
      {.label = "zoom2",
       .room = "zoom1",
       .spots = {spot("zoom19", "stick"), spot("zoom20", "silverkey"),
                 spot("zoom21", all(T("bowandarrow"), T("squarekey"), T("dollar4"), T("dollar5"),
                                    T("platinumkey"), T("dollar3")))}},
      {.label = "zoom3",
       .room = "zoom1",
       .spots = {spot("zoom22", "puzzlesolved8"), spot("zoom23", "pinkball"),
                 spot("zoom24", "bowandarrow")},
       .marks = {{.index = 16, .when = all(T("pinkball_hit"))}}},
      // Its three close-ups stay open for the whole game.
      {.label = "zoom4",
       .spots = {{.spot = "zoom25"}, {.spot = "zoom26"}, {.spot = "zoom46"}}},
      {.label = "zoom5",
       .room = "zoom1",
       .spots = {spot("zoom27", "basketball1"), spot("zoom28", "basketball2"),
                 spot("zoom29", "basketball3"), spot("zoom30", "puzzlesolved9"),
                 spot("zoom31", "puzzlesolved9"), spot("zoom32", "puzzlesolved9"),
                 spot("zoom33", "platinumkey")},
       .marks = {{.index = 24, .when = all(T("puzzlesolved9"))}}},
      {.label = "zoom6",
       .room = "zoom1",
       .spots = {spot("zoom34", "bullet1"), spot("zoom35", "bullet2"),
                 spot("zoom36", "bullet3"), spot("zoom37", "gun"),
                 spot("zoom38", all(T("gun1"), T("goldcoin"))),
                 spot("zoom39", all(T("gun2"), T("bluecoin"))),
                 spot("zoom40", all(T("gun3"), T("silvercoin"))),
                 spot("zoom41", "dollar4")}},
      {.label = "zoom7",
       .room = "zoom1",
       .spots = {spot("zoom42", "pinkring"), spot("zoom43", "claverkey"),
                 spot("zoom44", "dollar5")}},

      // The close-ups whose task cannot be done yet say so: 4 "a puzzle first", 5 "an item".
      {.label = "zoom8", .messages = {says(4, all(F("puzzlesolved4")))}},
      {.label = "zoom13", .messages = {says(5, all(F("puzzlesolved1")))}},
      {.label = "zoom14", .messages = {says(5, all(F("orangekey_hit")))}},
      {.label = "zoom17", .messages = {says(4, all(F("whiteball_hit")))}},
      {.label = "zoom18", .messages = {says(4, all(F("puzzlesolved6")))}},
      {.label = "zoom20", .messages = {says(5, all(F("puzzlesolved6")))}},
      {.label = "zoom21", .messages = {says(5, all(F("silverkey_hit")))}},
      {.label = "zoom24", .messages = {says(4, all(F("pinkball_hit")))}},
      {.label = "zoom25", .messages = {says(5, all(F("bowarrow_hit")))}},
      {.label = "zoom26", .messages = {says(5, all(F("squarekey_hit")))}},
      {.label = "zoom33", .messages = {says(4, all(F("ball_hit1"), F("ball_hit2"), F("ball_hit3")))}},
      {.label = "zoom38", .messages = {says(5, all(F("gun_hit1")))}},
      {.label = "zoom39", .messages = {says(5, all(F("gun_hit2")))}},
      {.label = "zoom40", .messages = {says(5, all(F("gun_hit3")))}},
      {.label = "zoom41", .messages = {says(5, all(F("puzzlesolved2")))}},
      {.label = "zoom44", .messages = {says(5, all(F("claverkey_hit")))}},
      {.label = "zoom46", .messages = {says(5, all(F("platinumkey_hit")))}},
      // The view the dollars are handed over in.
      {.label = "zoom45", .room = "main4"},
  };
  // Each entry becomes a row with just a label and a back target, for example view71 leading back
  // to main4. None of these labels has a row above, so no view is described twice.
  for (const QuietView& v : kQuietViews)
    rows.push_back({.label = std::string(v.label), .room = std::string(v.back)});
  return rows;
}

}  // namespace lf::level18
