#include "levels/level10/hints.h"

#include "levels/level10/logic.h"

namespace lf::level10 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

void installHints(GameMc_10& mc) { mc.hintLists = &hintListBook(); }

}  // namespace lf::level10
