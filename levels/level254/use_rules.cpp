#include "levels/level254/use_rules.h"

#include "levels/level254/items.h"

namespace lf::level254 {

const std::vector<engine::UseRule>& useRules() {
  // No drop gives a progress step; each plays "ObjectFix" and its target's animation.
  static const std::vector<engine::UseRule> kRules = {
      {.item = ScrewDriver,
       .label = "zoom3",
       .target = "mc3",
       .resultFlag = "obj_hit2",
       .progress = false,
       .sound = "ObjectFix"},
      // The cover waits at "a2"; it plays on from there, without that frame's script again.
      engine::playsOn({.item = MagnetWithRope,
                       .label = "zoom3",
                       .target = "mc3",
                       .resultFlag = "obj_hit3",
                       .progress = false,
                       .sound = "ObjectFix"},
                      "a2"),
      {.item = Wheel,
       .label = "zoom7",
       .target = "door",
       .resultFlag = "obj_hit4",
       .progress = false,
       .sound = "ObjectFix"},
      {.item = Rope,
       .label = "iner1",
       .target = "imc1",
       .resultFlag = "obj_hit1",
       .progress = false,
       .sound = "ObjectFix"},
  };
  return kRules;
}

}  // namespace lf::level254
