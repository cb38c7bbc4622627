#include "levels/level15/use_rules.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/game_mc.h"
#include "levels/level15/items.h"
#include "platform/time/loop.h"

namespace lf::level15 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  static const std::vector<engine::UseRule> kRules = [] {
    std::vector<engine::UseRule> r;
    // The two rings dropped anywhere on the ring holder of zoom7: each shows on its place in the
    // plate `r1`; with both in, the holder plays on 300 ms later and opens the plate.
    const engine::PartsDone bothRings{.prefix = "ring_hit",
                                      .count = 2,
                                      .solvedFlag = "puzzlesolved1",
                                      .play = ClipState::at(2),
                                      .delayMs = 300};
    const auto ring = [&bothRings](int item, const char* flag, const char* place) {
      return engine::UseRule{.item = item, .label = "zoom7", .target = "ranim", .mark = "ring holder", .resultFlag = flag,
                             .sound = "ObjectFix", .playFrom = {}, .done = bothRings,
                             .then = [place](engine::GameMc& mc) {
                               if (auto p = mc.find<DisplayObject>(std::string("ranim.r1.") + place))
                                 p->setVisible(true);
                             }};
    };
    r.push_back(ring(kInnerRing, "ring_hit1", "i1"));
    r.push_back(ring(kOuterRing, "ring_hit2", "i2"));
    // A red lever (either one) into the slot of main1: the door opens 1000 ms later.
    for (int lever : {kRedLever1, kRedLever2}) {
      r.push_back({.item = lever, .label = "main1", .target = "lanim", .mark = "red lever slot", .resultFlag = "redlever_hit1",
                   .then = [](engine::GameMc& mc) {
                     std::weak_ptr<MovieClip> door = mc.find<MovieClip>("door");
                     Loop::current().callLater(1000, [door] {
                       if (auto d = door.lock(); d && !d->discarded()) d->gotoAndPlay(2);
                     });
                   }});
      r.push_back({.item = lever, .label = "zoom24", .target = "lanim", .mark = "red lever slot", .resultFlag = "redlever_hit2"});
    }
    // The lever into its slot of zoom8.
    r.push_back({.item = kLever, .label = "zoom8", .target = "lanim", .hitArea = "hit",
                 .resultFlag = "lever_hit", .sound = "ObjectFix"});
    // A symbol on the panel of zoom13 fills the first free place; the fourth takes the step and,
    // 300 ms later, brings up the board.
    r.push_back({.item = kSymbol, .label = "zoom13", .target = "sanim", .mark = "symbol panel",
                 .when = [](engine::GameMc& mc) { return !mc.state().flag("puzzlesolved2"); },
                 .progress = false, .playFrom = {}, .consume = false,
                 .then = [](engine::GameMc& mc) {
                   int k = 1;
                   while (k <= 4 && mc.state().flag("symbol_hit" + std::to_string(k))) ++k;
                   if (k > 4) return;
                   mc.state().save("symbol_hit" + std::to_string(k), Value(true));
                   if (auto place = mc.find<MovieClip>("sanim.s" + std::to_string(k))) place->gotoAndPlay(2);
                   if (k == 4) mc.NProgresscheck();
                   mc.Hitfun(kSymbol);
                   if (k < 4) return;
                   mc.state().save("puzzlesolved2", Value(true));
                   std::weak_ptr<MovieClip> panel = mc.find<MovieClip>("sanim");
                   Loop::current().callLater(300, [panel] {
                     if (auto p = panel.lock(); p && !p->discarded()) p->gotoAndPlay(2);
                   });
                 }});
    // Stones into the machine of iner1 and small stones into the niche of zoom17: one at a time,
    // each once the clip waits for it; the third takes the step.
    const auto piece = [](int item, const char* label, const char* hit, const char* flag,
                          ClipState state, int from, bool last) {
      // The machine names the stone it holds itself (a stone goes in raw and comes out
      // polished); the niche keeps what it takes.
      return engine::UseRule{.item = item, .label = label, .target = "sanim", .hitArea = hit,
                             .showsItem = std::string_view(label) != "iner1", .resultFlag = flag, .state = std::move(state), .progress = last,
                             .playFrom = ClipState::at(from), .consume = false,
                             .then = [item](engine::GameMc& mc) { mc.Hitfun(item); }};
    };
    r.push_back(piece(kStone, "iner1", "", "stone_hit1", ClipState::at(1), 2, false));
    r.push_back(piece(kStone, "iner1", "", "stone_hit2", ClipState::labelled("end1"), 116, false));
    r.push_back(piece(kStone, "iner1", "", "stone_hit3", ClipState::labelled("end3"), 230, true));
    r.push_back(piece(kSmallStone, "zoom17", "hit", "smallstone_hit1", ClipState::at(1), 2, false));
    r.push_back(piece(kSmallStone, "zoom17", "hit", "smallstone_hit2", ClipState::labelled("end"), 36, false));
    r.push_back(piece(kSmallStone, "zoom17", "hit", "smallstone_hit3", ClipState::labelled("end1"), 69, true));
    // The sun, then the moon, into the niche of zoom20; the pungi at the snake of zoom21.
    r.push_back({.item = kSun, .label = "zoom20", .target = "sanim", .mark = "sun and moon niche", .resultFlag = "sun_hit"});
    // The moon dropped before the sun says that the sun goes in first (message 7).
    r.push_back({.item = kMoon, .label = "zoom20", .target = "sanim", .mark = "sun and moon niche", .resultFlag = "moon_hit",
                 .state = ClipState::labelled("end"), .notYet = 7, .playFrom = ClipState::at(14)});
    r.push_back({.item = kPungi, .label = "zoom21", .target = "manim", .hitArea = "hit",
                 .resultFlag = "magudi_hit"});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level15
