#include "levels/level14/use_rules.h"

#include <memory>
#include <string>
#include <string_view>

#include "levels/level14/items.h"
#include "levels/level14/logic.h"
#include "platform/time/loop.h"

namespace lf::level14 {

namespace {

using engine::ClipState;
using engine::GameMc;

// The clip at `path` below the level's logic clip (none for another logic clip).
std::shared_ptr<MovieClip> clipOf(GameMc& mc, std::string_view path) {
  auto* self = dynamic_cast<GameMc_14*>(&mc);
  return self ? self->clip(path) : nullptr;
}

// A battery takes one off the count; the slot goes with the last one.
void batteryUsed(GameMc& mc) { mc.Hitfun(kBattery); }

// The rules whose use counts two progress steps take the second here.
void secondStep(GameMc& mc) { mc.NProgresscheck(); }

// The last toy key keeps input off until the lock's own animation turns it back on.
void keyPlaced(GameMc& mc) {
  if (mc.state().flag("keyhitover")) mc.state().enablefalse();
}

// Once the five bears stand on the shelf, the shelf plays its solved move 400 ms later.
void bearPlaced(GameMc& mc, bool twoSteps) {
  if (twoSteps) mc.NProgresscheck();
  auto& d = mc.state();
  for (int k = kFirstBear; k <= kLastBear; ++k)
    if (!d.flag("i" + std::to_string(k) + "_Hit")) return;
  d.save("Chit1", Value(true));
  auto target = clipOf(mc, "A");
  std::weak_ptr<MovieClip> weak = target;
  Loop::current().callLater(400, [weak] {
    auto t = weak.lock();
    if (t && !t->discarded()) t->gotoAndPlay(2);
  });
}

// Both batteries in the holder: the holder plays its move 400 ms later.
const engine::PartsDone kHolderDone{.prefix = "batteryhit", .count = 2, .solvedFlag = "batteryhit",
                                    .play = ClipState::at(2)};
// The three toy keys in: the lock plays its move 400 ms later.
const engine::PartsDone kKeysDone{.prefix = "keyhit", .count = 3, .solvedFlag = "keyhitover",
                                  .play = ClipState::at(2)};

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  // One rule matches a drop at most: the second battery's rule stands first, so that the drop
  // that places the first battery cannot also place the second.
  static const std::vector<engine::UseRule> kRules = {
      // The second battery into the holder of zoom4.
      {.item = kBattery, .label = "zoom4", .target = "A", .hitArea = "A1",
       .resultFlag = "batteryhit2", .need = {"batteryhit1"}, .sound = "battey",
       .playClip = "A.b2", .done = kHolderDone, .consume = false, .then = batteryUsed},
      // The first battery into the holder.
      {.item = kBattery, .label = "zoom4", .target = "A", .hitArea = "A1",
       .resultFlag = "batteryhit1", .sound = "battey", .playClip = "A.b1", .done = kHolderDone,
       .consume = false, .then = batteryUsed},
      // The acid gun on the target of zoom13.
      {.item = kAcidGun, .label = "zoom13", .target = "A", .resultFlag = "i2_Hit",
       .sound = "spray"},
      // The last key in the exit lock of zoom31 (its animation leads to main3).
      {.item = 17, .label = "zoom31", .target = "A", .resultFlag = "i17_Hit", .then = secondStep},
      // The knife cuts the rope of zoom7 (its animation leads to zoom8).
      {.item = kKnife, .label = "zoom7", .target = "A", .resultFlag = "i5_Hit"},
      // The glass on the screen of zoom17.
      {.item = kGlass, .label = "zoom17", .target = "A", .resultFlag = "i12_Hit"},
      // The carrot for the rabbit of zoom27.
      {.item = kCarrot, .label = "zoom27", .target = "A", .resultFlag = "i23_Hit"},
      // The orange key in the box of zoom14; its four lamps light and stay lit.
      {.item = 16, .label = "zoom14", .target = "A", .resultFlag = "i16_Hit",
       .then =
           [](GameMc& mc) {
             for (const char* l : {"l1", "l2", "l3", "l4"})
               if (auto c = clipOf(mc, l)) c->gotoAndStop(2);
           }},
      // The three toy keys in the lock of zoom29, in any order.
      {.item = 14, .label = "zoom29", .target = "A", .resultFlag = "keyhit1",
       .sound = "train", .playClip = "A.b1", .done = kKeysDone, .then = keyPlaced},
      {.item = 13, .label = "zoom29", .target = "A", .resultFlag = "keyhit2",
       .sound = "boat", .playClip = "A.b2", .done = kKeysDone, .then = keyPlaced},
      {.item = 26, .label = "zoom29", .target = "A", .resultFlag = "keyhit3",
       .sound = "truck", .playClip = "A.b3", .done = kKeysDone, .then = keyPlaced},
      // The magnet on the drawer of zoom30.
      {.item = kMagnet, .label = "zoom30", .target = "A", .resultFlag = "i25_Hit",
       .sound = "magnet"},
      // The funnel into the bottle of iner2 (the room main1 has been seen).
      {.item = kFunnel, .label = "iner2", .target = "A", .resultFlag = "i8_Hit",
       .need = {"Ahit3"}, .then = secondStep},
      // The liquid through the funnel, once the funnel's move has ended.
      {.item = kLiquid, .label = "iner2", .target = "A", .resultFlag = "i9_Hit",
       .state = ClipState::labelled("end"), .need = {"i8_Hit", "Ahit3"},
       .playFrom = ClipState::at(17), .then = secondStep},
      // The acid bottle on the gun of iner3.
      {.item = kAcidBottle, .label = "iner3", .target = "A", .resultFlag = "i7_Hit",
       .then = secondStep},
      // The five teddy bears on the shelf of zoom24, each on its own place.
      {.item = 20, .label = "zoom24", .target = "A", .resultFlag = "i20_Hit", .playClip = "A.b1",
       .then = [](GameMc& mc) { bearPlaced(mc, false); }},
      {.item = 21, .label = "zoom24", .target = "A", .resultFlag = "i21_Hit", .playClip = "A.b3",
       .then = [](GameMc& mc) { bearPlaced(mc, false); }},
      {.item = 22, .label = "zoom24", .target = "A", .resultFlag = "i22_Hit", .playClip = "A.b2",
       .then = [](GameMc& mc) { bearPlaced(mc, false); }},
      {.item = 18, .label = "zoom24", .target = "A", .resultFlag = "i18_Hit", .playClip = "A.b5",
       .then = [](GameMc& mc) { bearPlaced(mc, true); }},
      {.item = 19, .label = "zoom24", .target = "A", .resultFlag = "i19_Hit", .playClip = "A.b4",
       .then = [](GameMc& mc) { bearPlaced(mc, true); }},
  };
  return kRules;
}

}  // namespace lf::level14
