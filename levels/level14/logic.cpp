#include "levels/level14/logic.h"

#include <string>

#include "levels/level14/items.h"
#include "levels/level14/music.h"
#include "levels/level14/scenes.h"
#include "levels/level14/use_rules.h"

namespace lf::level14 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level14/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // The start screen plays the level music too; the loop is only ever started once.
  o.sounds.musicInGetAccess = true;
  o.sounds.glowSoundsOwnChannel = true;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{kPaper, "iner1"}, {kBottle, "iner2"}, {kGun, "iner3"},
                        {kBook, "iner4"},  {kMobile, "iner5"}};
  o.strip.groupItems[kBattery] = 1;  // both batteries in one slot, counted by Gobj1
  // Closing any inner view uses up what the view turned into something else: the Paper and the
  // Bottle once the acid bottle is out, the first Gun once the acid gun is. The game start
  // removes the Bottle and the first Gun the same way.
  o.strip.usedUp = {{.item = kPaper, .flag = "asid_taken", .atStart = false},
                    {.item = kBottle, .flag = "asid_taken"},
                    {.item = kGun, .flag = "Asidgun_taken"}};
  o.pickUp.inputOnBeforeTaskRules = true;
  // Two buttons lead to main1: main1A in main2, main1B in main3.
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .roomAliases = {{"main1A", "main1"}, {"main1B", "main1"}}};
  o.scenes.messageMs = 3500;
  o.frames.start.clearsBackFrame = true;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  o.progress.steps = {2, {}};
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_14::GameMc_14() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_14::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 33);
  useRules = level14::useRules();
  // Task 1: the five teddy bears; task 2: the glass; task 3 is the exit door's.
  taskRules[1] = [](engine::GameMc& mc) {
    for (int k = 1; k <= 5; ++k)
      if (!mc.state().flag("toys" + std::to_string(k) + "_taken")) return false;
    return true;
  };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("class_taken"); };
}

void GameMc_14::sceneEntered(const std::string& label) {
  // zoom8 shows what the cut rope of zoom7 let down; once seen, zoom7 has nothing left.
  Data_14& d = data();
  if (label == "zoom8" && d.iHit[5] && !d.Bhit[1]) d.Bhit[1].saveValue(Value(true));
}

}  // namespace lf::level14
