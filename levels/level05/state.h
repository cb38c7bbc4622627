// Data_5: the state of a level-5 game. The engine's generic block (ClassicState), the flag
// block that level 5's record shares with level 4's (SharedBlockState), and level 5's own flags,
// each declared once with its name and start value; `resets`, the record, the restore and the
// lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level05 {

class Data_5 : public engine::SharedBlockState {
 public:
  engine::Flag emiseen{*this, "emiseen"};
  engine::Flag taskcont{*this, "taskcont"};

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
  engine::Flag cluepaper_taken{*this, "cluepaper_taken"};  // the rings' clue paper (item 21)
};

}  // namespace lf::level05
