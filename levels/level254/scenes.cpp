/*
 * Builds the scene rows: which flag retires each hot spot of main1, and when its hint marks apply.
 */
#include "levels/level254/scenes.h"

namespace lf::level254 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  // zoom5 and zoom7 share click_7, so solving the panel in zoom8 retires both.
  return {
      {.label = "main1",
       .spots = {spot("zoom1", "obj_taken1"), spot("zoom2", "obj_taken2"),
                 spot("zoom3", "obj_taken4"), spot("zoom4", "click_5"), spot("zoom5", "click_7"),
                 spot("zoom6", "obj_taken3"), spot("zoom7", "click_7")},
       .marks = {{.index = 4, .when = all(T("click_4"))}, {.index = 5, .when = all(T("click_5"))}}},
      {.label = "zoom8", .room = "main1"},  // behind the door, entered from its last frame
  };
}

}  // namespace lf::level254
