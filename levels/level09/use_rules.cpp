#include "levels/level09/use_rules.h"

#include <memory>

#include "engine/game_mc.h"
#include "engine/objects.h"
#include "levels/level09/items.h"
#include "levels/level09/logic.h"

namespace lf::level09 {

namespace {

using engine::ClipState;

// A battery in the fan takes one off the count; the slot goes with the last battery.
void batteryUsed(engine::GameMc& mc) { mc.Hitfun(kBattery); }

// The second battery in: 300 ms later the cover shuts (plays on from frame 14).
void secondBatteryIn(engine::GameMc& mc) {
  batteryUsed(mc);
  auto* self = dynamic_cast<GameMc_9*>(&mc);
  if (!self) return;
  self->showFanTitle();
  if (auto cover = std::dynamic_pointer_cast<engine::ObjectClip>(self->clip("A.A1")))
    cover->later(300, [](engine::ObjectClip& o) { o.gotoAndPlay(14); });
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // The fire extinguisher puts out the fire of the opened oven.
      {.item = kExtinguisher, .label = "zoom2", .target = "A.A1", .mark = "oven", .resultFlag = "i1_Hit",
       .state = ClipState::labelled("end"), .progress = false, .playFrom = ClipState::at(17)},
      // A glove lifts the pizza out once the fire is out.
      {.item = kGlove1, .label = "zoom2", .target = "A.A1", .mark = "oven", .resultFlag = "i13_Hit",
       .state = ClipState::labelled("end1"), .progress = false,
       .playFrom = ClipState::at(130)},
      // The fan with batteries on its stand: its wind blows the clue paper to zoom6.
      {.item = kFanWithBatteries, .label = "zoom5", .target = "A", .hitArea = "A1", .mark = "fan stand",
       .resultFlag = "i4_Hit"},
      // The coffee powder after the machine's first tap, the water after its second.
      {.item = kCoffeePowder, .label = "zoom11", .target = "A", .mark = "coffee machine", .resultFlag = "i9_Hit",
       .state = ClipState::labelled("end"), .progress = false, .playFrom = ClipState::at(23)},
      {.item = kWaterBottle, .label = "zoom11", .target = "A", .mark = "coffee machine", .resultFlag = "i10_Hit",
       .state = ClipState::labelled("end2"), .progress = false,
       .playFrom = ClipState::at(127)},
      // The towel wipes the glass panel and uncovers the way to the clocks.
      {.item = kTowel, .label = "zoom18", .target = "A", .hitArea = "A1", .mark = "glass panel", .resultFlag = "i16_Hit",
       .progress = false},
      // The brush on the plate shows lock 3's clue.
      {.item = kBrush, .label = "iner4", .target = "A", .mark = "plate", .resultFlag = "i8_Hit",
       .progress = false},
      // The lighter warms the honey bottle: the clocks can be set.
      {.item = kLighter, .label = "iner6", .target = "A", .mark = "honey bottle", .resultFlag = "i15_Hit"},
      // The two batteries into the open cover of the fan, one place each; the cover shuts 300 ms
      // after the second. The second's row comes first, so that the drop that puts in the
      // first does not also match the second.
      {.item = kBattery, .label = "iner3", .target = "A", .mark = "battery slots", .resultFlag = "i6_Hit",
       .need = {"i5_Hit"},
       .when = [](engine::GameMc& mc) { return GameMc_9::reachedLabel(mc, "A.A1", "end"); },
       .progress = false, .sound = "rem_bat", .playClip = "A.A1.b2", .consume = false,
       .then = secondBatteryIn},
      {.item = kBattery, .label = "iner3", .target = "A", .mark = "battery slots", .resultFlag = "i5_Hit",
       .when = [](engine::GameMc& mc) { return GameMc_9::reachedLabel(mc, "A.A1", "end"); },
       .progress = false, .sound = "rem_bat", .playClip = "A.A1.b1", .consume = false,
       .then = batteryUsed},
      // The knife cuts the cheese open: lock 7's clue.
      {.item = kKnife, .label = "iner7", .target = "A", .mark = "cheese", .resultFlag = "i12_Hit",
       .progress = false},
  };
  return kRules;
}

}  // namespace lf::level09
