#include "levels/level11/use_rules.h"

#include "levels/level11/items.h"
#include "levels/level11/logic.h"
#include "platform/time/loop.h"

namespace lf::level11 {

namespace {

using engine::ClipState;

// The fire stick is kept in its slot for its second use: only its icon is hidden.
void hideIcon(engine::GameMc& mc) {
  for (int k = 1; k <= mc.inventaryitemcount; ++k)
    if (auto s = mc.slot(k); s && s->currentFrame() == kFireStick) s->setVisible(false);
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // The handle into the mechanism of zoom7.
      {.item = kHandle, .label = "zoom7", .target = "HAnim", .hitArea = "f",
       .resultFlag = "i6_Hit", .sound = "lever"},
      // The flower to the snake of zoom9: its animation opens the way to main2.
      {.item = kFlower, .label = "zoom9", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i25_Hit", .progress = false},
      // The stick with knife cuts the rope of zoom22: the bag falls.
      {.item = kStickKnife, .label = "zoom22", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i26_Hit"},
      // The bone to the dog of zoom23.
      {.item = kBone, .label = "zoom23", .target = "DAnim", .hitArea = "f",
       .resultFlag = "i27_Hit"},
      // The bow into zoom31 (it rests on "a"), then the arrow (from "a1").
      {.item = kBow, .label = "zoom31", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i32_Hit", .progress = false},
      {.item = kArrow29, .label = "zoom31", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i29_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
      // The crown on its place in zoom35.
      {.item = kCrown, .label = "zoom35", .target = "CAnim", .hitArea = "f",
       .resultFlag = "i24_Hit"},
      // The knife, then the rope, on the stick of iner2.
      {.item = kKnife, .label = "iner2", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i17_Hit", .progress = false, .sound = "arrowsnd",
       .playFrom = ClipState::labelled("a")},
      {.item = kRope, .label = "iner2", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i16_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("b")},
      // The cloth on the arrow of iner4.
      {.item = kCloth, .label = "iner4", .target = "AAnim", .hitArea = "f",
       .resultFlag = "i34_Hit"},
      // The fire stick, twice: on the arrow of iner5 and on the candle of iner8. Its slot stays
      // filled; the animation shows it again or takes it for good.
      {.item = kFireStick, .label = "iner5", .target = "FAnim", .hitArea = "f",
       .resultFlag = "i30_Hit1", .consume = false, .then = hideIcon},
      {.item = kFireStick, .label = "iner8", .target = "FAnim1", .hitArea = "f",
       .resultFlag = "i30_Hit2", .consume = false, .then = hideIcon},
      // The lit candle into the open lantern of iner6.
      {.item = kLitCandle, .label = "iner6", .target = "LAnim", .hitArea = "f",
       .resultFlag = "i31_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("b")},
      // The matchbox's fire stick on the striker of iner7, once taken out of the box.
      {.item = kMatch, .label = "iner7", .target = "MAnim.M", .hitArea = "f",
       .resultFlag = "i35_Hit",
       .when = [](engine::GameMc& mc) { return GameMc_11::labelIn(mc, "MAnim") == "b"; }},
  };
  return kRules;
}

const std::vector<SlotGroup>& slotGroups() {
  static const std::vector<SlotGroup> kGroups = {
      // The four bells of zoom5: each clapper in place, its bell rings.
      {.item = kClapper, .view = "zoom5", .group = "pinkAnim", .prefix = "pinkhit", .places = 4,
       .solvedFlag = "pinksolved1", .partner = "b"},
      // The six balls of zoom16.
      {.item = kBall, .view = "zoom16", .group = "pinkAnim1", .prefix = "binkhit", .places = 6,
       .solvedFlag = "binksolved1", .sound = "stone1"},
      // The two wheels of zoom32: full, the way to main4.
      {.item = kWheel, .view = "zoom32", .group = "pinkAnim3", .prefix = "cinkhit", .places = 2,
       .solvedFlag = "cinksolved1"},
      // The butterfly's two parts in the box (iner1): full, the flower.
      {.item = kButterfly, .view = "iner1", .group = "pinkAnim4", .prefix = "dinkhit",
       .places = 2, .solvedFlag = "dinksolved1"},
  };
  return kGroups;
}

std::vector<engine::GameMc::OwnDropPlace> slotGroupPlaces(GameMc_11& mc) {
  std::vector<engine::GameMc::OwnDropPlace> out;
  const std::string here = mc.labelNow();
  for (const SlotGroup& g : slotGroups()) {
    if (g.view != here) continue;
    auto group = mc.clip(g.group);
    if (!group) continue;
    for (int k = 1; k <= g.places; ++k) {
      auto place = group->getChildByName("i" + std::to_string(k));
      if (!place) continue;
      const bool taken = mc.state().flag(g.prefix + std::to_string(k));
      out.push_back({.area = place, .item = g.item, .open = !taken && group->currentFrame() == 1,
                     .taken = taken});
    }
  }
  return out;
}

bool fillSlotGroup(GameMc_11& mc, const std::shared_ptr<MovieClip>& dragged, int item) {
  const std::string here = mc.labelNow();
  for (const SlotGroup& g : slotGroups()) {
    if (g.item != item || g.view != here) continue;
    auto group = mc.clip(g.group);
    if (!group) return false;
    bool filled = false;
    if (group->currentFrame() == 1)
      for (int k = 1; k <= g.places && !filled; ++k) {
        std::string flag = g.prefix + std::to_string(k);
        if (mc.state().flag(flag)) continue;
        auto place = std::dynamic_pointer_cast<MovieClip>(group->getChildByName("i" + std::to_string(k)));
        if (!place || !dragged->hitTestObject(*place)) continue;
        filled = true;
        mc.state().save(flag, Value(true));
        place->gotoAndPlay(2);
        if (!g.sound.empty()) mc.playsound(g.sound);
        if (!g.partner.empty())
          if (auto partner = std::dynamic_pointer_cast<MovieClip>(
                  group->getChildByName(g.partner + std::to_string(k)))) {
            std::weak_ptr<MovieClip> weak = partner;
            Loop::current().callLater(g.partnerDelayMs, [weak] {
              if (auto p = weak.lock(); p && !p->discarded()) p->gotoAndPlay(2);
            });
          }
        mc.Hitfun(item);
        if (k == g.places) mc.NProgresscheck();
      }
    int counter = mc.options().strip.groupItems.at(item);
    if (filled && mc.state().get("Gobj" + std::to_string(counter)).toInt() <= 0 &&
        mc.checkvariables(g.places, g.prefix)) {
      mc.state().save(g.solvedFlag, Value(true));
      std::weak_ptr<MovieClip> weak = group;
      Loop::current().callLater(500, [weak] {
        if (auto t = weak.lock(); t && !t->discarded()) t->gotoAndPlay(2);
      });
    }
    return filled;
  }
  return false;
}

}  // namespace lf::level11
