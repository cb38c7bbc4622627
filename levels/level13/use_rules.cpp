#include "levels/level13/use_rules.h"

namespace lf::level13 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level13
