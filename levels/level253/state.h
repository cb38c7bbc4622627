// Data_52: the state of a level-253 game (the movie numbers itself 52), on the newer engine
// variant's state block.
#pragma once

#include "engine/state.h"

namespace lf::level253 {

class Data_52 : public engine::NewerState {
 public:
  // This level's fresh start leaves `vilambaram` as it is.
  Data_52() {
    vilambaram.setKeptOnReset(true);
    timeCount1.setKeptOnReset(true);
  }

  // The guided tutorial's pages are done and its hints have begun.
  engine::Flag tutcheck_finalnew{*this, "tutcheck_finalnew"};
  // The exit door has begun to open.
  engine::Flag levelend{*this, "levelend"};
  // click_1 box opened, click_2 wheel lock solved, click_3 water run, click_4 key holder opened,
  // click_5 button lock solved, click_6 pipes run.
  engine::FlagSeries click{*this, "click_%", 1, 6};
  // obj_hit1: the key used on the toolbox; 2 to 4 are declared and restored, never set.
  engine::FlagSeries obj_hit{*this, "obj_hit%", 1, 4};
  // clue1: the clue paper read; clue2: the open toolbox seen.
  engine::Flag clue1{*this, "clue1"};
  engine::Flag clue2{*this, "clue2"};
  // obj_taken1: the clue paper; obj_taken2: the key; obj_taken3 is never set.
  engine::FlagSeries obj_taken{*this, "obj_taken%", 1, 3};

  // The engine family's counters, declared and reset but never changed by this level.
  engine::Ints counters{*this, {"Count", "Count1", "Count2"}, 0, engine::NotSaved{}};
  engine::Int timeCount1{*this, "timeCount1", 900, engine::NotSaved{}};
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};
};

}  // namespace lf::level253
