#include "levels/level20/logic.h"

#include "levels/level20/hints.h"
#include "levels/level20/items.h"
#include "levels/level20/music.h"
#include "levels/level20/scenes.h"
#include "levels/level20/use_rules.h"
#include "platform/time/loop.h"

namespace lf::level20 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level20/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.sounds.glowSoundsOwnChannel = true;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.scrollSound = engine::ScrollSound::None;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{kBucket, "iner1"}, {5, "iner2"},          {kScrollPaper, "iner3"},
                        {15, "iner4"},      {kCluePaper, "iner5"}, {2, "iner6"}};
  o.strip.groupItems = {{kSymbol, 1}, {kFeather, 2}};  // counted by Gobj1 and Gobj2
  // The bucket goes once the remote controller came out of it.
  o.strip.usedUp = {{.item = kBucket, .flag = "joystick", .atPickUp = true}};
  o.strip.names = {"mcContent", "mcDownRight", "mcUpLeft"};
  o.nav = {.innerCloseName = "closeBtn",
           .subCloseName = "closeSub",
           .backSound = "CloseBtn",
           .roomAliases = {{"bmain2", "main2"},
                           {"btnzoom1", "zoom1"},
                           {"btnzoom2", "zoom2"},
                           {"btnzoom3", "zoom3"},
                           {"btnzoom4", "zoom4"},
                           {"btnzoom5", "zoom5"},
                           {"btnzoom6", "zoom6"},
                           {"btnzoom7", "zoom7"}}};
  o.frames.start.clearsBackFrame = true;
  o.scenes.messageMs = 3500;
  o.save.check = engine::Marker{.key = "saveCheck", .value = "saved"};
  o.clock.writesSaved = false;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  o.progress.steps = {2, {{28, 3}}};
  o.progress.end = 100;
  o.tasks.buttonRemembersClose = false;
  o.tasks.closeSound = "";  // the task panel closes silently
  o.hints.closeSound = "CloseBtn";
  o.hints.wayBackSetsBack = true;
  o.hints.wayBackShowsItem = false;  // the inner views' rows show the slot themselves
  o.hints.cardHidesMessage = false;
  // The inventory hint's hand, from the item to its target in the view it is used in.
  o.hints.handPaths = {
      {"zoom2", {1}, 9},    {"zoom5", {22}, 10},  {"zoom11", {7}, 11},
      {"zoom13", {8}, 12},  {"zoom15", {8}, 13},  {"zoom21", {16}, 14},
      {"zoom25", {17, 18, 19, 20}, 15},           {"zoom26", {9, 10, 11, 12}, 16},
      {"iner1", {3}, 17},   {"iner2", {6}, 18},   {"iner4", {13, 14}, 19},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_20::GameMc_20() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_20::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 54);
  useRules = level20::useRules();
  // Task 1 is the door's (zoom8), task 3 the escape's; task 2: the screw driver taken.
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("screwdriver"); };
  installHints(*this);
}

void GameMc_20::navigated(const std::string& name) {
  // The hammer leaves for good once both its targets are done.
  if (name == "downbtn" && data().hammer_hit[1] && data().hammer_hit[2]) visiblefalse(kHammer);
}

void GameMc_20::hideSlotOf(int item) {
  for (int k = 1; k <= inventaryitemcount; ++k)
    if (auto s = slot(k); s && s->currentFrame() == item) {
      s->setVisible(false);
      return;
    }
}

void GameMc_20::closeLevel() {
  recordProgress();
  finishLevel();
}

}  // namespace lf::level20
