#include "levels/level15/use_rules.h"

#include "levels/level15/items.h"

namespace lf::level15 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  static const std::vector<engine::UseRule> kRules = [] {
    std::vector<engine::UseRule> r;
    // The two rings into the ring holder of zoom7: each shows on its place; with both in, the
    // holder opens 300 ms later.
    const engine::PartsDone bothRings{.prefix = "ring_hit",
                                      .count = 2,
                                      .solvedFlag = "puzzlesolved1",
                                      .play = ClipState::at(2),
                                      .delayMs = 300};
    r.push_back({.item = kInnerRing, .label = "zoom7", .target = "ranim.r1",
                 .resultFlag = "ring_hit1", .sound = "ObjectFix", .playFrom = {}, .part = "i1",
                 .done = bothRings});
    r.push_back({.item = kOuterRing, .label = "zoom7", .target = "ranim.r1",
                 .resultFlag = "ring_hit2", .sound = "ObjectFix", .playFrom = {}, .part = "i2",
                 .done = bothRings});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level15
