#include "levels/level20/use_rules.h"

#include "levels/level20/items.h"
#include "levels/level20/logic.h"

namespace lf::level20 {

namespace {

GameMc_20* level(engine::GameMc& mc) { return dynamic_cast<GameMc_20*>(&mc); }

// The bird of zoom25 flies this long after its fourth feather.
constexpr int kBirdDelayMs = 300;

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  // A plain use: the item leaves the strip, its flag is saved with a progress step and the
  // target plays from frame 2.
  auto use = [](int item, const char* view, const char* target, const char* flag) {
    return engine::UseRule{.item = item, .label = view, .target = target, .resultFlag = flag};
  };
  static const std::vector<engine::UseRule> kRules = [&] {
    std::vector<engine::UseRule> r;
    r.push_back(use(1, "zoom2", "canim", "crowbar_hit"));     // the crowbar digs out the board
    r.push_back(use(22, "zoom5", "janim", "joystick_hit"));   // the remote drives the toy
    // The bulb goes into the lamp `l1`, which stands inside `lanim` and fills it: the lamp is
    // the place marked for it (a frame on the holder would lie under the lamp).
    engine::UseRule bulb = use(7, "zoom11", "lanim", "light_hit");
    bulb.hitArea = "l1";
    bulb.state = {};
    bulb.when = [](engine::GameMc& mc) {
      auto* l = level(mc);
      auto lamp = l ? l->clip("lanim.l1") : nullptr;
      return lamp && lamp->currentFrame() == 1;
    };
    bulb.playFrom = {};
    bulb.playClip = "lanim.l1";
    bulb.playFrom = ClipState::at(2);
    r.push_back(bulb);
    // The hammer is used twice: its slot is only hidden while the target plays, and the
    // target shows it again (or takes it out after the second use) as it settles.
    engine::UseRule hammer1 = use(kHammer, "zoom13", "hanim", "hammer_hit1");
    hammer1.consume = false;
    hammer1.then = [](engine::GameMc& mc) {
      if (auto* l = level(mc)) l->hideSlotOf(kHammer);
    };
    r.push_back(hammer1);
    engine::UseRule hammer2 = hammer1;
    hammer2.label = "zoom15";
    hammer2.target = "hanim.h1";
    hammer2.resultFlag = "hammer_hit2";
    r.push_back(hammer2);
    // A feather onto the bird of zoom25 while the bird waits on frame 1: the next of its four
    // places `feather_hit1`..4 (its part `fe<k>` plays in), a progress step with the second and
    // the fourth. All four on, input goes off and the bird flies 0.3 s later (on the next entry
    // when the view was left meanwhile).
    r.push_back({.item = kFeather,
                 .label = "zoom25",
                 .target = "fanim",
                 // The bird `f2` fills its holders: it is the place marked for the feathers.
                 .hitArea = "f1.f2",
                 .state = {},
                 .when = [](engine::GameMc& mc) {
                   auto* l = level(mc);
                   auto bird = l ? l->clip("fanim.f1.f2") : nullptr;
                   return bird && bird->currentFrame() == 1;
                 },
                 .places = {.prefix = "feather_hit",
                            .last = 4,
                            .part = "fanim.f1.f2.fe%",
                            .shows = engine::PlaceSet::Shows::Plays,
                            .steps = {2, 4},
                            .solvedFlag = "puzzlesolved2",
                            .inputOff = true,
                            .delayMs = kBirdDelayMs,
                            .clip = "fanim.f1.f2",
                            .at = ClipState::at(2)}});
    // The screws of the exit panel, then the three symbols into its slots `birdsymbol_hit1`..3
    // (each part `i<k>` shown), a progress step with the third; all three in, the panel shows
    // its next stage.
    r.push_back(use(12, "zoom26", "sanim.s1", "screwdriver_hit"));
    r.push_back({.item = kSymbol,
                 .label = "zoom26",
                 .target = "sanim.s1",
                 .state = ClipState::labelled("end"),
                 .places = {.prefix = "birdsymbol_hit",
                            .last = 3,
                            .part = "sanim.s1.i%",
                            .shows = engine::PlaceSet::Shows::Opaque,
                            .steps = {3},
                            .sound = "ObjectFix",
                            .solvedFlag = "puzzlesolved3",
                            .clip = "sanim.s1",
                            .at = ClipState::labelled("end1"),
                            .stops = true}});
    r.push_back(use(3, "iner1", "kanim", "platinumkey_hit"));  // the key opens the bucket's lid
    r.push_back(use(6, "iner2", "banim", "ball_hit"));         // the ball on the pump
    r.push_back(use(14, "iner4", "janim", "jam_hit"));         // jam on the bread
    engine::UseRule opener = use(13, "iner4", "janim", "opener_hit");
    opener.state = ClipState::labelled("end");
    opener.playFrom = ClipState::at(5);
    r.push_back(opener);
    r.push_back(use(16, "zoom21", "sanim", "shovel_hit"));  // the shovel digs up a feather
    return r;
  }();
  return kRules;
}

}  // namespace lf::level20
