#include "levels/level11/objects.h"

#include "levels/level11/items.h"
#include "levels/level11/logic.h"
#include "platform/movie/library.h"
#include "platform/time/loop.h"

namespace lf::level11 {

namespace {

using engine::all;
using engine::T;
using namespace engine::cue;

engine::Offer item(int frame, const char* flag, const char* tapSound = "") {
  return {.item = frame, .flag = flag, .clearsHints = true, .tapSound = tapSound};
}

// An item at the end of an animation whose effect still runs: the tap cuts it first.
engine::Offer cutting(engine::Offer o) {
  o.cutsSound = true;
  return o;
}

// The fire stick's animations end by giving the stick back for its other use, or taking it
// for good once both uses are done.
void fireStickUsed(engine::ObjectClip& o) {
  engine::GameMc* m = o.logic();
  if (!m) return;
  if (o.flag("i30_Hit1") && o.flag("i30_Hit2"))
    m->visiblefalse(kFireStick);
  else
    m->visibletrue(kFireStick);
}

// A reveal spot: a tap on the cover `mc` saves `reveal` and plays the opening; the last frame
// offers the item.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tapSound,
                       std::vector<engine::Cue> run, engine::Offer offer) {
  return {.symbol = symbol,
          .rests = {{.until = flag, .tap = "mc", .tapSound = tapSound}},
          .cues = std::move(run),
          .offer = std::move(offer)};
}

// A spider of zoom26: its run, then its clue.
engine::PropRow spider(const char* symbol, const char* tapFlag, int inputOnAt, const char* clue) {
  return {.symbol = symbol,
          .rests = {{.until = tapFlag, .tap = "mc", .tapSound = "ClickSnd1"}},
          .cues = {off(2), sound(2, "spider"), on(inputOnAt)},
          .setsFlag = clue};
}

// A place of a slot group (or a bell): it rests empty until its flag is set, then shows the
// piece in place.
engine::PropRow place(const char* symbol, std::string flag, std::vector<engine::Cue> cues = {}) {
  return {.symbol = symbol, .rests = {{.until = std::move(flag)}}, .cues = std::move(cues)};
}

std::vector<engine::CodeLockRow> lockRows() {
  const std::vector<engine::Cue> drawer = {off(2), sound(2, "Slid"), on(9)};
  return {
      // The four-dial lock on the solved bells of zoom5; its drawer holds a butterfly part.
      {.symbol = "Symbol51lock_11", .view = "zoom5", .solvedFlag = "num7_Corrected",
       .code = {5, 4, 3, 2}, .body = "lock1", .turnSound = "lever", .openDelayMs = 500,
       .cues = drawer, .offer = item(kButterfly, "part_taken1")},
      // The lock of zoom17: the laser clue first; solved, the stone step of zoom18.
      {.symbol = "Symbol52_434", .view = "zoom17", .solvedFlag = "num1_Corrected",
       .needs = all(T("Clue_saw1")), .code = {3, 2, 5, 4}, .body = "lock1", .openDelayMs = 500,
       .goesTo = "zoom18"},
      // The lock of zoom33; its drawer holds the lantern.
      {.symbol = "Symbol53_455", .view = "zoom33", .solvedFlag = "num3_Corrected",
       .code = {2, 9, 4, 5}, .body = "lock1", .turnSound = "glass", .openDelayMs = 500,
       .cues = drawer, .offer = item(kLantern, "lamp_take1")},
      // The lock of zoom27: the four spiders' clues first; it holds a wheel.
      {.symbol = "cvxgg_448", .view = "zoom27", .solvedFlag = "num2_Corrected",
       .needs = all(T("Clue_saw2"), T("Clue_saw3"), T("Clue_saw4"), T("Clue_saw5")),
       .code = {4, 2, 5, 3}, .body = "lock1", .openDelayMs = 500, .cues = drawer,
       .offer = item(kWheel, "circle_taken1")},
      // The lock of zoom34: the lantern's clue first; the lantern goes as it opens, input off at
      // once; it holds the crown.
      {.symbol = "vcxvgf_458", .view = "zoom34", .solvedFlag = "num4_Corrected",
       .needs = all(T("Clue_saw6")), .code = {4, 3, 2, 5}, .body = "lock1", .openDelayMs = 250,
       .cues = {off(2), sound(2, "Slid"), on(12)}, .offer = item(kCrown, "crown_take1"),
       .usesUpOnPass = kLantern},
      // The ten dials of the mechanism of zoom7: solved, the mechanism shows its lever ("b").
      {.symbol = "Dials11_34", .view = "zoom7", .solvedFlag = "num8_Corrected",
       .code = {3, 2, 4, 2, 2, 2, 1, 3, 4, 3}, .inputOffOnPass = false, .openDelayMs = 500,
       .atOpened = [](engine::ObjectClip& o) {
         if (auto mech = dynamic_cast<MovieClip*>(o.parent()))
           if (mech->currentLabel() == "a") mech->gotoAndStop("b");
       }},
  };
}

}  // namespace

// ================================================================ self-playing animations


const std::vector<SelfPlayRow>& selfPlayRows() {
  static const std::vector<SelfPlayRow> rows = {
      // The laser clue on the solved balls of zoom16.
      {.symbol = "xzdcdf_23", .doneFlag = "Clue_saw1",
       .cues = {off(2), sound(2, "lesar"), on(9)},
       .atEnd = [](engine::ObjectClip& o) {
         if (engine::GameMc* m = o.logic()) m->stopSound();
       }},
      // The stone step of zoom18, once the lock of zoom17 is solved; its end holds the way to
      // main3.
      {.symbol = "xzsds_304", .startsWhen = all(T("num1_Corrected")), .doneFlag = "step_Corrected",
       .cues = {off(2), sound(2, "stone"), on(19)}},
      // The mission-3 clip, shown once the crown is in place: sparkles, then 2000 ms later the
      // third task (the call belongs to the level and ends with it).
      {.symbol = "Symbol69_468", .cues = {off(2), sound(2, "flarks"), sound(3, "flarks"), on(5)},
       .atEnd = [](engine::ObjectClip& o) {
         engine::GameMc* logic = o.logic();
         if (!logic) return;
         // Nothing once the level is gone (unloaded within the two seconds).
         std::weak_ptr<DisplayObject> held = logic->self();
         Loop::current().callLater(2000, [held] {
           auto alive = held.lock();
           auto* m = dynamic_cast<engine::GameMc*>(alive.get());
           if (!m) return;
           if (m->state().flag("task3") || !m->state().flag("i24_Hit")) return;
           m->state().save("task3", Value(true));
           m->FinishAll();
         });
       }},
      // The sparkles of zoom36 and of the crown in place: they play once each time they show.
      {.symbol = "bnj_475", .cues = {sound(2, "flarks"), sound(20, "flarks")}},
      {.symbol = "bnjcopy2_469", .cues = {sound(2, "flarks"), sound(11, "flarks")}},
  };
  return rows;
}

// ================================================================ the matchbox of iner7

void Matchbox::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("puzzlesolved15")) {
      gotoAndStop("a");
      return;
    }
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &Matchbox::openFun);
    }
  });
  addFrameScript(2, [this] {
    stop();
    if (flag("mast_taken5")) {
      if (auto oc = getChildByName("oc1")) oc->setVisible(false);
      gotoAndStop(totalFrames());
      return;
    }
    if (auto oc = getChildByName("oc1")) {
      tappable(oc);
      if (engine::GameMc* m = logic(); m && std::dynamic_pointer_cast<MovieClip>(oc))
        std::static_pointer_cast<MovieClip>(oc)->setCaption(m->itemCaption(kMatch));
      oc->addEventListener(ev::Click, this, &Matchbox::takeFun2);
    }
  });
  addFrameScript(totalFrames(), [this] { stop(); });
}

void Matchbox::openFun(Event&) {
  if (!showing("iner7")) return;
  hideHints();
  save("puzzlesolved15");
  if (auto mc = getChildByName("mc")) mc->removeEventListener(ev::Click, this, &Matchbox::openFun);
  gotoAndPlay(2);
}

void Matchbox::takeFun2(Event&) {
  if (!showing("iner7")) return;
  auto oc = getChildByName("oc1");
  if (oc) oc->removeEventListener(ev::Click, this, &Matchbox::takeFun2);
  if (oc) oc->setVisible(false);
  hideHints();
  sound("itemcollect");
  if (engine::GameMc* m = logic()) m->clickFunction(kMatch, "mast_taken5");
  gotoAndStop("b");
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol3_410", item(kClapper, "nail_taken2", "ClickSnd1")},
        {"sddsdsds_70", item(kButterfly, "part_taken2")},
        {"Symbol9_117", item(kBox, "box_taken1")},
        {"Symbol18_437", item(kStick, "stick_taken1", "ClickSnd1")},
        {"Symbol12_432", item(kBall, "ball_taken2")},
        {"vcxhgh_328", item(kArrow33, "arrow_taken1")},
        {"Symbol20_439", item(kRope, "rope_taken1")},
    };
    // Pictures in the rooms that go with the item they show.
    r.pictures = {{.symbol = "Symbol62_119", .flag = "stick_taken1", .whole = true},
                  {.symbol = "Symbol64_110", .flag = "nail_taken2", .whole = true},
                  {.symbol = "Symbol65_315", .flag = "ball_taken2", .whole = true},
                  {.symbol = "Symbol66_372", .flag = "rope_taken1", .whole = true}};
    r.props = {
        // Reveal spots: the cover, its run, the item under it.
        reveal("vhhg_101", "puzzlesolved1", "", {off(2), sound(2, "beer"), on(8)},
               item(kClapper, "nail_taken1")),
        reveal("xchghg_104", "puzzlesolved2", "", {off(2), sound(2, "gear"), on(8)},
               item(kClapper, "nail_taken3", "ClickSnd1")),
        reveal("xsdfd_107", "puzzlesolved3", "gear", {off(2), on(8)}, item(kClapper, "nail_taken4")),
        reveal("bvccg_114", "puzzlesolved4", "ClickSnd1", {off(2), sound(2, "gear"), on(7)},
               item(kHandle, "handle_taken1")),
        reveal("cvhghg_111", "puzzlesolved13", "ClickSnd1", {off(2), sound(2, "grass"), on(9)},
               item(kCloth, "cloth_taken1")),
        reveal("vchghg_300", "puzzlesolved5", "gear", {off(2), on(9)}, item(kBall, "ball_taken1")),
        reveal("vbchg_325", "puzzlesolved6", "grass", {}, item(kBall, "ball_taken3")),
        reveal("bhg_322", "puzzlesolved7", "", {off(2), sound(2, "gear"), on(9)},
               item(kBall, "ball_taken4")),
        reveal("vgfgh_319", "puzzlesolved8", "Slid", {}, item(kBall, "ball_taken5")),
        reveal("ghghg_31", "puzzlesolved9", "ClickSnd1", {off(2), sound(2, "Slid"), on(9)},
               item(kBall, "ball_taken6")),
        reveal("nvhh_316", "puzzlesolved10", "", {off(2), sound(2, "Slid"), on(9)},
               item(kKnife, "knife_taken1", "ClickSnd1")),
        reveal("ccdff_354", "puzzlesolved11", "ClickSnd1", {off(2), sound(2, "Slid"), on(9)},
               item(kMatchbox, "matchbox_taken1")),
        reveal("gfgf_348", "puzzlesolved12", "", {off(2), sound(2, "gear"), on(9)},
               item(kCandle, "candle_taken1")),
        reveal("bcvbh_351", "boxclk1", "ClickSnd1", {sound(2, "Slid")}, item(kBow, "bow_taken1")),
        reveal("cxgf_505", "puzzlesolved33", "ClickSnd1", {}, item(kBone, "bone_take1", "ClickSnd1")),
        // The four spiders of zoom26 and their clues.
        spider("dfdcopy_442", "spiderclk1", 38, "Clue_saw2"),
        spider("vcfcopy_445", "spiderclk2", 45, "Clue_saw3"),
        spider("dfdfcopy_447", "spiderclk3", 32, "Clue_saw4"),
        spider("zsdscopy_446", "spiderclk4", 39, "Clue_saw5"),
        // The lantern of iner6: a tap opens it ("a"); the lit candle goes in from "b"; its end
        // is the clue of the zoom34 lock.
        {.symbol = "cvxgfgf_517",
         .rests = {{.until = "puzzlesolved14", .tap = "mc"}, {.at = "a", .until = "i31_Hit"}},
         .setsFlag = "Clue_saw6"},
        // Use animations: each rests until its use flag, plays with input off, ends on what it
        // uncovers.
        {.symbol = "cggjh_96", .rests = {{.until = "i25_Hit"}},
         .cues = {off(2), sound(13, "snake"), on(30)}},
        {.symbol = "njhhj_338", .rests = {{.until = "i27_Hit"}},
         .cues = {off(2), sound(8, "dog"), on(16)}},
        {.symbol = "vcxjnb_335", .rests = {{.until = "i26_Hit"}},
         .cues = {off(2), sound(7, "cut"), on(17)}, .offer = item(kBag, "bag_taken1")},
        {.symbol = "xzdxsds_340",
         .rests = {{.until = "i32_Hit"}, {.at = "a", .until = "i29_Hit"}},
         .cues = {off(3), sound(14, "arfire"), sound(21, "stick"), sound(31, "stick"),
                  sound(42, "stick"), quiet(65), sound(66, "wheel"), on(76)},
         .offer = {.item = kWheel, .flag = "circle_taken2", .clearsHints = true,
                   .view = "zoom31", .cutsSound = true}},
        {.symbol = "xdsds_384", .rests = {{.until = "i24_Hit"}}, .cues = {off(2), on(37)}},
        {.symbol = "vchhg_508", .rests = {{.until = "i34_Hit"}}, .cues = {off(2), on(14)},
         .offer = item(kArrow28, "arr_take1")},
        {.symbol = "vcxgfgf_511", .rests = {{.until = "i30_Hit1"}},
         .cues = {off(2), sound(10, "arfire"), sound(12, "arfire"), sound(14, "arfire"),
                  sound(15, "arfire"), sound(16, "arfire"), sound(17, "arfire"), on(19)},
         .offer = cutting(item(kArrow29, "arr_take2")), .atEnd = fireStickUsed},
        {.symbol = "dcxgfg_526", .rests = {{.until = "i30_Hit2"}},
         .cues = {off(2), sound(6, "arfire"), sound(8, "arfire"), sound(12, "arfire"), on(16)},
         .offer = cutting(item(kLitCandle, "frcan_taken1")), .atEnd = fireStickUsed},
        {.symbol = "xgdf_524", .rests = {{.until = "i35_Hit"}},
         .cues = {off(2), sound(2, "lifire"), on(13)},
         .offer = cutting(item(kFireStick, "mast_taken1"))},
        {.symbol = "cvxgfv_503",
         .rests = {{.until = "i17_Hit"}, {.at = "a", .until = "i16_Hit"}},
         .offer = item(kStickKnife, "et_take1")},
        // The mechanism of zoom7: the handle fitted ("a": the ten dials), the lever ("b"), the
        // water running to its end ("c").
        {.symbol = "xzdds_34",
         .rests = {{.until = "i6_Hit"},
                   {.at = "a", .until = "num8_Corrected"},
                   {.at = "b", .until = "han_clk", .tap = "han", .tapSound = "lever"}},
         .cues = {sound(4, "waterfill"), off(5), sound(40, "waterfill"), sound(80, "waterfill"),
                  on(129)}},
        // The slot groups: the groups, their places and the bells.
        place("Symbol51_412", "pinksolved1"),
        place("xzddsdfd_15", "binksolved1"),
        place("Symbol56_449", "cinksolved1"),
        // The butterfly group's solved frame offers the flower.
        {.symbol = "bvgcg_493", .rests = {{.until = "dinksolved1"}}, .inputOnAtEnd = true,
         .offer = item(kFlower, "fly_take1")},
        place("cfdf_85", "pinkhit1"), place("xzcc_91", "pinkhit2"),
        place("cxfd_87", "pinkhit3"), place("xzcd_89", "pinkhit4"),
        place("xzds_74", "pinkhit1", {sound(5, "bell1")}),
        place("xzdscopy_413", "pinkhit2", {sound(5, "bell1")}),
        place("xzdscopy2_415", "pinkhit3", {sound(5, "bell1")}),
        place("xzdscopy3_414", "pinkhit4", {sound(5, "bell1")}),
        place("xzdsds_21", "binkhit1"), place("xzdsdscopy2_20", "binkhit2"),
        place("xzdsdscopy3_22", "binkhit3"), place("xzdsdscopy4_18", "binkhit4"),
        place("xzdsdscopy5_16", "binkhit5"), place("xzdsdscopy6_19", "binkhit6"),
        place("xzxcxd_332", "cinkhit1", {sound(6, "vaal")}),
        place("xzxcxdcopy_450", "cinkhit2", {sound(6, "vaal")}),
        place("bvgcxgg_496", "dinkhit1"), place("bvgcvxgf_494", "dinkhit2"),
    };
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  engine::linkSelfPlays(lib, selfPlayRows());
  lib.link<Matchbox>("dcxf_522");
}

}  // namespace lf::level11
