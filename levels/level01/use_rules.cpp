#include "levels/level01/use_rules.h"

#include <string>

#include "engine/game_mc.h"

namespace lf::level01 {

namespace {

using engine::ClipState;

// A place that takes its item only after another step (the lighter before the maize, the lever
// before the water, the clock or the car opened) says so when the item comes too early.
constexpr int kNotYet = engine::kEngineNotYet;

// The clock takes two parts, the glass four balls; each place filled shows its part.
const engine::PartsDone kClockDone{.prefix = "clockpart_hit",
                                   .count = 2,
                                   .solvedFlag = "clockparthitsolved",
                                   .play = ClipState::labelled("s2")};
const engine::PartsDone kGlassDone{
    .prefix = "ball_hit", .count = 4, .solvedFlag = "ballhitsolved", .stopOn = 2};

// While the tutorial runs, the hint follows each part put into the clock until it is mended.
void tutorialHintUntilClockSolved(engine::GameMc& mc) {
  if (!mc.state().flag("clockparthitsolved") && !mc.state().flag("tutovar")) mc.HintCountFun1();
}

// Item `item` filling place k of a target of several places (`done`): its flag <prefix>k, its
// part "i<k>" shown and "ObjectFix" played, without a progress step.
engine::UseRule fillsPlace(int item, const char* label, const char* target, ClipState state,
                           const engine::PartsDone& done, int k) {
  return {.item = item,
          .label = label,
          .target = target,
          .resultFlag = done.prefix + std::to_string(k),
          .state = std::move(state),
          .progress = false,
          .sound = "ObjectFix",
          .playFrom = {},
          .part = "i" + std::to_string(k),
          .done = done};
}

engine::UseRule clockPart(int item, int k) {
  engine::UseRule r = fillsPlace(item, "zoom13", "clock", ClipState::labelled("s1"), kClockDone, k);
  r.notYet = kNotYet;  // the clock is still shut
  r.then = tutorialHintUntilClockSolved;
  return r;
}

engine::UseRule glassBall(int item, int k) {
  return fillsPlace(item, "zoom22", "glass", ClipState::at(1), kGlassDone, k);
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      {.item = 3,
       .label = "zoom4",
       .target = "gasstove",
       .resultFlag = "lighter_hit1",
       .progress = true},
      {.item = 18,
       .label = "zoom4",
       .target = "gasstove",
       .hitArea = "m",
       .resultFlag = "maize_hit1",
       .state = ClipState::labelled("s1"),
       .notYet = kNotYet,
       .progress = true,
       .playFrom = ClipState::labelled("s2")},
      {.item = 6,
       .label = "zoom8",
       .target = "door",
       .hitArea = "m",
       .resultFlag = "key_hit1",
       .progress = true},
      {.item = 7,
       .label = "zoom10",
       .target = "lock",
       .resultFlag = "lever_hit1",
       .progress = true},
      {.item = 10,
       .label = "zoom10",
       .target = "lock",
       .resultFlag = "water_hit1",
       .state = ClipState::labelled("s1"),
       .notYet = kNotYet,
       .progress = false,
       .playFrom = ClipState::labelled("s2")},
      {.item = 9,
       .label = "zoom12",
       .target = "pipe",
       .resultFlag = "glass_hit1",
       .progress = true},
      clockPart(11, 1),
      clockPart(12, 2),
      {.item = 13,
       .label = "zoom17",
       .target = "car",
       .resultFlag = "carremote_hit1",
       .state = ClipState::labelled("s1"),
       .notYet = kNotYet,
       .progress = true,
       .playFrom = ClipState::labelled("s2")},
      glassBall(5, 1),
      glassBall(8, 2),
      glassBall(14, 3),
      glassBall(15, 4),
      {.item = 16,
       .label = "zoom24",
       .target = "tv",
       .resultFlag = "tvremote_hit1",
       .progress = false,
       .playFrom = {},
       .stopOn = 2},
      {.item = 17,
       .label = "zoom27",
       .target = "door",
       .resultFlag = "key_hit2",
       .progress = false},
      {.item = 1,
       .label = "iner1",
       .target = "maize",
       .resultFlag = "scissor_hit1",
       .progress = false},
  };
  return kRules;
}

// The code locks, one row per close-up. Each opens with its code once its clue was seen (notice
// 1 until then; zoom9, with no clue flag of its own, shows it while what the lock needs does
// not hold); 400 ms after the code passes the opening plays, input coming back on its last
// frames. Each close-up draws one form of its lock, the one that fills it: a player sees one
// lock, tested on the turn that completes the code, on its padlock ("try the code"), or both.
const std::vector<engine::CodeLockRow>& lockRows() {
  using engine::CodeLockRow;
  using Test = CodeLockRow::Test;
  using engine::all;
  using engine::T;
  using engine::cue::off;
  auto item = [](int frame, const char* flag) {
    return engine::Offer{.item = frame, .flag = flag, .child = "pt1", .clearsHints = true};
  };
  auto padlock = [](const char* symbol) {
    return CodeLockRow::Placement{.symbol = symbol, .test = Test::Body};
  };
  static const std::vector<CodeLockRow> kLocks = {
      // zoom5: tested after each turn and on the padlock; uses item 4 up; the Ball.
      {.view = "zoom5", .solvedFlag = "num4_Corrected", .needs = all(T("Clue1_Saw")),
       .clueFlag = "Clue1_Saw", .notice = 1, .code = {2, 4, 4, 6}, .body = "lockMc",
       .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs, .openSound = "Slide",
       .marker = "puzz7_mc1", .cues = {off(15)}, .offer = item(5, "ball_taken1"), .usesUp = 4,
       .placements = {{.symbol = "asbcopy2_364", .test = Test::Both}}},
      // zoom7: twelve toggles, no padlock; the Key.
      {.symbol = "hjjkcopy4_247", .view = "zoom7", .solvedFlag = "num5_Corrected",
       .needs = all(T("Clue2_Saw")), .clueFlag = "Clue2_Saw", .notice = 1,
       .code = {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2}, .turnHidesHints = true,
       .openDelayMs = kLockOpenDelayMs, .openSound = "Slide1", .marker = "puzz7_mc",
       .cues = {off(13)}, .offer = item(6, "key_taken1")},
      // zoom9: the Lever.
      {.view = "zoom9", .solvedFlag = "num6_Corrected", .needs = all(T("Clue3_Saw")),
       .notice = 1, .code = {4, 3, 2, 1}, .body = "lockMc",
       .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs, .openSound = "Slide",
       .marker = "puzz2_mc", .cues = {off(15)}, .offer = item(7, "lever_taken1"),
       .placements = {padlock("dooercopy5_314")}},
      // zoom16: an alarm on each turn; the Car remote.
      {.view = "zoom16", .solvedFlag = "num7_Corrected", .needs = all(T("Clue4_Saw")),
       .clueFlag = "Clue4_Saw", .notice = 1, .code = {10, 3, 3, 10}, .body = "lockMc",
       .turnSound = "alarm", .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs,
       .openSound = "Slide", .marker = "puzz3_mc", .cues = {off(12)},
       .offer = item(13, "carremote_taken1"),
       .placements = {padlock("hjjkcopy2_265")}},
      // zoom19: three wheels; a Ball.
      {.view = "zoom19", .solvedFlag = "num8_Corrected", .needs = all(T("Clue5_Saw")),
       .clueFlag = "Clue5_Saw", .notice = 1, .code = {5, 2, 8}, .body = "lockMc",
       .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs, .openSound = "Slide",
       .marker = "puzz3_mc13232", .cues = {off(16)}, .offer = item(14, "ball_taken3"),
       .placements = {{.symbol = "hjjkcopy6_372"}}},
      // zoom21: a Ball.
      {.view = "zoom21", .solvedFlag = "num9_Corrected", .needs = all(T("Clue6_Saw")),
       .clueFlag = "Clue6_Saw", .notice = 1, .code = {6, 2, 3, 2}, .body = "lockMc",
       .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs, .openSound = "Slide",
       .marker = "puzz3_mc133", .cues = {off(12)}, .offer = item(15, "ball_taken4"),
       .placements = {padlock("dooercopy3_307")}},
      // zoom23: nothing behind it; its opened frame marks clue 10 seen. The padlock clip's
      // wheels are silent, its padlock clicks, and its input goes off only as the opening plays.
      {.view = "zoom23", .solvedFlag = "num10_Corrected", .needs = all(T("Clue7_Saw")),
       .clueFlag = "Clue7_Saw", .notice = 1, .code = {3, 5, 2, 4}, .body = "lockMc",
       .turnHidesHints = true, .openDelayMs = kLockOpenDelayMs, .openSound = "Slide1",
       .marker = "puzz4_mc441", .setsFlag = "Clue10_Saw",
       .placements = {{.symbol = "asbcopy6_172", .test = Test::Body, .turnSound = "",
                       .bodySound = "ClickSnd1", .inputOffOnPass = false}}},
      // zoom25: five wheels whose turns leave the hint marks; the TV remote.
      {.symbol = "dooercopy6_319", .view = "zoom25", .solvedFlag = "num11_Corrected",
       .needs = all(T("Clue9_Saw")), .clueFlag = "Clue9_Saw", .notice = 1,
       .code = {5, 6, 5, 8, 5}, .body = "lockMc", .openDelayMs = kLockOpenDelayMs,
       .openSound = "Slide", .marker = "puzz6_mc", .cues = {off(11)},
       .offer = item(16, "tvremote_taken1")},
      // zoom26: turns leave the hint marks; the second Key.
      {.view = "zoom26", .solvedFlag = "num12_Corrected", .needs = all(T("Clue8_Saw")),
       .clueFlag = "Clue8_Saw", .notice = 1, .code = {2, 5, 7, 9}, .body = "lockMc",
       .openDelayMs = kLockOpenDelayMs, .openSound = "Slide", .marker = "puzz6_mc99",
       .cues = {off(11)}, .offer = item(17, "key_taken2"),
       .placements = {padlock("asbcopy7_182")}},
  };
  return kLocks;
}

}  // namespace lf::level01
