// Level 1's object clips: pick-ups, animated targets of the use rules, code locks, the matching
// board, the TV, the clock, the car, the doors, drawer and opener, and the small buttons and
// labels of the movie. Each clip rebuilds its look from Data_1 every time it is shown.
#include "levels/level01/objects.h"

#include "engine/document.h"
#include "levels/level01/objects_clips.h"
#include "levels/level01/rules.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::level01 {

// ================================================================ the common base

GameMc_1* LevelClip::mc() const { return engine::logicAs<GameMc_1>(this); }

bool LevelClip::flag(std::string_view name) const {
  auto* m = mc();
  return m && m->data().flag(name);
}

void LevelClip::save(std::string_view name, bool v) const {
  if (auto* m = mc()) m->data().save(name, Value(v));
}

void LevelClip::sound(std::string_view name) const {
  if (auto* m = mc()) m->playsound(name);
}

void LevelClip::stopEffect() const {
  if (auto* m = mc()) m->stopSound();
}

void LevelClip::inputOff() const {
  if (auto* m = mc()) m->data().enablefalse();
}

void LevelClip::inputOn() const {
  if (auto* m = mc()) m->data().enabletrue();
}

void LevelClip::hideHints() const {
  if (auto* m = mc()) m->GlowVisFalseFun();
}

bool LevelClip::showing(std::string_view label) const {
  auto* m = mc();
  return m && m->currentLabel() == label;
}

void LevelClip::hideLogicChild(std::string_view name) const {
  if (auto* m = mc())
    if (auto c = m->getChildByName(name)) c->setVisible(false);
}

void LevelClip::tappable(const DisplayObjectPtr& o) {
  if (auto s = std::dynamic_pointer_cast<Sprite>(o)) s->setButtonMode(true);
}

// ================================================================ pick-ups

ItemSpotClip::ItemSpotClip(int item, std::string takenFlag, int armFrame, bool clearsHints)
    : item_(item), flag_(std::move(takenFlag)), armFrame_(armFrame), clearsHints_(clearsHints) {}

void ItemSpotClip::armItem() {
  auto spot = getChildByName("pt1");
  if (!spot) return;
  if (flag(flag_)) {
    spot->setVisible(false);
    return;
  }
  tappable(spot);
  if (auto* m = mc(); m && std::dynamic_pointer_cast<MovieClip>(spot))
    std::static_pointer_cast<MovieClip>(spot)->setCaption(m->itemCaption(item_));
  spot->addEventListener(ev::Click, this, &ItemSpotClip::takeFun1);
}

void ItemSpotClip::takeFun1(Event&) {
  auto spot = getChildByName("pt1");
  if (clearsHints_) hideHints();
  sound("itemcollect");
  if (auto* m = mc()) m->clickFunction(item_, flag_);
  if (spot) {
    spot->setVisible(false);
    spot->removeEventListener(ev::Click, this, &ItemSpotClip::takeFun1);
  }
}

void PickupClip::init() {
  addFrameScript(1, [this] {
    stop();
    armItem();
  });
}

void StoveClip::init() {
  using clips::kStove;
  addFrameScript(1, [this] {
    stop();
    if (flag("lighter_hit1")) gotoAndStop(std::string(kStove.s1));
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(8, [this] { sound("lighter"); });
  addFrameScript(13, [this] { inputOn(); });
  addFrameScript(kStove.s1Frame, [this] {
    stop();
    if (flag("maize_hit1")) gotoAndStop(kStove.frames);
  });
  addFrameScript(kStove.s2Frame, [this] {
    inputOff();
    sound("maize");
  });
  addFrameScript(28, [this] { sound("maize"); });
  addFrameScript(51, [this] { stopEffect(); });
  addFrameScript(kStove.frames, [this] {
    stop();
    inputOn();
    armItem();
  });
}

void LockClip::init() {
  using clips::kLock;
  addFrameScript(1, [this] {
    stop();
    if (flag("lever_hit1")) {
      gotoAndStop(std::string(kLock.s1));
    } else if (auto* m = mc()) {
      m->MFun2();
    }
  });
  addFrameScript(2, [this] {
    inputOff();
    sound("lever");
  });
  addFrameScript(57, [this] { inputOn(); });
  addFrameScript(kLock.s1Frame, [this] {
    stop();
    if (flag("water_hit1")) gotoAndStop(kLock.frames);
  });
  addFrameScript(kLock.s2Frame, [this] { inputOff(); });
  addFrameScript(70, [this] { sound("water"); });
  addFrameScript(95, [this] { stopEffect(); });
  addFrameScript(kLock.frames, [this] {
    stop();
    inputOn();
    armItem();
  });
}

void PipeClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("glass_hit1")) gotoAndStop(clips::kPipe.frames);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(21, [this] { sound("water"); });
  addFrameScript(48, [this] { stopEffect(); });
  addFrameScript(clips::kPipe.frames, [this] {
    stop();
    inputOn();
    armItem();
  });
}

void MaizePlantClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("scissor_hit1")) gotoAndStop(clips::kMaize.frames);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(10, [this] { sound("cut"); });
  addFrameScript(clips::kMaize.frames, [this] {
    stop();
    inputOn();
    armItem();
  });
}

// ================================================================ the glass of "zoom22"

void GlassClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("ballhitsolved")) {
      gotoAndStop("s1");
      return;
    }
    for (int k = 1; k <= 4; ++k)
      if (auto ball = getChildByName("i" + std::to_string(k)))
        ball->setVisible(flag("ball_hit" + std::to_string(k)));
  });
  addFrameScript(2, [this] {
    stop();
    if (auto button = getChildByName("mc")) {
      tappable(button);
      button->addEventListener(ev::Click, this, &GlassClip::movefun1);
    }
    if (flag("open9")) gotoAndStop(clips::kGlass.frames);
  });
  addFrameScript(3, [this] {
    inputOff();
    sound("ball");
  });
  addFrameScript(17, [this] { stopEffect(); });
  addFrameScript(clips::kGlass.frames, [this] {
    stop();
    inputOn();
    save("Clue7_Saw", true);
  });
}

void GlassClip::movefun1(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("open9", !flag("open9"));
  play();
}

// ================================================================ the exit door of "zoom27"

void ExitDoorClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("key_hit2")) {
      gotoAndStop(clips::kExitDoor.frames);
    } else if (auto* m = mc()) {
      m->MFun2();
    }
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(9, [this] { sound("KeyOpen"); });
  addFrameScript(clips::kExitDoor.frames, [this] {
    stop();
    inputOn();
    auto* m = mc();
    if (!m) return;
    if (!flag("task3") && flag("key_hit2")) {
      m->data().task3.save(true);
      m->FinishAll();
    }
    m->NProgresscheck();
  });
}

// ================================================================ the TV video and resting clips

void TvVideoClip::init() {
  for (int f : kTvVideoClueFrames) {
    addFrameScript(f, [this] {
      inputOn();
      if (!flag("Clue8_Saw")) save("Clue8_Saw", true);
    });
  }
}

void RestingClip::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
  });
}

// ================================================================ matching board

void MatchingBoardClip::init() {
  addFrameScript(1, [this] { menuFrame(); });
  for (const BoardSpec& b : kBoards) {
    int board = b.board;
    addFrameScript(b.frame, [this, board] { boardFrame(board); });
  }
  addFrameScript(kBoardLastFrame, [this] {
    stop();
    save("Clue6_Saw", true);
    hideLogicChild(kBoardDemoClips[2]);
  });
}

void MatchingBoardClip::menuFrame() {
  stop();
  if (flag("num1_Corrected") && flag("num2_Corrected") && flag("num3_Corrected")) {
    gotoAndStop(kBoardLastFrame);
    return;
  }
  std::string lang = mc() ? mc()->language() : std::string("english");
  for (const BoardSpec& b : kBoards) {
    auto button =
        std::dynamic_pointer_cast<MovieClip>(getChildByName("N" + std::to_string(b.board)));
    if (!button) continue;
    tappable(button);
    // The board's number and its pairs, as marks.
    button->setCaption([b](const MovieClip&) {
      return std::to_string(b.board) + " · " + std::to_string(b.pairs) + "×2";
    });
    button->addEventListener(ev::Click, this, &MatchingBoardClip::clickFun2);
    button->gotoAndStop(lang);
    if (flag(b.flag)) {
      button->setVisible(false);
      hideLogicChild(kBoardDemoClips[static_cast<size_t>(b.board - 1)]);
    }
  }
}

void MatchingBoardClip::boardFrame(int board) {
  stop();
  Picks& p = picks_[static_cast<size_t>(board - 1)];
  p = Picks{};
  const BoardSpec& b = kBoards[static_cast<size_t>(board - 1)];
  for (int k = 1; k <= b.pairs; ++k) {
    for (const char* side : {"N", "S"}) {
      auto card = getChildByName(side + std::to_string(k));
      if (!card) continue;
      tappable(card);
      // Face up, a card shows the mark it shares with its pair (N<k> with S<k>).
      if (auto clip = std::dynamic_pointer_cast<MovieClip>(card))
        clip->setCaption([k](const MovieClip& c) {
          static const char* const kMarks[] = {"●", "▲", "■", "◆", "★", "♥"};
          return c.currentFrame() == 2 ? std::string(kMarks[(k - 1) % 6]) + std::to_string(k)
                                       : std::string();
        });
      card->addEventListener(ev::Click, this, &MatchingBoardClip::match_fun);
    }
  }
}

void MatchingBoardClip::clickFun2(Event& e) {
  if (!showing("zoom20")) return;
  auto button = e.currentTarget();
  if (!button) return;
  hideHints();
  gotoAndStop("s" + button->name().substr(1));
  sound("ClickSnd1");
}

void MatchingBoardClip::match_fun(Event& e) {
  if (!showing("zoom20")) return;
  int board = currentFrame() - 1;
  if (board < 1 || board > 3) return;
  auto card = e.currentTargetAs<MovieClip>();
  if (!card) return;
  sound("nuts");
  Picks& p = picks_[static_cast<size_t>(board - 1)];
  if (!p.first) {
    p.first = card;
    card->gotoAndStop(2);
    p.n1 = std::string(pairNumber(card->name()));
    return;
  }
  if (p.second) return;  // two cards wait for their check
  if (card == p.first) {
    p.first->gotoAndStop(1);
    p = Picks{};
    return;
  }
  p.second = card;
  card->gotoAndStop(2);
  p.n2 = std::string(pairNumber(card->name()));
  std::weak_ptr<DisplayObject> weak = self();
  Loop::current().callLater(kBoards[static_cast<size_t>(board - 1)].checkDelayMs, [weak, board] {
    if (auto o = weak.lock()) static_cast<MatchingBoardClip*>(o.get())->checkfun(board);
  });
}

void MatchingBoardClip::checkfun(int board) {
  Picks& p = picks_[static_cast<size_t>(board - 1)];
  if (!p.first || !p.second) return;
  const BoardSpec& b = kBoards[static_cast<size_t>(board - 1)];
  auto first = p.first, second = p.second;
  if (p.n1 == p.n2) {
    ++p.found;
    int found = p.found;
    first->setVisible(false);
    second->setVisible(false);
    p.first = p.second = nullptr;
    p.n1.clear();
    p.n2.clear();
    if (found >= b.pairs) {
      save(b.flag, true);
      for (int k = 1; k <= b.pairs; ++k)
        for (const char* side : {"N", "S"})
          if (auto card = getChildByName(side + std::to_string(k)))
            card->removeEventListener(ev::Click, this, &MatchingBoardClip::match_fun);
      gotoAndStop(1);
    }
    return;
  }
  first->gotoAndStop(1);
  second->gotoAndStop(1);
  int found = p.found;
  p = Picks{};
  p.found = found;
}

// ================================================================ code locks

CodeLockClip::CodeLockClip(const LockSpec& def) : def_(def) {}

void CodeLockClip::init() {
  addFrameScript(1, [this] { showLock(); });
  addFrameScript(2, [this] {
    inputOff();
    sound(def_.openSound);
    hideLogicChild(def_.marker);
  });
  if (def_.blockFrame > 0) addFrameScript(def_.blockFrame, [this] { inputOff(); });
  addFrameScript(def_.openedFrame, [this] { openedFrame(); });
}

std::shared_ptr<MovieClip> CodeLockClip::wheel(int k) const {
  return std::dynamic_pointer_cast<MovieClip>(getChildByName("N" + std::to_string(k)));
}

void CodeLockClip::showLock() {
  stop();
  passed_ = false;
  if (!flag(def_.noticeUnlessFlag))
    if (auto* m = mc()) m->MFun1();
  if (flag(def_.lockFlag)) {
    gotoAndStop(def_.openedFrame);
    return;
  }
  for (int k = 1; k <= def_.wheels; ++k) {
    if (auto w = wheel(k)) {
      w->gotoAndStop(1);
      tappable(w);
      w->addEventListener(ev::Click, this, &CodeLockClip::clickFun2);
    }
  }
  auto padlock = std::dynamic_pointer_cast<MovieClip>(getChildByName("lockMc"));
  if (padlock && def_.setsPadlock) padlock->gotoAndStop(1);
  if (padlock && def_.trigger != LockTrigger::EachTap) {
    tappable(padlock);
    padlock->addEventListener(ev::Click, this, &CodeLockClip::padlockTap);
  }
}

void CodeLockClip::clickFun2(Event& e) {
  if (!showing(def_.closeup)) return;
  auto w = e.currentTargetAs<MovieClip>();
  if (!w) return;
  if (def_.wheelTapHidesHints) hideHints();
  if (def_.wheelSound == WheelSound::AlarmFirst) sound("alarm");
  w->gotoAndStop(nextWheelFrame(w->currentFrame(), w->totalFrames()));
  if (def_.trigger != LockTrigger::Padlock) clickFun21();
  if (def_.wheelSound == WheelSound::Click || def_.wheelSound == WheelSound::ClickAfterTest)
    sound("ClickSnd1");
}

void CodeLockClip::padlockTap(Event&) {
  clickFun21();
  if (def_.wheelSound == WheelSound::None) sound("ClickSnd1");
}

void CodeLockClip::clickFun21() {
  if (passed_) return;
  std::vector<int> frames;
  for (int k = 1; k <= def_.wheels; ++k) {
    auto w = wheel(k);
    frames.push_back(w ? w->currentFrame() : 0);
  }
  if (!codePasses(def_, frames, flag(def_.clueFlag))) return;
  passed_ = true;
  if (def_.setsPadlock)
    if (auto padlock = std::dynamic_pointer_cast<MovieClip>(getChildByName("lockMc")))
      padlock->gotoAndStop(2);
  hideHints();
  save(def_.lockFlag, true);
  for (int k = 1; k <= def_.wheels; ++k)
    if (auto w = wheel(k)) w->removeEventListener(ev::Click, this, &CodeLockClip::clickFun2);
  if (def_.blocksOnPass) inputOff();
  std::weak_ptr<DisplayObject> weak = self();
  Loop::current().callLater(kLockOpenDelayMs, [weak] {
    if (auto o = weak.lock()) static_cast<MovieClip*>(o.get())->gotoAndPlay(2);
  });
}

void CodeLockClip::openedFrame() {
  stop();
  inputOn();
  if (def_.removesItem)
    if (auto* m = mc()) m->visiblefalse(def_.removesItem);
  if (!def_.setsFlag.empty()) save(def_.setsFlag, true);
  if (def_.yieldItem == 0) return;
  auto spot = getChildByName("pt1");
  if (!spot) return;
  if (flag(def_.yieldKey)) {
    spot->setVisible(false);
    return;
  }
  tappable(spot);
  spot->addEventListener(ev::Click, this, &CodeLockClip::takeFun1);
}

void CodeLockClip::takeFun1(Event&) {
  hideHints();
  sound("itemcollect");
  if (auto* m = mc()) m->clickFunction(def_.yieldItem, std::string(def_.yieldKey));
  if (auto spot = getChildByName("pt1")) {
    spot->setVisible(false);
    spot->removeEventListener(ev::Click, this, &CodeLockClip::takeFun1);
  }
}

// ================================================================ the TV of "zoom24"

void TvClip::init() {
  addFrameScript(1, [this] {
    stop();
    std::string to;
    if (flag("tvremote_hit1"))
      to = flag("num11_Corrected") ? "s1" : "s2";
    else if (flag("puzzlesolved2"))
      to = "s2";
    if (flag("Clue8_Saw")) to = "s3";
    if (auto screen = getChildByName("mc1")) {
      tappable(screen);
      screen->addEventListener(ev::Click, this, &TvClip::movefun1);
    }
    if (!to.empty()) gotoAndStop(to);
  });
  addFrameScript("s1", [this] {
    stop();
    inputOn();
    entry_.clear();
    if (flag("tvremote_hit1")) {
      for (int k = 1; k <= 4; ++k)
        if (auto b = getChildByName("n" + std::to_string(k))) {
          tappable(b);
          b->addEventListener(ev::Click, this, &TvClip::ccfun);
        }
    }
    if (auto screen = getChildByName("mc2")) {
      tappable(screen);
      screen->addEventListener(ev::Click, this, &TvClip::movefun14);
    }
  });
  addFrameScript("s2", [this] {
    stop();
    save("Clue9_Saw", true);
    if (auto screen = getChildByName("mc")) {
      tappable(screen);
      screen->addEventListener(ev::Click, this, &TvClip::movefun2);
    }
  });
  addFrameScript("s3", [this] {
    stop();
    if (!flag("Clue8_Saw")) inputOff();  // the video gives input back
    save("puzzlesolved2", true);
    hideLogicChild("puzz3_mc789");
  });
}

void TvClip::movefun1(Event&) {
  if (flag("num11_Corrected")) return;
  sound("ClickSnd1");
  hideHints();
  gotoAndStop("s2");
}

void TvClip::movefun14(Event&) {
  if (flag("num11_Corrected")) return;
  gotoAndStop("s2");
  sound("ClickSnd1");
  hideHints();
}

void TvClip::movefun2(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved2", false);
  gotoAndStop(flag("tvremote_hit1") ? "s1" : "s0");
}

void TvClip::resetButtons() {
  if (auto m1 = std::dynamic_pointer_cast<MovieClip>(getChildByName("m1"))) m1->gotoAndStop(1);
  for (int k = 1; k <= 4; ++k)
    if (auto b = std::dynamic_pointer_cast<MovieClip>(getChildByName("n" + std::to_string(k))))
      b->gotoAndStop(1);
}

void TvClip::ccfun(Event& e) {
  auto b = e.currentTarget();
  if (!b) return;
  size_t step = entry_.size() / 2;  // presses before this one in the attempt
  entry_ += b->name();
  if (flag("Clue10_Saw")) {
    if (step >= kTvButtonOrder.size() || b->name() != kTvButtonOrder[step]) {
      entry_.clear();
      resetButtons();
    } else {
      if (auto m1 = std::dynamic_pointer_cast<MovieClip>(getChildByName("m1"))) m1->play();
      if (entry_ == kTvSequence) {
        for (int k = 1; k <= 4; ++k)
          if (auto n = getChildByName("n" + std::to_string(k)))
            n->removeEventListener(ev::Click, this, &TvClip::ccfun);
        std::weak_ptr<DisplayObject> weak = self();
        Loop::current().callLater(kTvSolveDelayMs, [weak] {
          if (auto o = weak.lock()) static_cast<MovieClip*>(o.get())->gotoAndStop("s3");
        });
      }
    }
  }
  sound("ClickSnd1");
}

// The second form of the TV: no sounds, no hint reset, no label test.
void Tv2Clip::init() {
  addFrameScript(1, [this] {
    stop();
    std::string to;
    if (flag("tvremote_hit1"))
      to = flag("puzzlesolved2") ? "s2" : "s1";
    else if (flag("puzzlesolved2"))
      to = "s2";
    hook("mc1", &Tv2Clip::toClue);
    if (!to.empty()) gotoAndStop(to);
  });
  addFrameScript("s1", [this] {
    stop();
    save("puzzlesolved2", false);
    hook("mc2", &Tv2Clip::toClue);
  });
  addFrameScript("s2", [this] {
    stop();
    save("Clue9_Saw", true);
    save("puzzlesolved2", true);
    hook("mc", &Tv2Clip::fromClue);
  });
  addFrameScript("s3", [this] {
    save("puzzlesolved2", false);
    stop();
    hook("mc3", &Tv2Clip::toClue);
  });
}

void Tv2Clip::hook(const char* name, void (Tv2Clip::*fn)(Event&)) {
  if (auto o = getChildByName(name)) {
    tappable(o);
    o->addEventListener(ev::Click, this, fn);
  }
}

void Tv2Clip::toClue(Event&) { gotoAndStop("s2"); }

void Tv2Clip::fromClue(Event&) {
  save("puzzlesolved2", false);
  gotoAndStop(flag("tvremote_hit1") ? "s1" : "s0");
}

// ================================================================ clock, car, doors, drawer,
// opener

void OpeningClip::hookCover() {
  if (auto cover = getChildByName("mc")) {
    tappable(cover);
    cover->addEventListener(ev::Click, this, &OpeningClip::movefun1);
  }
}

void ClockClip::init() {
  using clips::kClock;
  addFrameScript(1, [this] {
    stop();
    hookCover();
    if (flag("open3")) gotoAndStop(std::string(kClock.s1));
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(kClock.s1Frame, [this] {
    stop();
    inputOn();
    if (flag("clockparthitsolved")) {
      gotoAndStop(kClock.frames);
      return;
    }
    if (auto h = getChildByName("i1")) h->setVisible(flag("clockpart_hit1"));
    if (auto h = getChildByName("i2")) h->setVisible(flag("clockpart_hit2"));
  });
  addFrameScript(kClock.s2Frame, [this] { inputOff(); });
  addFrameScript(42, [this] { sound("tik"); });
  addFrameScript(100, [this] { stopEffect(); });
  addFrameScript(kClock.frames, [this] {
    stop();
    inputOn();
    save("Clue4_Saw", true);
  });
}

void ClockClip::movefun1(Event&) {
  hideHints();
  save("open3", !flag("open3"));
  play();
  sound("ClickSnd1");
}

void CarClip::init() {
  using clips::kCar;
  addFrameScript(1, [this] {
    stop();
    hookCover();
    if (flag("open4")) gotoAndStop(std::string(kCar.s1));
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(kCar.s1Frame, [this] {
    stop();
    inputOn();
    if (flag("carremote_hit1")) gotoAndStop(kCar.frames);
  });
  addFrameScript(kCar.s2Frame, [this] { inputOff(); });
  addFrameScript(45, [this] { sound("mouse"); });
  addFrameScript(55, [this] { sound("car"); });
  addFrameScript(kCar.frames, [this] {
    stop();
    inputOn();
  });
}

void CarClip::movefun1(Event&) {
  if (!showing("zoom17")) return;
  sound("screen");
  hideHints();
  save("open4", !flag("open4"));
  play();
}

void DoorClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("key_hit1")) {
      gotoAndStop(clips::kDoor.frames);
    } else if (auto* m = mc()) {
      m->MFun2();
    }
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(11, [this] { sound("KeyOpen"); });
  addFrameScript(19, [this] { sound("Slide"); });
  addFrameScript(35, [this] { inputOff(); });
  addFrameScript(clips::kDoor.frames, [this] {
    stop();
    inputOn();
    save("Clue3_Saw", true);
  });
}

DrawerClip::DrawerClip() : ItemSpotClip(3, "lighter_taken1", clips::kDrawer.frames, true) {}

void DrawerClip::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto cover = getChildByName("mc")) {
      tappable(cover);
      cover->addEventListener(ev::Click, this, &DrawerClip::movefun1);
    }
    if (flag("open1")) gotoAndStop(clips::kDrawer.frames);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(clips::kDrawer.frames, [this] {
    stop();
    inputOn();
    armItem();
  });
}

void DrawerClip::movefun1(Event&) {
  if (!showing("zoom3")) return;
  sound("Move");
  hideHints();
  save("open1", !flag("open1"));
  play();
}

void OpenerClip::init() {
  addFrameScript(1, [this] {
    stop();
    hookCover();
    if (flag("open2")) gotoAndStop(clips::kOpener.frames);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(clips::kOpener.frames, [this] {
    stop();
    inputOn();
    hideHints();
    save("Clue2_Saw", true);
  });
}

void OpenerClip::movefun1(Event&) {
  hideHints();
  save("open2", !flag("open2"));
  play();
  sound("ClickSnd1");
}

// ================================================================ buttons and labels

void TapAreaClip::init() {
  addFrameScript(1, [this] { setButtonMode(true); });
}

RateButtonClip::RateButtonClip(Variant v) : variant_(v) {}

void RateButtonClip::init() {
  addFrameScript(1, [this] {
    if (auto* m = mc()) gotoAndStop(m->language());
    stop();
    setButtonMode(true);
    addEventListener(ev::Click, this, &RateButtonClip::onTap);
  });
}

void RateButtonClip::onTap(Event&) {
  auto* m = mc();
  if (!m) return;
  if (variant_ == Variant::HidesHints) m->GlowVisFalseFun();
  if (variant_ != Variant::Silent) m->playsound("ClickSnd1");
  m->rFun();
}

void HomeDetachClip::init() {
  addFrameScript(1, [this] {
    stop();
    listen(child("MainMeneumc"), ev::Click, this, &HomeDetachClip::onTap);
  });
}

void HomeDetachClip::onTap(Event&) {
  auto* m = mc();
  if (!m) return;
  auto keep = m->self();  // the shell unloads the level inside MainMenu
  m->removel();
  if (engine::Host* h = m->host()) h->MainMenu();
  m->playsound("ClickSnd1");
}

void HomeClip::init() {
  addFrameScript(1, [this] {
    stop();
    addEventListener(ev::Click, this, &HomeClip::onTap);
  });
}

void HomeClip::onTap(Event&) {
  auto* m = mc();
  if (!m) return;
  auto keep = m->self();
  if (engine::Host* h = m->host()) h->MainMenu();
  m->playsound1("ClickSnd1");
}

void LevelNumberClip::init() {
  addFrameScript(1, [this] {
    auto* m = mc();
    engine::Host* h = m ? m->host() : nullptr;
    if (auto t = std::dynamic_pointer_cast<TextField>(getChildByName("txt")); t && h)
      t->setText(Value(h->ssst).toString());
  });
}

void NameLineClip::init() {
  addFrameScript(1, [this] {
    auto* m = mc();
    gotoAndStop(m && m->language() == "thailand" ? 1 : 2);
  });
}

// ================================================================ tutorial panel and skip popup

void TutorialPanelClip::init() {
  addFrameScript(1, [this] {
    stop();
    auto* m = mc();
    if (auto txt = child("txt1"); txt && m) txt->gotoAndStop(m->language());
    endTutorial();
    listen(std::dynamic_pointer_cast<Sprite>(getChildByName("noBtn")), ev::Click, this,
           &TutorialPanelClip::onNo);
  });
}

void TutorialPanelClip::endTutorial() {
  auto* m = mc();
  if (!m) return;
  setVisible(false);
  m->data().tutovar.save(true);
  if (auto skip = m->getChildByName("tutorialskip")) skip->setVisible(false);
  m->closecheck = false;
}

void TutorialPanelClip::onNo(Event&) { endTutorial(); }

void TutorialSkipClip::init() {
  addFrameScript(1, [this] {
    stop();
    listen(std::dynamic_pointer_cast<Sprite>(getChildByName("yesBtn")), ev::Click, this,
           &TutorialSkipClip::onYes);
    listen(std::dynamic_pointer_cast<Sprite>(getChildByName("noBtn")), ev::Click, this,
           &TutorialSkipClip::onNo);
  });
}

void TutorialSkipClip::onYes(Event&) {
  auto* m = mc();
  if (!m) return;
  m->playsound("ClickSnd1");
  m->data().tutovar.save(true);
  m->data().tut_new.save(false);
  m->closecheck = false;
  std::string room = m->currentLabel();
  std::vector<const char*> shown;
  if (room == "main1") shown = {"main2", "main5"};
  if (room == "main2") shown = {"main1"};
  if (room == "main3" || room == "main4") shown = {"main5"};
  for (const char* b : shown)
    if (auto o = m->getChildByName(b)) o->setVisible(true);
  setVisible(false);
  for (const char* name : {"tutorialskip", "tutorial"})
    if (auto o = m->getChildByName(name)) o->setVisible(false);
  m->GlowVisFalseFun();
}

void TutorialSkipClip::onNo(Event&) {
  if (auto* m = mc()) m->playsound("ClickSnd1");
  setVisible(false);
}

}  // namespace lf::level01
