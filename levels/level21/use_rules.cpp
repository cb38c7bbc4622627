#include "levels/level21/use_rules.h"

#include <string>

#include "engine/game_mc.h"
#include "levels/level21/items.h"

namespace lf::level21 {

namespace {

// The ball door of zoom40: all five sockets filled, it opens 400 ms later, whatever balls are
// still held.
const engine::PartsDone kBallDoorDone{.prefix = "ball_hit",
                                      .count = 5,
                                      .solvedFlag = "ballhitsolved",
                                      .play = engine::ClipState::at(2),
                                      .sound = "Slide1"};

// A ball placed: one ball fewer in the stack; the slot goes with the last.
void ballPlaced(engine::GameMc& mc) {
  engine::Int& held = mc.state().Gobj[1];
  held.save(held.get() - 1);
  if (held.get() <= 0)
    mc.visiblefalse(kBall);
  else
    mc.GroupObjShow();
}

// The diamond door of zoom2: all four sockets filled, it opens 400 ms later.
const engine::PartsDone kDoorDone{.prefix = "diamond_hit",
                                  .count = 4,
                                  .solvedFlag = "diamondhitsolved",
                                  .play = engine::ClipState::at(2),
                                  .sound = "mhandopen"};

// The ring door of zoom37: all three sockets filled, it opens 400 ms later.
const engine::PartsDone kRingDoorDone{.prefix = "ring_hit",
                                      .count = 3,
                                      .solvedFlag = "ringhitsolved",
                                      .play = engine::ClipState::at(2),
                                      .sound = "Slide1"};

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = [] {
    std::vector<engine::UseRule> r;
    // The stone on the rock of zoom4: the water flows.
    r.push_back({.item = kStone,
                 .label = "zoom4",
                 .target = "rock",
                 .resultFlag = "stone_hit1",
                 .progress = false,
                 .sound = "ObjectFix",
                 .then = [](engine::GameMc& mc) { mc.playsound("Mstonehit"); }});
    // The four diamonds, each into its socket of the door of zoom2.
    const int diamonds[] = {kDiamond1, kDiamond2, kDiamond3, kDiamond4};
    for (int k = 1; k <= 4; ++k)
      r.push_back({.item = diamonds[k - 1],
                   .label = "zoom2",
                   .target = "hand",
                   .resultFlag = "diamond_hit" + std::to_string(k),
                   .progress = false,
                   .sound = "ObjectFix",
                   .playFrom = {},
                   .part = "i" + std::to_string(k),
                   .done = kDoorDone});
    // The snake's eyes, dropped anywhere on the snake of zoom7, go into their own sockets: the
    // first while its socket waits, the second while the snake does.
    r.push_back({.item = kSnakeEye1,
                 .label = "zoom7",
                 .target = "snake",
                 .resultFlag = "snakediamond_hit1",
                 .state = {},
                 .when =
                     [](engine::GameMc& mc) {
                       auto socket = mc.lookup("snake.i1");
                       auto eye = socket ? socket->as<MovieClip>() : nullptr;
                       return eye && eye->currentFrame() == 1;
                     },
                 .progress = false,
                 .sound = "ObjectFix",
                 .playClip = "snake.i1"});
    r.push_back({.item = kSnakeEye2,
                 .label = "zoom7",
                 .target = "snake",
                 .resultFlag = "snakediamond_hit2",
                 .progress = false,
                 .sound = "ObjectFix",
                 .playClip = "snake.i2"});
    // The lamp on main6's dark corner (its part `m`): the corner lights up.
    r.push_back({.item = kLamp,
                 .label = "main6",
                 .target = "handMc",
                 .hitArea = "m",
                 .resultFlag = "light_hit1",
                 .sound = "ObjectFix"});
    // The acid bottle into the drum of main2; the drum shows it by opening on its close-up.
    r.push_back({.item = kAcidBottle,
                 .label = "main2",
                 .target = "hand",
                 .showsItem = false,
                 .resultFlag = "conicalflask_hit1",
                 .progress = false,
                 .sound = "Mconicalhit"});
    // The paper into the pot of main10.
    r.push_back({.item = kPaper,
                 .label = "main10",
                 .target = "pot",
                 .resultFlag = "paper_hit1",
                 .sound = "ObjectFix"});
    // The balls, one at a time, into the sockets of zoom40; the fifth takes a progress step.
    for (int k = 1; k <= 5; ++k) {
      engine::UseRule ball{.item = kBall,
                           .label = "zoom40",
                           .target = "door",
                           .resultFlag = "ball_hit" + std::to_string(k),
                           .progress = k == 5,
                           .sound = "ObjectFix",
                           .playFrom = {},
                           .part = "i" + std::to_string(k),
                           .done = kBallDoorDone,
                           .consume = false,
                           .then = ballPlaced};
      if (k > 1) ball.need = {"ball_hit" + std::to_string(k - 1)};
      r.push_back(ball);
    }
    // The key into the door of zoom35.
    r.push_back({.item = kKey,
                 .label = "zoom35",
                 .target = "door",
                 .resultFlag = "key_hit1",
                 .sound = "KeyOpen"});
    // The insect bottle on the sealed door of main8, which shows it by opening.
    r.push_back({.item = kInsectBottle,
                 .label = "main8",
                 .target = "door",
                 .showsItem = false,
                 .resultFlag = "insectbottle_hit1",
                 .sound = "ObjectFix"});
    // The three rings, each into its socket of the door of zoom37; ring 14 takes a progress
    // step, in whatever order the rings go in.
    const int rings[] = {kRing1, kRing2, kRing3};
    for (int k = 1; k <= 3; ++k)
      r.push_back({.item = rings[k - 1],
                   .label = "zoom37",
                   .target = "door",
                   .resultFlag = "ring_hit" + std::to_string(k),
                   .progress = k == 3,
                   .sound = "ObjectFix",
                   .playFrom = {},
                   .part = "i" + std::to_string(k),
                   .done = kRingDoorDone});
    // The chip into its socket of main4, which plays on to the finale.
    r.push_back({.item = kChip, .label = "main4", .target = "hand", .resultFlag = "slide_hit1"});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level21
