// Data_5: the state of a level-5 game. The engine's generic block (ClassicState), the flag
// block that level 5's record shares with level 4's (SharedBlockState), and level 5's own flags,
// each declared once with its name and start value; `resets`, the record, the restore and the
// lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level05 {

class Data_5 : public engine::SharedBlockState {
 public:
  engine::Flags flags{*this, {"emiseen", "taskcont"}};

  // Level 5's own: items taken, objects moved, clues seen.
  engine::FlagSeries C_taken{*this, "C_taken%", 1, 4};  // the four dolls
  engine::Flags progress{*this, {"D1_Move", "book_taken", "stick_taken", "paper_taken"}};
  engine::Flag winter_Seen{*this, "winter_Seen"};
  engine::Flags progress2{
      *this,
      {"mag_taken", "key_Seen", "D2_Move", "candle_taken", "C_Move", "fire_Stick", "candle_Fire",
       "D_Move", "D4_Move", "doller_taken", "doller_Move", "key_taken1", "dolla_taken"}};
  engine::FlagSeries P_Seen{*this, "P%_Seen", 1, 4};
  engine::Flags progress3{*this, {"weight_taken", "lap_taken", "paper_Seen"}};
  engine::Flag key_taken6{*this, "key_taken6"};
  engine::Flags progress4{*this, {"Deer_Move", "key_taken3"}};
  engine::Flag puzzlesolved17{*this, "puzzlesolved17"};
  engine::Flags progress5{*this,
                          {
                              "magnet_taken", "key_taken", "BB_Move", "scroll_taken", "win_Seen",
                              "cluepaper_taken",  // the rings' clue paper (item 21)
                          }};
};

}  // namespace lf::level05
