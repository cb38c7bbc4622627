// Data_1: the state of a level-1 game. The engine's generic block (ClassicState) plus level 1's
// own flags, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level01 {

class Data_1 : public engine::ClassicState {
 public:
  // Items taken (set by the pick-up when the item lands in its slot).
  engine::Flag scissor_taken1{*this, "scissor_taken1"};
  engine::Flags taken{*this,
                      {"maize_taken1", "maize_taken2", "lighter_taken1", "cooker_taken1",
                       "ball_taken1", "ball_taken2", "ball_taken3", "ball_taken4"}};
  engine::Flag key_taken1{*this, "key_taken1"};
  engine::Flag key_taken2{*this, "key_taken2"};
  engine::Flag lever_taken1{*this, "lever_taken1"};
  engine::Flags taken2{*this,
                       {"glass_taken1", "water_taken1", "clockpart_taken1", "clockpart_taken2",
                        "carremote_taken1", "tvremote_taken1"}};

  // Items used on their targets, and the two groups.
  engine::Flag lighter_hit1{*this, "lighter_hit1"};
  engine::Flag maize_hit1{*this, "maize_hit1"};
  engine::Flag key_hit1{*this, "key_hit1"};
  engine::Flag key_hit2{*this, "key_hit2"};
  engine::Flags used{*this,
                     {"lever_hit1", "glass_hit1", "carremote_hit1", "tvremote_hit1", "scissor_hit1",
                      "water_hit1"}};
  engine::FlagSeries clockpart_hit{*this, "clockpart_hit%", 1, 2};
  engine::Flag clockparthitsolved{*this, "clockparthitsolved"};
  engine::FlagSeries ball_hit{*this, "ball_hit%", 1, 4};
  engine::Flag ballhitsolved{*this, "ballhitsolved"};

  // Clues seen, puzzles solved, open states.
  engine::FlagSeries Clue{*this, "Clue%_Saw", 1, 10};
  engine::FlagSeries num{*this, "num%_Corrected", 1, 12};
  engine::FlagSeries open{*this, "open%", 1, 9};  // open5..open8 are carried but never written
  engine::Flag puzzlesolved1{*this, "puzzlesolved1"};
  engine::Flag puzzlesolved2{*this, "puzzlesolved2"};

  // Tutorial state.
  engine::Flag tut_new{*this, "tut_new"};
  engine::Flag tutovar{*this, "tutovar"};
  engine::Flag tutopan{*this, "tutopan"};
  engine::Flag tutcheck_final{*this, "tutcheck_final", true};
};

}  // namespace lf::level01
