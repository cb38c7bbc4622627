#include "levels/level20/hints.h"

#include "levels/level20/logic.h"

namespace lf::level20 {

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(std::span<const engine::HintListPlan>{});
  return book;
}

void installHints(GameMc_20& mc) {
  using engine::HintEnd;
  // The rooms: the first close-up of the hint order still shown and not crossed off, else the
  // pointer on the way back.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 8, .fallback = HintEnd::back()},
      {.room = "main2", .first = 9, .last = 16, .fallback = HintEnd::back()},
      {.room = "main3", .first = 17, .last = 26, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level20
