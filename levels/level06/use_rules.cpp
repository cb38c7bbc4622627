#include "levels/level06/use_rules.h"

#include "levels/level06/items.h"
#include "levels/level06/logic.h"

namespace lf::level06 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  // Every target is hit on its child `f`; no use takes a progress step (the pick-ups they lead
  // to do).
  auto use = [](int item, const char* view, const char* target, const char* flag,
                const char* sound) {
    return engine::UseRule{.item = item, .label = view, .target = target, .hitArea = "f",
                           .resultFlag = flag, .progress = false, .sound = sound};
  };
  // A later step of a target that rests on `at` and plays on from `from`. Dropped before the
  // target reaches `at`, its item is refused with the engine's not-yet words: the place takes
  // it later.
  auto step = [&use](int item, const char* view, const char* target, const char* flag,
                     const char* sound, const char* at, const char* from) {
    engine::UseRule r = use(item, view, target, flag, sound);
    r.state = ClipState::labelled(at);
    r.notYet = engine::kEngineNotYet;
    r.playFrom = ClipState::labelled(from);
    return r;
  };
  static const std::vector<engine::UseRule> kRules = [&] {
    std::vector<engine::UseRule> r;
    r.push_back(use(1, "zoom4", "RAnim", "i1_Hit", "waterfill"));     // the bucket filled
    r.push_back(use(7, "zoom10", "FAnim", "i7_Hit", "fire"));         // the stick lit
    r.push_back(use(10, "zoom13", "RAnim", "i10_Hit", "stonedrag"));  // the rock moved
    r.push_back(use(13, "zoom20", "BAnim", "i13_Hit", "bulp"));       // the bulb unscrewed
    r.push_back(use(14, "zoom21", "LAnim", "i14_Hit", "bulp"));       // the bulb in the lamp
    r.push_back(use(15, "zoom23", "KAnim", "i15_Hit", "KeyOpen"));    // the first key box
    r.push_back(use(16, "zoom24", "SAnim", "i16_Hit", "knife"));      // the cut
    r.push_back(use(23, "zoom34", "KAnim", "i23_Hit", "KeyOpen"));    // the second key box
    r.push_back(use(3, "zoom60", "TAnim", "i3_Hit", "axecut"));       // the wood cut
    r.push_back(use(31, "zoom39", "CAnim", "i31_Hit", "coin"));       // the coin machine
    // The door of zoom14: the hot water, then the key.
    r.push_back(use(9, "zoom14", "DAnim", "i9_Hit", "watermove"));
    r.push_back(step(11, "zoom14", "DAnim", "i11_Hit", "stonedrag", "a", "a1"));
    // The stove of zoom37: the lighter, the pan, the golden bar.
    r.push_back(use(26, "zoom37", "FAnim", "i26_Hit", "fire"));
    r.push_back(step(25, "zoom37", "FAnim", "i25_Hit", "", "a", "a1"));
    r.push_back(step(24, "zoom37", "FAnim", "i24_Hit", "", "b", "b1"));
    // The mould of iner5: the frame, then the melted gold.
    r.push_back(use(21, "iner5", "BAnim", "i21_Hit", ""));
    r.push_back(step(27, "iner5", "BAnim", "i27_Hit", "", "a", "a1"));
    // The stone holder of zoom11 once its stones are in: the sticks, the water, the fire.
    r.push_back(step(30, "zoom11", "pinkAnim", "i30_Hit", "wooddrop", "a", "a1"));
    r.push_back(step(2, "zoom11", "pinkAnim", "i2_Hit", "", "b", "b1"));
    r.push_back(step(8, "zoom11", "pinkAnim", "i8_Hit", "fire", "c", "c1"));
    // One stone a drop into the holder's first free place, wherever it lands on the holder.
    r.push_back({.item = kStone,
                 .label = "zoom11",
                 .target = "pinkAnim",
                 .hitArea = "f",
                 .when = [](engine::GameMc& mc) { return !mc.checkvariables(3, "pinkhit"); },
                 .progress = false,
                 .playFrom = {},
                 .consume = false,
                 .then = [](engine::GameMc& mc) {
                   if (auto* l = dynamic_cast<GameMc_6*>(&mc)) l->placeStone();
                 }});
    // One candle a drop onto the free place it lands on (between places: a miss).
    for (int k = 1; k <= 4; ++k)
      r.push_back({.item = kCandle,
                   .label = "zoom30",
                   .target = "pinkAnim.i" + std::to_string(k),
                   .resultFlag = "cinkhit" + std::to_string(k),
                   .progress = false,
                   .playFrom = {},
                   .consume = false,
                   .then = [k](engine::GameMc& mc) {
                     if (auto* l = dynamic_cast<GameMc_6*>(&mc)) l->placeCandle(k);
                   }});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level06
