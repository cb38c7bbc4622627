#include "levels/level09/use_rules.h"

namespace lf::level09 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{};
  return kRules;
}

}  // namespace lf::level09
