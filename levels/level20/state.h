// Data_20: the state of a level-20 game. The engine's generic block (ClassicState) plus level 20's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level20 {

class Data_20 : public engine::ClassicState {
 public:
  // Items taken (the pick-ups pass these names to clickFunction).
  engine::Flag crowbar{*this, "crowbar"};
  engine::Flag wayplate{*this, "wayplate"};
  engine::Flag platinumkey{*this, "platinumkey"};
  engine::Flag bucket{*this, "bucket"};
  engine::Flag pump{*this, "pump"};
  engine::Flag ball{*this, "ball"};
  engine::Flag bulb{*this, "bulb"};
  engine::Flag hammer{*this, "hammer"};
  engine::FlagSeries birdsymbol{*this, "birdsymbol%", 1, 3};  // the three symbols (one slot)
  engine::Flag screwdriver{*this, "screwdriver"};
  engine::Flag opener{*this, "opener"};
  engine::Flag jum{*this, "jum"};
  engine::Flag bread{*this, "bread"};
  engine::Flag shovel{*this, "shovel"};
  engine::FlagSeries feather{*this, "feather%", 1, 4};  // the four feathers (one slot)
  engine::Flag cluepaper{*this, "cluepaper"};
  engine::Flag joystick{*this, "joystick"};
  engine::Flag scrollpaper{*this, "scrollpaper"};

  // Items used on their targets.
  engine::Flag crowbar_hit{*this, "crowbar_hit"};
  engine::Flag joystick_hit{*this, "joystick_hit"};
  engine::Flag light_hit{*this, "light_hit"};
  engine::FlagSeries hammer_hit{*this, "hammer_hit%", 1, 2};
  engine::Flag shovel_hit{*this, "shovel_hit"};
  engine::FlagSeries feather_hit{*this, "feather_hit%", 1, 4};
  engine::Flag screwdriver_hit{*this, "screwdriver_hit"};
  engine::FlagSeries birdsymbol_hit{*this, "birdsymbol_hit%", 1, 3};
  engine::Flag platinumkey_hit{*this, "platinumkey_hit"};
  engine::Flag opener_hit{*this, "opener_hit"};
  engine::Flag ball_hit{*this, "ball_hit"};
  engine::Flag jam_hit{*this, "jam_hit"};

  // Reveals, locks and the exit panel (there is no puzzlesolved6).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};
  engine::FlagSeries puzzlesolvedLate{*this, "puzzlesolved%", 7, 18};
  engine::Flag n1_sol2{*this, "n1_sol2"};
  engine::Flag n2_sol2{*this, "n2_sol2"};
  engine::Flag n3_sol2{*this, "n3_sol2"};
  engine::Flag animal_hit4{*this, "animal_hit4"};
};

}  // namespace lf::level20
