#include "levels/level14/use_rules.h"

namespace lf::level14 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level14
