// Level 1's object rows (props, pick-ups, locks, the matching board) and its one-off object
// clips: the TV video, the two forms of the TV,
// and the small buttons and labels of the movie. Each clip rebuilds its look from Data_1 every
// time it is shown.
#include "levels/level01/objects.h"

#include "engine/document.h"
#include "levels/level01/use_rules.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::level01 {

namespace {

using namespace engine::cue;

// The item offered on the child `pt1`; `clearsHints`: the tap hides every hint marker first.
engine::Offer pt1(int item, const char* flag, bool clearsHints = false) {
  return {.item = item, .flag = flag, .child = "pt1", .clearsHints = clearsHints};
}

// The exit door's last frame: the third task, then the last progress step, once (the door
// shown open again by a continued game counts nothing).
void exitDoorOpened(engine::ObjectClip& o) {
  auto* m = engine::logicAs<GameMc_1>(&o);
  if (!m || m->data().task3 || !m->data().key_hit2) return;
  m->data().task3.save(true);
  m->FinishAll();
  m->NProgresscheck();
}

// Objects that rest in states and go on once a flag is set: by an item use (its use rule plays
// it), by a tap on their cover `mc`, or both.
std::vector<engine::PropRow> props() {
  std::vector<engine::PropRow> rows = {
      {.symbol = std::string(clips::kStove),  // lighter, then maize
       .rests = {{.until = "lighter_hit1"}, {.at = "s1", .until = "maize_hit1"}},
       .cues = {off(2), sound(8, "lighter"), on(13), off("s2"), sound("s2", "maize"),
                sound(28, "maize"), quiet(51)},
       .inputOnAtEnd = true,
       .offer = pt1(4, "cooker_taken1", true)},
      {.symbol = std::string(clips::kLock),  // lever, then water
       .rests = {{.until = "lever_hit1", .notice = 2}, {.at = "s1", .until = "water_hit1"}},
       .cues = {off(2), sound(2, "lever"), on(57), off("s2"), sound(70, "water"), quiet(95)},
       .inputOnAtEnd = true,
       .offer = pt1(8, "ball_taken2", true)},
      {.symbol = std::string(clips::kPipe),
       .rests = {{.until = "glass_hit1"}},
       .cues = {off(2), sound(21, "water"), quiet(48)},
       .inputOnAtEnd = true,
       .offer = pt1(10, "water_taken1", true)},
      {.symbol = std::string(clips::kMaize),
       .rests = {{.until = "scissor_hit1"}},
       .cues = {off(2), sound(10, "cut")},
       .inputOnAtEnd = true,
       .offer = pt1(18, "maize_taken2")},
      {.symbol = std::string(clips::kGlass),  // four balls put in, then opened by a tap
       .rests = {{.until = "ballhitsolved", .parts = "ball_hit", .partCount = 4},
                 {.at = "s1", .until = "open9", .tap = "mc", .tapSound = "ClickSnd1"}},
       .cues = {off(3), sound(3, "ball"), quiet(17)},
       .toggles = true,
       .inputOnAtEnd = true,
       .setsFlag = "Clue7_Saw"},
      {.symbol = std::string(clips::kExitDoor),
       .rests = {{.until = "key_hit2", .notice = 2}},
       .cues = {off(2), sound(9, "KeyOpen")},
       .inputOnAtEnd = true,
       .atEnd = exitDoorOpened},
      {.symbol = std::string(clips::kClock),  // opened by a tap, then its two parts
       .rests = {{.until = "open3", .tap = "mc", .tapSound = "ClickSnd1"},
                 {.at = "s1",
                  .until = "clockparthitsolved",
                  .parts = "clockpart_hit",
                  .partCount = 2,
                  .inputOn = true}},
       .cues = {off(2), off("s2"), sound(42, "tik"), quiet(100)},
       .toggles = true,
       .inputOnAtEnd = true,
       .setsFlag = "Clue4_Saw"},
      {.symbol = std::string(clips::kCar),  // opened by a tap, then the remote
       .rests = {{.until = "open4", .tap = "mc", .tapSound = "screen"},
                 {.at = "s1", .until = "carremote_hit1", .inputOn = true}},
       .cues = {off(2), off("s2"), sound(45, "mouse"), sound(55, "car")},
       .view = "zoom17",
       .toggles = true,
       .inputOnAtEnd = true},
      {.symbol = std::string(clips::kDoor),
       .rests = {{.until = "key_hit1", .notice = 2}},
       .cues = {off(2), sound(11, "KeyOpen"), sound(19, "Slide"), off(35)},
       .inputOnAtEnd = true,
       .setsFlag = "Clue3_Saw"},
      {.symbol = std::string(clips::kDrawer),
       .rests = {{.until = "open1", .tap = "mc", .tapSound = "Move"}},
       .cues = {off(2)},
       .view = "zoom3",
       .toggles = true,
       .inputOnAtEnd = true,
       .offer = pt1(3, "lighter_taken1", true)},
      {.symbol = std::string(clips::kOpener),
       .rests = {{.until = "open2", .tap = "mc", .tapSound = "ClickSnd1"}},
       .cues = {off(2)},
       .toggles = true,
       .inputOnAtEnd = true,
       .hidesHintsAtEnd = true,
       .setsFlag = "Clue2_Saw"},
  };
  // Clips that rest on frame 1 and, played, stop on their last frame with input back on.
  for (auto symbol : clips::kResting)
    rows.push_back({.symbol = std::string(symbol), .inputOnAtEnd = true});
  return rows;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    // Items offered on frame 1 (the animated ones offer theirs at the end of a prop).
    r.pickUps = {
        {"Symbol2copy_335", pt1(1, "scissor_taken1")},     // zoom1
        {"Symbol6_295", pt1(2, "maize_taken1")},           // zoom2
        {"Symbol9copy2_340", pt1(9, "glass_taken1")},      // zoom11
        {"Symbol12copy4_229", pt1(11, "clockpart_taken1")},  // zoom14
        {"Symbol13_341", pt1(12, "clockpart_taken2")},     // zoom15
    };
    r.props = props();
    r.locks = lockRows();
    // The matching board of zoom20: three games, each hiding its demonstration once solved.
    r.matchBoards = {{.symbol = std::string(clips::kBoard),
                      .view = "zoom20",
                      .games = {{.label = "s1", .pairs = 2, .solvedFlag = "num1_Corrected",
                                 .demo = "puzz5_mc51"},
                                {.label = "s2", .pairs = 4, .solvedFlag = "num2_Corrected",
                                 .demo = "puzz5_mc52"},
                                {.label = "s3", .pairs = 6, .checkDelayMs = 1000,
                                 .solvedFlag = "num3_Corrected", .demo = "puzz5_mc53"}},
                      .doneFlag = "Clue6_Saw",
                      .hidesAtEnd = "puzz5_mc53"}};
    return r;
  }();
  return rows;
}


// ================================================================ the TV video and resting clips

// The video's clue (clue 8) is the step the buttons lead to: held from the start of the video
// (the TV's "s3") to its clue frame, so that a quit while it plays keeps it seen.
constexpr const char* kTvVideoStep = "the TV video";

void TvVideoClip::init() {
  for (int f : {kTvVideoClueFrame, totalFrames()}) {
    addFrameScript(f, [this] {
      if (engine::GameMc* m = logic()) m->finishStep(kTvVideoStep);
      inputOn();
      if (!flag("Clue8_Saw")) save("Clue8_Saw", true);
    });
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
    if (!flag("Clue8_Saw")) {
      inputOff();  // the video gives input back
      if (engine::GameMc* m = logic())
        m->holdStep(kTvVideoStep, [m] {
          m->state().enabletrue();
          if (!m->state().flag("Clue8_Saw")) m->state().save("Clue8_Saw", Value(true));
        });
    }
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

}  // namespace lf::level01
