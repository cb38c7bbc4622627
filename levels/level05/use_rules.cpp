#include "levels/level05/use_rules.h"

#include "levels/level05/items.h"
#include "levels/level05/logic.h"

namespace lf::level05 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  static const std::vector<engine::UseRule> kRules = {
      {.item = 5, .label = "zoom3", .hitArea = "f", .mark = "book slot", .resultFlag = "i5_Hit",
       .state = ClipState::labelled("end"), .playFrom = ClipState::labelled("ss")},
      {.item = 9, .label = "zoom9", .hitArea = "f", .mark = "lens holder", .resultFlag = "i9_Hit",
       .state = ClipState::at(2), .playFrom = ClipState::at(3)},
      {.item = 6, .label = "zoom9", .hitArea = "f1", .mark = "match holder", .resultFlag = "i6_Hit",
       .state = ClipState::labelled("end"), .playFrom = ClipState::labelled("ss")},
      // The holder waits on frame 2; playing from the frame it stands on plays it on.
      {.item = 12, .label = "zoom10", .mark = "candle holder", .resultFlag = "i12_Hit", .state = ClipState::at(2),
       .playFrom = ClipState::at(2)},
      {.item = 14, .label = "zoom14", .mark = "keyhole", .resultFlag = "i14_Hit"},
      {.item = 11, .label = "iner3", .mark = "wick", .resultFlag = "i11_Hit"},
      // The Match stick is lit in the match holder (zoom9) first: dropped on the wick unlit, it
      // is refused with the engine's not-yet words.
      {.item = 6, .label = "iner3", .showsItem = false, .resultFlag = "i11_Hit",
       .when = [](engine::GameMc&) { return false; }, .notYet = engine::kEngineNotYet},
      {.item = 20, .label = "zoom19", .mark = "keyhole", .resultFlag = "i20_Hit"},
      {.item = 18, .label = "zoom18", .mark = "keyhole", .resultFlag = "i18_Hit"},
      {.item = 19, .label = "zoom18", .mark = "opening", .resultFlag = "i19_Hit",
       .state = ClipState::labelled("end"), .playFrom = ClipState::labelled("ss")},
      {.item = 16, .label = "zoom16", .mark = "deer", .resultFlag = "i16_Hit",
       .state = ClipState::labelled("end"), .playFrom = ClipState::labelled("ss")},
      // One doll per drop on the open stand, the places filled in order 1 to 4.
      {.item = kDollItem,
       .label = "zoom12",
       .target = "A",
       .state = ClipState::labelled("end"),
       .when = [](engine::GameMc& mc) { return !mc.checkvariables(4, "Bhit"); },
       .progress = false,
       .playFrom = {},
       .consume = false,
       .then = [](engine::GameMc& mc) {
         if (auto* l = dynamic_cast<Symbol2_1*>(&mc)) l->placeDoll();
       }},
  };
  return kRules;
}

}  // namespace lf::level05
