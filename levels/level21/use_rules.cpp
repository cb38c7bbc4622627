#include "levels/level21/use_rules.h"

#include "engine/game_mc.h"
#include "levels/level21/items.h"

namespace lf::level21 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = [] {
    std::vector<engine::UseRule> r;
    // The stone on the rock of zoom4: the water flows.
    r.push_back({.item = kStone,
                 .label = "zoom4",
                 .target = "rock",
                 .resultFlag = "stone_hit1",
                 .progress = false,
                 .sound = "ObjectFix",
                 .then = [](engine::GameMc& mc) { mc.playsound("Mstonehit"); }});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level21
