#include "levels/level10/objects.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level10/items.h"
#include "platform/movie/library.h"

namespace lf::level10 {

namespace {

using engine::all;
using engine::At;
using engine::T;
using namespace engine::cue;
using Test = engine::CodeLockRow::Test;

// An item lying in an object, on its child `pt1`.
engine::Offer pt(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .child = "pt1", .clearsHints = true};
}

// A row of toggles: `count` of them on frame 1 but those listed, which stand on frame 2.
std::vector<int> toggles(int count, const std::set<int>& up) {
  std::vector<int> code;
  for (int k = 1; k <= count; ++k) code.push_back(up.count(k) ? 2 : 1);
  return code;
}

// A lock drawn inside a box: once it opens, the box (its parent, or the logic clip's `box`)
// plays its next door from `from`, provided the box still rests where the lock stands. The
// check runs a moment later, so that a box entered with the lock already solved has gone on
// to its later rest first and nothing plays again.
std::function<void(engine::ObjectClip&)> opensBox(bool parent, At rest, At from) {
  return [parent, rest, from](engine::ObjectClip& lock) {
    lock.later(0, [parent, rest, from](engine::ObjectClip& l) {
      MovieClip* box = nullptr;
      if (parent) {
        box = dynamic_cast<MovieClip*>(l.parent());
      } else if (engine::GameMc* m = l.logic()) {
        box = dynamic_cast<MovieClip*>(m->getChildByName("box").get());
      }
      if (!box || box->currentFrame() != rest.resolve(*box)) return;
      box->gotoAndPlay(from.resolve(*box));
    });
  };
}

std::vector<engine::CodeLockRow> lockRows() {
  return {
      // The butterfly lock of zoom2: its code is on the wiped board of main5. Its twin in main1
      // tests the code on a tap on its cover.
      {.view = "zoom2", .solvedFlag = "num1_Corrected", .needs = all(T("Clue1_Saw")),
       .code = {9, 3, 7, 5}, .test = Test::EachTurn, .body = "lock1", .wrongSound = "",
       .openDelayMs = 400, .openSound = "Slide1", .cues = {off(2), on(16), on(17)},
       .offer = pt(kButterfly, "butterfly_taken1"),
       .placements = {{.symbol = "jguikj_271"},
                      {.symbol = "jguikjcopy_37", .view = "main1", .test = Test::Body}}},
      // The plier lock of zoom5: its code is on the picture of zoom16.
      {.view = "zoom5", .solvedFlag = "num3_Corrected", .needs = all(T("Clue3_Saw")),
       .code = {4, 5, 3, 2}, .body = "lock1", .wrongSound = "", .openDelayMs = 400,
       .openSound = "Slide1", .cues = {on(3)}, .offer = pt(kPlier, "plier_taken1"),
       .placements = {{.symbol = "bvryuhj_296"},
                      {.symbol = "bvryuhjcopy_284", .view = "main2", .test = Test::Body}}},
      // The detergent lock of main3 (eight dials, N1 to N4 and N7 to N10): its code is the note
      // of zoom1.
      {.symbol = "jb8u_299", .view = "main3", .solvedFlag = "num4_Corrected",
       .needs = all(T("Clue4_Saw")), .code = {4, 5, 2, 6, 5, 7, 4, 2},
       .wheelNumbers = {1, 2, 3, 4, 7, 8, 9, 10}, .body = "lock1",
       .wrongSound = "", .turnHidesHints = true, .openDelayMs = 400, .openSound = "Slide1",
       .cues = {on(3)}, .offer = pt(kDetergent, "detergentpowder_taken1")},
      // The lever lock of main5: its code is inside the stove (zoom8).
      {.symbol = "ghtght_366", .view = "main5", .solvedFlag = "num5_Corrected",
       .needs = all(T("Clue5_Saw")), .code = {8, 10}, .body = "lock1", .wrongSound = "",
       .openDelayMs = 400, .openSound = "Slide1", .cues = {off(2), on(15), on(16)},
       .offer = pt(kLever, "lever_taken1")},
      // The toggle panel of zoom14 (28 toggles, no cover): its code is written in main1 and
      // main3.
      {.symbol = "Symbol1copy2_398", .view = "zoom14", .solvedFlag = "num6_Corrected",
       .needs = all(T("Clue6_Saw")), .code = toggles(28, {4, 10, 12, 16, 18, 20, 22, 24, 26, 28}),
       .wrongSound = "", .openDelayMs = 400, .openSound = "Slide1",
       .cues = {off(2), on(12), on(13)}, .offer = pt(kFuse, "fusekey_taken1"),
       .firstFace = 0},  // the toggles read 0 and 1, as main1 and main3 write the code
      // The ball lock of zoom22: its code is the clue of item 22, which it uses up. Its twin in
      // main9 has no cover, turns silently and opens without the slide, input left on.
      {.view = "zoom22", .solvedFlag = "num9_Corrected", .needs = all(T("Clue11_Saw")),
       .code = {2, 4, 2, 3, 3, 9}, .body = "lock1", .wrongSound = "", .openDelayMs = 400,
       .openSound = "Slide1", .cues = {off(2), on(13)}, .offer = pt(kBall, "ironball_taken1"),
       .usesUp = kCalendar,
       .placements = {{.symbol = "Symbol22copy_467"},
                      {.symbol = "Symbol22copy4_461", .view = "main9", .body = "",
                       .turnSound = "", .openSound = "", .inputOffOnPass = false}}},
      // The 28-toggle lock of the box (iner11): its code is in the small box (iner10), which
      // it uses up.
      {.symbol = "jnuykcopy_551", .view = "iner11", .solvedFlag = "num13_Corrected",
       .needs = all(T("Clue14_Saw")),
       .code = toggles(28, {1, 2, 3, 4, 5, 6, 7, 14, 21, 22, 23, 24, 25, 26, 27, 28}),
       .wrongSound = "", .openDelayMs = 400, .openSound = "Slide1", .cues = {off(2), on(20)},
       .offer = pt(kKey3, "key_taken3"), .usesUp = kSmallBox, .firstFace = 0},
      // The six-dial lock of the fuse (iner7): buttons N1..N6 turn the dials S1..S6; its code
      // is the clue paper, which it uses up. It opens without the slide.
      {.symbol = "jvtyujcopy_540", .view = "iner7", .solvedFlag = "num12_Corrected",
       .needs = all(T("Clue13_Saw")), .code = {3, 4, 2, 1, 4, 3}, .wheel = "S", .turn = "N",
       .body = "lock1", .wrongSound = "", .openDelayMs = 400, .cues = {on(2)},
       .offer = pt(kFuse2, "fusekey_taken2"), .usesUp = kCluePaper},
      // The four-dial lock of zoom3: its code is on the dried cloth (iner1), which it uses up.
      // Its twin in main1 tests on a tap on its cover.
      {.view = "zoom3", .solvedFlag = "num2_Corrected", .needs = all(T("Clue2_Saw")),
       .code = {5, 2, 4, 3}, .body = "lock1", .wrongSound = "", .openDelayMs = 400,
       .openSound = "Slide1", .cues = {off(2), on(14), on(15)},
       .offer = pt(kToyEngine, "toyengine_taken1"), .usesUp = kWashedCloth,
       .placements = {{.symbol = "knli_272"},
                      {.symbol = "knlicopy_57", .view = "main1", .test = Test::Body}}},
      // The lever box of zoom21: armed once the lever went in; open, it shows the order of the
      // tap-sequence puzzle (clue 16). Its silent twin in main9 has no cover and leaves input
      // on until its opening starts.
      {.view = "zoom21", .solvedFlag = "num8_Corrected", .code = {3, 4, 6}, .body = "lock1",
       .wrongSound = "", .openDelayMs = 400, .openSound = "Slide1", .use = "lever_hit1",
       .cues = {off(2), on(25), off(27), on(48)}, .setsFlag = "Clue16_Saw", .restsOn = 26,
       .placements = {{.symbol = "ngfhcopy_464"},
                      {.symbol = "ngfh_452", .view = "main9", .body = "", .turnSound = "",
                       .openSound = "", .inputOffOnPass = false}}},
      // The six-toggle lock of zoom25: its code is written in main4; open, the final box plays
      // its first door (whose toggles' body comes beside this one: each reads its own "open"). Its silent twin in main10 stands on a code of its own.
      {.view = "zoom25", .solvedFlag = "num10_Corrected", .needs = all(T("Clue15_Saw")),
       .code = {3, 2, 2, 3, 3, 2}, .body = "lock1", .openTitle = "tenth room toggles: open", .wrongSound = "",
       .openDelayMs = 400,
       .openSound = "Slide1", .atOpened = opensBox(false, 1, 2),
       .placements = {{.symbol = "ujn8ucopy_511"},
                      // Its toggles read 2 and 3 (frame 1 shows 2), so its own code reads
                      // 3 2 2 3 3 2 as main4 writes it.
                      {.symbol = "ujn8u_476", .view = "main10", .code = {2, 1, 1, 2, 2, 1},
                       .body = "", .turnSound = "", .openSound = "", .inputOffOnPass = false,
                       .firstFace = 2}}},
      // The final box's nine toggles (on its "s1"): their code is the lamp of zoom23; open, the
      // box plays its second door. Set before the lamp was lit, they say that its clue is to be
      // found (notice 4).
      {.symbol = "Toggles10_9", .view = "zoom25", .solvedFlag = "num11_Corrected",
       .needs = all(T("Clue12_Saw")), .notice = 4, .code = {1, 2, 1, 2, 1, 2, 1, 2, 1}, .body = "lock2",
       .openTitle = "box toggles: open", .wrongSound = "", .openDelayMs = 400, .openSound = "Slide1",
       .atOpened = opensBox(true, "s1", "s2"), .firstFace = 0},  // read 0 and 1, as the lamp
      // The fuse box's four dials (on its frame 1): the four clue flaps of zoom11 give the code;
      // open, the box plays its lock's opening.
      {.symbol = "Dials10_4", .view = "zoom17", .solvedFlag = "num7_Corrected",
       .needs = all(T("Clue7_Saw"), T("Clue8_Saw"), T("Clue9_Saw"), T("Clue10_Saw")),
       .code = {5, 4, 3, 2}, .body = "lock1", .wrongSound = "", .openDelayMs = 400,
       .openSound = "Slide1", .atOpened = opensBox(true, 1, 2)},
  };
}

std::vector<engine::PropRow> propRows() {
  return {
      // The washing machine of main2: the cloth goes in ("s1"), the detergent washes it.
      {.symbol = "vhjy_277",
       .rests = {{.until = "cloth_hit1"}, {.at = "s1", .until = "detergentpowder_hit1"}},
       .cues = {off(2), on(14), off(16), sound(54, "Mwashcloth"), on(151)},
       .offer = pt(kWashedCloth, "cloth_taken2")},
      // The cupboard door of zoom7, the bulb behind it.
      {.symbol = "dfewf_320", .rests = {{.until = "key_hit1"}}, .cues = {off(2), on(32)},
       .offer = pt(kBulb, "bulb_taken1")},
      // The toy train of zoom15: the engine on it, it runs and leaves a key.
      {.symbol = "fgtrg_391", .rests = {{.until = "toyengine_hit1"}}, .cues = {off(2), on(129)},
       .offer = pt(kKey, "key_taken1")},
      // The hole of main7: the rope with the ball brings up the magnet.
      {.symbol = "jkyulokcopy_402", .rests = {{.until = "ironball_hit1"}},
       .cues = {off(2), sound(22, "Mattracet"), on(41)},
       .offer = pt(kMagnetBall, "ironballwithmagnet_taken1")},
      // The hole of main10: the magnet brings up a key.
      {.symbol = "jkyulok_470", .rests = {{.until = "ballwithmagnet_hit1"}},
       .cues = {off(2), sound(30, "Mattracet"), on(61)}, .offer = pt(kKey2, "key_taken2")},
      // The butterfly box of zoom18: each butterfly shows as it goes in; both in, it opens.
      {.symbol = "dfgtyte_436",
       .rests = {{.until = "batteryhitsolved", .parts = "battery_hit", .partCount = 2}},
       .offer = pt(kBox, "box_taken1")},
      // The box of main9, opened with the hook on the stick.
      {.symbol = "uj7tyi_450", .rests = {{.until = "hook_hit2"}}, .cues = {off(2), on(53)},
       .offer = pt(kSmallBox, "box_taken2")},
      // The fuse box of zoom17: its dials open it to "s1", the fuse plays on to the clue paper.
      {.symbol = "bghjuy_444",
       .rests = {{.until = "num7_Corrected"}, {.at = "s1", .until = "fuse_hit1"}},
       .cues = {off(2), on(10), off(12), on(31)}, .offer = pt(kCalendar, "calander_taken1")},
      // Its second clip in main8 follows it and offers the clue paper there too.
      {.symbol = "bghjuycopy2_412",
       .rests = {{.until = "num7_Corrected"}, {.at = "s1", .until = "fuse_hit1"}},
       .offer = pt(kCalendar, "calander_taken1")},
      // The final box of zoom25: the six toggles open its first door ("s1", its nine toggles),
      // the nine its second ("s3"), the key its last; then the view goes to main10.
      {.symbol = "dfrftt_491",
       .rests = {{.until = "num10_Corrected", .inputOn = true},
                 {.at = "s1", .until = "num11_Corrected", .inputOn = true},
                 {.at = "s3", .until = "key_hit2"}},
       .cues = {off(2), on(10), off(12), on(20), off(22)},
       .atEnd = [](engine::ObjectClip& o) {
         if (engine::GameMc* m = o.logic()) m->go("main10");
       }},
      // Its twin in main10 shows the same state.
      {.symbol = "dfrfttcopy_478",
       .rests = {{.until = "num10_Corrected"}, {.at = "s1", .until = "num11_Corrected"},
                 {.at = "s3", .until = "key_hit2"}}},
      // The stove of main4: the lighter lights it ("s1"), the milk boils on it.
      {.symbol = "gas_336",
       .rests = {{.until = "lighter_hit1"}, {.at = "s1", .until = "milk_hit1"}},
       .cues = {off(2), on(35), off(37), sound(163, "Mmilkpour"), on(226)}},
      // The board of main5: wiped, it shows the butterfly lock's code.
      {.symbol = "kbuik_360", .rests = {{.until = "duster_hit1"}},
       .cues = {off(2), sound(139, "Meraseboard"), on(255)}, .setsFlag = "Clue1_Saw"},
      // The lamp of zoom23: with its bulb it shows the final box's code.
      {.symbol = "FGREFGE_459", .rests = {{.until = "bulb_hit1"}}, .cues = {off(2), on(56)},
       .setsFlag = "Clue12_Saw"},
      // Inner views: the washed cloth dried (the four-dial lock's code).
      {.symbol = "Symbol47copy_524", .rests = {{.until = "hairdryer_hit1"}},
       .cues = {off(2), on(71)}, .setsFlag = "Clue2_Saw"},
      // The duster wetted with the pot's water.
      {.symbol = "Symbol53_530", .rests = {{.until = "water_hit1"}},
       .cues = {off(2), sound(19, "Mwaterpour"), on(55)}, .offer = pt(kWetDuster, "duster_taken2")},
      // The steel bent into a hook.
      {.symbol = "Symbol36_533", .rests = {{.until = "plier_hit1"}}, .cues = {off(2), on(38)},
       .offer = pt(kHook, "steal_taken2")},
      // The ball tied to the rope.
      {.symbol = "ghtyhcopy_538", .rests = {{.until = "rope_hit1"}}, .cues = {off(2), on(31)},
       .offer = pt(kRopeBall, "ironballwithrope_taken1")},
      // The stick: a shoelace ("s1"), the hook ("s3"), the second shoelace, the hook on it.
      {.symbol = "un7ti_536",
       .rests = {{.until = "shoelace_hit1"}, {.at = "s1", .until = "hook_hit1"},
                 {.at = "s3", .until = "shoelace_hit2"}},
       .cues = {off(2), on(36), off(38), on(44), off(46), on(74)},
       .offer = pt(kStickHook, "hook_taken1")},
      // The small box opened with the toy train's key (the 28-toggle lock's code).
      {.symbol = "bj7yicopy_545", .rests = {{.until = "key_hit3"}}, .cues = {off(2), on(38)},
       .setsFlag = "Clue14_Saw"},
  };
}

std::vector<engine::LidRow> lidRows() {
  return {
      // The pot's lid in main1.
      {.symbol = "jbuyj_44", .openFlag = "open1", .tapSound = "Mpot", .cues = {off(2), on(32)},
       .offers = {pt(kPot, "pot_taken1")}},
      // The lid over the second butterfly in main8.
      {.symbol = "Symbol21copy4_428", .openFlag = "open2", .tapSound = "Mpotedrop",
       .cues = {off(2), on(14)}, .offers = {pt(kButterfly2, "butterfly_taken2")}},
      // The milk's lid in iner4 (silent).
      {.symbol = "gj7t8uikcopy_535", .openFlag = "open3", .cues = {off(2), on(41)},
       .offers = {pt(kMilk2, "milk_taken2")}},
  };
}

engine::SequenceRow sequenceRow() {
  // The two buttons of main4: n1 n2 eight times alternating, armed once the lever box showed
  // the order (clue 16) as the room was entered.
  return {.symbol = "sdfc_345", .view = "main4", .button = "n", .code = {1, 2, 1, 2, 1, 2, 1, 2},
          .solvedFlag = "puzzlesolved1", .arms = all(T("Clue16_Saw")), .pressHidesHints = true,
          .shows = engine::ButtonShows::NextFrame,
          .indicator = {.child = "loadMc", .done = 9, .firstFace = 0}, .solveDelayMs = 400,
          .solveSound = "Slide1", .cues = {off(2), on(16), on(17)},
          .offer = pt(kCluePaper, "cluepaper_taken1")};
}

}  // namespace

// ================================================================ the flap board

void FlapBoard::init() {
  addFrameScript(1, [this] {
    stop();
    for (int k = 1; k <= 9; ++k)
      if (auto flap = getChildByName("N" + std::to_string(k))) {
        tappable(flap);
        flap->addEventListener(ev::Click, this, &FlapBoard::clickFun2);
      }
  });
}

void FlapBoard::clickFun2(Event& e) {
  auto flap = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!flap || !showing("zoom11")) return;
  hideHints();
  sound("ClickSnd1");
  if (flap->currentFrame() < flap->totalFrames()) flap->gotoAndStop(flap->currentFrame() + 1);
}

void ClueFlap::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    save(clue_);
  });
  addFrameScript(3, [this] { gotoAndStop(1); });
}

// ================================================================ the escape

void Escape::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (!flag("key_hit2")) return;
    if (flag("task3"))
      gotoAndStop(totalFrames());
    else
      gotoAndPlay(2);
  });
  scripts[kStepFrame].push_back([this] {
    if (engine::GameMc* m = logic()) m->progressStepPending();
  });
  scripts[totalFrames()].push_back([this] {
    stop();
    inputOn();
    if (flag("task3")) return;
    if (engine::GameMc* m = logic()) {
      m->recordProgress();
      m->finishLevel();
    }
  });
  addCues({off(2)}, std::move(scripts));
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol100_318", pt(kDuster, "duster_taken1")},
        {"Symbol102_373", pt(kStick, "stick_taken1")},
        {"Symbol105_356", pt(kSteel, "steal_taken1")},
        {"Symbol54_78", pt(kCloth, "cloth_taken1")},
        {"Symbol56_293", pt(kLighter, "lighter_taken1")},
        {"Symbol95_328", pt(kMilk, "milk_taken1")},
        {"Symbol96_330", pt(kHairdryer, "hairdryer_taken1")},
        {"Symbol98_317", pt(kRope, "rope_taken1")},
        // The two shoelaces of zoom13 join one slot.
        {"Symbol30_403_1", {.item = kShoelace, .flag = "shoelace_taken1", .child = "pt1",
                            .clearsHints = true, .tapSound = "Mropeundo"}},
        {"Symbol30_403_2", {.item = kShoelace, .flag = "shoelace_taken2", .child = "pt1",
                            .clearsHints = true, .tapSound = "Mropeundo"}},
    };
    r.props = propRows();
    r.locks = lockRows();
    r.sequences = {sequenceRow()};
    r.lids = lidRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<FlapBoard>("Symbol110_388");
  for (const auto& [symbol, clue] :
       std::vector<std::pair<const char*, const char*>>{{"hjtyhjt_378", "Clue7_Saw"},
                                                        {"sadsed_380", "Clue8_Saw"},
                                                        {"dcdef_387", "Clue9_Saw"},
                                                        {"defrewf_383", "Clue10_Saw"}})
    lib.link(symbol, [clue = std::string(clue)] { return std::make_shared<ClueFlap>(clue); });
  lib.link<Escape>("N8UYI_475");
}

}  // namespace lf::level10
