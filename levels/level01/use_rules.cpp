#include "levels/level01/use_rules.h"

#include "engine/game_mc.h"

namespace lf::level01 {

namespace {

using engine::ClipState;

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

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      {.item = 3,
       .label = "zoom4",
       .target = "gasstove",
       .resultFlag = "lighter_hit1",
       .state = ClipState::at(1),
       .progress = true,
       .playFrom = ClipState::at(2)},
      {.item = 18,
       .label = "zoom4",
       .target = "gasstove",
       .hitArea = "m",
       .resultFlag = "maize_hit1",
       .state = ClipState::labelled("s1"),
       .progress = true,
       .playFrom = ClipState::labelled("s2")},
      {.item = 6,
       .label = "zoom8",
       .target = "door",
       .hitArea = "m",
       .resultFlag = "key_hit1",
       .state = ClipState::at(1),
       .progress = true,
       .playFrom = ClipState::at(2)},
      {.item = 7,
       .label = "zoom10",
       .target = "lock",
       .resultFlag = "lever_hit1",
       .state = ClipState::at(1),
       .progress = true,
       .playFrom = ClipState::at(2)},
      {.item = 10,
       .label = "zoom10",
       .target = "lock",
       .resultFlag = "water_hit1",
       .state = ClipState::labelled("s1"),
       .progress = false,
       .playFrom = ClipState::labelled("s2")},
      {.item = 9,
       .label = "zoom12",
       .target = "pipe",
       .resultFlag = "glass_hit1",
       .state = ClipState::at(1),
       .progress = true,
       .playFrom = ClipState::at(2)},
      {.item = 11,
       .label = "zoom13",
       .target = "clock",
       .resultFlag = "clockpart_hit1",
       .state = ClipState::labelled("s1"),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i1",
       .done = kClockDone,
       .then = tutorialHintUntilClockSolved},
      {.item = 12,
       .label = "zoom13",
       .target = "clock",
       .resultFlag = "clockpart_hit2",
       .state = ClipState::labelled("s1"),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i2",
       .done = kClockDone,
       .then = tutorialHintUntilClockSolved},
      {.item = 13,
       .label = "zoom17",
       .target = "car",
       .resultFlag = "carremote_hit1",
       .state = ClipState::labelled("s1"),
       .progress = true,
       .playFrom = ClipState::labelled("s2")},
      {.item = 5,
       .label = "zoom22",
       .target = "glass",
       .resultFlag = "ball_hit1",
       .state = ClipState::at(1),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i1",
       .done = kGlassDone},
      {.item = 8,
       .label = "zoom22",
       .target = "glass",
       .resultFlag = "ball_hit2",
       .state = ClipState::at(1),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i2",
       .done = kGlassDone},
      {.item = 14,
       .label = "zoom22",
       .target = "glass",
       .resultFlag = "ball_hit3",
       .state = ClipState::at(1),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i3",
       .done = kGlassDone},
      {.item = 15,
       .label = "zoom22",
       .target = "glass",
       .resultFlag = "ball_hit4",
       .state = ClipState::at(1),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = {},
       .part = "i4",
       .done = kGlassDone},
      {.item = 16,
       .label = "zoom24",
       .target = "tv",
       .resultFlag = "tvremote_hit1",
       .state = ClipState::at(1),
       .progress = false,
       .playFrom = {},
       .stopOn = 2},
      {.item = 17,
       .label = "zoom27",
       .target = "door",
       .resultFlag = "key_hit2",
       .state = ClipState::at(1),
       .progress = false,
       .playFrom = ClipState::at(2)},
      {.item = 1,
       .label = "iner1",
       .target = "maize",
       .resultFlag = "scissor_hit1",
       .state = ClipState::at(1),
       .progress = false,
       .playFrom = ClipState::at(2)},
  };
  return kRules;
}

namespace {

// The locks of one close-up share code, flags and item; the second form of most is tested on a
// tap on its padlock.
LockSpec padlockForm(LockSpec l, std::string_view symbol) {
  l.symbol = symbol;
  l.trigger = LockTrigger::Padlock;
  return l;
}

const LockSpec kZoom5{
    .symbol = "asbcopy2_364",
    .closeup = "zoom5",
    .trigger = LockTrigger::Both,
    .code = {{2, 4, 4, 6}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue1_Saw",
    .lockFlag = "num4_Corrected",
    .openedFrame = 16,
    .blockFrame = 15,
    .openSound = "Slide",
    .marker = "puzz7_mc1",
    .yieldItem = 5,
    .yieldKey = "ball_taken1",
    .removesItem = 4,
};

const LockSpec kZoom7{
    .symbol = "hjjkcopy4_247",
    .closeup = "zoom7",
    .trigger = LockTrigger::EachTap,
    .code = {{1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2}},
    .wheels = 12,
    .wheelFrames = 2,
    .clueFlag = "Clue2_Saw",
    .lockFlag = "num5_Corrected",
    .openedFrame = 14,
    .blockFrame = 13,
    .openSound = "Slide1",
    .marker = "puzz7_mc",
    .yieldItem = 6,
    .yieldKey = "key_taken1",
    .padlock = false,
};

const LockSpec kZoom9{
    .symbol = "dooercopy2_367",
    .closeup = "zoom9",
    .trigger = LockTrigger::EachTap,
    .code = {{4, 3, 2, 1}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue3_Saw",
    .lockFlag = "num6_Corrected",
    .openedFrame = 16,
    .blockFrame = 15,
    .openSound = "Slide",
    .marker = "puzz2_mc",
    .yieldItem = 7,
    .yieldKey = "lever_taken1",
};

const LockSpec kZoom16{
    .symbol = "hjjkcopy5_369",
    .closeup = "zoom16",
    .trigger = LockTrigger::EachTap,
    .code = {{10, 3, 3, 10}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue4_Saw",
    .lockFlag = "num7_Corrected",
    .openedFrame = 13,
    .blockFrame = 12,
    .openSound = "Slide",
    .marker = "puzz3_mc",
    .yieldItem = 13,
    .yieldKey = "carremote_taken1",
    .wheelSound = WheelSound::AlarmFirst,
};

const LockSpec kZoom19{
    .symbol = "hjjkcopy6_372",
    .closeup = "zoom19",
    .trigger = LockTrigger::EachTap,
    .code = {{5, 2, 8}},
    .wheels = 3,
    .wheelFrames = 10,
    .clueFlag = "Clue5_Saw",
    .lockFlag = "num8_Corrected",
    .openedFrame = 17,
    .blockFrame = 16,
    .openSound = "Slide",
    .marker = "puzz3_mc13232",
    .yieldItem = 14,
    .yieldKey = "ball_taken3",
};

const LockSpec kZoom21{
    .symbol = "dooercopy4_377",
    .closeup = "zoom21",
    .trigger = LockTrigger::EachTap,
    .code = {{6, 2, 3, 2}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue6_Saw",
    .lockFlag = "num9_Corrected",
    .openedFrame = 13,
    .blockFrame = 12,
    .openSound = "Slide",
    .marker = "puzz3_mc133",
    .yieldItem = 15,
    .yieldKey = "ball_taken4",
};

const LockSpec kZoom23{
    .symbol = "asbcopy3_379",
    .closeup = "zoom23",
    .trigger = LockTrigger::EachTap,
    .code = {{3, 5, 2, 4}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue7_Saw",
    .lockFlag = "num10_Corrected",
    .openedFrame = 15,
    .blockFrame = 0,
    .openSound = "Slide1",
    .marker = "puzz4_mc441",
    .setsFlag = "Clue10_Saw",
    .wheelSound = WheelSound::ClickAfterTest,
};

const LockSpec kZoom25{
    .symbol = "dooercopy6_319",
    .closeup = "zoom25",
    .trigger = LockTrigger::EachTap,
    .code = {{5, 6, 5, 8, 5}},
    .wheels = 5,
    .wheelFrames = 10,
    .clueFlag = "Clue9_Saw",
    .lockFlag = "num11_Corrected",
    .openedFrame = 12,
    .blockFrame = 11,
    .openSound = "Slide",
    .marker = "puzz6_mc",
    .yieldItem = 16,
    .yieldKey = "tvremote_taken1",
    .wheelTapHidesHints = false,
};

const LockSpec kZoom26{
    .symbol = "asbcopy4_384",
    .closeup = "zoom26",
    .trigger = LockTrigger::EachTap,
    .code = {{2, 5, 7, 9}},
    .wheels = 4,
    .wheelFrames = 10,
    .clueFlag = "Clue8_Saw",
    .lockFlag = "num12_Corrected",
    .openedFrame = 12,
    .blockFrame = 11,
    .openSound = "Slide",
    .marker = "puzz6_mc99",
    .yieldItem = 17,
    .yieldKey = "key_taken2",
    .wheelTapHidesHints = false,
};

}  // namespace

const std::vector<LockSpec>& locks() {
  static const std::vector<LockSpec> kLocks = {
      kZoom5,
      padlockForm(kZoom5, "asbcopy5_205"),
      kZoom7,
      kZoom9,
      padlockForm(kZoom9, "dooercopy5_314"),
      kZoom16,
      padlockForm(kZoom16, "hjjkcopy2_265"),
      kZoom19,
      padlockForm(kZoom19, "hjjkcopy7_256"),
      kZoom21,
      padlockForm(kZoom21, "dooercopy3_307"),
      kZoom23,
      [] {  // silent wheels; input off only from the opening
        LockSpec l = padlockForm(kZoom23, "asbcopy6_172");
        l.wheelSound = WheelSound::None;
        l.blocksOnPass = false;
        return l;
      }(),
      kZoom25,
      kZoom26,
      padlockForm(kZoom26, "asbcopy7_182"),
  };
  return kLocks;
}

const LockSpec* findLock(std::string_view symbol) {
  for (const LockSpec& l : locks())
    if (l.symbol == symbol) return &l;
  return nullptr;
}

bool codePasses(const LockSpec& lock, std::span<const int> wheelFrames, bool clueSeen) {
  if (!clueSeen || wheelFrames.size() != static_cast<size_t>(lock.wheels)) return false;
  for (int i = 0; i < lock.wheels; ++i)
    if (wheelFrames[static_cast<size_t>(i)] != lock.code[static_cast<size_t>(i)]) return false;
  return true;
}

}  // namespace lf::level01
