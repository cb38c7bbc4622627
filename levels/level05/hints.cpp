#include "levels/level05/hints.h"

#include "levels/level05/symbol2_1.h"

namespace lf::level05 {

namespace {

using engine::HintChain;
using engine::HintEnd;
using engine::HintStep;
using engine::RoomScan;

// Room rows: a way back to the room itself with its glow frame.
HintEnd stayIn(const char* room, int frame, int zoomID) {
  return HintEnd::wayBack(room, frame, zoomID);
}

std::vector<HintChain> roomRules() {
  return {
      {.labels = {"main1"},
       .steps = {{.done = {"candle_taken"}, .notDone = {"emiseen"},
                  .end = stayIn("main1", 21, 21)}}},
      {.labels = {"main2"},
       .steps = {{.done = {"mag_taken"}, .notDone = {"fire_Stick"},
                  .end = stayIn("main2", 13, 13)}}},
      // Both rows of main3 are charged under the same id.
      {.labels = {"main3"},
       .steps = {{.notDone = {"D1_Move"}, .end = stayIn("main3", 15, 13)},
                 {.done = {"stick_taken", "paper_taken"}, .notDone = {"num12_Corrected"},
                  .end = stayIn("main3", 19, 13)}}},
  };
}

}  // namespace

void installHints(Symbol2_1& mc) {
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 9, .fallback = HintEnd::back()},
      // main2 falls back to the hand on the way on while the exit key is not taken.
      {.room = "main2", .first = 10, .last = 14, .fallback = HintEnd::back()},
      // zoom1 (entry 15) is pointed at only by the room's own first row.
      {.room = "main3", .first = 16, .last = 20, .fallback = HintEnd::back()},
  };
  mc.hintChains = roomRules();
}

}  // namespace lf::level05
