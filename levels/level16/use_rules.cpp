#include "levels/level16/use_rules.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level16/items.h"

namespace lf::level16 {

namespace {

using engine::ClipState;

// One of the four eye pieces put into its socket `socket` of zoom60's statue. The fourth saves
// `dinksolved1` at once and holds the input until the statue, turning 500 ms later, has given
// the Pearl.
engine::UseRule eyePiece(int item, int socket) {
  const std::string n = std::to_string(socket);
  return {.item = item,
          .label = "zoom60",
          .target = "pinkAnim",
          .resultFlag = "dinkhit" + n,
          .progress = false,
          .sound = "ObjectFix",
          .playFrom = {},
          .part = "i" + n,
          .done = {.prefix = "dinkhit",
                   .count = 4,
                   .solvedFlag = "dinksolved1",
                   .play = ClipState::at(2),
                   .delayMs = 500},
          .then = [](engine::GameMc& mc) {
            if (mc.state().flag("dinksolved1")) mc.state().enablefalse();
          }};
}

// One of the six symbols put into iner1's coil: it fills the first free socket of six, in
// order (socket n waits for socket n - 1), and takes one symbol off the count (the icon stays
// while symbols are left). The sixth saves `linksolved1` at once, holds the input, and 500 ms
// later the coil plays on from "a1".
engine::UseRule symbol(int socket) {
  const std::string n = std::to_string(socket);
  std::vector<std::string> after;
  if (socket > 1) after.push_back("linkhit" + std::to_string(socket - 1));
  return {.item = kSymbol,
          .label = "iner1",
          .target = "pinkAnim",
          .hitArea = "f",
          .resultFlag = "linkhit" + n,
          .state = ClipState::labelled("a"),
          .need = std::move(after),
          .progress = socket == 2 || socket == 5 || socket == 6,
          .playFrom = {},
          .part = "i" + n,
          .done = {.prefix = "linkhit",
                   .count = 6,
                   .solvedFlag = "linksolved1",
                   .play = ClipState::labelled("a1"),
                   .delayMs = 500,
                   .sound = "htsol"},
          .consume = false,
          .then = [](engine::GameMc& mc) {
            mc.Hitfun(kSymbol);
            if (mc.state().flag("linksolved1")) mc.state().enablefalse();
          }};
}

// One of the four Boxes into zoom33's machine, once the Head Piece set it up to "a": it fills
// the first empty socket of i2, i3, i5, i6 (binkhit2, 3, 5, 6; each waits for the socket
// `after`, 0 for none) and takes one Box off the count. The fourth saves `binksolved1` at once,
// holds the input, and 500 ms later the machine opens from "a1".
engine::UseRule box(int socket, int after, bool step) {
  const std::string n = std::to_string(socket);
  std::vector<std::string> before;
  if (after > 0) before.push_back("binkhit" + std::to_string(after));
  return {.item = kBox,
          .label = "zoom33",
          .target = "HAnim",
          .mark = "sockets",
          .resultFlag = "binkhit" + n,
          .state = ClipState::labelled("a"),
          .need = std::move(before),
          .progress = step,
          .sound = "ObjectFix",
          .playClip = "HAnim.i" + n,
          .consume = false,
          .then = [](engine::GameMc& mc) {
            mc.Hitfun(kBox);
            engine::LevelState& s = mc.state();
            if (s.flag("binksolved1") || !s.flag("binkhit2") || !s.flag("binkhit3") ||
                !s.flag("binkhit5") || !s.flag("binkhit6"))
              return;
            s.save("binksolved1", Value(true));
            s.enablefalse();
            std::weak_ptr<MovieClip> machine =
                std::dynamic_pointer_cast<MovieClip>(mc.getChildByName("HAnim"));
            Loop::current().callLater(500, [machine] {
              auto m = machine.lock();
              if (m && !m->discarded()) m->gotoAndPlay("a1");
            });
          }};
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      // The Rope tied on zoom3's pillar; its clip offers the Symbol it lets down.
      {.item = kRope, .label = "zoom3", .target = "RAnim", .hitArea = "f", .resultFlag = "i3_Hit"},
      // The eye pieces, each into its own socket, in any order.
      eyePiece(kEyePiece1, 1), eyePiece(kEyePiece1 + 1, 2), eyePiece(kEyePiece1 + 2, 3),
      eyePiece(kEyePiece1 + 3, 4),
      // The six symbols into iner1's coil.
      symbol(1), symbol(2), symbol(3), symbol(4), symbol(5), symbol(6),
      // zoom1's lever machine: the Wreath first, then the Handle once it waits on "a".
      {.item = kWreath, .label = "zoom1", .target = "MAnim", .hitArea = "f",
       .resultFlag = "i45_Hit"},
      {.item = kHandle, .label = "zoom1", .target = "MAnim", .hitArea = "f",
       .resultFlag = "i47_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
      // The Symbol of zoom19 set in zoom20's wall.
      {.item = kMoonSymbol, .label = "zoom20", .target = "MAnim", .hitArea = "f",
       .resultFlag = "i18_Hit"},
      // The Stone Reaper on zoom21's altar.
      {.item = kStoneReaper, .label = "zoom21", .target = "AAnim", .hitArea = "f",
       .resultFlag = "i19_Hit"},
      // The Pearl laid on the Dollar (iner4): two steps.
      {.item = kPearl, .label = "iner4", .target = "DAnim", .hitArea = "f", .resultFlag = "i1_Hit",
       .then = [](engine::GameMc& mc) { mc.NProgresscheck(); }},
      // The Eye in zoom16's statue.
      {.item = kEye, .label = "zoom16", .target = "EAnim", .hitArea = "f", .resultFlag = "i21_Hit"},
      // The Circle anywhere over zoom31's panel.
      {.item = kCircle, .label = "zoom31", .target = "CAnim", .resultFlag = "i17_Hit"},
      // The Stick in zoom38's lever, once it was opened to "a".
      {.item = kStick, .label = "zoom38", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i49_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
      // zoom33's machine: the Head Piece (two steps), then the four Boxes.
      {.item = kHeadPiece, .label = "zoom33", .target = "HAnim", .hitArea = "f",
       .resultFlag = "i25_Hit", .then = [](engine::GameMc& mc) { mc.NProgresscheck(); }},
      box(2, 0, false), box(3, 2, false), box(5, 3, true), box(6, 5, true),
      // The Crystal ball on zoom43's altar.
      {.item = kCrystalBall, .label = "zoom43", .target = "CAnim", .hitArea = "f",
       .resultFlag = "i26_Hit"},
      // The Feathers in zoom57's door: the way out, with no step.
      {.item = kFeathers, .label = "zoom57", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i46_Hit", .progress = false},
      // The second Pearl on zoom46's altar (two steps): the way out.
      {.item = kPearl2, .label = "zoom46", .target = "DAnim", .hitArea = "f",
       .resultFlag = "i16_Hit", .then = [](engine::GameMc& mc) { mc.NProgresscheck(); }},
      // The Rat let into main1's hole, anywhere over it.
      {.item = kRat, .label = "main1", .target = "RAnim", .resultFlag = "i24_Hit"},
      // The Star in zoom14's niche.
      {.item = kStar, .label = "zoom14", .target = "SAnim", .hitArea = "f",
       .resultFlag = "i48_Hit"},
      // The Weapon on zoom15's stone, whatever frame it shows; the stone plays from "a".
      {.item = kWeapon, .label = "zoom15", .target = "SAnim", .resultFlag = "i15_Hit",
       .state = {}, .playFrom = ClipState::labelled("a")},
      // The Fruit in zoom26's nest.
      {.item = kFruit, .label = "zoom26", .target = "FAnim", .hitArea = "f",
       .resultFlag = "i22_Hit"},
      // The Mouse trap set in zoom27 once the snake waits on "a".
      {.item = kMouseTrap, .label = "zoom27", .target = "BAnim", .hitArea = "f",
       .resultFlag = "i23_Hit", .state = ClipState::labelled("a"),
       .playFrom = ClipState::labelled("a1")},
  };
  return kRules;
}

}  // namespace lf::level16
