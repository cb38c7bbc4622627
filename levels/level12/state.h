// Data_12: the state of a level-12 game. The engine's generic block (ClassicState) and level 12's
// own flags, each declared once with its name and start value; `resets`, the record, the restore
// and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level12 {

class Data_12 : public engine::ClassicState {
 public:
  // Level 12 keeps `vilambaram` in its record, and a fresh start puts it back.
  Data_12() {
    vilambaram.setKeptOnReset(false);
    vilambaram.setSavedAs("vilambaram");
  }

  // Items taken.
  engine::Flags taken{*this, {"bottle_taken1", "battery_taken1"}};
  engine::Flag battery_taken2{*this, "battery_taken2"};
  engine::Flags taken2{*this, {"ball_taken1", "pouch_taken1", "card_taken1"}};
  engine::Flag cd_taken1{*this, "cd_taken1"};
  engine::FlagSeries paper_taken{*this, "paper_taken%", 1, 5};

  // Locks and panels solved, clues seen.
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 5};
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 4};
  engine::Flag Clue_saw21{*this, "Clue_saw21"};
  engine::Flag cup_opnd{*this, "cup_opnd"};
  engine::Flag count_solvd{*this, "count_solvd"};
  engine::Flags seen{*this, {"num_Saw", "row_Saw"}};

  // Items used on their targets.
  engine::Flags used{*this, {"i1_Hit", "i4_Hit"}};
  engine::Flag i7_Hit{*this, "i7_Hit"};
  engine::Flags used2{*this, {"i6_Hit", "i2_Hit", "i3_Hit"}};

  // Tap puzzles done.
  engine::FlagSeries Puz_solvd{*this, "Puz_solvd%", 1, 8};
  engine::Flag num21_Corrected{*this, "num21_Corrected"};
  engine::Flag Box_hit{*this, "Box_hit"};
  engine::Flag binary_saw1{*this, "binary_saw1"};
};

}  // namespace lf::level12
