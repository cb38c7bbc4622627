#include "levels/level21/use_rules.h"

namespace lf::level21 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level21
