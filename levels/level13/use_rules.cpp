#include "levels/level13/use_rules.h"

#include "levels/level13/items.h"
#include "levels/level13/logic.h"
#include "levels/level13/scenes.h"

namespace lf::level13 {

const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  // A plain use: the item leaves the strip, its flag is saved and the target plays from frame
  // 2; only the third trophy and the pieces take a progress step.
  auto use = [](int item, const char* view, const char* target, const char* flag) {
    return engine::UseRule{.item = item, .label = view, .target = target, .resultFlag = flag,
                           .progress = false};
  };
  // A trophy on its place: the slot stays while trophies remain (Hitfun takes the count down
  // and empties the slot at 0).
  auto trophy = [](const char* view, const char* place, const char* flag, bool progress) {
    return engine::UseRule{.item = kTrophy, .label = view, .target = place, .resultFlag = flag,
                           .progress = progress, .consume = false,
                           .then = [](engine::GameMc& mc) { mc.Hitfun(kTrophy); }};
  };
  static const std::vector<engine::UseRule> kRules = [&] {
    std::vector<engine::UseRule> r;
    r.push_back(use(kSwitchbox, "zoom4", "s_anim", "i6_Hit"));  // the shapes screen lights up
    r.push_back(use(kKey, "zoom7", "k_anim", "i8_Hit"));         // the piece drawer opens
    // The ball on the solved path board (frame 2), dropped on its part `hit`.
    auto ball = use(kBall, "zoom6", "ball_anim", "i7_Hit");
    ball.hitArea = "hit";
    ball.state = ClipState::at(2);
    ball.playFrom = ClipState::at(3);
    r.push_back(ball);
    // The disc into the switched-on video player (frame 11).
    auto disc = use(kDisc, "zoom16", "cd_anim", "i16_Hit");
    disc.state = ClipState::at(11);
    disc.playFrom = ClipState::at(12);
    disc.notYet = kSwitchFirstMessage;  // dropped on the player before it is switched on
    r.push_back(disc);
    auto card = use(kMemoryCard, "iner1", "m_anim", "i5_Hit");  // the tab plays its video
    card.hitArea = "hit";
    r.push_back(card);
    r.push_back(use(kPaper, "iner2", "p_anim", "i11_Hit"));        // the glass shows its clue
    r.push_back(use(kMagnifier, "iner4", "bob_anim", "i15_Hit"));  // the bobbin, magnified
    r.push_back(use(kKey2, "zoom11", "key2_anim", "i12_Hit"));     // the door to main2
    r.push_back(use(kCutter, "zoom19", "cut_anim", "i18_Hit"));    // the umbrella case
    auto lever = use(kLever, "zoom21", "w_anim", "i20_Hit");       // the lever into the watch
    lever.sound = "ObjectFix";
    r.push_back(lever);
    r.push_back(trophy("zoom1", "t1", "i1_Hit", false));
    r.push_back(trophy("zoom8", "t2", "i2_Hit", false));
    r.push_back(trophy("zoom18", "t3", "i3_Hit", true));
    // A piece into a free slot of the exit door `hit`: one rule for each slot, marked on the
    // slot itself while it is free; a piece overlapping two free slots fills the first only.
    for (int k = 1; k <= 3; ++k)
      r.push_back({.item = kPiece,
                   .label = "zoom25",
                   .target = "hit",
                   .hitArea = kPieceSlots[k - 1],
                   .resultFlag = kPieceSlotFlags[k - 1],
                   .when = [k](engine::GameMc& mc) {
                     auto* l = dynamic_cast<GameMc_13*>(&mc);
                     return l && l->freePieceSlot() == k;
                   },
                   .progress = false,
                   .playFrom = {},
                   .consume = false,
                   .then = [k](engine::GameMc& mc) {
                     if (auto* l = dynamic_cast<GameMc_13*>(&mc)) l->placePiece(k);
                   }});
    return r;
  }();
  return kRules;
}

}  // namespace lf::level13
