#include "levels/level19/use_rules.h"

#include <string>
#include <utility>
#include <vector>

#include "levels/level19/items.h"

namespace lf::level19 {

namespace {

using engine::ClipState;

// All six pieces in the box: it opens half a second later.
const engine::PartsDone kBoxDone{.prefix = "pinkhit", .count = 6, .solvedFlag = "pinksolved1",
                                 .play = ClipState::at(2), .delayMs = 500};

// A piece of the board (items 8 to 13) into its own slot of the box of zoom14, wherever on the
// box it is dropped; only the pieces 12 and 11 take a progress step.
engine::UseRule piece(int item, int slot, bool progress) {
  std::string k = std::to_string(slot);
  return {.item = item, .label = "zoom14", .target = "pinkAnim", .mark = "six-slot box", .resultFlag = "pinkhit" + k,
          .progress = progress, .playClip = "pinkAnim.i" + k, .done = kBoxDone};
}

// The cake's 26 decoration spots `hit1`..`hit26`, each shown by its child `Cake.i<k>`. With all
// on, the cake is done: the bells of zoom45 half a second later, wherever the player is by then.
engine::PlaceSet decorations(int first, int last, std::vector<int> steps = {}) {
  return {.prefix = "hit", .first = first, .last = last, .count = 26, .part = "Cake.i%",
          .steps = std::move(steps), .solvedFlag = "hit_sol", .delayMs = 500,
          .goesTo = "zoom45"};
}

// A counted piece on the decorated cake: the first of its decorations first..last still off,
// a progress step with the group's last.
engine::UseRule groupPiece(int item, int first, int last) {
  return {.item = item, .label = "zoom17", .target = "Cake", .hitArea = "f",
          .state = ClipState::at(3), .places = decorations(first, last, {last})};
}

// A single item on the cake: decoration `k`.
engine::UseRule singlePiece(int item, int k) {
  return {.item = item, .label = "zoom17", .target = "Cake", .hitArea = "f",
          .state = ClipState::at(3), .places = decorations(k, k)};
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules{
      // The first matchstick struck on the matchbox's surface in iner1.
      {.item = 40, .label = "iner1", .target = "MAnim.M", .hitArea = "f", .mark = "striking face", .resultFlag = "i40_Hit"},
      // The lit matchstick on the fire of zoom37.
      {.item = 41, .label = "zoom37", .target = "FAnim", .hitArea = "f", .mark = "fireplace", .resultFlag = "i41_Hit"},
      // Item 33 on the box of zoom38.
      {.item = 33, .label = "zoom38", .target = "BAnim", .hitArea = "f", .mark = "small box", .resultFlag = "i33_Hit"},
      // The remote on the television of zoom42.
      {.item = kRemote, .label = "zoom42", .target = "TAnim", .hitArea = "f", .mark = "screen",
       .resultFlag = "i37_Hit"},
      // The six pieces into the box of zoom14, in any order.
      piece(13, 1, false),
      piece(9, 2, false),
      piece(8, 3, false),
      piece(12, 4, true),
      piece(10, 5, false),
      piece(11, 6, true),
      // The cake on its stand in zoom17.
      {.item = 15, .label = "zoom17", .target = "Cake", .hitArea = "f", .resultFlag = "i15_Hit"},
      // Its decorations: the counted pieces (trees, apples, leaves, balls), then the single ones.
      groupPiece(kTree, 1, 5),
      groupPiece(kApples, 6, 9),
      groupPiece(kLeaf, 10, 13),
      groupPiece(kBalls, 14, 16),
      singlePiece(1, 17),
      singlePiece(34, 18),
      singlePiece(6, 19),
      singlePiece(38, 20),
      singlePiece(14, 21),
      singlePiece(16, 22),
      singlePiece(18, 23),
      singlePiece(19, 24),
      singlePiece(17, 25),
      singlePiece(39, 26),
  };
  return kRules;
}

}  // namespace lf::level19
