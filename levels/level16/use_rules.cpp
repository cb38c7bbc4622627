#include "levels/level16/use_rules.h"

#include "engine/game_mc.h"
#include "levels/level16/items.h"

namespace lf::level16 {

namespace {

using engine::ClipState;

// One of the four eye pieces put into its socket `socket` of zoom60's statue. The fourth saves
// `dinksolved1` at once and holds the input until the statue, turning 500 ms later, has given
// the Pearl.
engine::UseRule eyePiece(int item, int socket) {
  const std::string n = std::to_string(socket);
  return {.item = item,
          .label = "zoom60",
          .target = "pinkAnim",
          .resultFlag = "dinkhit" + n,
          .progress = false,
          .sound = "ObjectFix",
          .playFrom = {},
          .part = "i" + n,
          .done = {.prefix = "dinkhit",
                   .count = 4,
                   .solvedFlag = "dinksolved1",
                   .play = ClipState::at(2),
                   .delayMs = 500},
          .then = [](engine::GameMc& mc) {
            if (mc.state().flag("dinksolved1")) mc.state().enablefalse();
          }};
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // The Rope tied on zoom3's pillar; its clip offers the Symbol it lets down.
      {.item = kRope, .label = "zoom3", .target = "RAnim", .hitArea = "f", .resultFlag = "i3_Hit"},
      // The eye pieces, each into its own socket, in any order.
      eyePiece(kEyePiece1, 1), eyePiece(kEyePiece1 + 1, 2), eyePiece(kEyePiece1 + 2, 3),
      eyePiece(kEyePiece1 + 3, 4),
      // The Rat let into main1's hole, anywhere over it.
      {.item = kRat, .label = "main1", .target = "RAnim", .resultFlag = "i24_Hit"},
      // The Star in zoom14's niche.
      {.item = kStar, .label = "zoom14", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i48_Hit"},
      // The Weapon on zoom15's stone, whatever frame it shows; the stone plays from "a".
      {.item = kWeapon, .label = "zoom15", .target = "SAnim", .resultFlag = "i15_Hit",
       .state = {}, .playFrom = ClipState::labelled("a")},
      // The Fruit in zoom26's nest.
      {.item = kFruit, .label = "zoom26", .target = "FAnim", .hitArea = "f",
       .resultFlag = "i22_Hit"},
      // The Mouse trap set in zoom27 once the snake waits on "a".
      {.item = kMouseTrap, .label = "zoom27", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i23_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
  };
  return kRules;
}

}  // namespace lf::level16
