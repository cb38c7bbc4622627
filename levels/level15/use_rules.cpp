#include "levels/level15/use_rules.h"

namespace lf::level15 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level15
