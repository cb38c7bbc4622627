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
  engine::Flag i5_Hit1{*this, "i5_Hit1"};
  engine::Flag i5_Hit2{*this, "i5_Hit2"};
  engine::Flag i45_Hit{*this, "i45_Hit", false, engine::KeptOnReset{}};  // never set here
  engine::FlagSeries i46_Hit{*this, "i%_Hit", 46, 50};

  // Code locks opened (1: six dials, 2: four dials, 6: two dials).
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 16};

  // Items taken, objects moved, clues seen.
  engine::Flag book_taken{*this, "book_taken"};
  engine::Flag pyramid_Seen{*this, "pyramid_Seen"};
  engine::Flag book_Seen{*this, "book_Seen"};
  engine::Flag book_Move{*this, "book_Move"};
  engine::Flag scroll_Move{*this, "scroll_Move"};
  engine::Flag scroll_Seen{*this, "scroll_Seen"};
  engine::Flag shovel_taken{*this, "shovel_taken"};
  engine::Flag pot_taken{*this, "pot_taken"};
  engine::Flag pot_Move{*this, "pot_Move"};
  engine::Flag scroll_taken{*this, "scroll_taken"};
  engine::Flag dust_Move{*this, "dust_Move"};
  engine::Flag spray_taken{*this, "spray_taken"};
  engine::Flag help_Seen{*this, "help_Seen"};
  engine::Flag escape_Seen{*this, "escape_Seen"};
  engine::Flag key4_taken{*this, "key4_taken"};
  engine::Flag diamond1_taken{*this, "diamond1_taken"};
  engine::Flag diamond2_taken{*this, "diamond2_taken"};
  engine::Flag diamond3_taken{*this, "diamond3_taken"};
  engine::Flag diamond4_taken{*this, "diamond4_taken"};
  engine::Flag letters_Moved{*this, "letters_Moved"};
  engine::Flag chisel_taken{*this, "chisel_taken"};
  engine::Flag key_taken{*this, "key_taken"};
  engine::Flag clue_taken{*this, "clue_taken"};
  engine::Flag clue_Seen{*this, "clue_Seen"};
  engine::Flag Puzzle_true1{*this, "Puzzle_true1"};
  engine::Flag draw_Moved{*this, "draw_Moved"};
  engine::Flag D5_Move{*this, "D5_Move"};
  engine::Flag Puzzle_true{*this, "Puzzle_true"};
  engine::Flag D4_Moved{*this, "D4_Moved"};
  engine::Flag draw_Moved2{*this, "draw_Moved2"};
  engine::Flag hammer_taken{*this, "hammer_taken"};
  engine::Flag D6_Moved{*this, "D6_Moved"};
  engine::Flag lever_Move{*this, "lever_Move"};
  engine::Flag D7_Moved{*this, "D7_Moved"};
  engine::Flag D3_Moved{*this, "D3_Moved"};
  engine::Flag rod_taken{*this, "rod_taken"};
  engine::Flag wheel4_taken{*this, "wheel4_taken"};
  engine::Flag wheel3_taken{*this, "wheel3_taken"};
  engine::Flag wheel2_taken{*this, "wheel2_taken"};
  engine::Flag wheel1_taken{*this, "wheel1_taken"};
  engine::Flag axe_taken{*this, "axe_taken"};
  engine::Flag color_Solved{*this, "color_Solved"};
  engine::Flag water_Moved{*this, "water_Moved"};
  engine::Flag image_Solved{*this, "image_Solved"};
  engine::Flag knife_taken{*this, "knife_taken"};
  engine::Flag paint_Seen{*this, "paint_Seen"};
  engine::Flag axe_Seen{*this, "axe_Seen"};

  // The diamond board (A) and the wheel board (H).
  engine::Flag Asolved{*this, "Asolved"};
  engine::FlagSeries Ahit{*this, "Ahit%", 1, 4};
  engine::Flag Bsolved{*this, "Bsolved"};
  engine::FlagSeries Bhit{*this, "Bhit%", 1, 4};

  engine::Flag D1_Move{*this, "D1_Move"};
  engine::Flag D2_Moved{*this, "D2_Moved"};
  engine::Flag brush_taken{*this, "brush_taken"};
  engine::Flag chair_Seen{*this, "chair_Seen"};
};

}  // namespace lf::level03
