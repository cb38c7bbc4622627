#include "levels/level02/objects.h"

#include "levels/level02/catch_game.h"
#include "levels/level02/logic.h"
#include "levels/level02/scenes.h"
#include "platform/movie/library.h"

namespace lf::level02 {

namespace {

constexpr double kCodeDelayMs = 200;
constexpr double kTextplDelayMs = 300;

int trailingDigit(std::string_view name) {
  return name.empty() || name.back() < '0' || name.back() > '9' ? 0 : name.back() - '0';
}

}  // namespace


// ================================================================ the keypad

void Keypad::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    if (flag("puzzlesolved1")) {
      gotoAndStop("end");
      return;
    }
    // (drawn as a button while its cover opens on a tap)
    setButtonMode(true);
    setRole(Role::Button);
    addEventListener(ev::Click, this, &Keypad::ll);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(frameOf("end"), [this] { keypadFrame(); });
  addFrameScript(frameOf("end") + 1, [this] {
    inputOff();
    sound("Slide");
  });
  addFrameScript(frameOf("end1"), [this] {
    stop();
    inputOn();
    offer({.item = 29, .flag = "grains", .child = "mc", .clearsHints = true});
  });
  // The run after the right code ends with the compartment open, as on a later visit.
  addFrameScript(totalFrames(), [this] { gotoAndStop("end1"); });
}

void Keypad::ll(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved1");
  sound("Slide");
  removeEventListener(ev::Click, this, &Keypad::ll);
  setButtonMode(false);
  setRole(Role::None);
  gotoAndPlay(2);
}

void Keypad::keypadFrame() {
  stop();
  inputOn();
  arr1.clear();
  showEntry();
  if (flag("puzzlesolved11")) {
    gotoAndStop("end1");
    return;
  }
  for (int k = 1; k <= 9; ++k)
    if (auto key = getChildByName("Le" + std::to_string(k))) {
      tappable(key);
      key->addEventListener(ev::Click, this, &Keypad::FclickFun);
    }
  if (auto r = getChildByName("reset")) {
    tappable(r);
    r->addEventListener(ev::Click, this, &Keypad::resetfun);
  }
  if (auto ok = getChildByName("ok")) {
    tappable(ok);
    ok->addEventListener(ev::Click, this, &Keypad::checkfun);
  }
}

void Keypad::showEntry() {
  if (auto t = std::dynamic_pointer_cast<TextField>(getChildByName("txt1"))) t->setText(arr1);
}

void Keypad::FclickFun(Event& e) {
  sound("ClickSnd1");
  auto key = e.currentTarget();
  // The entry takes a fifth digit and refuses from the sixth on.
  if (!key || arr1.size() > 4) return;
  int digit = trailingDigit(key->name());
  if (digit < 1) return;
  arr1 += std::to_string(digit);
  showEntry();
}

void Keypad::resetfun(Event&) {
  sound("ClickSnd1");
  arr1.clear();
  showEntry();
}

void Keypad::checkfun(Event&) {
  sound("ClickSnd1");
  if (arr1 != kCode) return;
  for (int k = 1; k <= 9; ++k)
    if (auto key = getChildByName("Le" + std::to_string(k)))
      key->removeEventListener(ev::Click, this, &Keypad::FclickFun);
  save("puzzlesolved11");
  inputOff();
  later(kCodeDelayMs, [](engine::ObjectClip& o) { o.gotoAndPlay(79); });
}

// ================================================================ the mover

void Mover::init() {
  // The ball is placed anew along its slide (its place on the track shows how far it went), so
  // each resting frame wires the ball it holds. The second ball is a button only while a tap on
  // it sends the first one back.
  addFrameScript(1, [this] {
    stop();
    if (auto b1 = getChildByName("ball1")) {
      b1->removeEventListener(ev::Click, this, &Mover::llkq1);
      b1->setRole(Role::None);
      if (auto s = std::dynamic_pointer_cast<Sprite>(b1)) s->setButtonMode(false);
    }
    wireBall();
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(6, [this] {
    inputOn();
    stop();
    wireBall();
  });
  addFrameScript(7, [this] { inputOff(); });
  addFrameScript(19, [this] { save("puzzlesolved22"); });
  addFrameScript(20, [this] {
    stop();
    inputOn();
    if (auto b = getChildByName("ball")) {
      b->removeEventListener(ev::Click, this, &Mover::ll);
      if (auto s = std::dynamic_pointer_cast<Sprite>(b)) s->setButtonMode(false);
    }
    if (auto b1 = getChildByName("ball1")) {
      tappable(b1);
      b1->setRole(Role::Button);
      b1->addEventListener(ev::Click, this, &Mover::llkq1);
    }
  });
}

void Mover::wireBall() {
  if (auto b = getChildByName("ball")) {
    tappable(b);
    b->addEventListener(ev::Click, this, &Mover::ll);
  }
}

void Mover::ll(Event&) {
  sound("Slide");
  sound("ClickSnd1");
  hideHints();
  play();
}

void Mover::llkq1(Event&) {
  sound("Slide");
  sound("ClickSnd1");
  hideHints();
  gotoAndStop(1);
}

// ================================================================ the battery box

void BatteryBox::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    if (flag("puzzlesolved2")) {
      sound("ClickSnd1");
      gotoAndStop("end");
      return;
    }
    // (drawn as a button while its cover opens on a tap)
    setButtonMode(true);
    setRole(Role::Button);
    addEventListener(ev::Click, this, &BatteryBox::ll);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(frameOf("end"), [this] {
    stop();
    inputOn();
    for (const auto& [child, taken] : {std::pair{"mc", "battery1"}, std::pair{"mc1", "battery2"}})
      if (auto b = getChildByName(child)) {
        if (flag(taken)) {
          b->setVisible(false);
        } else {
          tappable(b);
          // (named as the strip names it, in the player's language)
          if (auto* m = mc(); m && std::dynamic_pointer_cast<MovieClip>(b))
            std::static_pointer_cast<MovieClip>(b)->setCaption(m->itemCaption(5));
          b->addEventListener(ev::Click, this, &BatteryBox::takeBattery);
        }
      }
  });
}

void BatteryBox::ll(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved2");
  removeEventListener(ev::Click, this, &BatteryBox::ll);
  setButtonMode(false);
  setRole(Role::None);
  gotoAndPlay(2);
}

void BatteryBox::takeBattery(Event& e) {
  auto b = e.currentTarget();
  GameMc_2* mc = this->mc();
  if (!b || !mc) return;
  b->removeEventListener(ev::Click, this, &BatteryBox::takeBattery);
  sound("ClickSnd1");
  hideHints();
  sound("itemcollect");
  mc->clickFunction(5, b->name() == "mc" ? "battery1" : "battery2");
  b->setVisible(false);
}

// ================================================================ the disc player

void DiscPlayer::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    if (flag("puzzlesolved7") && !flag("puzzlesolved8"))
      gotoAndPlay(2);
    else if (flag("puzzlesolved8"))
      gotoAndStop("end");
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(frameOf("end"), [this] {
    stop();
    inputOn();
    save("puzzlesolved8");
    if (flag("puzzlesolved9")) {
      gotoAndStop("end0");
      return;
    }
    if (auto cd = getChildByName("cd")) {
      tappable(cd);
      cd->addEventListener(ev::Click, this, &DiscPlayer::lvl);
    }
  });
  addFrameScript(frameOf("end") + 1, [this] { inputOff(); });
  addFrameScript(frameOf("end0"), [this] {
    stop();
    inputOn();
    if (flag("cd_hit")) gotoAndStop("end1");
  });
  addFrameScript(frameOf("end0") + 1, [this] { inputOff(); });
  addFrameScript(frameOf("end1"), [this] {
    later(kTextplDelayMs, [](engine::ObjectClip& o) {
      if (auto t = o.getChildByName("textpl")) t->setVisible(false);
    });
    stop();
    inputOn();
    save("puzzlesolved20");
    gotoAndStop("end2");
  });
  addFrameScript(frameOf("end2"), [this] {
    stop();
    inputOn();
  });
}

void DiscPlayer::lvl(Event& e) {
  if (auto cd = e.currentTarget()) cd->removeEventListener(ev::Click, this, &DiscPlayer::lvl);
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved9");
  gotoAndPlay(frameOf("end") + 1);
}

// ================================================================ the TV and the exit

void CatchTv::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("puzzlesolved20")) gotoAndStop("end");
  });
  addFrameScript(2, [this] {
    inputOff();
    if (GameMc_2* mc = this->mc()) mc->skipp();
  });
  addFrameScript(frameOf("end"), [this] {
    stop();
    inputOn();
  });
}

void ExitDoor::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    if (flag("acesscard_hit")) gotoAndPlay(2);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(33, [this] { sound("Slide"); });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
    if (GameMc_2* mc = this->mc()) mc->finishLevel();
  });
}

void GreaseClue::init() {
  addFrameScript(1, [this] {
    save("cluegrease");
    save("puzzlesolved27");
    stop();
    inputOn();
    if (auto pic = getChildByName("mc")) pic->setVisible(false);
  });
}

void ShownWhen::init() {
  addFrameScript(1, [this] {
    stop();
    setButtonMode(true);
    kk();
  });
}

void ShownWhen::kk() {
  GameMc_2* mc = this->mc();
  setVisible(mc && mc->holds(cond_));
}

// ================================================================ rows

namespace {

using engine::At;
using engine::Offer;
using engine::PropRow;
using engine::Rest;
using namespace engine::cue;

Offer takes(int item, const char* flag, bool click = true) {
  return {.item = item, .flag = flag, .child = "mc", .clearsHints = true,
          .tapSound = click ? "ClickSnd1" : ""};
}

// A target of a use rule: rests on frame 1 until its flag is set, plays to its end frame with
// input off, and may offer an item there.
PropRow target(const char* symbol, const char* flag, std::vector<engine::Cue> cues,
               Offer offer = {}, std::function<void(engine::ObjectClip&)> atEnd = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag, .inputOn = true}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(offer),
          .atEnd = std::move(atEnd)};
}

// A switch opened by a tap on its cover (`lid`); the flag is saved at the tap.
PropRow tapToOpen(const char* symbol, const char* flag, std::vector<engine::Cue> cues,
                  Offer offer = {}, const char* child = "lid", const char* tapSound = "ClickSnd1") {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag, .tap = child, .tapSound = tapSound, .inputOn = true}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(offer)};
}

void cutterBack(engine::ObjectClip& o) {
  if (auto* mc = o.logic()) mc->visibletrue(7);
}

}  // namespace

namespace {

// The seven dial locks: dials `n1..` and a handle `lock1`. The first clip of each tests the dials
// after every tap; most have a twin that tests on a tap of the handle.
std::vector<engine::CodeLockRow> lockRows() {
  using Test = engine::CodeLockRow::Test;
  auto onHandle = [](const char* symbol) {
    return engine::CodeLockRow::Placement{.symbol = symbol, .test = Test::Body,
                                          .bodySound = "ClickSnd1"};
  };
  return {
      // Uses item 8 up as the code passes; the Star key.
      {.view = "zoom3", .solvedFlag = "puzzlesolved12",
       .needs = all(T("puzzlesolved22"), T("puzzlesolved26")), .code = {6, 7, 2}, .wheel = "n",
       .body = "lock1", .passHidesHints = false, .cues = {sound(2, "Slide")},
       .offer = takes(1, "starkey"), .usesUpOnPass = 8,
       .placements = {{.symbol = "xdvxdvxdzv_365"}, onHandle("xdvxdvxdzvcopy_62")}},
      // Once the three switches are on: the Camera.
      {.view = "zoom6", .solvedFlag = "puzzlesolved13",
       .needs = all(T("puzzlesolved23"), T("puzzlesolved24"), T("puzzlesolved25")),
       .code = {5, 7, 3}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .cues = {sound(5, "Slide")}, .offer = takes(3, "camera"),
       .placements = {{.symbol = "Symbol29copy2_22"}}},
      // By torch light: takes item 26 in on frame 13 of its opening; the Cutter.
      {.view = "zoom9", .solvedFlag = "puzzlesolved14", .needs = all(T("torch_hit")),
       .code = {3, 4, 5, 7}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .cues = {sound(6, "Slide")}, .offer = takes(7, "cutter"), .usesUp = 26, .usesUpAt = 13,
       .placements = {{.symbol = "Symbol35_366"}, onHandle("Symbol35copy2_73")}},
      // Uses item 13 up as the code passes; the Screwdriver.
      {.view = "zoom16", .solvedFlag = "puzzlesolved15", .needs = all(T("redtin_hit")),
       .code = {8, 6, 2, 1}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .cues = {sound(6, "Slide")}, .offer = takes(14, "screwdriver"), .usesUpOnPass = 13,
       .placements = {{.symbol = "Symbol101_372"}, onHandle("Symbol101copy2_331")}},
      // Uses item 15 up as the code passes; the Fuse.
      {.view = "zoom18", .solvedFlag = "puzzlesolved16", .needs = all(T("puzzlesolved28")),
       .code = {2, 6, 9}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .cues = {sound(6, "Slide")}, .offer = takes(16, "fuse"), .usesUpOnPass = 15,
       .placements = {{.symbol = "Symbol49_34"}}},
      // Once the four parts are in: nothing behind it.
      {.view = "zoom26", .solvedFlag = "puzzlesolved17",
       .needs = all(T("puzzlesolved29"), T("puzzlesolved30"), T("puzzlesolved31"),
                    T("puzzlesolved32")),
       .code = {3, 4, 1, 2}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .openSound = "Slide1", .cues = {sound(6, "Slide1")},
       .placements = {{.symbol = "Symbol68_374"}, onHandle("Symbol68copy_311")}},
      // Once the catch game is won: the Access card.
      {.view = "zoom34", .solvedFlag = "puzzlesolved19", .needs = all(T("puzzlesolved20")),
       .code = {2, 3, 5, 4}, .wheel = "n", .body = "lock1", .passHidesHints = false,
       .cues = {sound(4, "Slide")}, .offer = takes(22, "acesscard"),
       .placements = {{.symbol = "sdxcsczsczsc_398"}, onHandle("sdxcsczsczsccopy2_351")}},
  };
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"_4trewvcxewfdsvc_124", takes(4, "scissor")},
        {"_34444444cx_129", takes(10, "oil")},
        {"_63tgrvfdct4wedswgv_342", takes(13, "glass")},
        {"t45rbvfrgfdvc_344", takes(18, "hairpin")},
        {"_45rvc54yrtfgbv5r_131", takes(24, "torch")},
    };
    r.props = {
        // Switches and compartments opened by a tap.
        tapToOpen("Symbol14_49", "puzzlesolved23", {}),
        tapToOpen("Symbol15copy_52", "puzzlesolved24", {}),
        tapToOpen("Symbol16_55", "puzzlesolved25", {}),
        tapToOpen("dcsszczsczsc_15", "puzzlesolved3", {}, takes(12, "redtin")),
        tapToOpen("fcszdcfszczsc_376", "puzzlesolved5", {sound(4, "Slide")}, takes(19, "liquid")),
        tapToOpen("_5rthbgf5ytrhgfb_348", "puzzlesolved5", {}, takes(19, "liquid", false), "lid",
                  ""),
        tapToOpen("Symbol2copy2_413", "puzzlesolved21", {sound(16, "torchbatt")},
                  takes(23, "filmroom", false)),
        // The torch: opened by a tap, then a battery at a time (the use rules play it on).
        {.symbol = "sdfsdfsdfsef_416",
         .rests = {{.until = "puzzlesolved10", .tap = "lid", .tapSound = "torchbatt",
                    .inputOn = true},
                   {.at = "end", .until = "battery_hit1", .inputOn = true},
                   {.at = "end1", .until = "battery_hit2", .inputOn = true}},
         .cues = {off(2), sound(3, "torchbatt"), off(7), off(16)},
         .inputOnAtEnd = true,
         .offer = takes(25, "torchwithbattery", false)},
        // The start button: its run ends in the disc player's close-up.
        {.symbol = "Symbol96_18",
         .rests = {{.until = "puzzlesolved6", .tap = "btn", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .atEnd =
             [](engine::ObjectClip& o) {
               if (o.flag("puzzlesolved7")) return;
               o.hideHints();
               o.save("puzzlesolved7");
               if (auto* mc = o.logic()) mc->go("zoom32");
             }},
        // The two-frame switch of the fan wing.
        {.symbol = "Symbol48_435",
         .rests = {{.until = "puzzlesolved28", .tap = "mc", .tapSound = "ClickSnd1"}},
         .hidesHintsAtEnd = true,
         .setsFlag = "puzzlesolved28"},
        // Animated pick-ups started by a use rule.
        target("Symbol7_100", "starkey_hit", {sound(2, "KeyOpen"), sound(6, "Slide")},
               takes(2, "lader")),
        target("Symbol19copy2_108", "grains_hit", {}, takes(8, "clueab")),
        target("Symbol103_339", "screwdriver_hit",
               {sound(8, "gear"), sound(19, "gear"), sound(35, "gear"), sound(50, "gear"),
                sound(67, "gear"), sound(85, "gear")},
               takes(15, "wings")),
        // 7.204 keeps the cutter shown in the strip (rule 8); it is shown again all the same.
        target("Symbol47_322", "cutter_hit2", {sound(8, "gear"), quiet(15)}, takes(17, "wire"),
               cutterBack),
        target("Symbol41copy2_316", "hashkey_hit", {sound(5, "Slide")}, takes(21, "cd")),
        target("Symbol33_422", "scissor_hit", {}, takes(26, "film", false)),
        target("Symbol105_437", "cutter_hit3", {sound(3, "gear"), quiet(11)},
               takes(27, "copperwire", false)),
        target("Symbol57_439", "wire_hit", {sound(10, "keycard")},
               takes(28, "fusewithcopper", false)),
        // Animated objects without an item.
        target("Symbol107_359", "liquid_hit1", {sound(3, "airspary"), quiet(31)}),
        target("Symbol34_429", "torch_hit", {}),
        target("Symbol45_433", "redtin_hit", {sound(9, "waterdrip")}),
        target("Symbol40_133", "lader_hit", {sound(9, "Slide1")}),
        target("Symbol40copy_368", "okey_hit", {sound(22, "Slide1")}),
        {.symbol = "Symbol40_58", .rests = {{.until = "okey_hit", .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "Symbol59_97", .rests = {{.until = "fusewithwire_hit", .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "Symbol64_160", .rests = {{.until = "fusewithwire_hit", .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "XCVZXDZVXDZVXDZV_88", .rests = {{.until = "fusewithwire_hit"}}},
        // The oil-and-cutter machine: the oil, then the cutter, then the key. Its other clip
        // plays "gear" once, gives the key without a click and leaves the hint marks alone.
        {.symbol = "Symbol39_134",
         .rests = {{.until = "oil_hit", .inputOn = true},
                   {.at = "end0", .until = "cutter_hit1", .inputOn = true}},
         .cues = {off(2), off(52), sound(60, "gear")},
         .inputOnAtEnd = true,
         .offer = takes(11, "okey", false),
         .atEnd = cutterBack},
        {.symbol = "Symbol39copy_367",
         .rests = {{.until = "oil_hit", .inputOn = true},
                   {.at = "end0", .until = "cutter_hit1", .inputOn = true}},
         .cues = {off(2), sound(33, "waterdrip"), off(52), sound(60, "gear"), sound(64, "gear"),
                  sound(67, "gear"), sound(71, "gear"), sound(74, "gear"), sound(77, "gear")},
         .inputOnAtEnd = true,
         .hidesHintsAtEnd = true,
         .offer = takes(11, "okey"),
         .atEnd = cutterBack},
        // The fuse box: the hair pin (input stays on), then the fuse with wire.
        {.symbol = "Symbol58_83",
         .rests = {{.until = "brass_hit", .inputOn = true},
                   {.at = "end0", .until = "fusewithwire_hit", .inputOn = true}},
         .cues = {sound(24, "keycard"), off(26)},
         .inputOnAtEnd = true,
         .atEnd =
             [](engine::ObjectClip& o) {
               if (o.flag("puzzlesolved4")) return;
               auto* mc = o.logic();
               if (!mc) return;
               o.completeTask(2);
               o.save("puzzlesolved4");
               mc->go("main1");
             }},
    };
    // The six buttons of zoom29, pressed from the first to the sixth once the spray was used
    // (before it, the presses count but open nothing); the second clip has no indicator or clues.
    for (bool own : {true, false}) {
      engine::SequenceRow row{
          .symbol = own ? "Symbol121_377" : "Symbol121copy2_357",
          .view = "zoom29",
          .code = {1, 2, 3, 4, 5, 6},
          .solvedFlag = "puzzlesolved18",
          .gate = all(T("liquid_hit1")),
          .gateAt = engine::SequenceRow::GateAt::Completion,
          .solveDelayMs = 0,
          .cues = {off(2), sound(10, "waterdown"), quiet(At::last())},
          .offer = takes(20, "hashkey")};
      if (own) {
        row.gateShows = {"clue", "clue2"};
        row.indicator = {.child = "loadMc", .step = 2, .base = 3, .done = 20};  // rests on 1; 5, 7, .. 15
      }
      r.sequences.push_back(std::move(row));
    }
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<Keypad>("Symbol1copy4_139");
  lib.link<Mover>("Symbol4_42");
  lib.link<BatteryBox>("Symbol90_113");
  lib.link<DiscPlayer>("Symbol96_380");
  lib.link<CatchTv>("_6htrgfbtgfbv_390");
  lib.link<CatchGame>("Symbol1copy7_386");
  lib.link<ExitDoor>("Symbol108_118");
  lib.link<GreaseClue>("Symbol44_71");
  lib.link("tg4rfd4wtgfd_167", [] { return std::make_shared<ShownWhen>(all(T("lader_hit"))); });
  lib.link("_4tg5rbf4refd_168", [] {
    return std::make_shared<ShownWhen>(all(T("fusewithwire_hit"), F("puzzlesolved17")));
  });
  lib.link("hrtngf6rthgfb_163",
           [] { return std::make_shared<ShownWhen>(all(T("puzzlesolved6"))); });
}

}  // namespace lf::level02
