// Data_256: the state of a level-256 game, on the newer engine variant's state block.
#pragma once

#include "engine/state.h"

namespace lf::level256 {

class Data_256 : public engine::NewerState {
 public:
  // click_1 the chair moved aside, click_4 the box opened; the others are declared and saved
  // but used by nothing.
  engine::FlagSeries click{*this, "click_%", 1, 7};
  // obj_hit1 knife on the sofa, obj_hit2 doll on the cups, obj_hit3/4/5 the map pieces of items
  // 2/4/3 on the board, obj_hit6 the liquid on the board, obj_hit7 the magnifier on the board;
  // 8 to 12 are declared and saved only.
  engine::FlagSeries obj_hit{*this, "obj_hit%", 1, 12};
  // obj_taken1..7: items 1 to 7 taken; 8 and 9 are declared and saved only.
  engine::FlagSeries obj_taken{*this, "obj_taken%", 1, 9};
  engine::Flag obj_taken10{*this, "obj_taken10", false, engine::NotSaved{}};
  engine::Flags clues{*this, {"clue1", "clue2"}};
  engine::Flag num_corrected1{*this, "num_corrected1"};  // the number lock is open

  // The engine family's counters, declared and reset but never changed by this level.
  engine::Ints counters{*this, {"Count", "Count1", "Count2"}, 0, engine::NotSaved{}};
  engine::Int timeCount1{*this, "timeCount1", 900, engine::NotSaved{}};
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};
};

}  // namespace lf::level256
