#include "levels/level18/scenes.h"

#include <string>

namespace lf::level18 {

engine::SceneRows sceneRows() {
  using engine::all;
  using engine::F;
  using engine::says;
  using engine::spot;
  using engine::T;
  engine::SceneRows rows = {
      // The rooms: the back button of "main1" and "main2" keeps the target it had.
      {.label = "main2",
       .spots = {spot("zoom8", all(T("dollar1"))), spot("zoom9", all(T("cardbox")))}},
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom10", all(T("bluearrow"))), spot("zoom11", all(T("yellowarrow"))),
                 spot("zoom12", all(T("pinkarrow"))), spot("zoom13", all(T("orangekey"))),
                 spot("zoom14", all(T("dollar2")))}},
      {.label = "main4",
       .room = "main1",
       .spots = {spot("zoom15", all(T("whiteball"))), spot("zoom16", all(T("puzzlesolved6"))),
                 spot("zoom17", all(T("puzzlesolved7"))),
                 spot("zoom18", all(T("silverkey"), T("bowandarrow"), T("dollar4"),
                                    T("dollar5"), T("platinumkey"), T("dollar3")))},
       .marks = {{.index = 10, .when = all(T("puzzlesolved6"))},
                 {.index = 9, .when = all(T("whiteball_hit"))}}},
      // The hub of the area views, entered from "main3".
      {.label = "zoom1", .room = "main3"},
      // The area views: "zoom4" keeps the back target it had.
      {.label = "zoom2",
       .room = "zoom1",
       .spots = {spot("zoom19", all(T("stick"))), spot("zoom20", all(T("silverkey"))),
                 spot("zoom21", all(T("bowandarrow"), T("squarekey"), T("dollar4"), T("dollar5"),
                                    T("platinumkey"), T("dollar3")))}},
      {.label = "zoom3",
       .room = "zoom1",
       .spots = {spot("zoom22", all(T("puzzlesolved8"))), spot("zoom23", all(T("pinkball"))),
                 spot("zoom24", all(T("bowandarrow")))},
       .marks = {{.index = 16, .when = all(T("pinkball_hit"))}}},
      // Its three close-ups stay open for the whole game.
      {.label = "zoom4",
       .spots = {{.spot = "zoom25"}, {.spot = "zoom26"}, {.spot = "zoom46"}}},
      {.label = "zoom5",
       .room = "zoom1",
       .spots = {spot("zoom27", all(T("basketball1"))), spot("zoom28", all(T("basketball2"))),
                 spot("zoom29", all(T("basketball3"))), spot("zoom30", all(T("puzzlesolved9"))),
                 spot("zoom31", all(T("puzzlesolved9"))), spot("zoom32", all(T("puzzlesolved9"))),
                 spot("zoom33", all(T("platinumkey")))},
       .marks = {{.index = 24, .when = all(T("puzzlesolved9"))}}},
      {.label = "zoom6",
       .room = "zoom1",
       .spots = {spot("zoom34", all(T("bullet1"))), spot("zoom35", all(T("bullet2"))),
                 spot("zoom36", all(T("bullet3"))), spot("zoom37", all(T("gun"))),
                 spot("zoom38", all(T("gun1"), T("goldcoin"))),
                 spot("zoom39", all(T("gun2"), T("bluecoin"))),
                 spot("zoom40", all(T("gun3"), T("silvercoin"))),
                 spot("zoom41", all(T("dollar4")))}},
      {.label = "zoom7",
       .room = "zoom1",
       .spots = {spot("zoom42", all(T("pinkring"))), spot("zoom43", all(T("claverkey"))),
                 spot("zoom44", all(T("dollar5")))}},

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
  for (const QuietView& v : kQuietViews)
    rows.push_back({.label = std::string(v.label), .room = std::string(v.back)});
  return rows;
}

}  // namespace lf::level18
