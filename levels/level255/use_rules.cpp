#include "levels/level255/use_rules.h"

#include <string>

#include "engine/game_mc.h"
#include "levels/level255/items.h"

namespace lf::level255 {

namespace {

// Holder k's screw flag: obj_hit4..obj_hit7; its driven flag: obj_hit8..obj_hit11.
std::string screwFlag(int k) { return "obj_hit" + std::to_string(3 + k); }
std::string drivenFlag(int k) { return "obj_hit" + std::to_string(7 + k); }

std::shared_ptr<MovieClip> holder(engine::GameMc& mc, int k) {
  return mc.find<MovieClip>("mc6.b" + std::to_string(k));
}

}  // namespace

int freeHolder(engine::GameMc& mc) {
  for (int k = 1; k <= 4; ++k) {
    if (mc.state().flag(screwFlag(k))) continue;
    auto h = holder(mc, k);
    if (h && h->currentLabel() == "s1") return k;
  }
  return 0;
}

const std::vector<engine::UseRule>& useRules() {
  // No drop gives a progress step; each plays "ObjectFix".
  static const std::vector<engine::UseRule> kRules = {
      // The cloth box waits at "a1"; it plays on from there, without that frame's script again.
      engine::playsOn({.item = Hammer,
                       .label = "zoom4",
                       .target = "mc4",
                       .resultFlag = "obj_hit1",
                       .progress = false,
                       .sound = "ObjectFix"},
                      "a1"),
      {.item = Button,
       .label = "zoom8",
       .target = "mc8",
       .resultFlag = "obj_hit12",
       .progress = false,
       .sound = "ObjectFix"},
      {.item = GlassPiece,
       .label = "zoom5",
       .target = "mc5",
       .resultFlag = "obj_hit2",
       .progress = false,
       .sound = "ObjectFix"},
      {.item = SwitchBoard,
       .label = "zoom6",
       .target = "mc6",
       .resultFlag = "obj_hit3",
       .progress = false,
       .sound = "ObjectFix"},
      // One screw a drop into the first free holder; the stack stays until its count is 0.
      {.item = Screw,
       .label = "zoom6",
       .target = "mc6",
       .state = {},
       .need = {"obj_hit3"},
       .when = [](engine::GameMc& mc) { return freeHolder(mc) != 0; },
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .consume = false,
       .then =
           [](engine::GameMc& mc) {
             int k = freeHolder(mc);
             mc.state().save(screwFlag(k), Value(true));
             if (auto h = holder(mc, k)) h->gotoAndPlay(2);
             mc.Hitfun(Screw);
           }},
      // All four screws in and the fourth waiting on "a1": the four are driven one after
      // another, holder 1 playing on from "a1" first.
      {.item = ScrewDriver,
       .label = "zoom6",
       .target = "mc6",
       .resultFlag = "obj_hit11",
       .state = {},
       .need = {"obj_hit4", "obj_hit5", "obj_hit6", "obj_hit7"},
       .when =
           [](engine::GameMc& mc) {
             auto h = holder(mc, 4);
             return h && h->currentLabel() == "a1";
           },
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .then =
           [](engine::GameMc& mc) {
             for (int k = 1; k <= 3; ++k) mc.state().save(drivenFlag(k), Value(true));
             if (auto h = holder(mc, 1)) h->play();
           }},
  };
  return kRules;
}

}  // namespace lf::level255
