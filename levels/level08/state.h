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
  engine::Flags taken{*this,
                      {"knife_taken1",                                 // 3
                       "food_taken1"}};                                // 4
  engine::Flag doorlever_taken1{*this, "doorlever_taken1"};            // 5
  engine::Flag magnifier_taken1{*this, "magnifier_taken1"};            // 7
  engine::Flag inkpart_taken1{*this, "inkpart_taken1"};                // 9
  engine::Flags taken2{*this,
                       {"paper_taken1",                                // 11
                        "rubber_taken1",                               // 12
                        "key_taken1",                                  // 14, the water bottle
                        "screwdriver_taken1",                          // 15
                        "axe_taken1"}};                                // 16
  engine::Flag airpump_taken1{*this, "airpump_taken1"};                // 17
  engine::Flag pedigree_taken1{*this, "pedigree_taken1"};              // 18
  engine::Flag pedigree_taken2{*this, "pedigree_taken2"};              // 28
  engine::Flag receiver_taken1{*this, "receiver_taken1"};              // 19
  engine::FlagSeries cluepiece_taken{*this, "cluepiece_taken%", 1, 3};  // 20 23 25
  engine::Flags taken3{*this,
                       {"pot_taken1",      // 21
                        "water_taken1",    // 22
                        "stick_taken1",    // 24, the crowbar
                        "plate_taken1"}};  // 26, the bowl

  // Items used on their targets.
  engine::Flag scissor_hit1{*this, "scissor_hit1"};
  engine::Flag scissor_hit2{*this, "scissor_hit2"};
  engine::Flags used{
      *this,
      {"doorlever_hit1", "magnifier_hit1", "inkpart_hit1", "screwdriver_hit1", "axe_hit1",
       "airpump_hit1", "receiver_hit1", "pot_hit1", "water_hit1", "pedigree_hit1", "pedigree_hit2",
       "key_hit1", "knife_hit1", "rubber_hit1", "stick_hit1"}};

  // Clues seen, the picture door, the dial locks.
  engine::Flag numberseen{*this, "numberseen"};
  engine::FlagSeries piece_hit{*this, "piece_hit%", 1, 3};
  engine::Flag piecesolved{*this, "piecesolved"};
  engine::FlagSeries Clue_Saw{*this, "Clue%_Saw", 1, 6};
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 4};
};

}  // namespace lf::level08
