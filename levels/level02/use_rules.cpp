/*
 * Holds the level's table of item uses: each row pairs an item number with the view label and
 * target clip it is used on, and names the flag that records the use. Most rows are plain data; a
 * few add a `then` function that changes the running game through the `GameMc` it is handed. Rows
 * that share a label and target form steps of one job, told apart by item, hit area or clip state.
 * In zoom12, for example, item 10 and then item 7 both go to `oanim`, the latter with state
 * `end0`.
 */
#include "levels/level02/use_rules.h"

#include "engine/game_mc.h"
#include "levels/level02/items.h"

namespace lf::level02 {

namespace {

using engine::ClipState;
using engine::GameMc;
using engine::UseRule;

// The cutter is used three times; the second of the two uses in zoom12 and iner9 takes it out
// of the strip (the use in zoom19 never does).
std::function<void(GameMc&)> cutterGoneAfter(const char* otherUse) {
  // The lambda keeps the pointer, not a copy of the text, so `otherUse` must outlive the table;
  // the string literals passed below do. Each of the two rows names the other's flag, so the order
  // of the uses does not matter: with `cutter_hit3` still false, the use in zoom12 leaves item 7
  // alone, and the later one in iner9 finds `cutter_hit1` set and removes it. A renamed flag has
  // to change in both rows.
  return [otherUse](GameMc& mc) {
    if (mc.state().flag(otherUse)) mc.visiblefalse(7);
  };
}

}  // namespace

// The two battery rows match in item, label and target, so their `state` keeps them apart: `end`
// for `battery_hit1`, `end1` for `battery_hit2`.
const std::vector<UseRule>& useRules() {
  // Built once, on the first call. The designated initializers must follow the order in which
  // `UseRule` declares its fields, or a new row won't compile.
  static const std::vector<UseRule> kRules = {
      {.item = 29, .label = "zoom1", .target = "ganim", .resultFlag = "grains_hit",
       .sound = "birds"},
      {.item = 1, .label = "zoom4", .target = "kanim", .hitArea = "hit",
       .resultFlag = "starkey_hit"},
      {.item = 2, .label = "main1", .target = "lanim", .resultFlag = "lader_hit",
       .then = [](GameMc& mc) {
         // The ladder stands: its hot spot shows at once.
         if (auto spot = mc.lookup("zoom13")) spot->setVisible(true);
       }},
      {.item = 10, .label = "zoom12", .target = "oanim", .resultFlag = "oil_hit",
       .need = {"puzzlesolved27"}},
      {.item = 7, .label = "zoom12", .target = "oanim", .resultFlag = "cutter_hit1",
       .state = ClipState::labelled("end0"), .sound = "gear", .playFrom = ClipState::at(51),
       .consume = false, .then = cutterGoneAfter("cutter_hit3")},
      {.item = 11, .label = "zoom13", .target = "kanim", .hitArea = "hit",
       .resultFlag = "okey_hit", .sound = "KeyOpen"},
      {.item = 14, .label = "zoom17", .target = "sanim", .resultFlag = "screwdriver_hit",
       .sound = "screwdri"},
      {.item = 7, .label = "zoom19", .target = "canim", .hitArea = "hit",
       .resultFlag = "cutter_hit2", .consume = false},
      {.item = 18, .label = "zoom21", .target = "banim", .hitArea = "hit", .mark = "keyhole",
       .resultFlag = "brass_hit", .sound = "KeyOpen"},
      {.item = 28, .label = "zoom21", .target = "banim", .resultFlag = "fusewithwire_hit",
       .state = ClipState::labelled("end0"), .sound = "fuseopen",
       .playFrom = ClipState::at(26)},
      {.item = 19, .label = "zoom28", .target = "lanim", .resultFlag = "liquid_hit1"},
      {.item = 20, .label = "zoom28", .target = "kanim", .hitArea = "hit",
       .resultFlag = "hashkey_hit"},
      {.item = 21, .label = "zoom32", .target = "canim", .resultFlag = "cd_hit",
       .state = ClipState::labelled("end0"), .sound = "discin", .playFrom = ClipState::at(51)},
      // The batteries, one at a time, into the opened torch; the slot goes with the last.
      {.item = kBattery, .label = "iner3", .target = "banim", .resultFlag = "battery_hit1",
       .state = ClipState::labelled("end"), .sound = "torchbatt",
       .playFrom = ClipState::at(7), .consume = false,
       .then = [](GameMc& mc) { mc.Hitfun(kBattery); }},
      {.item = kBattery, .label = "iner3", .target = "banim", .resultFlag = "battery_hit2",
       .state = ClipState::labelled("end1"), .sound = "torchbatt",
       .playFrom = ClipState::at(16), .consume = false,
       .then = [](GameMc& mc) { mc.Hitfun(kBattery); }},
      {.item = 4, .label = "iner4", .target = "sanim", .resultFlag = "scissor_hit",
       .sound = "scisclips"},
      {.item = 25, .label = "iner5", .target = "tanim", .resultFlag = "torch_hit",
       .sound = "torchon"},
      {.item = 12, .label = "iner7", .target = "tanim", .resultFlag = "redtin_hit"},
      {.item = 7, .label = "iner9", .target = "canim", .resultFlag = "cutter_hit3",
       .consume = false, .then = cutterGoneAfter("cutter_hit1")},
      {.item = 27, .label = "iner10", .target = "wanim", .resultFlag = "wire_hit"},
      {.item = 20, .label = "zoom30", .target = "kanim", .hitArea = "hit",
       .resultFlag = "hashkey_hit", .sound = "KeyOpen"},
      // The access card takes two progress steps.
      {.item = 22, .label = "zoom35", .target = "aanim", .hitArea = "hit",
       .resultFlag = "acesscard_hit", .sound = "keycard",
       .then = [](GameMc& mc) { mc.NProgresscheck(); }},
  };
  // The reference stays valid until the program exits, because the vector is static and const.
  return kRules;
}

}  // namespace lf::level02
