// Data_4: the state of a level-4 game. The engine's generic block (ClassicState) plus level 4's
// own fields, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level04 {

class Data_4 : public engine::ClassicState {
 public:
  // A fresh start keeps `vilambaram` and the paid skip of the swap puzzle, so that a replay in
  // the same loaded movie skips it again without a charge.
  void resets() override {
    bool keep[] = {vilambaram, skipee, skipee1, skipee2};
    ClassicState::resets();
    vilambaram = keep[0];
    skipee = keep[1];
    skipee1 = keep[2];
    skipee2 = keep[3];
  }

  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};

  // Items used on their targets (only some are used by this level; all are declared and saved).
  engine::Flag i1_Hit1{*this, "i1_Hit1"};
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 55};
  engine::FlagSeries i18_Hit{*this, "i18_Hit%", 1, 4};
  engine::Flag i1_Hit2{*this, "i1_Hit2"};
  engine::Flag i1_Hit3{*this, "i1_Hit3"};
  engine::Flag i2_Hit1{*this, "i2_Hit1"};
  engine::Flag i2_Hit2{*this, "i2_Hit2"};

  // Code locks opened.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 16};

  // The paid skip of the swap puzzle.
  engine::Flag skipee{*this, "skipee"};
  engine::Flag skipee1{*this, "skipee1"};
  engine::Flag skipee2{*this, "skipee2"};

  // Letter groups (declared and saved, not used by this level).
  engine::Flag Bsolved{*this, "Bsolved"};
  engine::Flag Asolved{*this, "Asolved"};
  engine::Flag Csolved{*this, "Csolved"};
  engine::Flag Dsolved{*this, "Dsolved"};
  engine::Flag Esolved{*this, "Esolved"};
  engine::Flag Gsolved{*this, "Gsolved"};
  engine::Flag Ssolved{*this, "Ssolved"};
  engine::Flag Fsolved{*this, "Fsolved"};
  engine::FlagSeries Ahit{*this, "Ahit%", 1, 7};
  engine::FlagSeries Bhit{*this, "Bhit%", 1, 5};
  engine::Flag Bhit7{*this, "Bhit7"};
  engine::Flag Bhit6{*this, "Bhit6"};
  engine::FlagSeries Chit{*this, "Chit%", 1, 6};
  engine::FlagSeries Dhit{*this, "Dhit%", 1, 8};
  engine::FlagSeries Ghit{*this, "Ghit%", 1, 10};
  engine::FlagSeries Fhit{*this, "Fhit%", 1, 4};
  engine::FlagSeries Ehit{*this, "Ehit%", 1, 4};
  engine::FlagSeries Shit{*this, "Shit%", 1, 7};

  // The exit: the door of zoom25 unlocked, the door of main1 open.
  engine::Flag finaldoor{*this, "finaldoor"};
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
