// Data_21: the state of a level-21 game. The engine's generic block (ClassicState: resume
// label, play time, tasks, progress, inventory list, roll1..roll30, hintnum, the ball stack
// Gobj1) plus level 21's own fields, each declared once with its name and start value; `resets`,
// the record, the restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level21 {

class Data_21 : public engine::ClassicState {
 public:
  Data_21() { completedGame.setReadBack(false); }

  // The input hold of the snake passage.
  engine::InputHold mckk{*this, "mckk"};

  // Lock 5's twin in main3, shown shut, counts clue 4 as seen for this loaded game, as if the
  // pot had shown it: never saved, so a game loaded again waits for the pot's `Clue4_Saw` or
  // for the twin to be shown again.
  engine::Flag clue4Seen{*this, "clue4Seen", false, engine::NotSaved{}};

  // Insects in the bag, 0 to 10.
  engine::Int insectCount{*this, "insectCount", 0};

  // The final sequence has run (written with task3, never read back).
  engine::Flag completedGame{*this, "completedGame"};

  // Paid coin skips of puzzle 4 (skipee1, saved) and puzzle 7 (skipee2, never saved); a fresh
  // start in the same visit keeps both, so a repeat skip is free.
  engine::Flag skipee1{*this, "skipee1", false, engine::KeptOnReset{}};
  engine::Flag skipee2{*this, "skipee2", false, engine::NotSaved{}, engine::KeptOnReset{}};
  engine::Flag skipee{*this, "skipee"};

  // Puzzles: 1 the snake's tap order, 2-3 tap orders, 4-6 sliding boards, 7 the cover lock,
  // 8 the snake passage of main1.
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 8};
  // The five dial locks.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 5};
  // Stone slabs of zoom8 (1-6, set once) and lids, doors and scrolls (7-15, each tap flips).
  engine::FlagSeries open{*this, "open%", 1, 15};
  // Clues shown.
  engine::FlagSeries clueSaw{*this, "Clue%_Saw", 1, 7};

  // Items taken.
  engine::FlagSeries insect_taken{*this, "insect_taken%", 1, 10};
  engine::FlagSeries diamond_taken{*this, "diamond_taken%", 1, 4};
  engine::FlagSeries snakediamond_taken{*this, "snakediamond_taken%", 1, 2};
  engine::Flag light_taken1{*this, "light_taken1"};
  engine::FlagSeries conicalflask_taken{*this, "conicalflask_taken%", 1, 2};
  engine::FlagSeries paper_taken{*this, "paper_taken%", 1, 2};
  engine::FlagSeries ball_taken{*this, "ball_taken%", 1, 6};
  engine::FlagSeries ring_taken{*this, "ring_taken%", 1, 3};
  engine::Flag standtimer_taken1{*this, "standtimer_taken1"};
  engine::FlagSeries scroll_taken{*this, "scroll_taken%", 1, 2};
  engine::Flag slide_taken1{*this, "slide_taken1"};
  engine::Flag insectbottle_taken1{*this, "insectbottle_taken1"};
  engine::Flag stone_taken1{*this, "stone_taken1"};
  engine::Flag key_taken1{*this, "key_taken1"};

  // Items used on their targets; a ...hitsolved flag: every socket of that target is filled.
  engine::Flag stone_hit1{*this, "stone_hit1"};
  engine::FlagSeries snakediamond_hit{*this, "snakediamond_hit%", 1, 2};
  engine::Flag conicalflask_hit1{*this, "conicalflask_hit1"};
  engine::Flag slide_hit1{*this, "slide_hit1"};
  engine::Flag light_hit1{*this, "light_hit1"};
  engine::Flag key_hit1{*this, "key_hit1"};
  engine::Flag insectbottle_hit1{*this, "insectbottle_hit1"};
  engine::Flag paper_hit1{*this, "paper_hit1"};
  engine::FlagSeries diamond_hit{*this, "diamond_hit%", 1, 4};
  engine::Flag diamondhitsolved{*this, "diamondhitsolved"};
  engine::FlagSeries ring_hit{*this, "ring_hit%", 1, 3};
  engine::Flag ringhitsolved{*this, "ringhitsolved"};
  engine::FlagSeries ball_hit{*this, "ball_hit%", 1, 5};
  engine::Flag ballhitsolved{*this, "ballhitsolved"};
};

}  // namespace lf::level21
