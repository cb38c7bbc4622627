#include "levels/level19/use_rules.h"

namespace lf::level19 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level19
