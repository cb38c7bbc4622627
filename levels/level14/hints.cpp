#include "levels/level14/hints.h"

namespace lf::level14 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

}  // namespace lf::level14
