#include "levels/level03/use_rules.h"

#include <string>

#include "engine/game_mc.h"
#include "levels/level03/items.h"

namespace lf::level03 {

namespace {

using engine::ClipState;
using engine::GameMc;

// A second progress step for the uses that count twice.
void secondStep(GameMc& mc) { mc.NProgresscheck(); }

engine::UseRule reveal(int item, const char* view, const char* mark, const char* flag, int steps) {
  engine::UseRule r{.item = item, .label = view, .mark = mark, .resultFlag = flag};
  if (steps == 2) r.then = secondStep;
  return r;
}

engine::UseRule wheel(int item, int socket) {
  std::string n = std::to_string(socket);
  return {.item = item,
          .label = "iner3",
          .target = "H",
          .resultFlag = "Bhit" + n,
          .state = ClipState::at(2),
          .notYet = 5,  // dropped while the board's door is shut: the key is wanted first
          .progress = true,
          .sound = "ObjectFix",
          .playFrom = {},
          .part = "H" + n,
          .done = {.prefix = "Bhit", .count = 4, .solvedFlag = "Bsolved", .stopOn = 3, .delayMs = 0},
          .then = socket == 4 ? secondStep : std::function<void(GameMc&)>{}};
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = [] {
    std::vector<engine::UseRule> r = {
        reveal(4, "iner9", "dust", "i4_Hit", 1),
        reveal(9, "iner2", "stone", "i9_Hit", 1),
        // The Hammer drives the chisel into the stone block.
        {.item = 11,
         .label = "iner2",
         .mark = "chisel in stone",
         .resultFlag = "i11_Hit",
         .state = ClipState::labelled("end"),
         .notYet = 5,  // dropped before the chisel is in: an item is wanted first
         .playFrom = ClipState::labelled("ss")},
        // The key opens the door B1 of the wheel board while the board is still closed.
        {.item = 10,
         .label = "iner3",
         .target = "H.B1",
         .mark = "keyhole",
         .resultFlag = "i10_Hit",
         .when = [](GameMc& mc) {
           auto board = std::dynamic_pointer_cast<MovieClip>(mc.lookup("H"));
           return board && board->currentFrame() == 1;
         },
         .then = secondStep},
        reveal(13, "iner11", "chair", "i13_Hit", 2),
        reveal(14, "iner13", "cushion", "i14_Hit", 2),
        reveal(15, "iner15", "crate", "i15_Hit", 2),
        // The Knife cuts the sack's cord in iner26 and stays for the cushion of iner13: the sack
        // does not hold it, so its caption does not name it.
        [] {
          engine::UseRule cut{.item = 14,
                              .label = "iner26",
                              .target = "A",
                              .resultFlag = "i14_Hit1",
                              .consume = false,
                              .then = secondStep};
          cut.showsItem = false;
          return cut;
        }(),
        // The case, cut open, shows its dials: it reads its own words, not the cutter's name.
        [] {
          engine::UseRule cut = reveal(16, "iner20", "glass case", "i16_Hit", 2);
          cut.showsItem = false;
          return cut;
        }(),
        // A diamond fills the next empty socket `Ahit<k>` of the board `A` (its `H<k>` shown),
        // with a progress step; the slot stays while diamonds are left. The last one solves the
        // board, input off: `Asolved` is saved at once, so a game left during the wait does not
        // come back with a full board that nothing can solve, and the board shows its solved
        // frame half a second later.
        {.item = kDiamond,
         .label = "iner5",
         .target = "A",
         .hitArea = "f",
         .places = {.prefix = "Ahit",
                    .last = kDiamondSockets,
                    .part = "A.H%",
                    .steps = {1, 2, 3, 4},
                    .sound = "ObjectFix",
                    .solvedFlag = "Asolved",
                    .inputOff = true,
                    .delayMs = 500,
                    .clip = "A",
                    .at = ClipState::at(2),
                    .stops = true}},
        wheel(17, 1),
        wheel(18, 2),
        wheel(19, 3),
        wheel(20, 4),
    };
    return r;
  }();
  return kRules;
}

}  // namespace lf::level03
