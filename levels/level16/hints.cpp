#include "levels/level16/hints.h"

#include <array>

#include "levels/level16/items.h"
#include "levels/level16/logic.h"

namespace lf::level16 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::HintEnd;
using engine::HintListPlan;
using engine::HintRow;
using engine::T;

// The step kinds: the glow of room hint n in `room` (charged as n), an item of the strip
// (charged as 100 + its frame), a hint card (200 + the card), the back button.
constexpr HintRow glow(Cond c, int n, std::string_view room) {
  return engine::hintPath(c, n, n, room);
}
constexpr HintRow item(Cond c, int f) { return engine::hintItem(c, f, 100 + f); }
constexpr HintRow text(Cond c, int t) { return engine::hintCard(c, t, 200 + t); }
constexpr HintRow down() { return engine::hintBack(always()); }

// main1, once its close-ups are done: the Rat's place (zoom1's glow), the Rat used, the Star, and
// the Pearl of zoom15 brought back for the Feathers.
constexpr std::array<HintRow, 5> kMain1{{
    glow(all(F("rat_taken1")), 8, "main1"),
    item(all(F("i24_Hit")), kRat),
    glow(all(F("star_taken2")), 46, "main1"),
    glow(all(T("orange_taken1"), F("i46_Hit")), 8, "main1"),
    down(),
}};
// zoom7, once its close-ups are done: the card of the loop that leads to zoom15, then its Pearl.
constexpr std::array<HintRow, 3> kZoom7{{
    text(all(F("i15_Hit")), 7),
    glow(all(F("orange_taken1")), 45, "zoom7"),
    down(),
}};
constexpr std::array<HintRow, 2> kZoom45{{glow(all(F("i16_Hit")), 37, "zoom45"), down()}};
// zoom48: the shaken chest, then the fallen feathers, before its close-ups.
constexpr std::array<HintRow, 2> kZoom48{{
    glow(all(F("puzzle_solvd7")), 42, "zoom48"),
    glow(any(F("mleaf_taken4"), F("mleaf_taken5"), F("mleaf_taken6"), F("mleaf_taken7"),
             F("mleaf_taken8"), F("mleaf_taken9")),
         50, "zoom48"),
}};

constexpr std::array<HintListPlan, 4> kPlans{{
    {.label = "main1", .own = kMain1},
    {.label = "zoom7", .own = kZoom7},
    {.label = "zoom45", .own = kZoom45},
    {.label = "zoom48", .own = kZoom48},
}};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(kPlans);
  return book;
}

void installHints(GameMc_16& mc) {
  // The first close-up of the room's range still shown and not passed over; main1, zoom7,
  // zoom18 and zoom29 look before their own rows, zoom48 after them.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 8, .beforeRows = true},
      {.room = "zoom7", .first = 9, .last = 16, .beforeRows = true},
      {.room = "zoom18", .first = 17, .last = 23, .fallback = HintEnd::back()},
      {.room = "zoom29", .first = 24, .last = 36, .fallback = HintEnd::back()},
      {.room = "zoom48", .first = 38, .last = 44, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level16
