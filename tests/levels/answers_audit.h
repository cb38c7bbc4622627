// The answers audit, shared by its test files: how a text is read for an answer, the puzzles of
// the levels' own kinds (swap puzzles, toggle locks, clocks, counters), which say what solves
// them through `engine::ObjectClip::answers()`, and the walkthrough run that lists every puzzle
// whose answer no view drew (audit_test.cpp); the lock names audit reads answers the same way.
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

// What `text` writes that an answer is made of, in order: its numbers and its marks (shapes and
// symbols: "6 6 6 2", "6-6-6-2" and "▲ → 1" give 6, 6, 6, 2 and ▲, 1); words in any script,
// dots and arrows only separate them. With `places`, a dot that stands alone (after a space, a
// colon or the start, before a space or the end: "paper: . 7 2") is kept as ".", the place of a
// part of a code drawn elsewhere; a full stop or an ellipsis never is.
std::vector<std::string> tokensIn(const std::string& text, bool places = false);

// The tokens one after another, a space between two.
std::string spaced(const std::vector<std::string>& v);

// An answer of frames as the badges number it: a dial reads the number of its stop, other wheels
// their frame counted from their first face.
std::vector<std::string> asBadges(const std::vector<int>& frames,
                                  const std::vector<int>& stops = {}, int firstFace = 1);

// Whether `o` lies in a clip that shows only what a player paid for (a hint card, a paid panel).
bool paidCard(const DisplayObject& o);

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
