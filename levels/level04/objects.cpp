#include "levels/level04/objects.h"

#include "engine/object_rows.h"
#include "levels/level04/logic.h"
#include "levels/level04/locks.h"
#include "platform/movie/library.h"

namespace lf::level04 {

GameMc_4* LevelObject::logic4() const { return engine::logicAs<GameMc_4>(this); }

Data_4* LevelObject::data() const {
  GameMc_4* mc = logic4();
  return mc ? &mc->data() : nullptr;
}

// ================================================================ the exit

void ZoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("i19_Hit") && !flag("finaldoor")) gotoAndStop(totalFrames());
  });
  addCues({engine::cue::off(2)});
  addFrameScript(totalFrames(), [this] {
    stop();
    save("finaldoor");
    if (GameMc_4* mc = logic4()) mc->gotoAndStop("main1");
  });
}

void RoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("finaldoor1")) gotoAndStop(38);
    if (flag("i19_Hit") && !flag("finaldoor1")) gotoAndPlay(2);
  });
  addCues({engine::cue::off(2)});
  // The step is recorded with `finaldoor1` at the last frame: a quit halfway takes it again.
  addFrameScript(23, [this] {
    if (GameMc_4* mc = logic4()) mc->progressStepPending();
  });
  addFrameScript(38, [this] {
    stop();
    GameMc_4* mc = logic4();
    if (!mc) return;
    Data_4& d = mc->data();
    d.enabletrue();
    mc->removel();
    if (!d.task3) {
      d.task3.save(true);
      mc->FinishAll();
    }
    d.finaldoor1.save(true);
    mc->recordProgress();
  });
}

// ================================================================ linkage

namespace {

using engine::At;
using engine::cue::off;
using engine::cue::on;
using engine::cue::sound;
using engine::cue::stop;

// A target of a drop rule: rests on frame 1 until its item is used, then plays; on its last
// frame it may offer a further item or use item 12 up.
engine::PropRow target(const char* symbol, const char* useFlag, std::vector<engine::Cue> cues,
                       engine::Offer offer = {}, int usesUp = 0) {
  return {.symbol = symbol,
          .rests = {{.until = useFlag}},
          .cues = std::move(cues),
          .offer = std::move(offer),
          .usesUp = usesUp};
}

// The swap puzzle: twelve cells of three kinds (frames); a second cell swaps with the first only
// when the table lists it for the first (one way: 1 then 4 swaps, 4 then 1 does not). Solved
// with the mobile on; its animation uses the mobile up and offers the fuse.
engine::BoardRow swapPuzzleRow() {
  return {.symbol = "Symbol63copy_229",
          .move = engine::BoardRow::Move::Swap,
          .cell = "M",
          .start = {3, 1, 2, 1, 3, 2, 1, 2, 3, 2, 1, 3},
          .goal = {1, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 3},
          .neighbours = {{4}, {5}, {1}, {2, 6, 7}, {7}, {3, 9, 4}, {9, 10, 4}, {6}, {6, 11, 7},
                         {12}, {8}, {9}},
          .marker = "m",
          .moveDelayMs = 200,
          .needs = engine::all(engine::T("M_Move")),
          .solvedFlag = "D1_Move",
          .solvedDelayMs = 500,
          .cues = {off(2), sound(14, "Slide"), on(22)},
          .refreshesSkip = 2,
          .usesUp = 17,
          .offer = {.item = 18, .flag = "fuse_taken"}};
}

// The engine's row of one placement of a lock.
engine::CodeLockRow lockRow(const LockSpec& l, const LockPlacement& p) {
  using Test = engine::CodeLockRow::Test;
  engine::CodeLockRow r{
      .symbol = std::string(p.symbol),
      .view = std::string(l.view),
      .solvedFlag = std::string(l.solvedFlag),
      .needs = l.precondition,
      .code = {p.code.begin(), p.code.begin() + l.wheels},
      .wheel = std::string(1, l.wheel),
      .turn = l.wheel == 'B' ? "C" : "",
      .test = p.testsOnBody ? Test::Body : Test::EachTurn,
      .body = p.hasBody ? "lock1" : "",
      .turnSound = p.wheelClick || l.wheel == 'B' ? "ClickSnd1" : "",
      .bodySound = p.bodyClick ? "ClickSnd1" : "",
      .passHidesHints = p.clearsHints,
      .inputOffOnPass = p.inputOffOnTest,
      .openDelayMs = kLockOpenDelayMs,
      .openSound = p.slide ? "Slide" : "",
      .restSound = std::string(l.restSound),
      .clue = p.hasClue ? "clue_mc" : "",
      .clueShown = l.clueShown,
      .use = std::string(l.useFlag),
      .cues = {},
      .offer = {.item = l.item, .flag = std::string(l.itemFlag), .clearsHints = p.clearsHints},
      .usesUp = l.usedUpItem,
  };
  if (!l.useSound.empty()) r.cues.push_back(sound(2, std::string(l.useSound)));
  return r;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol17_250", {.item = 1, .flag = "big_Needle"}},
        {"sdffffffffffffff_248", {.item = 2, .flag = "small_Needle"}},
        {"Symbol103_61", {.item = 7, .flag = "mobile_taken"}},
        {"Symbol106_265", {.item = 10, .flag = "screw_taken"}},
        {"Symbol108_266", {.item = 11, .flag = "cup_taken"}},
        {"Symbol117_270", {.item = 15, .flag = "dog_taken"}},
    };
    r.pictures = {
        {.symbol = "Symbol17_65", .flag = "big_Needle"},
        {.symbol = "sdffffffffffffff_63", .flag = "small_Needle"},
        {.symbol = "Symbol1_204", .flag = "dog_taken", .whole = true},
        {.symbol = "Symbol75copy3_56", .flag = "screw_taken", .whole = true},
        {.symbol = "ghhgghghgh_243", .flag = "cup_taken"},
    };
    r.props = {
        // Opened by a tap on `mc`; the clock then waits for its two needles, the phone's
        // back for its battery, the dog for its piece.
        {.symbol = "Symbol15copy_33",
         .rests = {{.until = "clock_Move", .tap = "mc", .tapSound = "ClickSnd1"},
                   {.at = "end", .until = "i2_Hit"},
                   {.at = "end1", .until = "i1_Hit"}},
         .cues = {off(2), on(17), off(19), on(26), off(28), on(68), stop(69)}},
        {.symbol = "Symbol28_309",
         .rests = {{.until = "B_Move", .tap = "mc", .tapSound = "remote"},
                   {.at = "end", .until = "i6_Hit", .goesOnSound = "remote"}},
         .cues = {off(2), on(14), off(16), sound(29, "remote"), on(85), stop(86)}},
        {.symbol = "cvcvcv_319",
         .rests = {{.until = "D_Move", .tap = "mc", .tapSound = "remote"},
                   {.at = "end", .until = "i14_Hit"}},
         .cues = {off(2), on(18), off(20), sound(20, "battery"), sound(40, "battery"),
                  sound(52, "remote"), on(71), stop(72)}},
        {.symbol = "Symbol64_211",
         .rests = {{.until = "M_Move", .tap = "mc", .tapSound = "mobile"}},
         .cues = {off(2), on(19), stop(20)}},
        // Targets of the drop rules.
        target("Symbol26_23", "i3_Hit", {off(2), sound(19, "Slide"), on(29)},
               {.item = 4, .flag = "cutter_taken"}),
        target("Symbol25_201", "i4_Hit", {off(2), on(54)}, {.item = 5, .flag = "but_taken"}),
        target("Symbol25copy_256", "i4_Hit", {off(2), sound(11, "moving"), on(54)},
               {.item = 5, .flag = "but_taken"}),
        target("Symbol31_186", "i5_Hit", {off(2), on(25)}),
        target("Symbol96_263", "i8_Hit", {off(2), on(16)}),
        target("Symbol41_47", "i8_Hit", {}),
        target("Symbol71_240", "i9_Hit", {off(2), on(48)}, {}, 12),
        target("Symbol72_241", "i9_Hit", {off(2), on(27)}, {}, 12),
        target("dfdffd_267", "i9_Hit", {off(2), sound(11, "ObjectFix"), on(27)}, {}, 12),
        target("Symbol73_312", "i10_Hit",
               {off(2), sound(47, "screwdriver"), sound(81, "screwdriver"),
                sound(114, "screwdriver"), on(159)},
               {.item = 12, .flag = "paper_taken"}),
    };

    for (const LockSpec& l : kLocks)
      for (const LockPlacement& p : l.placements) r.locks.push_back(lockRow(l, p));
    r.boards = {swapPuzzleRow()};
    return r;
  }();
  return rows;
}

const engine::BoardRow& swapPuzzle() { return objectRows().boards.front(); }

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());

  lib.link<ZoomDoor>("Symbol86copy2_282");
  lib.link<RoomDoor>("Symbol86copy_57");
}

}  // namespace lf::level04
