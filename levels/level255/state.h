// Data_255: the state of a level-255 game, on the newer engine variant's state block.
#pragma once

#include "engine/state.h"

namespace lf::level255 {

class Data_255 : public engine::NewerState {
 public:
  // The open door is saved but not read back: a continue replays the door, which opens the task
  // panel again.
  Data_255() { task2.setReadBack(false); }

  // The room has been shown, or the cloth box of "zoom4".
  engine::Flag click_move1{*this, "click_move1"};
  // click_1 lamp, click_2 wooden box, click_4 the television's plug, click_5 paper, click_6 mat;
  // click_3 and click_7 are declared and saved but used by nothing.
  engine::FlagSeries click{*this, "click_%", 1, 7};
  // obj_hit1 Hammer on the cloth box, obj_hit2 Glass Piece on the cup, obj_hit3 Switch Board in
  // the switch box, obj_hit4..7 a screw in holder 1..4, obj_hit8..11 holder 1..4 driven,
  // obj_hit12 the Button in the lock.
  engine::FlagSeries obj_hit{*this, "obj_hit%", 1, 12};
  // obj_taken1..9: the items of the level taken (6..9 the four screws); obj_taken10 unused and
  // not saved.
  engine::FlagSeries obj_taken{*this, "obj_taken%", 1, 9};
  engine::Flag obj_taken10{*this, "obj_taken10", false, engine::NotSaved{}};
  engine::Flag num_corrected1{*this, "num_corrected1"};
  engine::Flags clues{*this, {"clue1", "clue2"}};

  // The engine family's counters, declared and reset but never changed by this level.
  engine::Ints counters{*this, {"Count", "Count1", "Count2"}, 0, engine::NotSaved{}};
  engine::Int timeCount1{*this, "timeCount1", 900, engine::NotSaved{}};
};

}  // namespace lf::level255
