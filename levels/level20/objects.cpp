#include "levels/level20/objects.h"

#include "levels/level20/items.h"
#include "levels/level20/logic.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::level20 {

namespace {

using engine::all;
using engine::T;
using namespace engine::cue;

constexpr double kSolveDelayMs = 300;

engine::Offer item(int frame, const char* flag, const char* child = "mc") {
  return {.item = frame, .flag = flag, .child = child};
}

// The dial locks: dials n1.. of nine positions that wrap, tested by a tap on the lock `lock1`;
// a wrong code or a missing clue is silent.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, const char* needs,
                 std::vector<int> code) {
    return engine::CodeLockRow{.symbol = symbol, .view = view, .solvedFlag = flag,
                               .needs = all(T(needs)), .code = std::move(code), .wheel = "n",
                               .test = engine::CodeLockRow::Test::Body, .body = "lock1",
                               .wrongSound = "", .openDelayMs = kSolveDelayMs,
                               .openSound = "Slide1", .wraps = true};
  };
  std::vector<engine::CodeLockRow> r;
  auto l1 = lock("Symbol10_306", "zoom1", "puzzlesolved4", "puzzlesolved18", {4, 2, 3});
  l1.offer = item(1, "crowbar", "mc1");
  r.push_back(l1);
  auto l3 = lock("Symbol14_309", "zoom3", "puzzlesolved9", "puzzlesolved8", {3, 2, 5, 4});
  l3.offer = item(3, "platinumkey");
  l3.usesUp = 2;  // the wooden board
  l3.usesUpAt = 2;
  r.push_back(l3);
  auto l6 = lock("Symbol10copy2_206", "zoom6", "puzzlesolved10", "joystick_hit", {6, 5, 4, 3});
  l6.offer = item(5, "pump");
  r.push_back(l6);
  // The door to main3: it opens at once and its last frame ends the first task.
  auto l8 = lock("Symbol3_313", "zoom8", "puzzlesolved11", "ball_hit", {9, 2, 6, 3});
  l8.inputOffOnPass = false;
  l8.openDelayMs = 0;
  l8.openSound = "dooropen_20";
  l8.usesUp = 5;  // the air pump
  l8.usesUpAt = 2;
  l8.atOpened = [](engine::ObjectClip& o) {
    if (engine::GameMc* m = o.logic(); m && !o.flag("task1")) m->completeTask(1);
  };
  r.push_back(l8);
  auto l12 = lock("Symbol33_319", "zoom12", "puzzlesolved12", "light_hit", {4, 5, 3, 2});
  l12.offer = item(kHammer, "hammer");
  r.push_back(l12);
  auto l14 = lock("Symbol14copy5_321", "zoom14", "puzzlesolved13", "puzzlesolved5", {5, 3, 4});
  l14.offer = item(12, "screwdriver");
  l14.openSound = "";
  l14.cues = {sound(4, "zip")};
  l14.usesUp = kScrollPaper;
  l14.usesUpAt = 2;
  r.push_back(l14);
  auto l19 = lock("Symbol50_328", "zoom19", "puzzlesolved14", "opener_hit", {3, 5, 4, 2});
  l19.offer = item(kSymbol, "birdsymbol3");
  l19.usesUp = 15;  // the bread
  l19.usesUpAt = 2;
  r.push_back(l19);
  return r;
}

// A one-tap reveal: a tap on its area `hit` saves `flag` and plays it on with input off.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tapSound,
                       std::vector<engine::Cue> cues, engine::Offer offer = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag, .tap = "hit", .tapSound = tapSound}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(offer)};
}

// A clip an item use plays from frame 2 with input off, resting on its last frame.
engine::PropRow result(const char* symbol, const char* flag, std::vector<engine::Cue> cues,
                       engine::Offer offer = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(offer)};
}

// The hammer settles as its target comes to rest: back in its slot after the first use, out of
// the strip after the second.
void settleHammer(engine::ObjectClip& o) {
  engine::GameMc* m = o.logic();
  if (!m) return;
  if (o.flag("hammer_hit1") && o.flag("hammer_hit2"))
    m->visiblefalse(kHammer);
  else
    m->visibletrue(kHammer);
}

}  // namespace

// ================================================================ the lamp of zoom11

void Lamp::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    kk();
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(10, [this] { sound("ObjectFix"); });
  addFrameScript(16, [this] {
    inputOn();
    if (!flag("puzzlesolved17")) stop();
  });
  addFrameScript(17, [this] { inputOff(); });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
  });
}

void Lamp::kk() {
  if (flag("light_hit") && flag("puzzlesolved17"))
    gotoAndStop("end");
  else if (flag("light_hit"))
    gotoAndStop("end0");
}

void LampSwitch::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("puzzlesolved17")) {
      gotoAndStop(2);
      lightLamp();
      return;
    }
    tappable(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    addEventListener(ev::Click, this, &LampSwitch::ll);
  });
  addFrameScript(2, [this] { stop(); });
}

void LampSwitch::ll(Event&) {
  if (!showing("zoom11") || flag("puzzlesolved17")) return;
  removeEventListener(ev::Click, this, &LampSwitch::ll);
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved17");
  gotoAndStop(2);
  lightLamp();
}

void LampSwitch::lightLamp() {
  if (auto* lamp = dynamic_cast<Lamp*>(parent())) lamp->kk();
}

// ================================================================ the exit panel of zoom26

// The panel is captioned as the lock it is, the slot where the symbols go and then their three
// dials: its drop area reads "exit door slot (screwed shut)", and the clue of its dials names it.
constexpr const char* kPanelCaption = "exit door slot";

std::vector<engine::ObjectClip::Answer> ExitPanel::answers() const {
  Answer a{.kind = "dials", .flag = "puzzlesolved15", .clues = {}};
  for (int t : kTargets) a.reads.push_back(std::to_string(t));
  return {a};
}

void ExitPanel::init() {
  setTitle(kPanelCaption);
  addFrameScript(1, [this] {
    stop();
    inputOn();
    for (int k = 1; k <= 3; ++k)
      if (auto d = dial(k)) d->gotoAndStop(1);
    if (flag("screwdriver_hit")) gotoAndStop("end");
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(7, [this] { sound("screw"); });
  addFrameScript(31, [this] { sound("screw"); });
  addFrameScript(51, [this] { sound("Slide"); });
  addFrameScript("end", [this] {
    stop();
    inputOn();
    if (flag("puzzlesolved3")) {
      gotoAndStop("end1");
      return;
    }
    // A symbol in its place shows (the use rule makes it opaque as it goes in), and says what
    // it is.
    for (int k = 1; k <= 3; ++k)
      if (auto s = getChildByName("i" + std::to_string(k))) {
        s->setAlpha(flag("birdsymbol_hit" + std::to_string(k)) ? 1.0 : 0.0);
        // (a caption, not a title: the three are one kind of thing, not numbered apart)
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(s))
          clip->setCaption([](const MovieClip& c) {
            const Stage* st = c.stage();
            return st ? st->translate("placed symbol") : std::string("placed symbol");
          });
      }
  });
  addFrameScript("end1", [this] {
    stop();
    inputOn();
    // A game left at the task panel after the closing shows it closed (the panel opens again).
    if (flag("task3")) {
      gotoAndStop(totalFrames());
      return;
    }
    if (flag("puzzlesolved15")) {
      gotoAndPlay(110);
      return;
    }
    for (int k = 1; k <= 3; ++k) {
      auto d = dial(k);
      if (!d) continue;
      d->gotoAndStop(1);
      d->removeEventListener(ev::Click, this, &ExitPanel::clickFun);
      if (!flag("puzzlesolved7")) continue;
      d->addEventListener(ev::Click, this, &ExitPanel::clickFun);
      armDial(k);
    }
  });
  addFrameScript("jak", [this] {
    inputOff();
    stop();
    if (auto* m = mc()) m->go("zoom27");
    sound("dooropen_20");
  });
  // The panel's own closing, for a game left between the solve and zoom27.
  addFrameScript(128, [this] {
    if (auto* m = mc()) m->progressStepPending();
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
    if (auto* m = mc()) m->closeLevel();
  });
}

std::shared_ptr<MovieClip> ExitPanel::dial(int k) const {
  auto d = std::dynamic_pointer_cast<MovieClip>(getChildByName("n" + std::to_string(k)));
  // A player reads each dial's position by its frame.
  if (d) d->setReadsByFrame(true);
  return d;
}

// A dial takes taps on every position but its target. A tap on any dial also turns each dial
// not yet turned onto its target by a tap of its own: those are captioned "linked", as the
// panel's words explain.
void ExitPanel::armDial(int k) {
  if (auto d = dial(k)) {
    bool on = d->currentFrame() != kTargets[static_cast<size_t>(k - 1)];
    d->setMouseEnabled(on);
    if (on) tappable(d);
    // A dial that takes no tap (on its number) is no button: it reads "set" once a tap of its
    // own set it.
    const bool linked = !flag("n" + std::to_string(k) + "_sol2");
    d->setTitle(linked ? "linked" : on ? "turn" : "set");
    d->setRole(on ? Role::Button : Role::None);
  }
}

void ExitPanel::step(int k) {
  auto d = dial(k);
  if (!d) return;
  int next = d->currentFrame() + 1;
  d->gotoAndStop(next > kPositions ? 1 : next);
  armDial(k);
}

void ExitPanel::clickFun(Event& e) {
  if (!showing("zoom26") || solving_ || !flag("puzzlesolved7")) return;
  auto tapped = e.currentTarget();
  int k = tapped ? engine::trailingNumber(tapped->name()) : 0;
  auto d = dial(k);
  if (!d) return;
  sound("ClickSnd1");
  const int target = kTargets[static_cast<size_t>(k - 1)];
  if (d->currentFrame() == target) {
    d->setMouseEnabled(false);
    return;
  }
  step(k);
  const std::string setFlag = "n" + std::to_string(k) + "_sol2";
  if (d->currentFrame() == target && !flag(setFlag)) {
    save(setFlag);
    armDial(k);  // linked no more
  }
  clickFun1();
  if (solving_) return;
  for (int o = 1; o <= 3; ++o)
    if (o != k && !flag("n" + std::to_string(o) + "_sol2")) step(o);
}

void ExitPanel::clickFun1() {
  if (!flag("puzzlesolved7")) return;
  for (int k = 1; k <= 3; ++k) {
    auto d = dial(k);
    if (!d || d->currentFrame() != kTargets[static_cast<size_t>(k - 1)]) return;
    if (!flag("n" + std::to_string(k) + "_sol2")) return;
  }
  solving_ = true;
  // Solved, the dials turn no more and say nothing of turning.
  for (int k = 1; k <= 3; ++k)
    if (auto d = dial(k)) {
      d->removeEventListener(ev::Click, this, &ExitPanel::clickFun);
      d->setMouseEnabled(false);
      d->setRole(Role::None);
      d->setTitle("");
    }
  save("puzzlesolved15");
  if (auto* m = mc()) m->visiblefalse(kCluePaper);
  inputOff();
  save("animal_hit4");
  later(kSolveDelayMs, [](engine::ObjectClip& o) { o.gotoAndStop("jak"); });
}

// ================================================================ the escape of zoom27

void EscapeClip::init() {
  addFrameScript(1, [this] {
    stop();
    gotoAndStop("end1");
  });
  addFrameScript("end1", [this] {
    stop();
    inputOn();
    // A game left at the task panel after the escape shows it over (the panel opens again).
    if (flag("task3"))
      gotoAndStop(totalFrames());
    else if (flag("animal_hit4"))
      gotoAndPlay("jak");
  });
  addFrameScript("jak", [this] { inputOff(); });
  addFrameScript(112, [this] { sound("dooropen_20"); });
  addFrameScript(117, [this] { sound("dog"); });
  addFrameScript(130, [this] { sound("Rezado"); });
  addFrameScript(165, [this] {
    inputOff();
    if (auto* m = mc()) m->progressStepPending();
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
    if (auto* m = mc()) m->closeLevel();
  });
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"grvcredfbv_74", item(kBucket, "bucket")},
        {"Symbol63_329", item(16, "shovel")},
        {"rtbhfgvbtrrbgf_247", item(6, "ball")},
        {"Symbol15_245", item(13, "opener")},
        {"jyhgntyhgn_248", item(15, "bread")},
        {"yhrtbfgbverdbv_213", item(kFeather, "feather2")},
        {"liu_kj8iukik_jm__295", item(14, "jum")},
        {"_4tgvcerfdv_254", item(kFeather, "feather4")},
    };
    auto hammerTarget = [](const char* symbol, const char* flag, std::vector<engine::Cue> cues,
                           engine::Offer symbolOffer) {
      engine::PropRow p = result(symbol, flag, std::move(cues), std::move(symbolOffer));
      p.atEnd = [](engine::ObjectClip& o) { settleHammer(o); };
      return p;
    };
    engine::PropRow hammer1 = hammerTarget(
        "Symbol12copy_265", "hammer_hit1",
        {sound(19, "hammer"), sound(27, "Slide1"), {.at = engine::At::last(), .act = engine::Cue::Act::StopSound}},
        item(kSymbol, "birdsymbol1"));
    hammer1.atEnd = [](engine::ObjectClip& o) {
      settleHammer(o);
      o.offer(item(kScrollPaper, "scrollpaper", "mc1"));
    };
    // The jam, then the opener: rests on "end" between the two uses, on its last frame after.
    engine::PropRow bread{.symbol = "Symbol48_358",
                          .rests = {{.until = "jam_hit"}, {.at = "end", .until = "opener_hit", .inputOn = true}},
                          .cues = {off(2), off(5), sound(19, "open"), sound(48, "Spray"),
                                   {.at = engine::At::last(), .act = engine::Cue::Act::StopSound}},
                          .inputOnAtEnd = true};
    r.props = {
        // One-tap reveals.
        reveal("Symbol55_256", "puzzlesolved1", "ClickSnd1", {sound(2, "pillow")},
               item(kFeather, "feather3")),
        reveal("Symbol29_262", "puzzlesolved16", "ClickSnd1", {sound(2, "Slide")}, item(7, "bulb")),
        reveal("Symbol39_357", "puzzlesolved5", "ScrollOpn", {sound(2, "ScrollOpn")}),
        reveal("Symbol1copy11_362", "puzzlesolved7", "ClickSnd1", {sound(2, "ScrollOpn")}),
        reveal("Symbol2copy2_363", "puzzlesolved8", "Slide", {}),
        // Item-use results.
        result("Symbol1copy4_69", "crowbar_hit", {sound(11, "dig")}, item(2, "wayplate")),
        result("Symbol62_28", "shovel_hit", {sound(9, "dig")}, item(kFeather, "feather1")),
        result("Symbol9_241", "joystick_hit", {sound(4, "ObjectFix"), sound(13, "toy")}),
        hammer1,
        hammerTarget("Symbol13_274", "hammer_hit2", {sound(12, "hammer")},
                     item(kSymbol, "birdsymbol2")),
        result("Symbol74_291", "feather_hit1", {sound(8, "ObjectFix")}),
        result("Symbol75_290", "feather_hit2", {sound(9, "ObjectFix")}),
        result("Symbol73_289", "feather_hit3", {sound(9, "ObjectFix")}),
        result("Symbol72_288", "feather_hit4", {sound(8, "ObjectFix")}),
        result("Symbol19copy_286", "puzzlesolved2", {sound(2, "bird"), off(14), off(25)},
               item(kCluePaper, "cluepaper")),
        result("Symbol5copy2_351", "platinumkey_hit", {sound(2, "Slide")},
               item(22, "joystick")),
        result("Symbol23_353", "ball_hit", {sound(2, "pump")}),
        bread,
    };
    // The shovel's picture: gone once the shovel is taken.
    r.pictures = {{"Symbol87_67", "shovel"}};
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<Lamp>("Timeline_269");
  lib.link<LampSwitch>("Symbol36copy_270");
  lib.link<ExitPanel>("Symbol5_38");
  lib.link<EscapeClip>("rbvfcrebvcrfbvc_333");
}

}  // namespace lf::level20
