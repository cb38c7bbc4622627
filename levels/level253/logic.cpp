#include "levels/level253/logic.h"

#include "levels/level253/hints.h"
#include "levels/level253/items.h"
#include "levels/level253/music.h"
#include "levels/level253/scenes.h"
#include "levels/level253/use_rules.h"

namespace lf::level253 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level253/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.sounds.arrowIsShellClick = true;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.innerViews = {{CluePaper, "iner1"}};
  o.strip.scrollRange = 1925;
  o.strip.scrollSound = engine::ScrollSound::None;
  // 15 a step, counted as an item lands in the strip; the button lock's step fills the bar.
  o.progress.steps = engine::ProgressSteps{15};
  o.progress.fullFlag = "click_5";
  o.progress.fullCount = 100;
  o.pickUp.advancesProgress = false;
  o.pickUp.progressOnLanding = true;
  o.clock.stopsAtCong = true;
  o.clock.pauseKeepsTutorialMarks = true;
  o.hints.backMarkInnerFrame = 4;
  // A close-up opened in guided play marks its next step as it is entered.
  o.nav.closeUpClearsFirst = true;
  // A fresh game opens its task panel from the tutorial's answer, not at the start of play.
  o.tasks.opensAtFirstStart = false;
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_52::GameMc_52() : NewerGameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_52::gameFrame() {
  downvar = false;
  closecheck = false;
  NewerGameMc::gameFrame();
}

void GameMc_52::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder({1, 2, 3, 4, 5}, 43);
  roomScans = {{.room = "main1", .first = 1, .last = 5}};
  useRules = level253::useRules();
}

// The start of play with the tutorial put back where it was left: guided play marks the next
// step at once and locks back and close until a back-arrow mark shows; unfinished pages open
// again at the first page.
void GameMc_52::startgame() {
  GameMc::startgame();
  Data_52& d = data();
  auto panel = clip("tutorial");
  if (d.tut_new && d.tutcheck_finalnew) {
    if (panel) panel->setVisible(false);
    BghintFun_tut();
    if (!downvar) closecheck = true;
    if (auto skip = clip("tutorialskip")) skip->setVisible(true);
  } else if (d.tut_new && !d.tut_Start) {
    if (panel) {
      panel->setVisible(true);
      panel->gotoAndStop(7);
    }
  }
  hideTutorialSkipWhenOver();
  GlowVisFalseFun();
  if (d.task2 && !d.task2_show) return;  // the engine opened the panel of the task done
  if (d.task_show)
    BghintFun_tut();
  else if (d.tutovar || d.tutcheck_finalnew)
    FinishAll();  // the tutorial was answered and its task panel left open: it shows again
}

void GameMc_52::BghintFun_tut() {
  if (tutorialOver()) return;
  if (currentLabel() == "iner1")
    DownVisible();
  else
    HintCountFun1();
}

// The drag hint's flag stays set once a drag hint was shown (until the game frame).
void GameMc_52::HintCountFun1() { GameMc::HintCountFun1(); }

void GameMc_52::conditionCheck() {
  const engine::HintRow* row = hintListBook().choose(currentLabel(), condReader());
  if (!row) return;
  if (row->handPath != 0) invDrag = true;
  listHint(hintListBook(), currentLabel());
}

void GameMc_52::DownVisible() {
  NewerGameMc::DownVisible();
  closecheck = false;
  downvar = true;
}

bool GameMc_52::navigationBlocked(const std::string& name) {
  if ((name == "downbtn" || name == "closeBtn") && closecheck) return true;
  // While the tutorial runs only the marked hot spot of the room opens.
  if (tutorialOver() || currentLabel() != "main1" || name.find("zoom") == std::string::npos)
    return false;
  return HID <= 0 || static_cast<size_t>(HID) >= main2Arr.size() || main2Arr[HID] != name;
}

void GameMc_52::navigated(const std::string& name) {
  NewerGameMc::navigated(name);
  if (name == "downbtn" || name == "closeBtn") {
    BghintFun_tut();
    return;
  }
  // A hot spot opened after the tutorial: the effect still playing stops.
  if (name.rfind("zoom", 0) == 0 && tutorialOver()) stopSound();
}

void GameMc_52::tutorialEnded(bool) { closecheck = false; }

void GameMc_52::sceneEntered(const std::string& label) {
  Data_52& d = data();
  if (label == "iner1") return;
  if (label == "main1") {
    // The room marks nothing itself: the back arrow that leads here and the water do.
    GlowVisFalseFun();
    hideTutorialSkipWhenOver();
    return;
  }
  if (label != "zoom1") GlowVisFalseFun();
  if (!d.tutovar && (label == "zoom2" || label == "zoom5"))
    if (auto demo = clip("tut_mc1")) {
      bool shows = label == "zoom2" ? !d.click[2] && d.clue1 : !d.click[5];
      if (shows)
        demo->gotoAndPlay(2);
      else
        demo->setVisible(false);
    }
  BghintFun_tut();
}

}  // namespace lf::level253
