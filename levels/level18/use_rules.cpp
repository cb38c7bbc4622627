/*
 * Serves one shared empty list, static so the returned reference stays valid.
 */
#include "levels/level18/use_rules.h"

namespace lf::level18 {

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> rules;
  return rules;
}

}  // namespace lf::level18
