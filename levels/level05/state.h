// Data_5: the state of a level-5 game. The engine's generic block (ClassicState), the flag
// block that level 5's record shares with level 4's, and level 5's own flags, each declared once
// with its name and start value; `resets`, the record, the restore and the lookup by name all
// come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level05 {

class Data_5 : public engine::ClassicState {
 public:
  // A fresh start keeps `vilambaram` and the paid skip of the rings puzzle.
  void resets() override {
    bool keep[] = {vilambaram, skipee, skipee1, skipee2};
    ClassicState::resets();
    vilambaram = keep[0];
    skipee = keep[1];
    skipee1 = keep[2];
    skipee2 = keep[3];
  }

  engine::Flag emiseen{*this, "emiseen"};
  engine::Flag taskcont{*this, "taskcont"};
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};
  engine::Flag skipee{*this, "skipee"};
  engine::Flag skipee1{*this, "skipee1"};
  engine::Flag skipee2{*this, "skipee2"};

  // The block shared with level 4's record (most members are declared and saved, never set).
  engine::Flag i1_Hit1{*this, "i1_Hit1"};
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 55};
  engine::FlagSeries i18_Hit{*this, "i18_Hit%", 1, 4};
  engine::Flag i1_Hit2{*this, "i1_Hit2"};
  engine::Flag i1_Hit3{*this, "i1_Hit3"};
  engine::Flag i2_Hit1{*this, "i2_Hit1"};
  engine::Flag i2_Hit2{*this, "i2_Hit2"};
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 16};
  engine::Flag Bsolved{*this, "Bsolved"};
  engine::Flag Asolved{*this, "Asolved"};
  engine::Flag Csolved{*this, "Csolved"};
  engine::Flag Dsolved{*this, "Dsolved"};
  engine::Flag Esolved{*this, "Esolved"};
  engine::Flag Gsolved{*this, "Gsolved"};
  engine::Flag Ssolved{*this, "Ssolved"};
  engine::Flag Fsolved{*this, "Fsolved"};
  engine::FlagSeries Ahit{*this, "Ahit%", 1, 7};
  engine::FlagSeries Bhit{*this, "Bhit%", 1, 7};
  engine::FlagSeries Chit{*this, "Chit%", 1, 6};
  engine::FlagSeries Dhit{*this, "Dhit%", 1, 8};
  engine::FlagSeries Ghit{*this, "Ghit%", 1, 10};
  engine::FlagSeries Fhit{*this, "Fhit%", 1, 4};
  engine::FlagSeries Ehit{*this, "Ehit%", 1, 4};
  engine::FlagSeries Shit{*this, "Shit%", 1, 7};
  engine::Flag finaldoor{*this, "finaldoor"};

  // Level 5's own: items taken, objects moved, clues seen.
  engine::FlagSeries C_taken{*this, "C_taken%", 1, 4};  // the four dolls
  engine::Flag D1_Move{*this, "D1_Move"};
  engine::Flag book_taken{*this, "book_taken"};
  engine::Flag stick_taken{*this, "stick_taken"};
  engine::Flag paper_taken{*this, "paper_taken"};
  engine::Flag winter_Seen{*this, "winter_Seen"};
  engine::Flag mag_taken{*this, "mag_taken"};
  engine::Flag key_Seen{*this, "key_Seen"};
  engine::Flag D2_Move{*this, "D2_Move"};
  engine::Flag candle_taken{*this, "candle_taken"};
  engine::Flag C_Move{*this, "C_Move"};
  engine::Flag fire_Stick{*this, "fire_Stick"};
  engine::Flag candle_Fire{*this, "candle_Fire"};
  engine::Flag D_Move{*this, "D_Move"};
  engine::Flag D4_Move{*this, "D4_Move"};
  engine::Flag doller_taken{*this, "doller_taken"};
  engine::Flag doller_Move{*this, "doller_Move"};
  engine::Flag key_taken1{*this, "key_taken1"};
  engine::Flag dolla_taken{*this, "dolla_taken"};
  engine::FlagSeries P_Seen{*this, "P%_Seen", 1, 4};
  engine::Flag weight_taken{*this, "weight_taken"};
  engine::Flag lap_taken{*this, "lap_taken"};
  engine::Flag paper_Seen{*this, "paper_Seen"};
  engine::Flag key_taken6{*this, "key_taken6"};
  engine::Flag Deer_Move{*this, "Deer_Move"};
  engine::Flag key_taken3{*this, "key_taken3"};
  engine::Flag puzzlesolved17{*this, "puzzlesolved17"};
  engine::Flag magnet_taken{*this, "magnet_taken"};
  engine::Flag key_taken{*this, "key_taken"};
  engine::Flag BB_Move{*this, "BB_Move"};
  engine::Flag scroll_taken{*this, "scroll_taken"};
  engine::Flag win_Seen{*this, "win_Seen"};
};

}  // namespace lf::level05
