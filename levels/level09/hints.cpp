#include "levels/level09/hints.h"

namespace lf::level09 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

}  // namespace lf::level09
