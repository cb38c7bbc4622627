#include "levels/level13/hints.h"

namespace lf::level13 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

}  // namespace lf::level13
