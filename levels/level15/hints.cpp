#include "levels/level15/hints.h"

namespace lf::level15 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

}  // namespace lf::level15
