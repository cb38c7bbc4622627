// A level's end from the shell's side: completion (shared_object), leaving (MainMenu), going on
// to the next level or back to level 1, the level skip, and pausing and resuming a hosted level
// around the background and the pause overlay.
#include "engine/common_ui.h"
#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::hosting {

namespace {

// The label "add" counts as out of play only for common-UI levels. An empty label, which
// logicLabel() gives when there is no logic clip, counts as in play, so callers check the driver
// first.
bool notInPlay(const std::string& label, bool commonUi) {
  return label == "cong" || label == "inst" || label == "game" || label == "start" ||
         (commonUi && label == "add");
}
}  // namespace

// ---------------------------------------------------------------- completion

void Hosting::shared_object(int32_t level) {
  if (sh_.EnterMGames) return;  // a second report of the same load
  const int32_t n = sh_.ssst;
  // loaded() clears this flag when the next movie arrives, so everything below runs once for each
  // load.
  sh_.EnterMGames = true;
  sh_.stopAllSounds();
  if (!sh_.FinarrShownHint) sh_.FinarrShownHint = Array::make();
  // loaded() set this entry to 1 when the level started; 0 marks it as finished.
  sh_.FinarrShownHint->set(static_cast<size_t>(level), Value(0));
  sh_.toRecord(sh_.FinarrShownHint);
  if (!sh_.DeleteCheckArray) sh_.DeleteCheckArray = Array::make();
  sh_.DeleteCheckArray->push(Value(n));
  sh_.toRecord(sh_.DeleteCheckArray);
  DeleteFileCheck(n);
  ObjectPtr done = sh_.completedTable();
  if (!done) {
    sh_.sharedobj = Object::make({{"data", Value(Object::make())}});
    done = sh_.completedTable();
  }
  // The completed mark is set further down, so this still sees the state before this completion.
  // Coins are reported and the counter reset on a first completion only: 30 coins in level 7 gives
  // "30_in_L7".
  if (!done->get(movieName(n)).toBoolean()) {
    if (!sh_.SpentCount) sh_.SpentCount = Array::make();
    const Value spent = sh_.SpentCount->get(static_cast<size_t>(n));
    logEvent("COINS_SPENT", {{analytics_param::kItemId, Value(spent.toString() + "_in_L" +
                                                              std::to_string(n))}});
    sh_.SpentCount->set(static_cast<size_t>(n), Value(0));
    sh_.toRecord(sh_.SpentCount);
  }
  socialPop();
  sh_.checkRFun();
  sh_.outerfalse();  // promouter
  if (level >= 253 && level <= kLastLevel) {
    // The count steps from 0 to 1 to 2 and then stays. Levels 253 to 256 get this instead of the
    // level-complete overlay.
    sh_.previewcount = sh_.previewcount < 1 ? 1 : (sh_.previewcount == 1 ? 2 : sh_.previewcount);
    sh_.toRecord(sh_.previewcount);
  } else {
    More_object();
  }
  done->set(movieName(level), Value(true));
  sh_.toRecord(sh_.sharedobj);
  sh_.Calc_total_levels();
  sh_.toRecord(sh_.levels_completed_totally);
  if (sh_.levels_completed_totally == 3 && !sh_.remindLater) sh_.newgamepromotionHandler();
  if (!sh_.rewcount) sh_.rewcount = Array::make();
  // An entry equal to its own index blocks the reward. Level 252 and those above it never reach
  // reward_Fun here.
  if (sh_.rewcount->get(static_cast<size_t>(n)).toInt() != n && n < kLastDownloadedLevel)
    sh_.reward_Fun();
  gamesoundcong();
  if (level >= 152 && level <= kLastDownloadedLevel) {
    // More_object has already run once above for these levels. Its overlay is taken down because
    // another is made below, once the record is empty.
    if (More) More->removeFromParent();
    sh_.setGameRecord(level, Object::make());
    sh_.sharedobj3->set(movieName(level), Value(sh_.gameRecord(level)));
    if (sh_.levelHosted()) {
      // The movie holds its own references to the old record, so they are replaced too. Otherwise
      // pauseHostedLevel, which files a common-UI level's record even at "cong", would bring the
      // old state back.
      if (auto* doc = document()) doc->bbj = Object::make();
      if (auto* d = driver()) d->sharedobj.data = Object::make();
    }
    More_object();
    done->set(movieName(level), Value(true));
    if (!sh_.StarArray) sh_.StarArray = Array::make();
    // A stored 3 is kept; any other value gives way to the current star count.
    if (sh_.StarArray->get(static_cast<size_t>(level)).toInt() != 3 && !sh_.levelComplete) {
      sh_.StarArray->set(static_cast<size_t>(level), Value(sh_.starCount));
      // A copy is stored, so later changes to StarArray reach sharedobj3 only when it is assigned
      // again.
      sh_.sharedobj3->set("StarArray", Value(std::make_shared<Array>(*sh_.StarArray)));
    }
  }
  RateStrategy(level);
  // Comes after the toRecord calls above, so that one write carries them all.
  sh_.MainStorage();
  GameServices& games = sh_.services().games;
  if (n > 1 && games.isSupported()) {
    if (sh_.isConnectedToGames) {
      // Without a connection the login popup is offered only at every third level: 3, 6, 9 and so
      // on.
      sh_.submitScore();
    } else if (n % 3 == 0) {
      if (auto login = sh_.clip("loginpopup")) {
        for (const char* t : {"txt1", "txt2", "loginBtn.txt"}) toLanguage(login->find(t));
        login->setVisible(true);
      }
    }
  }
  logEvent("LEVEL_END", {{analytics_param::kLevelName, Value(std::to_string(n))},
                         {analytics_param::kContentType, Value("LEVEL_ENDED")}});
  later(150, [] {});  // the backup hook (AutoBackup) has nothing to do
  sh_.CheckNetBeforeSave();
}

void Hosting::socialPop() {
  const int32_t n = sh_.ssst;
  toLanguage("socialPopUps.popMc.txt1");
  toLanguage("socialPopUps.popMc.txt2");
  if (!sh_.socARR || !sh_.socARR->contains(Value(n))) return;
  // Each range of levels has its own pair of flags, and the popup keeps coming until both flags of
  // the pair are set. The local name hides the method, hence this->show below.
  const bool show = n <= 151 ? (!sh_.socVarA || !sh_.socVarB) : (!sh_.socVarC || !sh_.socVarD);
  if (show) this->show("socialPopUps", true);
}

// ---------------------------------------------------------------- leaving

void Hosting::MainMenu() {
  sh_.outerfalse();
  const int32_t n = sh_.ssst;
  const Family family = familyOf(n);
  const bool commonUi = family == Family::CommonUi;
  if (sh_.levelHosted()) {
    const std::string label = logicLabel();
    engine::GameMc* d = driver();
    if (label == "cong") {
      opFun1();
      // A finished level is filed according to its family. Here an empty record is filed even when
      // the driver has none, so no earlier state stays behind. Common-UI levels are only cleared
      // in place, and the rest are filed after opFun1 has removed their "saved" marker.
      if (layoutOf(family).emptiedWhenDone) {
        ObjectPtr rec = levelRecord();
        if (rec)
          rec->clear();
        else
          rec = Object::make();
        sh_.storeData1(rec);
      } else if (commonUi) {
        if (ObjectPtr rec = levelRecord()) rec->clear();
      } else {
        sh_.storeData1(levelRecord());
      }
    } else {
      sh_.storeData1(levelRecord());
    }
    setHostedPause(true);
    // An id of 0 means that no timer is running. The timer is cancelled while the driver can still
    // be reached.
    if (d && d->id != 0) {
      loop().cancel(d->id);
      d->id = 0;
    }
    if (label != "add" && label != "start" && label != "inst" && label != "cong" &&
        label != "empty")
      sh_.CheckNetBeforeSave();
    if (commonUi) {
      auto bridge = engine::CommonCode::getInstance();
      // Values cross in both directions: the bridge takes the shell's coin total, while the shell
      // takes over the sound setting as the level left it.
      bridge->coins = bridge->gems = sh_.totalCoins;
      if (auto logic = logicClip()) logic->setProp("removegame", Value(true));
      sh_.effectsoundoff = sh_.effctsound = bridge->effctsound;
    }
    if (sh_.MainRefMc) sh_.MainRefMc->removeFromParent();
    // Leaving level 14 gives level 15 on map page 2; leaving 256 wraps to level 1 on page 1. From
    // here on ssst no longer names the movie that was hosted.
    if (sh_.nextFin) {
      const int32_t next = levelAfter(n);
      sh_.ssst = next;
      sh_.ssnum = next;
      sh_.Fframe = mapPage(next);
      if (!sh_.isWaitingTimeArr) sh_.isWaitingTimeArr = Array::make();
      if (!sh_.isWaitingTimeArr->contains(Value(next))) sh_.isWaitingTimeArr->push(Value(next));
      sh_.MyFrame = sh_.Fframe;
      sh_.toRecord(sh_.ssnum);
      sh_.toRecord(sh_.Fframe);
      sh_.toRecord(sh_.MyFrame);
      sh_.toRecord(sh_.isWaitingTimeArr);
      sh_.MainStorage();
    }
    // Runs after the nextFin block, so with both flags set, as onclickNextFunlevel does, level 1
    // wins. Leaving 20 still adds 21 to isWaitingTimeArr before the shell goes back to 1.
    if (sh_.startlevel) {
      sh_.str = 1;
      sh_.ssst = 1;
      sh_.ssnum = 1;
      sh_.Fframe = 1;
      sh_.MyFrame = 1;
      sh_.toRecord(sh_.ssnum);
      sh_.toRecord(sh_.Fframe);
      sh_.toRecord(sh_.MyFrame);
      sh_.toRecord(sh_.isWaitingTimeArr);
      sh_.MainStorage();
    }
    sh_.gamesound1();
  }
  show("FullMc", false);
  // Done with or without a hosted level, so a movie still loading loses its listeners too. They go
  // before the unload, which then cannot call back into this object.
  stopListening();
  if (loader_) loader_->unloadAndStop();
  sh_.gotoAndStop("gameselection");
  if (auto w = sh_.clip("mcWalkthrough")) w->gotoAndStop(3);
  if (auto c = sh_.clip("mcSkipPuzzleContainer")) c->gotoAndStop(2);
  if (auto c = sh_.clip("mcHintPuzzleContainer")) c->gotoAndStop(2);
}

void Hosting::opFun1() {
  const Family family = familyOf(sh_.ssst);
  engine::GameMc* d = driver();
  if (!d) return;
  if (layoutOf(family).emptiedWhenDone) {
    // Level code runs under the level's own loop owner, so timers it starts are dropped with the
    // level.
    engine::LevelOwner asLevel(*d);
    if (d->sharedobj.clear) d->sharedobj.clear();  // a new empty record, filed
    // The data pointer is read again here because clear() may have put a new object in its place.
    if (d->sharedobj.data) d->sharedobj.data->remove("saved");
    sh_.storeData1(d->sharedobj.data);
    return;
  }
  // Level 252 keeps its marker here; MainMenu clears its whole record straight afterwards.
  if (family == Family::CommonUi && sh_.ssst == kLastDownloadedLevel) return;
  if (d->sharedobj.data) d->sharedobj.data->remove("saved");
}

void Hosting::onclickNextprew1() {
  // MainMenu reads nextFin and startlevel to choose the level to stand on, so the flags must be
  // set before the call. The two methods below work the same way.
  sh_.nextFin = true;
  sh_.previewcheck = true;
  MainMenu();
  sh_.ClickSoundFun();
}

void Hosting::onclickNextLevel1() {
  sh_.nextFin = false;
  sh_.startlevel = true;
  MainMenu();
  sh_.ClickSoundFun();
}

void Hosting::onclickNextFunlevel() {
  sh_.nextFin = true;
  sh_.startlevel = true;
  MainMenu();
  sh_.ClickSoundFun();
}

void Hosting::levelSkip_Main() {
  if (!sh_.levelHosted()) return;
  auto logic = logicClip();
  // A level already at "cong", or without that frame, is left alone, so a repeated skip does not
  // enter the frame twice.
  if (!logic || logic->currentLabel() == "cong" || !logic->hasLabel("cong")) return;
  engine::LevelOwner asLevel(*logic);
  logic->gotoAndStop("cong");
}

// ---------------------------------------------------------------- pausing around the background

void Hosting::setHostedPause(bool paused) {
  // Common-UI levels read the pause flag from the shared bridge, the others from their driver. The
  // choice depends on ssst, which must still be the hosted level's number.
  if (familyOf(sh_.ssst) == Family::CommonUi) {
    engine::CommonCode::getInstance()->pausevar = paused;
    return;
  }
  if (auto* d = driver()) d->pausevar = paused;
}

bool Hosting::closeLevelViewOnBack() {
  engine::GameMc* d = driver();
  if (!d || familyOf(sh_.ssst) == Family::CommonUi) return false;
  engine::LevelOwner asLevel(*d);
  return d->closeInnerViewOnBack();
}

void Hosting::pauseHostedLevel() {
  engine::GameMc* d = driver();
  if (!d) return;
  {
    // A step an animation was about to set is set now: the record written below holds it.
    engine::LevelOwner asLevel(*d);
    d->settleSteps();
  }
  const bool commonUi = familyOf(sh_.ssst) == Family::CommonUi;
  const std::string label = logicLabel();
  if (commonUi) {
    auto bridge = engine::CommonCode::getInstance();
    bridge->pausevar = true;
    sh_.effectsoundoff = sh_.effctsound = bridge->effctsound;
    sh_.bgsoundon = bridge->bgsoundon;
    sh_.toRecord(sh_.effctsound);
    sh_.toRecord(sh_.bgsoundon);
    sh_.storeData1(levelRecord());
    // The record is already filed at this point whatever the label is. Unlike in the other
    // families, "game" goes on to the full pause.
    if (notInPlay(label, true) && label != "game") return;
    if (auto own = logicClip() ? logicClip()->find<DisplayObject>("pauseMc") : nullptr)
      own->setVisible(false);
  } else {
    if (notInPlay(label, false)) return;
    // Level 122 files its record whenever it is in play; the others only when the pause
    // overlay is not on its second frame.
    const bool filesFirst = familyOf(sh_.ssst) == Family::Direct122;
    if (filesFirst) sh_.storeData1(levelRecord());
    auto overlay = sh_.pauseMc();
    if (overlay && overlay->currentFrame() == 2) return;
    d->pausevar = true;
    if (!filesFirst) sh_.storeData1(levelRecord());
  }
  engine::LevelOwner asLevel(*d);
  d->removel();
  if (d->id != 0) loop().cancel(d->id);
  // Zeroing the id keeps a later pause or MainMenu from cancelling the same timer again.
  d->id = 0;
}

void Hosting::fileLevelRecord() {
  if (!sh_.levelHosted()) return;
  if (ObjectPtr rec = levelRecord()) sh_.storeData1(rec);
}

void Hosting::resumeHostedLevel() {
  engine::GameMc* d = driver();
  const bool commonUi = familyOf(sh_.ssst) == Family::CommonUi;
  const std::string label = logicLabel();
  if (d && !notInPlay(label, commonUi)) {
    engine::LevelOwner asLevel(*d);
    if (!commonUi) {
      d->pausevar = false;
      sh_.storeData1(levelRecord());
    }
    // pauseHostedLevel cancelled the timer held in d->id, so the clock has to be started anew.
    d->restartClock();
    d->attachInputHandlers();
    if (familyOf(sh_.ssst) == Family::Classic)
      if (auto logic = logicClip())
        if (auto text = logic->find<TextField>(d->options().strip.hoverLabelPath)) text->setText("");
    if (commonUi) engine::CommonCode::getInstance()->pausevar = false;
    d->soundreset();
  }
  // A level waiting at its completion frame has no clock to restart, only its music.
  if (label == "cong") gamesoundcong();
}

void Hosting::resetpause() {
  show("pauseMc", false);
  if (sh_.currentFrame() < 8 || !sh_.levelHosted()) return;
  engine::GameMc* d = driver();
  if (!d) return;
  engine::LevelOwner asLevel(*d);
  if (familyOf(sh_.ssst) == Family::CommonUi) {
    engine::CommonCode::getInstance()->pausevar = false;
    d->soundreset();
    // Everything is silenced before levelsound(), so the level's music does not play over a copy
    // of itself.
    sh_.stopAllSounds();
    d->levelsound();
    return;
  }
  d->soundreset();
}

void Hosting::gamesoundcong() {
  SoundLibrary* sounds = sh_.services().sounds;
  if (!sounds) return;
  // The sound loops endlessly, so the previous channel has to be stopped or two would play at
  // once.
  if (congChannel_) congChannel_->stop();
  // This can be reached while level code is running. Under the shell's owner the music is not cut
  // off when the level is unloaded.
  Loop::OwnerScope shellOwned(loop(), sh_.owner());
  congChannel_ = sounds->play("cong_sound", kEndlessLoops, 0.1);
}

}  // namespace lf::shell::hosting
