#include "levels/level09/objects.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level09/items.h"

namespace lf::level09 {

namespace {

using engine::cue::off;
using engine::cue::quiet;
using engine::cue::sound;

// A pick-up's offer: the item frame and its taken flag, its tapped child `oc`.
engine::Offer item(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .child = "oc"};
}

// A padlocked piece lock: its pieces n1..nK step one frame a tap (never wrapping), it opens
// 300 ms after the code passes with its precondition met, and offers its reward `mc` on its
// open (last) frame.
engine::CodeLockRow pieceLock(const char* symbol, const char* view, int k, engine::Cond needs,
                              std::vector<int> code, int usesUp, engine::Offer reward) {
  return {.symbol = symbol,
          .view = view,
          .solvedFlag = "puzzlesolved" + std::to_string(k),
          .needs = needs,
          .code = std::move(code),
          .wheel = "n",
          .body = "lock1",
          .wrongSound = "",
          .cues = {sound(2, "Slide")},
          .offer = reward,
          .usesUpOnPass = usesUp};
}

std::vector<engine::CodeLockRow> lockRows() {
  using engine::all;
  using engine::T;
  auto reward = [](int frame, const char* flag) {
    return engine::Offer{.item = frame, .flag = flag, .child = "mc", .clearsHints = true};
  };
  std::vector<engine::CodeLockRow> locks = {
      // 1: the fan lock of zoom3, once the pizza's clue is seen; uses up the pizza.
      pieceLock("iuhcopy3_566", "zoom3", 1, all(T("Ahit7")), {2, 4, 6}, kPizza,
                reward(kFan, "fan_taken")),
      // 2: the brush lock of zoom7, once the clue paper is read; uses up the clue paper.
      pieceLock("tyk_472", "zoom7", 2, all(T("Ahit3")), {4, 5, 1, 2, 3}, kCluePaper,
                reward(kBrush, "brush_taken")),
      // 3: the coffee lock of zoom9, once the brush has cleaned the plate; uses up the plate.
      pieceLock("trhb_580", "zoom9", 3, all(T("i8_Hit")), {1, 4, 2, 3}, kPlate,
                reward(kCoffeePowder, "coffe_taken")),
      // 4: the honey lock of zoom12, once the coffee machine has its water.
      pieceLock("utyg_587", "zoom12", 4, all(T("i10_Hit")), {1, 4, 2, 3}, 0,
                reward(kHoney, "honey_taken")),
      // 6: the lighter lock of zoom15, once the glove's clue is seen; uses up that glove.
      pieceLock("ygj_461", "zoom15", 6, all(T("Ahit4")), {1, 4, 2, 3}, kGlove2,
                reward(kLighter, "lighter_taken")),
      // 7: the tape recorder lock of zoom20, once the cheese is cut; uses up the cheese.
      pieceLock("k_625", "zoom20", 7, all(T("i12_Hit")), {4, 1, 2, 3}, kCheese,
                reward(kTapeRecorder, "tap_taken")),
      // 8: the egg lock of zoom21, once the tape is heard; uses up the tape recorder.
      pieceLock("i_copy_504", "zoom21", 8, all(T("Ahit5")), {4, 1, 2, 3}, kTapeRecorder,
                reward(kEgg, "egg_taken")),
  };
  // 5: the knife panel of zoom13: twelve pieces, no precondition, no padlock; it opens at once
  // and switches input off from its second frame.
  locks.push_back({.symbol = "utyjcopy_482",
                   .view = "zoom13",
                   .solvedFlag = "puzzlesolved5",
                   .code = {4, 3, 2, 3, 3, 2, 1, 4, 3, 1, 1, 4},
                   .wheel = "n",
                   .wrongSound = "",
                   .inputOffOnPass = false,
                   .openDelayMs = 0,
                   .cues = {off(2), sound(2, "Slide")},
                   .offer = reward(kKnife, "knief_taken")});
  // 9: the exit door of zoom22, once the egg's six spots are found: a progress step as the code
  // passes, the egg used up, input off through the door's opening; open, mission 2 is done.
  locks.push_back({.symbol = "_9uyk_401",
                   .view = "zoom22",
                   .solvedFlag = "puzzlesolved9",
                   .needs = all(T("Ahit8")),
                   .code = {2, 3, 4, 1, 5},
                   .wheel = "n",
                   .wrongSound = "",
                   .cues = {off(2), sound(2, "dooropen_9")},
                   .usesUpOnPass = kEgg,
                   .atOpened =
                       [](engine::ObjectClip& o) {
                         if (o.flag("task2")) return;
                         o.save("task2");
                         if (engine::GameMc* m = o.logic()) m->FinishAll();
                       },
                   .progressOnSolve = true});
  return locks;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"uibcopy3_553", item(kExtinguisher, "cylinder_taken")},  // zoom1
        {"Symbol47copy2_579", item(kPlate, "light_taken")},       // zoom8
        {"Symbol50_583", item(kWaterBottle, "water_taken")},      // zoom10
        {"Symbol52_412", item(kTowel, "tawol_taken")},            // zoom17
        // The two gloves of zoom14, taken one at a time in either order.
        {"Glove9_1", item(kGlove1, "glows1_taken")},
        {"Glove9_2", item(kGlove2, "glows2_taken")},
        // The two batteries behind the lid of zoom4; both stack in one slot.
        {"Battery9_1", item(kBattery, "battary1_taken")},
        {"Battery9_2", item(kBattery, "battary2_taken")},
    };
    r.locks = lockRows();
    r.props = {
        // The fan body of iner3: it offers the fan with batteries on its second frame, which it
        // reaches on entry once both batteries are in, or as its cover shuts after the second.
        {.symbol = "uylcopy_92",
         .rests = {{.at = 1, .until = "i6_Hit"}},
         .offer = {.item = kFanWithBatteries, .flag = "fanbattaty_taken", .child = "fanMc",
                   .clearsHints = true}},
        // The fan's battery cover: a tap opens it ("end"), where the batteries go in; 300 ms
        // after the second (the use rule) it shuts, and the fan body moves on.
        {.symbol = "uyicopy_93",
         .rests = {{.at = 1, .until = "Chit3", .tap = "cover", .tapSound = "ClickSnd1"},
                   {.at = "end", .until = "i6_Hit"}},
         .inputOnAtEnd = true,
         .atEnd =
             [](engine::ObjectClip& o) {
               if (auto* body = dynamic_cast<MovieClip*>(o.parent())) body->gotoAndStop(2);
             }},
        // The oven of zoom2: a tap opens it ("end"), the fire extinguisher puts out its fire
        // ("end1"), a glove lifts the pizza out (its last frame, "end2", offers the pizza). On
        // entry it goes on through every rest its flags allow.
        {.symbol = "ukl_340",
         .rests = {{.at = 1, .until = "Ahit6", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true},
                   {.at = "end", .until = "i1_Hit"},
                   {.at = "end1", .until = "i13_Hit", .inputOn = true}},
         .cues = {sound(5, "Slide1"), off(18), sound(31, "fire"), quiet(48)},
         .inputOnAtEnd = true,
         .offer = {.item = kPizza, .flag = "pizza_taken", .child = "mc", .clearsHints = true}},
        // The container of zoom4: a first tap opens it and shows its lid; a second tap on the
        // lid opens it onto the two batteries.
        {.symbol = "Container9",
         .rests = {{.at = 1, .until = "Ahit1", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "htyucopy_124",
         .rests = {{.at = 1, .until = "Ahit2", .tap = "lid", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .cues = {sound(3, "Slide")},
         .inputOnAtEnd = true},
    };
    return r;
  }();
  return rows;
}

}  // namespace lf::level09
