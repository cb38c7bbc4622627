#include "levels/level16/use_rules.h"

#include "levels/level16/items.h"

namespace lf::level16 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // The Rope tied on zoom3's pillar; its clip offers the Symbol it lets down.
      {.item = kRope, .label = "zoom3", .target = "RAnim", .hitArea = "f", .resultFlag = "i3_Hit"},
  };
  return kRules;
}

}  // namespace lf::level16
