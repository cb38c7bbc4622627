#include "levels/level12/use_rules.h"

#include "levels/level12/items.h"
#include "levels/level12/logic.h"

namespace lf::level12 {

namespace {

// The battery takes one off the count; the slot goes with the last battery.
void batteryUsed(engine::GameMc& mc) { mc.Hitfun(kBattery); }

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  static const std::vector<engine::UseRule> kRules = {
      // The bottle on the water of zoom2.
      {.item = kBottle, .label = "zoom2", .target = "WAnim", .hitArea = "f",
       .resultFlag = "i1_Hit"},
      // The ball breaks the glass case of zoom6.
      {.item = kBall, .label = "zoom6", .target = "BAnim", .hitArea = "f", .resultFlag = "i4_Hit"},
      // The disc in the open CD player of zoom16.
      {.item = kDisc, .label = "zoom16", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i7_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
      // The access card on the card reader of the exit door.
      {.item = kCard, .label = "zoom20", .target = "CAnim.C1", .hitArea = "f",
       .resultFlag = "i6_Hit",
       .when = [](engine::GameMc& mc) { return GameMc_12::frameIn(mc, "CAnim") == 1; }},
      // A battery in the sequence panel of zoom4 (its slot B1 plays the battery in).
      {.item = kBattery, .label = "zoom4", .target = "BAnim", .hitArea = "cell",
       .resultFlag = "i2_Hit",
       .when = [](engine::GameMc& mc) { return GameMc_12::frameIn(mc, "BAnim.B1") == 1; },
       .sound = "light2", .playClip = "BAnim.B1", .consume = false, .then = batteryUsed},
      // A battery in the switch lock's slot of zoom9.
      {.item = kBattery, .label = "zoom9", .target = "BAnim.B1", .hitArea = "f",
       .resultFlag = "i3_Hit",
       .when = [](engine::GameMc& mc) { return GameMc_12::frameIn(mc, "BAnim") == 1; },
       .sound = "light2", .consume = false, .then = batteryUsed},
  };
  return kRules;
}

}  // namespace lf::level12
