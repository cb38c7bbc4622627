// Data_20: the state of a level-20 game. The engine's generic block (ClassicState) plus level 20's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level20 {

class Data_20 : public engine::ClassicState {
 public:
  // Items taken (the pick-ups pass these names to clickFunction).
  engine::Flags taken{
      *this, {"crowbar", "wayplate", "platinumkey", "bucket", "pump", "ball", "bulb", "hammer"}};
  engine::FlagSeries birdsymbol{*this, "birdsymbol%", 1, 3};  // the three symbols (one slot)
  engine::Flags taken2{*this, {"screwdriver", "opener", "jum", "bread", "shovel"}};
  engine::FlagSeries feather{*this, "feather%", 1, 4};  // the four feathers (one slot)
  engine::Flags taken3{*this, {"cluepaper", "joystick", "scrollpaper"}};

  // Items used on their targets.
  engine::Flags used{*this, {"crowbar_hit", "joystick_hit", "light_hit"}};
  engine::FlagSeries hammer_hit{*this, "hammer_hit%", 1, 2};
  engine::Flag shovel_hit{*this, "shovel_hit"};
  engine::FlagSeries feather_hit{*this, "feather_hit%", 1, 4};
  engine::Flag screwdriver_hit{*this, "screwdriver_hit"};
  engine::FlagSeries birdsymbol_hit{*this, "birdsymbol_hit%", 1, 3};
  engine::Flags used2{*this, {"platinumkey_hit", "opener_hit", "ball_hit", "jam_hit"}};

  // Reveals, locks and the exit panel (there is no puzzlesolved6).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};
  engine::FlagSeries puzzlesolvedLate{*this, "puzzlesolved%", 7, 18};
  engine::Flags panel{*this, {"n1_sol2", "n2_sol2", "n3_sol2", "animal_hit4"}};
};

}  // namespace lf::level20
