// Data_3: the state of a level-3 game. The engine's generic block (ClassicState) plus level 3's
// own fields, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level03 {

class Data_3 : public engine::ClassicState {
 public:
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};

  // Items used on their targets.
  engine::Flag i1_Hit1{*this, "i1_Hit1"};
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 40};
  engine::Flag i36_Hitted{*this, "i36_Hitted", false, engine::KeptOnReset{}};  // never set here
  engine::FlagSeries i14_Hit{*this, "i14_Hit%", 1, 4};
  engine::Flags used{*this, {"i5_Hit1", "i5_Hit2"}};
  engine::Flag i45_Hit{*this, "i45_Hit", false, engine::KeptOnReset{}};  // never set here
  engine::FlagSeries i46_Hit{*this, "i%_Hit", 46, 50};

  // Code locks opened (1: six dials, 2: four dials, 6: two dials).
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 16};

  // Items taken, objects moved, clues seen.
  engine::Flags progress{*this,
                         {"book_taken", "pyramid_Seen", "book_Seen", "book_Move", "scroll_Move",
                          "scroll_Seen", "shovel_taken", "pot_taken", "pot_Move"}};
  engine::Flag scroll_taken{*this, "scroll_taken"};
  engine::Flags progress2{
      *this,
      {"dust_Move", "spray_taken", "help_Seen", "escape_Seen", "key4_taken", "diamond1_taken",
       "diamond2_taken", "diamond3_taken", "diamond4_taken", "letters_Moved", "chisel_taken",
       "key_taken", "clue_taken", "clue_Seen", "Puzzle_true1", "draw_Moved", "D5_Move"}};
  engine::Flag Puzzle_true{*this, "Puzzle_true"};
  engine::Flags progress3{
      *this,
      {"D4_Moved", "draw_Moved2", "hammer_taken", "D6_Moved", "lever_Move", "D7_Moved", "D3_Moved",
       "rod_taken", "wheel4_taken", "wheel3_taken", "wheel2_taken", "wheel1_taken", "axe_taken"}};
  engine::Flag color_Solved{*this, "color_Solved"};
  engine::Flag water_Moved{*this, "water_Moved"};
  engine::Flags progress4{*this, {"image_Solved", "knife_taken", "paint_Seen", "axe_Seen"}};

  // The diamond board (A) and the wheel board (H).
  engine::Flag Asolved{*this, "Asolved"};
  engine::FlagSeries Ahit{*this, "Ahit%", 1, 4};
  engine::Flag Bsolved{*this, "Bsolved"};
  engine::FlagSeries Bhit{*this, "Bhit%", 1, 4};

  engine::Flags progress5{*this, {"D1_Move", "D2_Moved", "brush_taken", "chair_Seen"}};
};

}  // namespace lf::level03
