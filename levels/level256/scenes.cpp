#include "levels/level256/scenes.h"

namespace lf::level256 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  constexpr int kWantsItem = 5;  // message: this close-up waits for an item
  constexpr int kCodeHidden = 4;  // message: the lock's code is not yet found
  return {
      {.label = "main1",
       .spots = {spot("zoom1", "obj_taken1"),
                 spot("zoom2", any(F("click_1"), T("obj_taken2"))),  // behind the chair
                 spot("zoom3", all(T("obj_taken4"), T("obj_taken5"))),
                 spot("zoom4", "obj_taken3"),
                 spot("zoom5", all(T("obj_taken6"), T("obj_taken7"))),
                 {.spot = "zoom6"},
                 {.spot = "zoom7"}},
       // The board's close-up is done once the magnifier has shown the code.
       .marks = {{.index = 6, .when = all(T("obj_hit7"))}}},
      {.label = "zoom3", .messages = {says(kWantsItem, all(F("obj_hit1")))}},
      {.label = "zoom5", .messages = {says(kWantsItem, all(F("obj_hit2")))}},
      {.label = "zoom6",
       .messages = {says(kWantsItem, any(F("obj_hit3"), F("obj_hit4"), F("obj_hit5")))}},
      // A game left at the lock resumes in the room, the only way to it.
      {.label = "zoom7", .storesLabel = false, .messages = {says(kCodeHidden, all(F("obj_hit7")))}},
  };
}

}  // namespace lf::level256
