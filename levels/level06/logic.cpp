#include "levels/level06/logic.h"

#include "levels/level06/hints.h"
#include "levels/level06/items.h"
#include "levels/level06/music.h"
#include "levels/level06/scenes.h"
#include "levels/level06/use_rules.h"
#include "platform/time/loop.h"

namespace lf::level06 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level6/walkthrough";
constexpr double kHolderDelayMs = 500;

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.landingScale = 1.0;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{12, "iner3"}, {kClay, "iner5"}, {28, "iner6"}};
  o.strip.groupItems[kStone] = 1;   // the stones, counted by Gobj1
  o.strip.groupItems[kCandle] = 2;  // the candles, counted by Gobj2
  // The Clay leaves the strip once the coin has been taken: at the start and as a view closes.
  o.strip.usedUp = {{.item = kClay, .flag = "coin_taken1"}};
  o.strip.names = {"mcContent", "mcDownRight", "mcUpLeft"};
  o.strip.tapSound = "arrowsnd";
  // The Bucket with Water takes no progress step.
  o.pickUp.steplessItems = {kBucketWithWater};
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "clstn",
           // The rooms by their buttons and the doors opened in zoom14 and zoom25; zoom60 opens
           // silently without being listed as a seen close-up.
           .roomAliases = {{"bmain2", "main2"}, {"bmain3", "main3"}, {"bmain4", "main4"},
                           {"zoom60", "zoom60"}}};
  o.scenes.messageMs = 5000;
  o.clock.writesSaved = false;
  o.sounds.startStopsSounds = false;
  o.sounds.glowSoundsOwnChannel = true;
  o.progress.steps = {3, {{60, 4}}};
  o.tasks.panelTurnsInputOn = true;
  o.hints.pointerGlowDelayMs = 20;
  o.hints.resetHidesHolders = true;
  o.hints.handPaths = {
      {"zoom4", {1}, 9},          {"zoom60", {3}, 10},      {"zoom10", {7}, 11},
      {"zoom11", {}, 12},         {"zoom13", {10}, 13},     {"zoom14", {9, 11}, 14},
      {"zoom24", {16}, 15},       {"zoom23", {15}, 16},     {"zoom20", {13}, 17},
      {"zoom30", {}, 18},         {"zoom37", {26, 25, 24}, 19}, {"iner5", {21, 27}, 20},
      {"zoom39", {31}, 21},       {"zoom21", {14}, 22},     {"zoom34", {23}, 23},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_6::GameMc_6() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_6::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 44);
  useRules = level06::useRules();
  // Task 1 is the door's (its rest after the hot water), task 3 the coin machine's; task 2: the
  // coin taken.
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("coin_taken1"); };
  installHints(*this);
}

void GameMc_6::DownVisible() { glowOnBackButton(showHintPath("DownHintpath_mc", 2, Glow::OnPath)); }

void GameMc_6::sceneEntered(const std::string& label) {
  for (const Cover& c : kCovers)
    if (c.view == label && state().flag(std::string(c.flag)))
      if (auto o = lookup(std::string(c.cover))) o->setVisible(false);
}

void GameMc_6::placeStone() {
  Data_6& d = data();
  int place = 0;
  for (int k = 1; k <= 3 && place == 0; ++k)
    if (!d.pinkhit[k]) place = k;
  if (place == 0) return;
  playsound("stone");
  if (auto s = clip("pinkAnim.i" + std::to_string(place))) s->gotoAndPlay(2);
  d.pinkhit[place].save(true);
  Hitfun(kStone);
  if (d.Gobj[1] > 0 || !checkvariables(3, "pinkhit")) return;
  d.pinksolved1.save(true);
  Loop::current().callLater(kHolderDelayMs, guard([this] {
    // Left before the half second: the holder shows its first step on the next entry.
    if (labelNow() != "zoom11") return;
    if (auto p = clip("pinkAnim")) p->gotoAndStop(2);
  }));
}

void GameMc_6::placeCandle(int k) {
  Data_6& d = data();
  if (auto s = clip("pinkAnim.i" + std::to_string(k))) s->gotoAndPlay(2);
  d.cinkhit[k].save(true);
  Hitfun(kCandle);
  if (d.Gobj[2] > 0 || !checkvariables(4, "cinkhit")) return;
  d.cinksolved1.save(true);
  Loop::current().callLater(kHolderDelayMs, guard([this] {
    if (labelNow() != "zoom30") return;
    if (auto p = clip("pinkAnim")) p->gotoAndPlay(2);
  }));
}

}  // namespace lf::level06
