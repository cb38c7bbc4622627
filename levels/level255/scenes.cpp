#include "levels/level255/scenes.h"

namespace lf::level255 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      {.label = "main1",
       .seen = {"click_move1"},
       .spots = {spot("zoom9", "obj_taken6"), spot("zoom10", "obj_taken7"),
                 spot("zoom11", "obj_taken8"), spot("zoom4", "obj_taken9"),
                 spot("zoom5", all(T("obj_taken3"), T("obj_taken4"))),
                 spot("zoom3", "obj_taken2"),
                 spot("zoom6", always()),  // the switch box is reached through the television
                 spot("zoom1", all(T("obj_taken5"), T("obj_taken1"))), {.spot = "zoom7"},
                 {.spot = "zoom8"}},
       .marks = {{.index = 9, .when = all(T("click_4"))}}},
      {.label = "zoom2", .room = "main1"},  // through the broken lamp's link
      {.label = "zoom4",
       .messages = {says(5, all(F("obj_hit1"), T("click_move1")))},
       .states = {{.clip = "mc4", .frames = {{.label = "a2", .words = "broken"}}}}},
      {.label = "zoom5", .messages = {says(5, all(F("obj_hit2")))}},
      {.label = "zoom6", .messages = {says(5, all(F("obj_hit3")))}},
      // Left here, the game resumes in the room it was entered from.
      {.label = "zoom7", .storesLabel = false},
      {.label = "zoom8",
       .messages = {says(4, all(F("click_4"), T("obj_hit12"))), says(5, all(F("obj_hit12")))}},
  };
}

}  // namespace lf::level255
