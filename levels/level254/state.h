// Data_254: the state of a level-254 game, on the newer engine variant's state block.
#pragma once

#include "engine/state.h"

namespace lf::level254 {

class Data_254 : public engine::NewerState {
 public:
  // click_1 box, click_2 cap, click_3 ropes, click_4 cupboard, click_5 code lock, click_7 the
  // two-button panel; click_6 is declared and saved but used by nothing.
  engine::FlagSeries click{*this, "click_%", 1, 7};
  // obj_hit1 rope on the magnet, obj_hit2 screwdriver on the cover, obj_hit3 magnet with rope
  // on the cover, obj_hit4 wheel on the door.
  engine::FlagSeries obj_hit{*this, "obj_hit%", 1, 4};
  // obj_taken1..5: items 1 to 5 taken; obj_taken6: the machine has stopped and played its stop.
  engine::FlagSeries obj_taken{*this, "obj_taken%", 1, 6};
  engine::Flags clues{*this, {"clue1", "clue2"}};

  // The engine family's counters, declared and reset but never changed by this level.
  engine::Ints counters{*this, {"Count", "Count1", "Count2"}, 0, engine::NotSaved{}};
  engine::Int timeCount1{*this, "timeCount1", 900, engine::NotSaved{}};
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};
};

}  // namespace lf::level254
