// Data_16: the state of a level-16 game. The engine's generic block (ClassicState) plus level 16's
// own fields, each declared once with its name and start value; `resets`, the record, the restore
// and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level16 {

class Data_16 : public engine::ClassicState {
 public:
  // Items taken (the pick-ups pass these names to clickFunction); the item frame in brackets.
  engine::Flags taken{*this,
                      {"pearl_taken1",                         // [1] Pearl
                       "clue_taken1",                          // [2] Clue Paper
                       "clue_taken2",                          // [44] Clue Paper
                       "clue_taken10",                         // set by nothing
                       "rope_taken1"}};                        // [3] Rope
  engine::FlagSeries leaf_taken{*this, "leaf_taken%", 1, 6};   // [4] Symbol, counted in Gobj1
  engine::FlagSeries eye_taken{*this, "eye_taken%", 1, 4};     // [10..13] Eye Piece
  engine::Flags taken2{*this,
                       {"rope_taken2",                            // [14] Rope, opens iner1
                        "reeper_taken1",                          // [15] Weapon
                        "orange_taken1",                          // [16] Pearl
                        "wheel_taken1",                           // [17] Circle
                        "moon_taken1",                            // [18] Symbol
                        "axe_taken1",                             // [19] Stone Reaper, task 2
                        "pendent_taken1",                         // [20] Dollar, opens iner4
                        "teye_taken2",                            // [21] Eye
                        "fruit_taken1",                           // [22] Fruit
                        "koondu_taken1",                          // [23] Mouse trap
                        "rat_taken1",                             // [24] Rat
                        "head_taken1",                            // [25] Head Piece
                        "blueb_taken1"}};                         // [26] Crystal ball
  engine::FlagSeries square_taken{*this, "square_taken%", 1, 7};  // [27] Box, counted in Gobj2
  engine::FlagSeries mleaf_taken{*this, "mleaf_taken%", 1, 10};   // [34] Feather, in Gobj3
  engine::Flags taken3{*this,
                       {"maalai_taken1",  // [45] Wreath
                        "maalai_taken2",  // [46] Feathers
                        "handle_taken2",  // [47] Handle
                        "star_taken2",    // [48] Star
                        "wood_taken2"}};  // [49] Stick

  // Items used on their targets, in the record's order.
  engine::Flags used{*this,
                     {"i45_Hit",           // Wreath, zoom1
                      "i47_Hit",           // Handle, zoom1
                      "i3_Hit",            // Rope, zoom3
                      "i21_Hit",           // Eye, zoom16
                      "i18_Hit",           // Symbol, zoom20
                      "i19_Hit",           // Stone Reaper, zoom21
                      "i22_Hit",           // Fruit, zoom26
                      "i23_Hit"}};         // Mouse trap, zoom27
  engine::Flag i17_Hit{*this, "i17_Hit"};  // Circle, zoom31: the "bzoom" entrances live from here
  engine::Flags used2{*this,
                      {"i25_Hit",    // Head Piece, zoom33
                       "i49_Hit",    // Stick, zoom38
                       "i16_Hit",    // Pearl, zoom46 (an end of the level)
                       "i46_Hit",    // Feathers, zoom57 (the other end)
                       "i1_Hit",     // Pearl, iner4
                       "i24_Hit",    // Rat, main1
                       "i26_Hit",    // Crystal ball, zoom43
                       "i15_Hit",    // Weapon, zoom15
                       "i48_Hit"}};  // Star, zoom14

  // Locks, puzzles and sequences solved (no flags numbered 9 to 17).
  engine::FlagSeries puzzle_solvd{*this, "puzzle_solvd%", 1, 8};
  engine::Flag puzzle_solvd18{*this, "puzzle_solvd18"};
  // The three socket groups: the eye pieces of zoom60, the boxes of zoom33, the symbols of iner1.
  // binkhit1, 4 and 7 are set by nothing.
  engine::FlagSeries dinkhit{*this, "dinkhit%", 1, 4};
  engine::Flag dinksolved1{*this, "dinksolved1"};
  engine::FlagSeries binkhit{*this, "binkhit%", 1, 7};
  engine::Flag binksolved1{*this, "binksolved1"};
  engine::FlagSeries linkhit{*this, "linkhit%", 1, 6};
  engine::Flag linksolved1{*this, "linksolved1"};
  engine::FlagSeries leaf_Hit{*this, "leaf_Hit%", 1, 10};  // the ten one-time reveals
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 3};  // the code locks
  // Objects tapped open; Frame_Clicked1 and 2 are set by nothing.
  engine::Flag Frame_Clicked{*this, "Frame_Clicked"};
  engine::FlagSeries Frame_ClickedN{*this, "Frame_Clicked%", 1, 3};
  engine::Flags tapped{*this,
                       {
                           "Frame_Clicked10",  // the seven parts of zoom33's wall
                           "Handle_clk",
                           "rope_hit1",
                       }};

  // Clues and events seen; Clue_saw3 is set by nothing.
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 3};
  engine::Flags seen{
      *this, {"axe_saw1", "flut_saw1", "arrow_saw1", "eye_fall", "square_fall", "leves_fall"}};
};

}  // namespace lf::level16
