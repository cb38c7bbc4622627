#include "levels/level19/hints.h"

#include <string_view>

namespace lf::level19 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::rows;
using engine::T;

// The tasks of the third room: while any is open, main2 points at the way on to main3 (two rows,
// as a condition holds at most ten tests).
const HintRow kThirdRoomA = engine::hintPointer(
    any(F("cake_taken1"), F("hhh_taken1"), F("ball_taken1"), F("ball_taken3"), F("tree_taken5"),
        F("appke_taken1"), F("tree_taken4"), F("tree_taken3")),
    47);
const HintRow kThirdRoomB = engine::hintPointer(
    any(F("appke_taken3"), F("leaf_taken3"), F("Clue_saw5"), F("puzzlesolved47"), F("Clue_saw3"),
        F("paper_taken1"), F("nnn_taken1"), F("santa_taken1")),
    47);

std::vector<HintPartsPlan> plans() {
  return {
      // main2 once no close-up of its own is open: the way to main3 (free pointer 47) while the
      // third room has tasks left, else the way back to main1 (46), where the cake waits.
      {.label = "main2",
       .parts = {rows({kThirdRoomA, kThirdRoomB, engine::hintPointer(always(), 46)})}},
      // main3: with the matchbox taken and the paper still in the fire, zoom37 before all else.
      {.label = "main3",
       .parts = {rows({engine::hintPath(all(T("match_taken1"), F("paper_taken1")), 42, 42, "main3")})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

std::vector<engine::RoomScan> roomScans() {
  // main1's cake stand (zoom17) is never hidden, so its scan always finds a close-up.
  return {
      {.room = "main1", .first = 1, .last = 7, .fallback = HintEnd::back()},
      {.room = "main2", .first = 8, .last = 26, .fallback = HintEnd::nothing(), .beforeRows = true},
      {.room = "main3", .first = 27, .last = 42, .fallback = HintEnd::back()},
  };
}

}  // namespace lf::level19
