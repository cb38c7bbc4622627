#include "levels/level08/objects.h"

#include "engine/conditions.h"
#include "engine/game_mc.h"
#include "levels/level08/logic.h"
#include "levels/level08/use_rules.h"
#include "platform/movie/library.h"

namespace lf::level08 {

using engine::all;
using engine::T;
using namespace engine::cue;

// ================================================================ the dog

void Dog::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("pedigree_hit1"))
      gotoAndStop("s1");
    else
      gotoAndPlay(2);
  });
  // Hungry: frames 2 to 56 loop until the pedigree plays it on from 58.
  addFrameScript(56, [this] { gotoAndPlay(2); });
  addCues({off(58), engine::cue::on(90), off("s2")},
          {{91,
            {[this] {
              stop();
              if (flag("key_hit1")) gotoAndPlay("s2");
            }}},
           // The step of the drink is recorded with the last task, at the last frame.
           {177, {[this] {
              if (GameMc_8* m = mc()) m->progressStepPending();
            }}},
           {196, {[this] {
              stop();
              GameMc_8* m = mc();
              if (!m) return;
              m->state().enabletrue();
              m->finishLevel();
              m->recordProgress();
            }}}});
}

// ================================================================ the mirror's check clip

void MirrorCheck::init() {
  addFrameScript(1, [this] {
    stop();
    for (int k = 1; k <= 6; ++k)
      if (!flag("mirror_taken" + std::to_string(k))) return;
    gotoAndStop(2);
  });
  addFrameScript(2, [this] {
    stop();
    save("Clue5_Saw");
  });
}

// ================================================================ rows

namespace {

engine::Offer pt(int item, const char* flag, bool clearsHints = false) {
  return {.item = item, .flag = flag, .child = "pt1", .clearsHints = clearsHints};
}

// A target of a drop rule: rests on frame 1 until its item is used, then plays with its cues;
// its last frame offers an item or marks a clue seen.
engine::PropRow target(const char* symbol, const char* useFlag, std::vector<engine::Cue> cues,
                       engine::Offer offer = {}, const char* clue = "") {
  return {.symbol = symbol,
          .rests = {{.until = useFlag}},
          .cues = std::move(cues),
          .offer = std::move(offer),
          .setsFlag = clue};
}

// The dial locks: four dials N1..N4 (a dial's frame is its face; every entry starts them on
// frame 1) and the body lock1. Each is drawn twice in its close-up: the first clip tests the
// code after every dial tap, its twin on a tap on lock1.
engine::CodeLockRow dialLock(const char* view, const char* solved, const char* clue,
                             std::vector<int> code, engine::Offer offer, const char* onTurn,
                             const char* onBody) {
  using Test = engine::CodeLockRow::Test;
  return {.view = view,
          .solvedFlag = solved,
          .needs = all(T(clue)),
          .code = std::move(code),
          .body = "lock1",
          .wrongSound = "",
          .openSound = "Slide1",
          .offer = std::move(offer),
          .placements = {{.symbol = onTurn}, {.symbol = onBody, .test = Test::Body}}};
}

std::vector<engine::CodeLockRow> lockRows() {
  std::vector<engine::CodeLockRow> locks = {
      dialLock("zoom10", "num1_Corrected", "Clue1_Saw", {2, 4, 5, 3},
               pt(8, "mirror_taken3", true), "HTFGJHFGJ_423", "HTFGJHFGJcopy_344"),
      dialLock("zoom13", "num2_Corrected", "Clue2_Saw", {7, 2, 3, 5},
               pt(10, "mirror_taken4", true), "HTFGJHFGJ_424", "HTFGJHFGJcopy_339"),
      dialLock("zoom16", "num3_Corrected", "Clue3_Saw", {2, 3, 4, 5},
               pt(13, "mirror_taken5", true), "tyyujyjhy_425", "tyyujyjhycopy_272"),
      dialLock("zoom31", "num4_Corrected", "Clue4_Saw", {2, 3, 4, 5},
               pt(25, "cluepiece_taken3", true), "hgfhgfh_432", "hgfhgfhcopy_349"),
  };
  // The lock of zoom16 clears the hint marks at every test (its twin's on lock1) and, opened,
  // uses the clue paper up.
  locks[2].turnHidesHints = true;
  locks[2].bodyHidesHints = true;
  locks[2].usesUp = 11;
  return locks;
}

std::vector<engine::SequenceRow> sequenceRows() {
  using engine::ButtonShows;
  return {
      // zoom17: n3 n1 n5 n2 n4 once the mended mirror was seen; each right press lights its
      // lamp and fills the meter; the water bottle behind it, the six mirror pieces used up.
      {.symbol = "Symbol4copy3_363",
       .view = "zoom17",
       .code = {3, 1, 5, 2, 4},
       .solvedFlag = "puzzlesolved1",
       .gate = all(T("Clue5_Saw")),
       .lamp = "l",
       .indicator = {.child = "loadMc", .done = 6},
       .solveSound = "Slide",
       .cues = {off(2), on(20)},
       .offer = pt(14, "key_taken1"),
       .usesUpAtEnd = {2, 6, 8, 10, 13, 27}},
      // zoom22: n5 n1 n3 n4 n2 once the fire's number was seen; a right press moves its button
      // on; the pedigree behind it.
      {.symbol = "hfgjhy_428",
       .view = "zoom22",
       .code = {5, 1, 3, 4, 2},
       .solvedFlag = "puzzlesolved2",
       .gate = all(T("numberseen")),
       .pressSounds = {"ClickSnd1", "arrowsnd"},
       .shows = ButtonShows::NextFrame,
       .indicator = {.child = "loadMc", .done = 6},
       .solveSound = "Slide",
       .cues = {off(2), on(11)},
       .offer = pt(18, "pedigree_taken1")},
      // zoom27: the wash basin, once the pot is under it: its taps n1 n1 n2 n1 n2 n1 once the
      // wall of zoom26 was seen; the water. A tap before the pot asks for an item, one before
      // the wall was seen for the clue.
      {.symbol = "_7_430",
       .view = "zoom27",
       .code = {1, 1, 2, 1, 2, 1},
       .solvedFlag = "puzzlesolved3",
       .gate = all(T("Clue6_Saw")),
       .gateNotice = 4,
       .pressSounds = {"tapping"},
       .shows = ButtonShows::NextFrame,
       .indicator = {.child = "loadMc", .done = 7},
       .solveSound = "water",
       .waits = {{.at = 1, .until = all(T("pot_hit1")), .notice = 5}},
       .at = "s1",
       .cues = {off(2), on(5), off(7), on(35)},
       .offer = pt(22, "water_taken1")},
  };
}

}  // namespace

const std::vector<engine::LidRow>& lidRows() {
  static const std::vector<engine::LidRow> rows = {
      // zoom5: the cupboard, the knife and the bread inside.
      {.symbol = "jhytuityi_247",
       .openFlag = "open1",
       .tapSound = "Slide1",
       .cues = {off(2), on(3)},
       .offers = {pt(3, "knife_taken1", true),
                  {.item = 4, .flag = "food_taken1", .child = "pt2", .clearsHints = true}}},
      // zoom23: the drawer, the phone receiver inside.
      {.symbol = "efgesdh_408",
       .openFlag = "open2",
       .tapSound = "Slide1",
       .cues = {off(2), on(4)},
       .offers = {pt(19, "receiver_taken1", true)}},
      // zoom21: the fire, lit by the air pump; its lid shows the number of zoom22's buttons.
      // Every tap on its lid takes a progress step.
      {.symbol = "Symbol3copy4_427",
       .use = "airpump_hit1",
       .shutAt = 42,
       .openFlag = "open4",
       .tapSound = "air",
       .stepPerTap = true,
       .cues = {off(2), on(41), off(43), sound(71, "air"), on(120)},
       .setsFlag = "numberseen"},
      // zoom2: the fire's twin shows the same state and takes no taps.
      {.symbol = "Symbol3copy5_358",
       .use = "airpump_hit1",
       .shutAt = 42,
       .openFlag = "open4",
       .takes = false,
       .setsFlag = "numberseen"},
  };
  return rows;
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"juyghkcopy_320", pt(1, "scissor_taken1")},
        {"tuhytujcopy_409", pt(5, "doorlever_taken1")},
        {"yujkuyjkuycopy_322", pt(7, "magnifier_taken1")},
        {"fghfgjryurt5icopy_410", pt(9, "inkpart_taken1")},
        {"gdfghzfcopy_323", pt(11, "paper_taken1")},
        {"tyujytikcopy_324", pt(12, "rubber_taken1")},
        {"tyujytujytcopy_325", pt(15, "screwdriver_taken1")},
        {"jhgjghjkghbcopy_326", pt(21, "pot_taken1")},
        {"hyfgthgfjhcopy2_30", pt(24, "stick_taken1")},
    };
    auto scissorEnd = [](engine::ObjectClip& o) {
      if (engine::GameMc* m = o.logic()) scissorUseEnded(*m);
    };
    r.props = {
        // Targets of the drop rules and what each gives.
        {.symbol = "tyutyujy_220",
         .rests = {{.until = "scissor_hit1"}},
         .cues = {off(2), on(25)},
         .offer = pt(2, "mirror_taken1"),
         .atEnd = scissorEnd},
        target("yujyi_215", "doorlever_hit1", {off(2), on(11)}, pt(6, "mirror_taken2", true)),
        {.symbol = "jtyjyt_437",
         .rests = {{.until = "knife_hit1"}},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .offer = pt(27, "mirror_taken6", true)},
        {.symbol = "yjygk_240",
         .rests = {{.until = "screwdriver_hit1"}},
         .cues = {off(2), sound(9, "screwdrive"), sound(28, "screwdrive"),
                  sound(60, "screwdrive"), sound(82, "screwdrive"), on(109)},
         .view = "zoom19",
         .offer = pt(16, "axe_taken1")},
        target("yjyujytiyt76587_331", "axe_hit1",
               {off(2), sound(25, "wood"), sound(50, "wood"), sound(78, "wood"),
                sound(82, "wood"), on(142)},
               pt(17, "airpump_taken1")),
        target("tuydtrutyui_224", "receiver_hit1", {off(2), on(4)}, pt(20, "cluepiece_taken1")),
        target("Symbol2copy7_296", "water_hit1", {off(2), on(39)}, pt(23, "cluepiece_taken2")),
        // Clues: the table under the magnifier, the inked ground, the erased paper, the table
        // opened by the crowbar (with its twins, which show the same once it is done).
        target("tyiyuiu7yo_422", "magnifier_hit1", {off(2), sound(17, "archery"), on(32)}, {},
               "Clue1_Saw"),
        target("tyiyuiu7yocopy_232", "magnifier_hit1", {off(2), on(32)}, {}, "Clue1_Saw"),
        target("iuytiku_252", "inkpart_hit1", {off(2), on(46)}, {}, "Clue2_Saw"),
        target("tyjhuyuiy_444", "rubber_hit1", {off(2), on(69)}, {}, "Clue3_Saw"),
        {.symbol = "Symbol22copy3_314",
         .rests = {{.until = "stick_hit1"}},
         .cues = {off(2), sound(3, "metal"), sound(6, "metal"), sound(25, "metal"),
                  sound(51, "metal"), sound(79, "metal"), sound(89, "metal")},
         .inputOnAtEnd = true,
         .hidesHintsAtEnd = true,
         .setsFlag = "Clue4_Saw"},
        {.symbol = "Symbol22copy_431",
         .rests = {{.until = "stick_hit1"}},
         .cues = {off(2), on(104)},
         .hidesHintsAtEnd = true,
         .setsFlag = "Clue4_Saw"},
        // The picture door of zoom32: its three places shown as the pieces go in; opened, the
        // bowl behind it.
        {.symbol = "nghjghjk_354",
         .rests = {{.until = "piecesolved", .parts = "piece_hit", .partCount = 3}},
         .cues = {off(2), sound(2, "Slide"), on(7)},
         .offer = pt(26, "plate_taken1")},
        // The bowl of iner4: the pedigree, then the scissor opens it; the pedigree to take.
        {.symbol = "jhfgjghjk_458",
         .rests = {{.until = "pedigree_hit2"}, {.at = "s1", .until = "scissor_hit2"}},
         .cues = {off(2), on(11), off(13), sound(37, "bone"), on(51)},
         .offer = pt(28, "pedigree_taken2"),
         .atEnd = scissorEnd},
    };
    // The mirror of iner3: each piece shows (frame 2) once taken.
    const char* pieces[] = {"nhvbnb_455", "hfgjhg_216", "ghngjngh_451",
                            "hjghjkgh_340", "jhgjhg_222", "jhgjkh_274"};
    for (int k = 0; k < 6; ++k)
      r.props.push_back({.symbol = pieces[k],
                         .rests = {{.until = "mirror_taken" + std::to_string(k + 1)}}});
    r.locks = lockRows();
    r.sequences = sequenceRows();
    r.lids = lidRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<Dog>("Symbol3copy7_279");
  lib.link<MirrorCheck>("tyuityik_450");
}

}  // namespace lf::level08
