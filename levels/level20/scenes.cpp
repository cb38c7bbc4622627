#include "levels/level20/scenes.h"

namespace lf::level20 {

engine::SceneRows sceneRows() {
  using engine::all;
  using engine::any;
  using engine::F;
  using engine::says;
  using engine::spot;
  using engine::T;
  return {
      // Room 1: a close-up's spot goes once what it holds is taken; the door of zoom8 and the
      // exit panel of zoom26 stay.
      {.label = "main1",
       .spots = {spot("zoom4", all(T("bucket"))), spot("zoom20", all(T("shovel"))),
                 spot("zoom21", all(T("feather1"))), spot("zoom60", all(T("puzzlesolved4"))),
                 spot("zoom2", all(T("wayplate"))), {.spot = "zoom8"},
                 spot("zoom12", all(T("hammer"))), {.spot = "zoom26"}},
       .marks = {{.index = 6, .when = all(T("puzzlesolved11"))}}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom7", all(T("ball"))), spot("zoom18", all(T("bread"))),
                 spot("zoom16", all(T("opener"))), spot("zoom22", all(T("feather2"))),
                 spot("zoom1", all(T("crowbar"))), spot("zoom3", all(T("platinumkey"))),
                 spot("zoom5", all(T("puzzlesolved10"))), spot("zoom6", all(T("pump")))},
       .marks = {{.index = 15, .when = all(T("joystick_hit"))}}},
      // Room 3, behind the door of zoom8.
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom17", all(T("jum"))), spot("zoom24", all(T("feather4"))),
                 spot("zoom23", all(T("feather3"))), spot("zoom19", all(T("birdsymbol3"))),
                 spot("zoom10", all(T("bulb"))), spot("zoom11", all(T("puzzlesolved12"))),
                 spot("zoom15", all(T("birdsymbol2"))),
                 spot("zoom13", all(T("birdsymbol1"), T("scrollpaper"))),
                 spot("zoom14", all(T("screwdriver"))), spot("zoom25", all(T("cluepaper")))},
       .marks = {{.index = 22, .when = all(T("puzzlesolved17"))}}},
      {.label = "zoom60", .seen = {"puzzlesolved18"}},
      {.label = "zoom1", .messages = {says(4, all(F("puzzlesolved18")))}},
      {.label = "zoom2", .messages = {says(5, all(F("crowbar_hit")))}},
      {.label = "zoom3", .messages = {says(4, all(F("puzzlesolved8")))}},
      {.label = "zoom5", .messages = {says(5, all(F("joystick_hit")))}},
      {.label = "zoom6", .messages = {says(4, all(F("joystick_hit")))}},
      {.label = "zoom8", .messages = {says(4, all(F("ball_hit")))}},
      {.label = "zoom12", .messages = {says(4, all(F("light_hit")))}},
      {.label = "zoom13", .messages = {says(5, all(F("hammer_hit1")))}},
      {.label = "zoom14", .messages = {says(5, all(F("puzzlesolved5")))}},
      {.label = "zoom15", .messages = {says(5, all(F("hammer_hit2")))}},
      {.label = "zoom19", .messages = {says(5, all(F("opener_hit")))}},
      {.label = "zoom21", .messages = {says(5, all(F("shovel_hit")))}},
      {.label = "zoom26", .messages = {says(5, all(F("screwdriver_hit")))}},
      // The exit view and the three plain close-ups no spot leads to.
      {.label = "zoom27", .room = "main2"},
      {.label = "zoom9", .room = "zoom1"},
      {.label = "zoom28", .room = "main1"},
      {.label = "zoom29", .room = "main1"},
      {.label = "iner1", .messages = {says(5, all(F("platinumkey_hit")))}},
      {.label = "iner2", .messages = {says(5, all(F("ball_hit")))}},
      {.label = "iner4", .messages = {says(5, any(F("opener_hit"), F("jam_hit")))}},
  };
}

}  // namespace lf::level20
