// The scripted play of level 4, shared by every run that hosts it: the engine's shell double
// (harness.h) and the whole shell opened from its level map (from_map_test.cpp). A run gives the
// script its input (script lines through the stage's real input path, paths from "root", the
// level's document), its clock and the shell's answers to the paid help; the moves, the
// dialled codes, the swap puzzle's moves and the checks on the level are the same for all.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level04/game_mc_4.h"
#include "levels/level04/hints.h"
#include "levels/level04/locks.h"

namespace lf::level04test {

inline constexpr const char* kLevelMc = "root.gameMc";

// The number of the slot that shows `item`, 0 when none.
int slotOf(level04::GameMc_4& mc, int item);
// The item frames of the shown, filled slots from slot 1.
std::vector<int> stripOf(level04::GameMc_4& mc);

// What a hint press should show.
struct HintExpect {
  level04::HintKind kind;
  int frame;
  int charge;  // the hint number the shell is asked to charge; 0: free, nothing asked
};

// One hosting of level 4, as the moves drive it.
class LevelRun {
 public:
  virtual ~LevelRun() = default;
  // Runs script lines (paths from "root", the level's document); false with error().
  virtual bool run(std::string_view lines) = 0;
  virtual const std::string& error() const = 0;
  virtual void advance(double ms) = 0;
  virtual level04::GameMc_4& mc() = 0;
  // Presses the hint button and answers the shell's hint panel as a paying player does;
  // checks what the shell was asked and charged. The shown hint is checked by expectHint.
  virtual ::testing::AssertionResult payHint(const HintExpect& e) = 0;
  // Taps the swap puzzle's skip button and pays the skip through the shell's panel.
  virtual ::testing::AssertionResult skipSwapPuzzle() = 0;
  virtual bool canSnapshot() const { return false; }
  virtual bool snapshot(const std::string& /*file*/) { return false; }

  level04::Data_4& data() { return mc().data(); }
  std::string label() { return mc().currentLabel(); }
  int slotOf(int item) { return level04test::slotOf(mc(), item); }
  std::vector<int> strip() { return stripOf(mc()); }
};

// Drives the level the way a player does; every step fails the test with the script's reason.
class Player {
 public:
  explicit Player(LevelRun& r) : r_(r) {}

  ::testing::AssertionResult ok(bool r);
  ::testing::AssertionResult tap(std::string_view path, double thenMs = 100);
  // A tap that takes an item: the fly-in takes 2.3 s.
  ::testing::AssertionResult take(std::string_view path) { return tap(path, 2500); }
  ::testing::AssertionResult go(std::string_view hotSpot) { return tap(hotSpot, 100); }
  ::testing::AssertionResult drag(int item, std::string_view target, double thenMs = 100);
  // Presses an inner-view item in the strip.
  ::testing::AssertionResult press(int item);
  // Turns each wheel from position 1 to the code (`wheel` N or the buttons C of a B lock).
  ::testing::AssertionResult dial(const std::string& lock, const level04::LockSpec& def,
                                  int placement);
  ::testing::AssertionResult closeTasks() { return tap("taskcompl.btclose", 100); }

 private:
  LevelRun& r_;
};

// Presses the hint button (the run pays what the shell asks) and checks what the level shows.
::testing::AssertionResult expectHint(LevelRun& r, const HintExpect& e);

// Everything of the state that a resume must bring back.
struct StateSnapshot {
  std::map<std::string, std::string> fields;
  std::vector<int> strip;
  std::string label;
};
StateSnapshot capture(LevelRun& r);
// Compares a resumed state with the one left; the two unused hint lists are never written, so
// a continued game has none.
void expectResumed(StateSnapshot before, StateSnapshot after);

// The moves, from the start screen to the exit. Each fails the test (fatally) at a wrong step.
// The start screen: a new game, the instructions, main1 with the task panel, closed.
void newGame(LevelRun& r);
// From main1 to the cable (the first half), with hints on the way.
void firstHalf(LevelRun& r, bool hints);
// From the cable to the exit, the task panel closed and "cong" reached; the swap puzzle solved
// by moves or skipped for coins.
void secondHalf(LevelRun& r, bool hints, bool skipPuzzle);

}  // namespace lf::level04test
