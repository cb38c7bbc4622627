#include "levels/level21/hints.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level21/items.h"
#include "levels/level21/logic.h"

namespace lf::level21 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::T;
using engine::hintPathUntil;
using Rows = std::vector<HintRow>;

// The step kinds. Each applies while its flag is false: a free hand in the view (`hand`), or in
// room R, gone to first (`goHand`); the glow on close-up hot spot `h` of room R, charged under
// `h` or as given (`hintPathUntil`); the mark on item `i` of the strip, charged as `k` (`item`),
// or in room R, gone to first (`goItem`); the hint card `p` of the view's puzzle, charged as `k`
// (`card`).
constexpr HintRow hand(std::string_view flag, int n) { return engine::hintPointer(all(F(flag)), n); }
constexpr HintRow goHand(std::string_view flag, std::string_view room, int n) {
  return engine::hintPointer(all(F(flag)), n, room);
}
constexpr HintRow item(std::string_view flag, int i, int k) {
  return engine::hintItem(all(F(flag)), i, k);
}
constexpr HintRow goItem(std::string_view flag, std::string_view room, int i, int k) {
  return engine::hintItem(all(F(flag)), i, k, Opener::None, 0, room);
}
constexpr HintRow card(std::string_view flag, int p, int k) {
  return engine::hintCard(all(F(flag)), p, k);
}
const HintRow kDown = engine::hintBack(always());
const HintRow kNothing = engine::hintNothing(always());

// Every step as the views that are not its own ask for it: the way to the close-up where it is
// done, or the item to use there. Keys are the hot spot's number or the item times 100, with the
// few shared ones noted.
constexpr std::array kElsewhere{
    hintPathUntil("stone_taken1", 1, "main1"),
    hintPathUntil("stone_hit1", 6, "main1"),
    hintPathUntil("num1_Corrected", 5, "main1"),
    hintPathUntil("diamond_taken2", 5, "main1"),
    hintPathUntil("snakediamond_taken1", 5, "main1"),
    hintPathUntil("diamond_taken3", 2, "main1"),
    hintPathUntil("snakediamond_taken2", 2, "main1"),
    hintPathUntil("puzzlesolved7", 3, "main1"),
    hintPathUntil("diamond_taken1", 3, "main1"),
    hintPathUntil("puzzlesolved4", 4, "main1"),
    hintPathUntil("diamond_taken4", 4, "main1"),
    hintPathUntil("diamondhitsolved", 7, "main1"),
    hintPathUntil("puzzlesolved1", 8, 7, "main1"),  // paid with the diamond door's
    hintPathUntil("puzzlesolved8", 8, "main1"),
    hintPathUntil("num4_Corrected", 28, "main5"),
    hintPathUntil("scroll_taken2", 15, "main2"),
    item("Clue3_Saw", kClue3, 2800),
    hintPathUntil("light_taken1", 11, "main1"),
    goItem("light_hit1", "main6", kLamp, 700),
    hintPathUntil("conicalflask_taken1", 33, "main6"),
    goItem("conicalflask_hit1", "main2", kAcidBottle, 800),
    hintPathUntil("standtimer_taken1", 29, "main6"),
    item("key_taken1", kSandTimer, 1600),
    hintPathUntil("conicalflask_taken2", 37, "main7"),
    hintPathUntil("insect_taken1", 9, "main1"),
    hintPathUntil("insect_taken2", 10, "main1"),
    hintPathUntil("insect_taken3", 16, "main2"),
    hintPathUntil("insect_taken4", 17, "main2"),
    hintPathUntil("insect_taken7", 24, "main4"),
    hintPathUntil("insect_taken8", 25, "main4"),
    hintPathUntil("insect_taken9", 30, "main6"),
    hintPathUntil("insect_taken10", 31, "main6"),
    goHand("open7", "main2", 40),
    hintPathUntil("insect_taken5", 20, "main3"),
    hintPathUntil("insect_taken6", 21, "main3"),
    goItem("insectbottle_hit1", "main8", kInsectBottle, 2600),
    goHand("open11", "main8", 44),
    hintPathUntil("paper_taken2", 40, "main9"),
    hintPathUntil("paper_taken1", 18, "main2"),
    goItem("paper_hit1", "main10", kPaper, 900),
    hintPathUntil("num5_Corrected", 23, "main3"),
    hintPathUntil("ring_taken1", 23, 18, "main3"),  // paid with the first paper's
    hintPathUntil("ball_taken1", 22, "main3"),
    hintPathUntil("scroll_taken1", 32, "main6"),
    item("Clue6_Saw", kScroll, 1700),
    hintPathUntil("ball_taken2", 27, "main5"),
    hintPathUntil("ball_taken4", 35, "main7"),
    hintPathUntil("ball_taken5", 36, "main7"),
    item("Clue7_Saw", kClue7, 2300),
    hintPathUntil("ball_taken3", 34, "main6"),
    hintPathUntil("ballhitsolved", 39, "main9"),
    hintPathUntil("num3_Corrected", 26, "main4"),
    hintPathUntil("ring_taken2", 26, 10, "main4"),  // paid with the second insect's
    hintPathUntil("ring_taken3", 28, 10, "main5"),  // likewise
    hintPathUntil("ring_hit1", 38, "main8"),
    hintPathUntil("ring_hit2", 38, "main8"),
    hintPathUntil("ring_hit3", 38, "main8"),
    hintPathUntil("slide_taken1", 38, "main8"),
    goItem("slide_hit1", "main4", kChip, 32),
};

std::string_view flagOf(const HintRow& r) { return r.when.tests[0].flag; }

// The steps of `flags`, each as elsewhere.
Rows E(std::initializer_list<std::string_view> flags) {
  Rows r;
  for (std::string_view f : flags) {
    auto it = std::find_if(kElsewhere.begin(), kElsewhere.end(),
                           [f](const HintRow& row) { return flagOf(row) == f; });
    if (it == kElsewhere.end()) throw std::logic_error("no step " + std::string(f));
    r.push_back(*it);
  }
  return r;
}

// A run with some of its steps in another form: each row of `with` replaces the step of its flag.
Rows with(Rows run, std::initializer_list<HintRow> changed) {
  for (HintRow& r : run)
    for (const HintRow& c : changed)
      if (flagOf(r) == flagOf(c)) r = c;
  return run;
}

// The runs the longer chains are built of, in the order of the level.
Rows lightRun() {
  return E({"scroll_taken2", "Clue3_Saw", "light_taken1", "light_hit1", "conicalflask_taken1"});
}
Rows shortLightRun() { return E({"light_taken1", "light_hit1", "conicalflask_taken1"}); }
Rows firstRoomRun() {
  return E({"stone_taken1", "stone_hit1", "num1_Corrected", "diamond_taken2",
            "snakediamond_taken1", "snakediamond_taken2", "diamond_taken3", "puzzlesolved7",
            "diamond_taken1", "puzzlesolved4", "diamond_taken4", "diamondhitsolved",
            "puzzlesolved1"});
}
Rows timerRun() { return E({"standtimer_taken1", "key_taken1", "conicalflask_taken2"}); }
Rows insectRun() {
  return E({"insect_taken1", "insect_taken2", "insect_taken3", "insect_taken4", "insect_taken7",
            "insect_taken8", "insect_taken9", "insect_taken10"});
}
Rows thirdRoomRun() { return E({"open7", "insect_taken5", "insect_taken6"}); }
Rows bottleRun() { return E({"insectbottle_hit1", "open11", "paper_taken2"}); }
Rows ballRun() {
  return E({"ball_taken1", "scroll_taken1", "Clue6_Saw", "ball_taken2", "ball_taken4",
            "ball_taken5"});
}
Rows ringRun() {
  return E({"ballhitsolved", "ring_taken2", "ring_taken3", "ring_hit1", "ring_hit2", "ring_hit3",
            "slide_taken1", "slide_hit1"});
}

Rows cat(std::initializer_list<Rows> parts) {
  Rows r;
  for (const Rows& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// Rows that first show again the slot of the item whose inner view is open.
Rows shown(Rows r) {
  for (HintRow& x : r) x.opener = Opener::Show;
  return r;
}

// A room's rows that hand on to its chain only while `flag` is false: each step of the chain
// tests it as well.
Rows whileOpen(Rows chain, std::string_view flag) {
  for (HintRow& r : chain) {
    engine::Cond& c = r.when;
    if (c.op == engine::Cond::Op::Always) c.op = engine::Cond::Op::All;
    if (c.op != engine::Cond::Op::All || c.count >= engine::Cond::kMaxTests)
      throw std::logic_error("a room's chain step cannot take one more test");
    c.tests[c.count++] = F(flag);
  }
  return chain;
}

// The light run, with the scroll's clue and the acid under the charge of the scroll's room hint
// and the lamp under that of main6's own light step, as three of the long chains ask for them.
Rows lightRunShared() {
  return with(lightRun(),
              {item("Clue3_Saw", kClue3, 32), goItem("light_hit1", "main6", kLamp, 70)});
}

// The chains of main3 and main4: the level from the scroll of zoom19 to the chip.
Rows towardsTheChip(Rows ringSteps) {
  return cat({lightRun(), E({"conicalflask_hit1"}), timerRun(), insectRun(), bottleRun(),
              E({"paper_hit1"}), thirdRoomRun(), E({"ring_taken1"}), ballRun(),
              E({"Clue7_Saw", "ball_taken3"}), std::move(ringSteps)});
}

// An insect close-up: its hand after the light and timer runs, or (`pastFirstRoom`) after the
// first room's work as well.
HintPartsPlan insect(std::string_view view, std::string_view flag, int handFrame,
                     bool pastFirstRoom, int timerKey = 1600) {
  Rows before = pastFirstRoom
                    ? cat({lightRun(), E({"standtimer_taken1"}),
                           {item("key_taken1", kSandTimer, timerKey)}, firstRoomRun(),
                           E({"conicalflask_taken2"})})
                    : cat({lightRun(), timerRun()});
  return {.label = view, .parts = {rows(cat({before, {hand(flag, handFrame), kDown}}))}};
}

HintPartsPlan own(std::string_view view, Rows r) { return {.label = view, .parts = {rows(std::move(r))}}; }

std::vector<HintPartsPlan> plans() {
  using engine::andNext;
  using engine::hintBack;
  using engine::hintPath;
  using engine::hintPointer;
  using engine::hintScene;
  using engine::hintSpots;
  const Rows main2Chain = cat({lightRun(), {item("conicalflask_hit1", kAcidBottle, 800)}});
  const Rows main8Chain =
      cat({lightRun(), E({"conicalflask_hit1"}), timerRun(), insectRun(), thirdRoomRun(),
           {item("insectbottle_hit1", kInsectBottle, 2600)}});
  constexpr int kBallStack[] = {kBall};
  return {
      // ---- the rooms
      // main1: the rock, or the dial lock, once the stone and the snake eye of zoom8 are
      // taken (both under one charge); then its close-ups in hint order; the insects of the
      // snake passage and the way to the lamp; the way back.
      own("main1",
          {hintPath(all(T("stone_taken1"), T("snakediamond_taken2"), F("Clue1_Saw")), 6, 1,
                    "main1"),
           hintPath(all(T("stone_taken1"), T("snakediamond_taken2"), T("Clue1_Saw"),
                        F("snakediamond_taken1")),
                    5, 1, "main1"),
           hintPath(all(T("stone_taken1"), T("snakediamond_taken2"), T("Clue1_Saw"),
                        F("diamond_taken2")),
                    5, 1, "main1"),
           hintSpots(always(), 1, 8), hintScene(all(F("insect_taken1")), 9),
           hintScene(all(F("insect_taken2")), 10), hintScene(all(F("light_taken1")), 11),
           kDown}),
      own("main2", cat({{hintSpots(always(), 15, 17)}, whileOpen(main2Chain, "conicalflask_hit1"),
                        {hintScene(all(F("paper_taken1")), 18), kDown}})),
      own("main3", cat({{hintSpots(always(), 20, 23)},
                        whileOpen(towardsTheChip(ringRun()), "slide_hit1"), {kDown}})),
      own("main4",
          cat({{hintSpots(always(), 24, 26)},
               whileOpen(towardsTheChip(with(ringRun(), {item("slide_hit1", kChip, 2100)})),
                         "slide_hit1"),
               {kDown}})),
      own("main5", {hintSpots(always(), 27, 28), kDown}),
      // main6: the lamp first (its close-up lies behind main1's diamond door), then the lamp
      // used on the dark corner, then the close-ups the light shows.
      own("main6", {hintPath(all(F("light_taken1")), 11, 11, "main1"),
                    item("light_hit1", kLamp, 70), hintSpots(always(), 29, 34, "handMc"), kDown}),
      // main7: its close-ups; then the way to main5 while a ball or a ring lies there, the way
      // to main8 while the chip does.
      own("main7", {hintSpots(always(), 35, 37),
                    hintPointer(any(F("ball_taken2"), F("ring_taken3")), 57),
                    hintPointer(all(F("slide_taken1")), 56), kDown}),
      // main8: its chain until the insect bottle opened the door; the ring close-up; then the
      // way on, with the glow on the way back as well while the balls are not placed.
      own("main8", cat({whileOpen(main8Chain, "insectbottle_hit1"),
                        {hintScene(all(F("ringhitsolved")), 38),
                         andNext(hintBack(all(F("ballhitsolved")))), hintPointer(always(), 57)}})),
      own("main9", {hintSpots(always(), 39, 40), andNext(hintBack(all(F("paper_hit1")))),
                    hintPointer(always(), 58)}),
      own("main10", cat({lightRun(), E({"paper_taken1"}), {item("paper_hit1", kPaper, 900)},
                         E({"open7", "num5_Corrected"}), {kDown}})),

      // ---- the views with their own steps only
      own("zoom3", {hand("diamond_taken1", 2), kDown}),
      own("zoom6", {hand("stone_taken1", 3), kDown}),
      own("zoom8", {hand("open1", 4), hand("open2", 5), hand("open3", 6), hand("open4", 7),
                    hand("open5", 8), hand("open6", 9), hand("diamond_taken3", 10),
                    hand("snakediamond_taken2", 13), kDown}),
      own("zoom9", {card("puzzlesolved4", 3, 203), hand("diamond_taken4", 14), kDown}),
      own("zoom10", {hand("light_taken1", 15), kDown}),
      own("zoom13", {card("puzzlesolved2", 6, 206), hand("paper_taken1", 18), kDown}),
      own("zoom16", {card("puzzlesolved6", 7, 207), hand("ball_taken1", 19), kDown}),
      own("zoom19", {hand("scroll_taken2", 16), kDown}),
      own("zoom25", {card("num4_Corrected", 8, 208), hand("ring_taken3", 20), kDown}),
      own("zoom28", {hand("standtimer_taken1", 21), kDown}),
      own("zoom31", {hand("open8", 22), hand("scroll_taken1", 23), kDown}),
      own("zoom33", {hand("open9", 27), hand("ball_taken4", 28), kDown}),
      own("zoom34", {hand("open10", 25), hand("ball_taken5", 26), kDown}),
      own("zoom41", {hand("open13", 41), hand("paper_taken2", 42), kDown}),
      own("iner2", {hand("open14", 48), hand("key_taken1", 49), kDown}),

      // ---- the first room's close-ups and the scroll's inner view
      own("zoom4", cat({E({"stone_taken1"}), {item("stone_hit1", kStone, 270)},
                        E({"num1_Corrected"}), {kDown}})),
      own("zoom5", cat({E({"stone_taken1", "stone_hit1"}),
                        {card("num1_Corrected", 2, 202), hand("diamond_taken2", 11),
                         hand("snakediamond_taken1", 12), kDown}})),
      own("zoom7", cat({E({"stone_taken1", "stone_hit1", "num1_Corrected", "diamond_taken2",
                           "snakediamond_taken1", "snakediamond_taken2"}),
                        {item("snakediamond_hit1", kSnakeEye1, 300),
                         item("snakediamond_hit2", kSnakeEye2, 500)},
                        E({"diamond_taken3", "puzzlesolved7", "diamond_taken1", "puzzlesolved4",
                           "diamond_taken4", "diamondhitsolved"}),
                        {card("puzzlesolved1", 4, 204), kDown}})),
      // zoom2 has no last step: with all its steps done a request there shows nothing.
      own("zoom2", cat({E({"stone_taken1", "stone_hit1", "num1_Corrected", "diamond_taken2",
                           "diamond_taken3", "puzzlesolved7", "diamond_taken1", "puzzlesolved4",
                           "diamond_taken4"}),
                        {item("diamond_hit1", kDiamond1, 100), item("diamond_hit2", kDiamond2, 200),
                         item("diamond_hit3", kDiamond3, 400), item("diamond_hit4", kDiamond4, 600)},
                        E({"puzzlesolved8", "num4_Corrected"}), {kNothing}})),
      own("iner1", shown(cat({firstRoomRun(), {hintPath(always(), 27, 27, "main5")}}))),

      // ---- the views on the light run
      own("zoom12", cat({E({"scroll_taken2", "Clue3_Saw"}),
                         {card("num2_Corrected", 5, 205), hand("conicalflask_taken1", 17), kDown}})),
      own("zoom24", cat({shortLightRun(), E({"scroll_taken1", "Clue6_Saw"}),
                         {card("puzzlesolved3", 9, 209), hand("ball_taken2", 24), kDown}})),
      own("zoom35", cat({shortLightRun(), E({"standtimer_taken1", "key_taken1"}),
                         {item("key_hit1", kKey, 2500), hand("conicalflask_taken2", 29), kDown}})),
      own("iner3", shown(cat({shortLightRun(), E({"conicalflask_hit1"}),
                              {hintPath(always(), 34, 34, "main6")}}))),
      // iner4: the paper unfolded first; no last step.
      own("iner4", cat({{hand("open15", 50)}, shown(cat({shortLightRun(), E({"conicalflask_hit1"})})),
                        {kNothing}})),

      // ---- the insects
      insect("zoom1", "insect_taken1", 30, false),
      insect("zoom11", "insect_taken2", 31, false),
      insect("zoom20", "insect_taken7", 36, false),
      insect("zoom21", "insect_taken8", 37, false),
      insect("zoom14", "insect_taken3", 32, true),
      insect("zoom43", "insect_taken4", 33, true, 160),  // the sand timer under a key of its own
      insect("zoom15", "insect_taken5", 34, true),
      insect("zoom17", "insect_taken6", 35, true),
      insect("zoom29", "insect_taken9", 38, true),
      insect("zoom30", "insect_taken10", 39, true),

      // ---- the long chains
      own("zoom27",
          cat({lightRunShared(), {goItem("conicalflask_hit1", "main2", kAcidBottle, 32)}, timerRun(),
               insectRun(), thirdRoomRun(), E({"insectbottle_hit1", "paper_taken2", "Clue7_Saw"}),
               {card("puzzlesolved5", 10, 210), hand("ball_taken3", 43), kDown}})),
      own("zoom18",
          cat({lightRun(), E({"conicalflask_hit1", "paper_taken1", "standtimer_taken1",
                              "key_taken1"}),
               firstRoomRun(), E({"conicalflask_taken2"}), insectRun(), thirdRoomRun(),
               E({"insectbottle_hit1", "paper_hit1"}),
               {card("num5_Corrected", 12, 212), hand("ring_taken1", 46), kDown}})),
      // zoom40: a ball in the strip first; no last step.
      own("zoom40",
          cat({{engine::hintScan(always(), kBallStack, 100, 0, false)},
               with(lightRun(), {goItem("light_hit1", "main6", kLamp, 70)}), E({"open7"}),
               ballRun(), timerRun(), insectRun(), E({"insect_taken5", "insect_taken6"}),
               bottleRun(), {item("Clue7_Saw", kClue7, 32)}, E({"ball_taken3", "num3_Corrected"}),
               {kNothing}})),
      own("zoom22",
          cat({lightRunShared(), {goItem("conicalflask_hit1", "main2", kAcidBottle, 32)},
               E({"open7"}), with(ballRun(), {item("Clue6_Saw", kScroll, 32)}), timerRun(),
               insectRun(), E({"insect_taken5", "insect_taken6"}),
               with(bottleRun(), {goItem("insectbottle_hit1", "main8", kInsectBottle, 32)}),
               {item("Clue7_Saw", kClue7, 32)}, E({"ball_taken3", "ballhitsolved"}),
               {card("num3_Corrected", 11, 211), hand("ring_taken2", 45), kDown}})),
      // zoom37: the door of main8 as soon as the bottle opened it, before the paper's use.
      own("zoom37",
          cat({lightRun(), E({"conicalflask_hit1", "paper_taken1"}),
               {engine::hintPointer(all(T("insectbottle_hit1"), F("open11")), 44, "main8")},
               E({"paper_hit1", "open7"}), {hintPathUntil("ring_taken1", 23, "main3")}, ballRun(),
               timerRun(), insectRun(), E({"insect_taken5", "insect_taken6"}),
               with(bottleRun(), {hintPathUntil("paper_taken2", 40, 18, "main9")}),
               {item("Clue7_Saw", kClue7, 32)},
               E({"ball_taken3", "ballhitsolved", "ring_taken2", "ring_taken3"}),
               {item("ring_hit1", kRing1, 1100), item("ring_hit2", kRing2, 1101),
                item("ring_hit3", kRing3, 1102), hand("slide_taken1", 47), kDown}})),
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

void installHints(GameMc_21& mc) {
  // The close-ups each hint-order index stands for; 9 to 14, 18 and 19 have none, and 38 names
  // a close-up no hot spot opens.
  static constexpr std::array<std::string_view, 41> kOrder{
      "",       "zoom6",  "zoom8",  "zoom3",  "zoom9",  "zoom5",  "zoom4",  "zoom2",  "zoom7",
      "",       "",       "",       "",       "",       "",       "zoom19", "zoom14", "zoom43",
      "",       "",       "zoom15", "zoom17", "zoom16", "zoom18", "zoom20", "zoom21", "zoom22",
      "zoom24", "zoom25", "zoom28", "zoom29", "zoom30", "zoom31", "zoom12", "zoom27", "zoom33",
      "zoom34", "zoom35", "zoom38", "zoom40", "zoom41"};
  mc.setHintOrder(kOrder, 42);
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level21
