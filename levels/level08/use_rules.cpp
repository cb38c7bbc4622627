#include "levels/level08/use_rules.h"

#include <memory>

#include "engine/game_mc.h"
#include "levels/level08/items.h"

namespace lf::level08 {

namespace {

using engine::ClipState;
using engine::GameMc;

// The scissor's icon leaves the drop hidden while its slot stays filled (it is used again).
void hideScissorIcon(GameMc& mc) {
  for (int k = 1; k <= mc.inventaryitemcount; ++k)
    if (auto s = mc.slot(k); s && s->visible() && s->currentFrame() == kScissor) {
      s->setVisible(false);
      return;
    }
}

}  // namespace

void scissorUseEnded(GameMc& mc) {
  if (mc.state().flag("scissor_hit1") && mc.state().flag("scissor_hit2"))
    mc.visiblefalse(kScissor);
  else
    mc.visibletrue(kScissor);
}

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // 1: the scissor cuts the cloth of the table in zoom4 (kept for the bowl).
      {.item = 1, .label = "zoom4", .target = "table", .mark = "table", .resultFlag = "scissor_hit1",
       .sound = "scissor", .consume = false, .then = hideScissorIcon},
      // 2: the scissor opens the food packet in the bowl (kept until both uses are done).
      {.item = 1, .label = "iner4", .target = "bowl", .mark = "bowl", .resultFlag = "scissor_hit2",
       .state = ClipState::at(12), .sound = "scissor", .playFrom = ClipState::at(13),
       .consume = false, .then = hideScissorIcon},
      // 3: the door lever on the door of zoom7.
      {.item = 5, .label = "zoom7", .target = "door", .mark = "door", .resultFlag = "doorlever_hit1",
       .sound = "ObjectFix"},
      // 4: the magnifier over the table of zoom9 (its clue).
      {.item = 7, .label = "zoom9", .target = "table", .mark = "table", .resultFlag = "magnifier_hit1",
       .sound = "archery"},
      // 5: the refiller inks the ground of zoom12 (its clue).
      {.item = 9, .label = "zoom12", .target = "ground", .mark = "floor", .resultFlag = "inkpart_hit1",
       .sound = "ink"},
      // 6: the screwdriver frees the axe.
      {.item = 15, .label = "zoom19", .target = "axe", .mark = "axe", .resultFlag = "screwdriver_hit1",
       .sound = "screwdrive"},
      // 7: the axe breaks the box of zoom20.
      {.item = 16, .label = "zoom20", .target = "box", .mark = "box", .resultFlag = "axe_hit1", .sound = "wood"},
      // 8: the air pump lights the fire of zoom21.
      {.item = 17, .label = "zoom21", .target = "fire", .mark = "fire", .resultFlag = "airpump_hit1",
       .sound = "air"},
      // 9: the receiver on the phone of zoom24.
      {.item = 19, .label = "zoom24", .target = "phone", .mark = "phone", .resultFlag = "receiver_hit1",
       .sound = "screwdrive"},
      // 10: the pot under the wash basin; input stays off until the basin is ready.
      {.item = 21, .label = "zoom27", .target = "washpasin", .mark = "wash basin", .resultFlag = "pot_hit1",
       .sound = "ObjectFix", .then = [](GameMc& mc) { mc.state().enablefalse(); }},
      // 11: the water on the plant of zoom28.
      {.item = 22, .label = "zoom28", .target = "plant", .mark = "plant", .resultFlag = "water_hit1",
       .sound = "water"},
      // 12: the crowbar opens the table of zoom30 (its clue).
      {.item = 24, .label = "zoom30", .target = "table", .mark = "table", .resultFlag = "stick_hit1",
       .sound = "metal"},
      // 13: the pedigree for the hungry dog, any frame of its hungry loop.
      {.item = 28, .label = "zoom33", .target = "dog", .mark = "dog (hungry)", .resultFlag = "pedigree_hit1",
       .state = {}, .when = [](GameMc& mc) {
         auto dog = std::dynamic_pointer_cast<MovieClip>(mc.getChildByName("dog"));
         return dog && dog->currentFrame() <= 56;
       },
       .sound = "bone", .playFrom = ClipState::at(58)},
      // 14: the water bottle for the fed dog.
      {.item = 14, .label = "zoom33", .target = "dog", .mark = "dog (fed, thirsty)", .markTaken = "dog",
       .resultFlag = "key_hit1",
       .state = ClipState::at(91), .sound = "KeyOpen", .playFrom = ClipState::at(92)},
      // 15-17: the three image pieces, each in its own place of the picture door; the door
      // opens after the third.
      {.item = 20, .label = "zoom32", .target = "door", .mark = "picture", .resultFlag = "piece_hit1",
       .sound = "ObjectFix", .playFrom = {}, .part = "i1",
       .done = {.prefix = "piece_hit", .count = 3, .solvedFlag = "piecesolved",
                .play = ClipState::at(2), .delayMs = 300}},
      {.item = 23, .label = "zoom32", .target = "door", .mark = "picture", .resultFlag = "piece_hit2",
       .sound = "ObjectFix", .playFrom = {}, .part = "i2",
       .done = {.prefix = "piece_hit", .count = 3, .solvedFlag = "piecesolved",
                .play = ClipState::at(2), .delayMs = 300}},
      {.item = 25, .label = "zoom32", .target = "door", .mark = "picture", .resultFlag = "piece_hit3",
       .sound = "ObjectFix", .playFrom = {}, .part = "i3",
       .done = {.prefix = "piece_hit", .count = 3, .solvedFlag = "piecesolved",
                .play = ClipState::at(2), .delayMs = 300}},
      // 18: the knife cuts the bread of iner1 (a mirror piece inside).
      {.item = 3, .label = "iner1", .target = "food", .mark = "bread", .resultFlag = "knife_hit1",
       .sound = "bread"},
      // 19: the eraser cleans the clue paper of iner2 (its clue).
      {.item = 12, .label = "iner2", .target = "paper", .mark = "clue paper", .resultFlag = "rubber_hit1",
       .sound = "rubber"},
      // 20: the pedigree into the bowl.
      {.item = 18, .label = "iner4", .target = "bowl", .mark = "bowl", .resultFlag = "pedigree_hit2"},
      // The food still in its packet offered to the hungry dog: it takes nothing and says why
      // (message 6).
      {.item = 18, .label = "zoom33", .target = "dog", .resultFlag = "pedigree_hit1",
       .state = {}, .when = [](GameMc&) { return false; }, .notYet = 6},
      // The plant's water offered to the dog: it never drinks it, and says so.
      {.item = 22, .label = "zoom33", .target = "dog", .resultFlag = "key_hit1",
       .state = {}, .when = [](GameMc&) { return false; },
       .notYetWords = "The dog will not drink this water."},
  };
  return kRules;
}

}  // namespace lf::level08
