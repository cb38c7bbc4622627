#include "levels/level11/hints.h"

#include "levels/level11/logic.h"

namespace lf::level11 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{std::span<const engine::HintListPlan>{}};
  return kBook;
}

void installHints(GameMc_11& mc) {
  mc.hintLists = &hintListBook();
  // The rooms' scene-hint scans over their close-ups in hint order.
  mc.roomScans = {{.room = "main1", .first = 1, .last = 11},
                  {.room = "main2", .first = 12, .last = 22},
                  {.room = "main3", .first = 23, .last = 32},
                  {.room = "main4", .first = 33, .last = 35}};
}

}  // namespace lf::level11
