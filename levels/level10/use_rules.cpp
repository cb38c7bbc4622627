#include "levels/level10/use_rules.h"

#include "engine/game_mc.h"
#include "levels/level10/items.h"

namespace lf::level10 {

namespace {

// A shoelace used: the count of the one shoelace slot goes down; the slot goes with the last.
void shoelaceUsed(engine::GameMc& mc) { mc.Hitfun(kShoelace); }

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  const auto f1 = ClipState::at(1);
  const auto s1 = ClipState::labelled("s1");
  const auto s2 = ClipState::labelled("s2");
  const auto s3 = ClipState::labelled("s3");
  const auto s4 = ClipState::labelled("s4");
  // Each rule: the item, the view, the target (a drop anywhere over its box; the toy over its
  // part `m`), its state, the flag, the sound and where the target plays from.
  static const std::vector<engine::UseRule> kRules = {
      // The cloth into the washing machine, then the detergent: it washes the cloth.
      {.item = kCloth, .label = "main2", .target = "washingmachine", .resultFlag = "cloth_hit1",
       .state = f1},
      {.item = kDetergent, .label = "main2", .target = "washingmachine",
       .resultFlag = "detergentpowder_hit1", .state = s1, .sound = "Mdetergentpowder",
       .playFrom = s2},
      // The key of the hole opens the cupboard door of zoom7 (the bulb inside).
      {.item = kKey2, .label = "zoom7", .target = "door", .resultFlag = "key_hit1", .state = f1,
       .sound = "KeyOpen"},
      // The lighter lights the stove, the milk boils on it.
      {.item = kLighter, .label = "main4", .target = "stove", .resultFlag = "lighter_hit1",
       .state = f1, .sound = "Mlighter"},
      {.item = kMilk2, .label = "main4", .target = "stove", .resultFlag = "milk_hit1", .state = s1,
       .sound = "Mmilkpour", .playFrom = s2},
      // The wet duster wipes the board of main5 (the butterfly lock's code).
      {.item = kWetDuster, .label = "main5", .target = "board", .resultFlag = "duster_hit1",
       .state = f1, .sound = "Meraseboard"},
      // The toy engine on the toy train's track.
      {.item = kToyEngine, .label = "zoom15", .target = "toy", .hitArea = "m",
       .resultFlag = "toyengine_hit1", .state = f1, .sound = "Mtrain"},
      // The rope with the ball into the hole of main7: the magnet comes up with it.
      {.item = kRopeBall, .label = "main7", .target = "hole", .resultFlag = "ironball_hit1",
       .state = f1},
      // The two butterflies in the box of zoom18, in either order; both in, it opens.
      {.item = kButterfly, .label = "zoom18", .target = "box", .resultFlag = "battery_hit1",
       .state = f1, .playFrom = {}, .part = "i1",
       .done = {.prefix = "battery_hit", .count = 2, .solvedFlag = "batteryhitsolved",
                .stopOn = 2, .delayMs = 300, .sound = "Slide1"}},
      {.item = kButterfly2, .label = "zoom18", .target = "box", .resultFlag = "battery_hit2",
       .state = f1, .playFrom = {}, .part = "i2",
       .done = {.prefix = "battery_hit", .count = 2, .solvedFlag = "batteryhitsolved",
                .stopOn = 2, .delayMs = 300, .sound = "Slide1"}},
      // The fuse into the opened fuse box.
      {.item = kFuse2, .label = "zoom17", .target = "box", .resultFlag = "fuse_hit1", .state = s1,
       .playFrom = s2},
      // The lever into the lever box: its dials come out.
      {.item = kLever, .label = "zoom21", .target = "leverbox", .resultFlag = "lever_hit1",
       .state = f1, .sound = "mlever"},
      // The bulb into the lamp of zoom23 (the final box's code).
      {.item = kBulb, .label = "zoom23", .target = "light", .resultFlag = "bulb_hit1", .state = f1,
       .sound = "Mbulbfix"},
      // The hook on the stick opens the box of main9.
      {.item = kStickHook, .label = "main9", .target = "box", .resultFlag = "hook_hit2",
       .state = f1},
      // The ball with the magnet into the hole of main10: a key comes up.
      {.item = kMagnetBall, .label = "main10", .target = "hole",
       .resultFlag = "ballwithmagnet_hit1", .state = f1},
      // The last key opens the final box's last door.
      {.item = kKey3, .label = "zoom25", .target = "box", .resultFlag = "key_hit2", .state = s3,
       .sound = "KeyOpen", .playFrom = s4},
      // In the inner views: the hair dryer dries the washed cloth (the dial lock's code).
      {.item = kHairdryer, .label = "iner1", .target = "cloth", .resultFlag = "hairdryer_hit1",
       .state = f1, .sound = "Mairdryer"},
      // The pot's water wets the duster.
      {.item = kPot, .label = "iner2", .target = "duster", .resultFlag = "water_hit1", .state = f1,
       .sound = "Mwaterpour"},
      // The plier bends the steel into a hook.
      {.item = kPlier, .label = "iner3", .target = "steel", .resultFlag = "plier_hit1",
       .state = f1, .sound = "Mgeraturn"},
      // The stick: a shoelace, the hook, the second shoelace.
      {.item = kShoelace, .label = "iner5", .target = "stick", .resultFlag = "shoelace_hit1",
       .state = f1, .consume = false, .then = shoelaceUsed},
      {.item = kHook, .label = "iner5", .target = "stick", .resultFlag = "hook_hit1", .state = s1,
       .sound = "Mtight", .playFrom = s2},
      {.item = kShoelace, .label = "iner5", .target = "stick", .resultFlag = "shoelace_hit2",
       .state = s3, .playFrom = s4, .consume = false, .then = shoelaceUsed},
      // The rope tied to the ball.
      {.item = kRope, .label = "iner6", .target = "ironball", .resultFlag = "rope_hit1",
       .state = f1, .sound = "Mtight"},
      // The toy train's key opens the small box (the toggle lock's code).
      {.item = kKey, .label = "iner10", .target = "box", .resultFlag = "key_hit3", .state = f1,
       .sound = "KeyOpen"},
  };
  return kRules;
}

}  // namespace lf::level10
