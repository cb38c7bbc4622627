#include "levels/level20/scenes.h"

namespace lf::level20 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      // Room 1: a close-up's spot goes once what it holds is taken; the door of zoom8 and the
      // exit panel of zoom26 stay.
      {.label = "main1",
       .spots = {spot("zoom4", "bucket"), spot("zoom20", "shovel"),
                 spot("zoom21", "feather1"), spot("zoom60", "puzzlesolved4"),
                 spot("zoom2", "wayplate"), {.spot = "zoom8"},
                 spot("zoom12", "hammer"), {.spot = "zoom26"}},
       .marks = {{.index = 6, .when = all(T("puzzlesolved11"))}}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom7", "ball"), spot("zoom18", "bread"),
                 spot("zoom16", "opener"), spot("zoom22", "feather2"),
                 spot("zoom1", "crowbar"), spot("zoom3", "platinumkey"),
                 spot("zoom5", "puzzlesolved10"), spot("zoom6", "pump")},
       .marks = {{.index = 15, .when = all(T("joystick_hit"))}}},
      // Room 3, behind the door of zoom8.
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom17", "jum"), spot("zoom24", "feather4"),
                 spot("zoom23", "feather3"), spot("zoom19", "birdsymbol3"),
                 spot("zoom10", "bulb"), spot("zoom11", "puzzlesolved12"),
                 spot("zoom15", "birdsymbol2"),
                 spot("zoom13", all(T("birdsymbol1"), T("scrollpaper"))),
                 spot("zoom14", "screwdriver"), spot("zoom25", "cluepaper")},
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
      // The code lock of the third room waits for its clue (the scroll), not for an item.
      {.label = "zoom14", .messages = {says(4, all(F("puzzlesolved5")))}},
      {.label = "zoom15", .messages = {says(5, all(F("hammer_hit2")))}},
      // The bookcase lock waits for its clue (the Bread opened), not for an item here.
      {.label = "zoom19", .messages = {says(4, all(F("opener_hit")))}},
      {.label = "zoom21", .messages = {says(5, all(F("shovel_hit")))}},
      // The exit panel's slot reads screwed shut until the screw driver takes its screws out;
      // the words stand with its name on the place that takes the drops ("exit door slot
      // (screwed shut)").
      {.label = "zoom26",
       .messages = {says(5, all(F("screwdriver_hit")))},
       .states = {{.clip = "sanim.s1",
                   .frames = {{.frame = 1, .words = "screwed shut"}, {.label = "end", .words = "screws out"}}}}},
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
