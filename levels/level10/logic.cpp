#include "levels/level10/logic.h"

#include "engine/host.h"
#include "levels/level10/hints.h"
#include "levels/level10/items.h"
#include "levels/level10/music.h"
#include "levels/level10/scenes.h"
#include "levels/level10/use_rules.h"

namespace lf::level10 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level10/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  // Eleven items open an inner view of their own when pressed.
  o.strip.innerViews = {{kWashedCloth, "iner1"}, {kDuster, "iner2"},     {kSteel, "iner3"},
                        {kMilk, "iner4"},        {kStick, "iner5"},      {kBall, "iner6"},
                        {kFuse, "iner7"},        {kCluePaper, "iner8"},  {kCalendar, "iner9"},
                        {kSmallBox, "iner10"},   {kBox, "iner11"}};
  o.strip.groupItems[kShoelace] = 1;  // both shoelaces in one slot, counted by Gobj1
  // An item replaced by what its inner view gave leaves the strip: after every pick-up, as its
  // inner view closes and at the start of play.
  o.strip.usedUp = {
      {.item = kDuster, .flag = "duster_taken2", .closing = "iner2", .atPickUp = true},
      {.item = kSteel, .flag = "steal_taken2", .closing = "iner3", .atPickUp = true},
      {.item = kMilk, .flag = "milk_taken2", .closing = "iner4", .atPickUp = true},
      {.item = kStick, .flag = "hook_taken1", .closing = "iner5", .atPickUp = true},
      {.item = kBall, .flag = "ironballwithrope_taken1", .closing = "iner6", .atPickUp = true},
      {.item = kFuse, .flag = "fusekey_taken2", .closing = "iner7", .atPickUp = true},
      {.item = kBox, .flag = "key_taken3", .closing = "iner11", .atPickUp = true},
  };
  o.pickUp.inputOnBeforeTaskRules = true;
  // An item taken from a lock's twin in a room: the room hides the close-up it has emptied at
  // once, as its entry would.
  o.pickUp.refreshesSpots = true;
  o.nav.zoomOn = engine::NavEvent::Click;
  o.nav.innerCloseName = "closeBtn";
  o.nav.subCloseName = "closeBtn1";
  o.nav.backSound = "CloseBtn";
  o.nav.closeUpSound = "arrowsnd_2";
  o.scenes.messageMs = 3500;
  o.frames.start.clearsBackFrame = true;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  o.sounds.glowSoundsOwnChannel = true;
  // 2 a step below 79, then 1: 60 steps end at 100.
  o.progress.steps = {2, {{79, 1}}};
  o.hints.onePerRequest = true;
  o.hints.closeSound = "CloseBtn";
  o.hints.resetHidesHolders = true;
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_10::GameMc_10() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_10::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 42);
  useRules = level10::useRules();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("toyengine_taken1"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("bulb_taken1"); };
  installHints(*this);
}

void GameMc_10::pauseGame(Event&) {
  // The level's own pause clip, without a click: the marks go first, then the sounds.
  GlowVisFalseFun();
  pausevar = true;
  if (auto own = clip("pauseMc")) {
    own->setVisible(true);
    own->gotoAndStop(2);
  }
  stopAllSounds();
  callApp();
}

void GameMc_10::EarnFun1(Event&) {
  // The coin button is silent.
  GlowVisFalseFun();
  if (engine::Host* h = host()) h->earnCoins(engine::Host::JUST_EARN_COINS);
}

void GameMc_10::scanRoom(const engine::RoomScan& scan) {
  if (runRoomScan(scan)) return;
  // Nothing left behind the room's hot spots: the room's chain while it has a step to show.
  if (chainDecides(scan.room, condReader()) && listHint(roomChainBook(), scan.room)) return;
  endHint(scan.fallback);
}

void GameMc_10::sceneEntered(const std::string& label) {
  // The stove's hot spot (a child of the stove) goes once the lever lock is solved.
  if (label == "main4")
    if (auto spot = clip("stove.zoom8")) spot->setVisible(!data().num_Corrected[5]);
}

}  // namespace lf::level10
