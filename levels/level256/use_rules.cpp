#include "levels/level256/use_rules.h"

#include "levels/level256/items.h"

namespace lf::level256 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  // Every rule plays "ObjectFix" and its target's animation; the knife on the sofa and the map
  // piece of the middle slot give a progress step.
  static const std::vector<engine::UseRule> kRules = {
      // The knife cuts the sofa open (the doll inside).
      {.item = Knife, .label = "zoom3", .target = "mc4", .resultFlag = "obj_hit1",
       .sound = "ObjectFix"},
      // The doll into the cups (the magnifier and the liquid come out).
      {.item = Doll, .label = "zoom5", .target = "mc5", .resultFlag = "obj_hit2",
       .progress = false, .sound = "ObjectFix"},
      // The map pieces, each into its own slot of the empty board, in any order.
      {.item = MapPiece2, .label = "zoom6", .target = "mc6", .resultFlag = "obj_hit3",
       .progress = false, .sound = "ObjectFix", .playClip = "mc6.a1"},
      {.item = MapPiece4, .label = "zoom6", .target = "mc6", .resultFlag = "obj_hit4",
       .sound = "ObjectFix", .playClip = "mc6.a2"},
      {.item = MapPiece3, .label = "zoom6", .target = "mc6", .resultFlag = "obj_hit5",
       .progress = false, .sound = "ObjectFix", .playClip = "mc6.a3"},
      // The liquid sprayed on the whole map (board on frame 2)...
      {.item = Liquid, .label = "zoom6", .target = "mc6", .resultFlag = "obj_hit6",
       .state = ClipState::at(2), .progress = false, .sound = "ObjectFix",
       .playFrom = ClipState::at(3)},
      // ... then the magnifier on the sprayed map shows the code (from "end" on to "end1").
      {.item = Magnifier, .label = "zoom6", .target = "mc6", .resultFlag = "obj_hit7",
       .state = ClipState::labelled("end"), .progress = false, .sound = "ObjectFix",
       .playFrom = ClipState::at(31)},
  };
  return kRules;
}

}  // namespace lf::level256
