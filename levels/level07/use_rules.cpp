#include "levels/level07/use_rules.h"

#include "engine/game_mc.h"
#include "levels/level07/items.h"

namespace lf::level07 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  // Every target is hit on its child `f`; no use takes a progress step (the pick-ups they lead
  // to do, and the diamond panel's completion).
  auto use = [](int item, const char* view, const char* target, const char* flag,
                const char* sound) {
    return engine::UseRule{.item = item, .label = view, .target = target, .hitArea = "f",
                           .resultFlag = flag, .progress = false, .sound = sound};
  };
  static const std::vector<engine::UseRule> kRules = [&] {
    std::vector<engine::UseRule> r;
    r.push_back(use(4, "zoom5", "RAnim", "i4_Hit", "Mdoor_open"));  // the stick opens the door
    // The first knife cuts in zoom7 and stays lying there; the clip then waits on "a".
    engine::UseRule knife = use(5, "zoom7", "KAnim", "i5_Hit", "Mbread");
    // The table reads its state (scenes.cpp), not the items that went in: the knife lies on it
    // again as an item of its own.
    knife.then = [](engine::GameMc& mc) { mc.state().save("knifehit", Value(true)); };
    knife.showsItem = false;
    r.push_back(knife);
    // The hammer before the knife's cut: refused with the engine's not-yet words.
    engine::UseRule hammer = use(3, "zoom7", "KAnim", "i3_Hit", "Mhammer");
    hammer.state = ClipState::labelled("a");
    hammer.playFrom = ClipState::labelled("a1");
    hammer.notYet = engine::kEngineNotYet;
    hammer.showsItem = false;
    r.push_back(hammer);
    // The knife cuts the bag open: used up once it has also been used in zoom7, else kept.
    engine::UseRule bagLast = use(5, "iner2", "MAnim", "i5_Hit2", "Mbread");
    bagLast.need = {"i5_Hit"};
    r.push_back(bagLast);
    engine::UseRule bagFirst = use(5, "iner2", "MAnim", "i5_Hit2", "Mbread");
    bagFirst.when = [](engine::GameMc& mc) { return !mc.state().flag("i5_Hit"); };
    bagFirst.consume = false;
    r.push_back(bagFirst);
    r.push_back(use(7, "zoom10", "RAnim", "i7_Hit", "Mtv_on"));
    r.push_back(use(25, "zoom25", "WAnim", "i25_Hit", "Mcat_meow"));
    // The cat takes the Fish only in the Basket: the bare Fish dropped on it is refused with the
    // engine's not-yet words.
    engine::UseRule bareFish = use(11, "zoom25", "WAnim", "i25_Hit", "");
    bareFish.when = [](engine::GameMc&) { return false; };
    bareFish.notYet = engine::kEngineNotYet;
    bareFish.showsItem = false;
    r.push_back(bareFish);
    r.push_back(use(15, "zoom8", "WAnim", "i15_Hit", "Mfire_ex"));
    r.push_back(use(2, "iner4", "PAnim", "i2_Hit", "Mcable_hit"));
    r.push_back(use(26, "iner5", "PAnim", "i26_Hit", "Mcable_hit"));
    // The Phone takes the Pendrive with Card, made of the Pendrive and the Cable: the Cable
    // dropped on it first is refused with the engine's not-yet words (a press on either
    // Pendrive opens its own view, so they are never dropped).
    engine::UseRule cableFirst = use(2, "iner5", "PAnim", "i26_Hit", "");
    cableFirst.when = [](engine::GameMc&) { return false; };
    cableFirst.notYet = engine::kEngineNotYet;
    cableFirst.showsItem = false;
    r.push_back(cableFirst);
    r.push_back(use(11, "iner8", "KAnim", "i11_Hit", ""));
    engine::UseRule rope = use(12, "iner8", "KAnim", "i12_Hit", "Mrope_knot");
    rope.state = ClipState::labelled("a");
    rope.playFrom = ClipState::labelled("a1");
    r.push_back(rope);
    // One diamond a drop into the panel's first empty place `pinkhit<k>` (its part `i<k>` plays
    // in), one off the stack; the eighth starts the panel's completion half a second later while
    // zoom24 shows (on the next entry when it was left meanwhile).
    r.push_back({.item = kDiamond,
                 .label = "zoom24",
                 .target = "pinkAnim",
                 .hitArea = "hitMc",
                 .places = {.prefix = "pinkhit",
                            .last = 8,
                            .part = "pinkAnim.i%",
                            .shows = engine::PlaceSet::Shows::Plays,
                            .sound = "ObjectFix",
                            .solvedFlag = "pinksolved1",
                            .delayMs = 500,
                            .clip = "pinkAnim",
                            .at = ClipState::at(2),
                            .finishSound = "Mwheel_final"}});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level07
