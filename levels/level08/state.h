// Data_8: the state of a level-8 game. The engine's generic block (ClassicState) plus level 8's
// own fields, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level08 {

class Data_8 : public engine::ClassicState {
 public:
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 3};
  // Never used; a fresh start keeps it.
  engine::Flag puzzlesolved4{*this, "puzzlesolved4", false, engine::NotSaved{},
                             engine::KeptOnReset{}};
  engine::FlagSeries open{*this, "open%", 1, 4};  // cupboard, drawer, (none), fire lid

  // Items taken (the item's number in the comment).
  engine::Flag scissor_taken1{*this, "scissor_taken1"};                // 1
  engine::FlagSeries mirror_taken{*this, "mirror_taken%", 1, 6};     // 2 6 8 10 13 27
  engine::Flag knife_taken1{*this, "knife_taken1"};                    // 3
  engine::Flag food_taken1{*this, "food_taken1"};                      // 4
  engine::Flag doorlever_taken1{*this, "doorlever_taken1"};            // 5
  engine::Flag magnifier_taken1{*this, "magnifier_taken1"};            // 7
  engine::Flag inkpart_taken1{*this, "inkpart_taken1"};                // 9
  engine::Flag paper_taken1{*this, "paper_taken1"};                    // 11
  engine::Flag rubber_taken1{*this, "rubber_taken1"};                  // 12
  engine::Flag key_taken1{*this, "key_taken1"};                        // 14, the water bottle
  engine::Flag screwdriver_taken1{*this, "screwdriver_taken1"};        // 15
  engine::Flag axe_taken1{*this, "axe_taken1"};                        // 16
  engine::Flag airpump_taken1{*this, "airpump_taken1"};                // 17
  engine::Flag pedigree_taken1{*this, "pedigree_taken1"};              // 18
  engine::Flag pedigree_taken2{*this, "pedigree_taken2"};              // 28
  engine::Flag receiver_taken1{*this, "receiver_taken1"};              // 19
  engine::FlagSeries cluepiece_taken{*this, "cluepiece_taken%", 1, 3};  // 20 23 25
  engine::Flag pot_taken1{*this, "pot_taken1"};                        // 21
  engine::Flag water_taken1{*this, "water_taken1"};                    // 22
  engine::Flag stick_taken1{*this, "stick_taken1"};                    // 24, the crowbar
  engine::Flag plate_taken1{*this, "plate_taken1"};                    // 26, the bowl

  // Items used on their targets.
  engine::Flag scissor_hit1{*this, "scissor_hit1"};
  engine::Flag scissor_hit2{*this, "scissor_hit2"};
  engine::Flag doorlever_hit1{*this, "doorlever_hit1"};
  engine::Flag magnifier_hit1{*this, "magnifier_hit1"};
  engine::Flag inkpart_hit1{*this, "inkpart_hit1"};
  engine::Flag screwdriver_hit1{*this, "screwdriver_hit1"};
  engine::Flag axe_hit1{*this, "axe_hit1"};
  engine::Flag airpump_hit1{*this, "airpump_hit1"};
  engine::Flag receiver_hit1{*this, "receiver_hit1"};
  engine::Flag pot_hit1{*this, "pot_hit1"};
  engine::Flag water_hit1{*this, "water_hit1"};
  engine::Flag pedigree_hit1{*this, "pedigree_hit1"};
  engine::Flag pedigree_hit2{*this, "pedigree_hit2"};
  engine::Flag key_hit1{*this, "key_hit1"};
  engine::Flag knife_hit1{*this, "knife_hit1"};
  engine::Flag rubber_hit1{*this, "rubber_hit1"};
  engine::Flag stick_hit1{*this, "stick_hit1"};

  // Clues seen, the picture door, the dial locks.
  engine::Flag numberseen{*this, "numberseen"};
  engine::FlagSeries piece_hit{*this, "piece_hit%", 1, 3};
  engine::Flag piecesolved{*this, "piecesolved"};
  engine::FlagSeries Clue_Saw{*this, "Clue%_Saw", 1, 6};
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 4};
};

}  // namespace lf::level08
