#include "levels/level253/use_rules.h"

#include "levels/level253/items.h"

namespace lf::level253 {

const std::vector<engine::UseRule>& useRules() {
  // The key dropped on the shut toolbox: used up, one progress step, "ObjectFix", and the
  // toolbox opens from its frame 2.
  static const std::vector<engine::UseRule> kRules = {
      {.item = Key, .label = "zoom4", .target = "mc4", .resultFlag = "obj_hit1", .sound = "ObjectFix"},
  };
  return kRules;
}

}  // namespace lf::level253
