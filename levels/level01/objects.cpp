// Level 1's one-off object clips: the TV video, the matching board, the two forms of the TV,
// and the small buttons and labels of the movie. Each clip rebuilds its look from Data_1 every
// time it is shown.
#include "levels/level01/objects.h"

#include "engine/document.h"
#include "levels/level01/objects_clips.h"
#include "levels/level01/use_rules.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::level01 {

GameMc_1* LevelClip::mc() const { return engine::logicAs<GameMc_1>(this); }

// ================================================================ the TV video and resting clips

void TvVideoClip::init() {
  for (int f : {kTvVideoClueFrame, totalFrames()}) {
    addFrameScript(f, [this] {
      inputOn();
      if (!flag("Clue8_Saw")) save("Clue8_Saw", true);
    });
  }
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
    buttons_.arm(*this);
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

// Buttons 4, 3, 1, 2 once the remote is used; they count once zoom23's clue is seen; each right
// press plays the progress clip on; solved, the TV shows "s3" 400 ms later.
engine::SequenceRow TvClip::tvSequence() {
  using engine::T;
  return {.code = {4, 3, 1, 2},
          .arms = engine::all(T("tvremote_hit1")),
          .gate = engine::all(T("Clue10_Saw")),
          .indicator = {.child = "m1", .plays = true},
          .inputOffOnSolve = false,
          .solveDelayMs = 400,
          .run = "s3",
          .runStops = true};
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
