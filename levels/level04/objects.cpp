#include "levels/level04/objects.h"

#include <map>

#include "levels/level04/game_mc_4.h"
#include "levels/level04/swap_puzzle.h"
#include "platform/movie/library.h"

namespace lf::level04 {

namespace {

constexpr double kLockOpenDelayMs = 300;
constexpr double kSolvedDelayMs = 500;
constexpr double kSwapDelayMs = 200;

// Runs fn later unless the clip is gone by then.
void later(MovieClip& mc, double ms, std::function<void(MovieClip&)> fn) {
  std::weak_ptr<DisplayObject> weak = mc.self();
  Loop::current().callLater(ms, [weak, fn = std::move(fn)] {
    if (auto o = std::dynamic_pointer_cast<MovieClip>(weak.lock())) fn(*o);
  });
}

int trailingNumber(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  return i == name.size() ? 0 : Value(std::string(name.substr(i))).toInt();
}

}  // namespace

// ================================================================ LevelObject

GameMc_4* LevelObject::logic() const { return engine::logicAs<GameMc_4>(this); }

Data_4* LevelObject::data() const {
  GameMc_4* mc = logic();
  return mc ? &mc->data() : nullptr;
}

bool LevelObject::flag(std::string_view name) const {
  Data_4* d = data();
  return d && d->flag(name);
}

void LevelObject::saveFlag(std::string_view name) {
  if (Data_4* d = data()) d->save(name, Value(true));
}

void LevelObject::playsound(std::string_view name) const {
  if (GameMc_4* mc = logic()) mc->playsound(name);
}

void LevelObject::addCues(const std::vector<Cue>& cues) {
  // One script per frame (a frame's script replaces an earlier one), running its cues in order.
  std::map<int, std::vector<Cue>> byFrame;
  for (const Cue& c : cues) byFrame[c.frame].push_back(c);
  for (auto& [frame, list] : byFrame) {
    addFrameScript(frame, [this, list = list] {
      for (const Cue& c : list) {
        switch (c.act) {
          case Cue::Act::InputOff:
            if (Data_4* d = data()) d->enablefalse();
            break;
          case Cue::Act::InputOn:
            if (Data_4* d = data()) d->enabletrue();
            break;
          case Cue::Act::Sound:
            playsound(c.sound);
            break;
          case Cue::Act::Stop:
            stop();
            break;
        }
      }
    });
  }
}

void LevelObject::offerItem(int item, std::string itemFlag, bool clearHints) {
  auto oc = child("oc");
  if (!oc) return;
  if (flag(itemFlag)) {
    oc->setVisible(false);
    return;
  }
  offeredItem_ = item;
  offeredFlag_ = std::move(itemFlag);
  offerClears_ = clearHints;
  oc->setButtonMode(true);
  if (GameMc_4* mc = logic(); mc && std::dynamic_pointer_cast<MovieClip>(oc))
    std::static_pointer_cast<MovieClip>(oc)->setCaption(mc->itemCaption(item));
  oc->addEventListener(ev::Click, this, &LevelObject::takeFun1);
}

void LevelObject::takeFun1(Event&) {
  GameMc_4* mc = logic();
  if (!mc) return;
  if (offerClears_) mc->GlowVisFalseFun();
  mc->playsound("itemcollect");
  mc->clickFunction(offeredItem_, offeredFlag_);
  if (auto oc = child("oc")) {
    oc->setVisible(false);
    oc->removeEventListener(ev::Click, this, &LevelObject::takeFun1);
  }
}

// ================================================================ pick-ups and pictures

void PickUp::init() {
  addFrameScript(1, [this] {
    stop();
    offerItem(item_, flag_);
  });
}

void Picture::init() {
  addFrameScript(1, [this] {
    stop();
    if (!flag(flag_)) return;
    if (whole_) {
      setVisible(false);
    } else if (auto oc = child("oc")) {
      oc->setVisible(false);
    }
  });
}

// ================================================================ objects opened by a tap

void TapOpen::init() {
  addCues(cues_);
  addFrameScript(1, [this] { enter(); });
  for (const Wait& w : waits_) {
    addFrameScript(w.label, [this, w] {
      stop();
      if (!flag(w.useFlag)) return;
      if (!w.sound.empty()) playsound(w.sound);
      if (w.next.empty())
        gotoAndStop(totalFrames());
      else
        gotoAndStop(w.next);
    });
  }
}

void TapOpen::enter() {
  stop();
  // The clock resumes in the deepest state its needles reached; the others in their first
  // waiting state (which forwards them when their item is in) or, with none, the last frame.
  if (flag_ == "clock_Move") {
    if (flag("i1_Hit"))
      gotoAndStop(totalFrames());
    else if (flag("i2_Hit"))
      gotoAndStop("end1");
    else if (flag("clock_Move"))
      gotoAndStop("end");
  } else if (flag(flag_)) {
    if (waits_.empty())
      gotoAndStop(totalFrames());
    else
      gotoAndStop(waits_.front().label);
  }
  if (auto mc = child("mc")) {
    mc->setButtonMode(true);
    mc->addEventListener(ev::Click, this, &TapOpen::movefun1);
  }
}

void TapOpen::movefun1(Event&) {
  playsound(tapSound_);
  if (GameMc_4* mc = logic()) mc->GlowVisFalseFun();
  saveFlag(flag_);
  gotoAndPlay(2);
}

// ================================================================ targets of the drop rules

void UseTarget::init() {
  addCues(cues_);
  addFrameScript(1, [this] {
    stop();
    if (flag(useFlag_)) gotoAndStop(totalFrames());
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (offerItem_ > 0) offerItem(offerItem_, offerFlag_);
    if (removesItem_ > 0)
      if (GameMc_4* mc = logic()) mc->visiblefalse(removesItem_);
  });
}

// ================================================================ code locks

std::string LockClip::wheelName(int k) const {
  return std::string(1, lock_.wheel) + std::to_string(k);
}

void LockClip::init() {
  bool combined = lock_.lockStateFrame > 1;
  if (combined) {
    // The item use in front of the lock: frame 1 waits for it, the animation runs up to the
    // lock state.
    addFrameScript(1, [this] {
      if (flag(lock_.useFlag))
        gotoAndStop("end");
      else
        stop();
    });
    std::vector<Cue> use{{2, Cue::Act::InputOff}, {lock_.lockStateFrame - 1, Cue::Act::InputOn}};
    if (lock_.solvedFlag == "num12_Corrected") use.push_back({2, Cue::Act::Sound, "lever"});
    addCues(use);
  }
  addFrameScript(lock_.lockStateFrame, [this] { enterLock(); });
  // The opening: input off on its first frame, back on at its last animated frame.
  addFrameScript(lock_.openingFrame, [this] {
    if (Data_4* d = data()) d->enablefalse();
  });
  addCues({{lock_.inputOnFrame, Cue::Act::InputOn}});
  addFrameScript(lock_.openedFrame, [this] { opened(); });
}

void LockClip::enterLock() {
  stop();
  auto body = child("lock1");
  if (flag(lock_.solvedFlag)) {
    if (body) body->gotoAndStop(2);
    gotoAndStop(lock_.openedFrame);
    return;
  }
  if (body) {
    body->gotoAndStop(1);
    body->setButtonMode(true);
    if (p_.testsOnBody) body->addEventListener(ev::Click, this, &LockClip::clickFun21);
  }
  for (int k = 1; k <= lock_.wheels; ++k) {
    if (lock_.wheel == 'B') {
      if (auto b = child("C" + std::to_string(k))) {
        b->setButtonMode(true);
        b->addEventListener(ev::Click, this, &LockClip::clickFun3);
      }
    } else if (auto w = child(wheelName(k))) {
      w->setButtonMode(true);
      w->addEventListener(ev::Click, this, &LockClip::clickFun2);
    }
  }
  if (lock_.solvedFlag == "num12_Corrected") playsound("rotation");
  if (p_.hasClue)
    if (auto clue = child("clue_mc"))
      clue->setVisible(flag("num_Seen1") && flag("num_Seen2") && flag("num_Seen3"));
}

void LockClip::clickFun2(Event& e) {
  if (p_.wheelClick) playsound("ClickSnd1");
  if (auto w = e.currentTargetAs<MovieClip>()) w->nextFrame();
  if (!p_.testsOnBody) clickFun();
}

void LockClip::clickFun3(Event& e) {
  playsound("ClickSnd1");
  auto button = e.currentTarget();
  int k = button ? trailingNumber(button->name()) : 0;
  if (auto w = child("B" + std::to_string(k))) w->nextFrame();
  if (!p_.testsOnBody) clickFun();
}

void LockClip::clickFun21(Event&) {
  if (p_.bodyClick) playsound("ClickSnd1");
  clickFun();
}

void LockClip::clickFun() {
  std::array<int, 4> wheels{};
  for (int k = 1; k <= lock_.wheels; ++k)
    if (auto w = child(wheelName(k))) wheels[static_cast<size_t>(k - 1)] = w->currentFrame();
  if (!codeMatches(lock_, p_, wheels)) return;
  GameMc_4* mc = logic();
  if (!mc || !holds(lock_.precondition, [this](std::string_view f) { return flag(f); })) return;
  if (p_.clearsHints) mc->GlowVisFalseFun();
  saveFlag(lock_.solvedFlag);
  if (auto body = child("lock1")) {
    body->gotoAndStop(2);
    body->removeEventListener(ev::Click, this, &LockClip::clickFun21);
  }
  removeList();
  if (p_.inputOffOnTest) mc->data().enablefalse();
  later(*this, kLockOpenDelayMs, [this](MovieClip&) {
    if (p_.slide) playsound("Slide");
    if (lock_.lockStateFrame > 1)
      gotoAndPlay("ss");
    else
      gotoAndPlay(lock_.openingFrame);
  });
}

void LockClip::removeList() {
  for (int k = 1; k <= lock_.wheels; ++k) {
    if (lock_.wheel == 'B') {
      if (auto b = child("C" + std::to_string(k)))
        b->removeEventListener(ev::Click, this, &LockClip::clickFun3);
    } else if (auto w = child(wheelName(k))) {
      w->removeEventListener(ev::Click, this, &LockClip::clickFun2);
    }
  }
}

void LockClip::opened() {
  stop();
  if (auto body = child("lock1")) body->gotoAndStop(2);
  if (p_.hasClue)
    if (auto clue = child("clue_mc")) clue->setVisible(false);
  if (lock_.usedUpItem > 0)
    if (GameMc_4* mc = logic()) mc->visiblefalse(lock_.usedUpItem);
  offerItem(lock_.item, std::string(lock_.itemFlag), p_.clearsHints);
}

// ================================================================ the swap puzzle

std::shared_ptr<MovieClip> SwapPuzzle::cell(int c) const { return child("M" + std::to_string(c)); }

void SwapPuzzle::init() {
  addFrameScript(1, [this] { enter(); });
  addFrameScript(2, [this] {
    if (Data_4* d = data()) d->enablefalse();
    if (GameMc_4* mc = logic()) mc->skipp();
  });
  addCues({{14, Cue::Act::Sound, "Slide"}, {22, Cue::Act::InputOn}});
  addFrameScript(23, [this] {
    stop();
    if (GameMc_4* mc = logic()) mc->visiblefalse(17);
    offerItem(18, "fuse_taken");
  });
}

void SwapPuzzle::enter() {
  stop();
  temparr.clear();
  cfrm1 = cfrm2 = 0;
  if (flag("D1_Move")) {
    gotoAndStop(totalFrames());
    return;
  }
  for (int c = 1; c <= kSwapCells; ++c) {
    auto m = cell(c);
    if (!m) continue;
    m->setButtonMode(true);
    m->addEventListener(ev::Click, this, &SwapPuzzle::m_fun);
    m->gotoAndStop(kSwapStart[static_cast<size_t>(c)]);
  }
}

void SwapPuzzle::m_fun(Event& e) {
  playsound("ClickSnd1");
  auto tapped = e.currentTargetAs<MovieClip>();
  if (!tapped) return;
  if (auto mark = tapped->child("m")) mark->gotoAndStop(2);
  int number = trailingNumber(tapped->name());
  if (temparr.empty()) {
    cfrm1 = tapped->currentFrame();
    temparr.push_back(number);
    return;
  }
  if (temparr.size() != 1) return;  // a swap is on its way
  cfrm2 = tapped->currentFrame();
  temparr.push_back(number);
  if (swapAllowed(temparr[0], number)) {
    later(*this, kSwapDelayMs, [this](MovieClip&) { swapfun(); });
  } else {
    forget();
  }
}

void SwapPuzzle::forget() {
  for (int c : temparr)
    if (auto m = cell(c))
      if (auto mark = m->child("m")) mark->gotoAndStop(1);
  temparr.clear();
  cfrm1 = cfrm2 = 0;
}

void SwapPuzzle::swapfun() {
  if (temparr.size() != 2) return;
  auto a = cell(temparr[0]);
  auto b = cell(temparr[1]);
  if (a) a->gotoAndStop(cfrm2);
  if (b) b->gotoAndStop(cfrm1);
  forget();
  checkfun();
}

void SwapPuzzle::checkfun() {
  SwapLayout now{};
  for (int c = 1; c <= kSwapCells; ++c)
    if (auto m = cell(c)) now[static_cast<size_t>(c)] = m->currentFrame();
  if (!isSwapGoal(now) || !flag("M_Move")) return;
  saveFlag("D1_Move");
  for (int c = 1; c <= kSwapCells; ++c)
    if (auto m = cell(c)) m->removeEventListener(ev::Click, this, &SwapPuzzle::m_fun);
  if (Data_4* d = data()) d->enablefalse();
  later(*this, kSolvedDelayMs, [](MovieClip& mc) { mc.gotoAndPlay(2); });
}

// ================================================================ the exit

void ZoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("i19_Hit") && !flag("finaldoor")) gotoAndStop(totalFrames());
  });
  addCues({{2, Cue::Act::InputOff}});
  addFrameScript(totalFrames(), [this] {
    stop();
    saveFlag("finaldoor");
    if (GameMc_4* mc = logic()) mc->gotoAndStop("main1");
  });
}

void RoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("finaldoor1")) gotoAndStop(38);
    if (flag("i19_Hit") && !flag("finaldoor1")) gotoAndPlay(2);
  });
  addCues({{2, Cue::Act::InputOff}});
  addFrameScript(23, [this] {
    if (GameMc_4* mc = logic()) mc->NProgresscheck();
  });
  addFrameScript(38, [this] {
    stop();
    GameMc_4* mc = logic();
    if (!mc) return;
    Data_4& d = mc->data();
    d.enabletrue();
    mc->removel();
    if (!d.task3) {
      d.task3.save(true);
      mc->FinishAll();
    }
    d.finaldoor1.save(true);
  });
}

// ================================================================ linkage

void linkObjects(Library& lib) {
  using A = Cue::Act;
  auto pick = [&lib](const char* symbol, int item, const char* flag) {
    lib.link(symbol, [item, flag] { return std::make_shared<PickUp>(item, flag); });
  };
  pick("Symbol17_250", 1, "big_Needle");
  pick("sdffffffffffffff_248", 2, "small_Needle");
  pick("Symbol103_61", 7, "mobile_taken");
  pick("Symbol106_265", 10, "screw_taken");
  pick("Symbol108_266", 11, "cup_taken");
  pick("Symbol117_270", 15, "dog_taken");

  auto picture = [&lib](const char* symbol, const char* flag, bool whole) {
    lib.link(symbol, [flag, whole] { return std::make_shared<Picture>(flag, whole); });
  };
  picture("Symbol17_65", "big_Needle", false);
  picture("sdffffffffffffff_63", "small_Needle", false);
  picture("Symbol1_204", "dog_taken", true);
  picture("Symbol75copy3_56", "screw_taken", true);
  picture("ghhgghghgh_243", "cup_taken", false);

  lib.link("Symbol15copy_33", [] {
    return std::make_shared<TapOpen>(
        "clock_Move", "ClickSnd1",
        std::vector<Cue>{{2, A::InputOff},
                         {17, A::InputOn},
                         {19, A::InputOff},
                         {26, A::InputOn},
                         {28, A::InputOff},
                         {68, A::InputOn},
                         {69, A::Stop}},
        std::vector<TapOpen::Wait>{{"end", "i2_Hit", "end1"}, {"end1", "i1_Hit", ""}});
  });
  lib.link("Symbol28_309", [] {
    return std::make_shared<TapOpen>("B_Move", "remote",
                                     std::vector<Cue>{{2, A::InputOff},
                                                      {14, A::InputOn},
                                                      {16, A::InputOff},
                                                      {29, A::Sound, "remote"},
                                                      {85, A::InputOn},
                                                      {86, A::Stop}},
                                     std::vector<TapOpen::Wait>{{"end", "i6_Hit", "", "remote"}});
  });
  lib.link("cvcvcv_319", [] {
    return std::make_shared<TapOpen>("D_Move", "remote",
                                     std::vector<Cue>{{2, A::InputOff},
                                                      {18, A::InputOn},
                                                      {20, A::InputOff},
                                                      {20, A::Sound, "battery"},
                                                      {40, A::Sound, "battery"},
                                                      {52, A::Sound, "remote"},
                                                      {71, A::InputOn},
                                                      {72, A::Stop}},
                                     std::vector<TapOpen::Wait>{{"end", "i14_Hit", ""}});
  });
  lib.link("Symbol64_211", [] {
    return std::make_shared<TapOpen>(
        "M_Move", "mobile", std::vector<Cue>{{2, A::InputOff}, {19, A::InputOn}, {20, A::Stop}},
        std::vector<TapOpen::Wait>{});
  });

  auto target = [&lib](const char* symbol, const char* useFlag, std::vector<Cue> cues,
                       int offer = 0, const char* offerFlag = "", int removes = 0) {
    lib.link(symbol,
             [=] { return std::make_shared<UseTarget>(useFlag, cues, offer, offerFlag, removes); });
  };
  target("Symbol26_23", "i3_Hit", {{2, A::InputOff}, {19, A::Sound, "Slide"}, {29, A::InputOn}}, 4,
         "cutter_taken");
  target("Symbol25_201", "i4_Hit", {{2, A::InputOff}, {54, A::InputOn}}, 5, "but_taken");
  target("Symbol25copy_256", "i4_Hit",
         {{2, A::InputOff}, {11, A::Sound, "moving"}, {54, A::InputOn}}, 5, "but_taken");
  target("Symbol31_186", "i5_Hit", {{2, A::InputOff}, {25, A::InputOn}});
  target("Symbol96_263", "i8_Hit", {{2, A::InputOff}, {16, A::InputOn}});
  target("Symbol41_47", "i8_Hit", {});
  target("Symbol71_240", "i9_Hit", {{2, A::InputOff}, {48, A::InputOn}}, 0, "", 12);
  target("Symbol72_241", "i9_Hit", {{2, A::InputOff}, {27, A::InputOn}}, 0, "", 12);
  target("dfdffd_267", "i9_Hit", {{2, A::InputOff}, {11, A::Sound, "ObjectFix"}, {27, A::InputOn}},
         0, "", 12);
  target("Symbol73_312", "i10_Hit",
         {{2, A::InputOff},
          {47, A::Sound, "screwdriver"},
          {81, A::Sound, "screwdriver"},
          {114, A::Sound, "screwdriver"},
          {159, A::InputOn}},
         12, "paper_taken");

  for (const LockSpec& lock : kLocks)
    for (int p = 0; p < 2; ++p)
      lib.link(std::string(lock.placements[static_cast<size_t>(p)].symbol),
               [&lock, p] { return std::make_shared<LockClip>(lock, p); });

  lib.link<SwapPuzzle>("Symbol63copy_229");
  lib.link<ZoomDoor>("Symbol86copy2_282");
  lib.link<RoomDoor>("Symbol86copy_57");
}

}  // namespace lf::level04
