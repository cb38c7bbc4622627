// Data_4: the state of a level-4 game. The engine's generic block (ClassicState), the flag block
// that level 4's record shares with level 5's (SharedBlockState) and level 4's own fields, each
// declared once with its name and start value; `resets`, the save record, the restore and the
// lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level04 {

class Data_4 : public engine::SharedBlockState {
 public:
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};

  // The exit: the door of main1 open (finaldoor: the door of zoom25 unlocked).
  engine::Flag finaldoor1{*this, "finaldoor1"};

  // Items taken, objects opened, clues seen.
  engine::Flag big_Needle{*this, "big_Needle"};
  engine::Flag small_Needle{*this, "small_Needle"};
  engine::Flag clock_Move{*this, "clock_Move"};
  engine::Flag key_taken{*this, "key_taken"};
  engine::Flag cutter_taken{*this, "cutter_taken"};
  engine::Flag but_taken{*this, "but_taken"};
  engine::Flag battery_taken{*this, "battery_taken"};
  engine::Flag mobile_taken{*this, "mobile_taken"};
  engine::Flag B_Move{*this, "B_Move"};
  engine::Flag spacs_taken{*this, "spacs_taken"};
  engine::Flag screw_taken{*this, "screw_taken"};
  engine::Flag cup_taken{*this, "cup_taken"};
  engine::Flag paper_taken{*this, "paper_taken"};
  engine::Flag paper_Seen{*this, "paper_Seen"};
  engine::Flag lever_taken{*this, "lever_taken"};
  engine::Flag batteries_taken{*this, "batteries_taken"};
  engine::Flag dog_taken{*this, "dog_taken"};
  engine::Flag D_Move{*this, "D_Move"};
  engine::Flag piece_taken{*this, "piece_taken"};
  engine::Flag arrow_Seen{*this, "arrow_Seen"};
  engine::Flag clock_Seen{*this, "clock_Seen"};
  engine::Flag mobile_phone{*this, "mobile_phone"};
  engine::Flag M_Move{*this, "M_Move"};
  engine::Flag fuse_taken{*this, "fuse_taken"};
  engine::Flag key_taken2{*this, "key_taken2"};
  engine::Flag num_Seen1{*this, "num_Seen1"};
  engine::Flag num_Seen2{*this, "num_Seen2"};
  engine::Flag num_Seen3{*this, "num_Seen3"};
  engine::Flag cable_taken{*this, "cable_taken"};
  engine::Flag D1_Move{*this, "D1_Move"};
};

}  // namespace lf::level04
