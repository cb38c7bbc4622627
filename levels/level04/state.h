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
  engine::Flags progress{
      *this, {"small_Needle",  "clock_Move",   "key_taken",   "cutter_taken", "but_taken",
              "battery_taken", "mobile_taken", "B_Move",      "spacs_taken",  "screw_taken",
              "cup_taken",     "paper_taken",  "paper_Seen",  "lever_taken",  "batteries_taken",
              "dog_taken",     "D_Move",       "piece_taken", "arrow_Seen",   "clock_Seen",
              "mobile_phone"}};
  engine::Flag M_Move{*this, "M_Move"};
  engine::Flags progress2{*this, {"fuse_taken", "key_taken2"}};
  engine::Flag num_Seen1{*this, "num_Seen1"};
  engine::Flag num_Seen2{*this, "num_Seen2"};
  engine::Flags progress3{*this, {"num_Seen3", "cable_taken"}};
  engine::Flag D1_Move{*this, "D1_Move"};
};

}  // namespace lf::level04
