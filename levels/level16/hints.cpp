#include "levels/level16/hints.h"

namespace lf::level16 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

}  // namespace lf::level16
