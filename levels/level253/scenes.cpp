#include "levels/level253/scenes.h"

namespace lf::level253 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  return {
      {.label = "main1",
       .spots = {spot("zoom1", "obj_taken1"),                  // the box emptied
                 spot("zoom2", "click_2"),                     // the wheel lock solved
                 spot("zoom3", any(F("click_3"), T("obj_taken2"))),    // until the water ran
                 spot("zoom4", all(F("click_3"))),
                 spot("zoom5", any(F("click_3"), T("click_5")))},
       // Once the key is used the room hint passes over the toolbox.
       .marks = {{.index = 4, .when = all(T("obj_hit1"))}}},
      {.label = "iner1", .seen = {"clue1"}},  // the clue paper read
  };
}

}  // namespace lf::level253
