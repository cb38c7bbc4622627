// The answers audit, shared by its test files: the puzzles of the levels' own kinds (swap
// puzzles, toggle locks, clocks, counters), which say what solves them through
// `engine::ObjectClip::answers()`, and the walkthrough run that lists every puzzle whose answer
// no view drew (audit_test.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {

// A puzzle of a level's own kind drawn on the stage, as the audit reads it.
struct OwnPuzzle {
  std::string what;  // "swap puzzle Symbol30copy4_84 in zoom15"
  std::string view;  // the view it is drawn in
  std::string flag;  // set once it is solved
  std::vector<std::string> answer;
};

// How many of `tokens` are numbers.
int numbersIn(const std::vector<std::string>& tokens);

// The answers `o` gives, when it is a puzzle of a level's own kind (none otherwise).
std::vector<OwnPuzzle> ownPuzzlesOf(const DisplayObject& o);

// Whether `o` lies inside a puzzle of a level's own kind, outside the children that draw its
// clue: what it draws is what the player sets.
bool insideOwnPuzzle(const DisplayObject& o);

// Plays the level's walkthrough and lists, in each of the 25 languages, its puzzles whose answer
// no view drew, and its blank paid cards; `seed` runs after each command (a test's fault).
std::vector<std::string> unansweredOf(Walkthrough& w,
                                      const std::function<void(LevelHost&)>& seed = nullptr);

}  // namespace lf::leveltest
