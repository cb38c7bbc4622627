// Data_16: the state of a level-16 game. The engine's generic block (ClassicState) plus level 16's
// own fields, each declared once with its name and start value; `resets`, the record, the restore
// and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level16 {

class Data_16 : public engine::ClassicState {
 public:
  // Items taken (the pick-ups pass these names to clickFunction); the item frame in brackets.
  engine::Flag pearl_taken1{*this, "pearl_taken1"};        // [1] Pearl
  engine::Flag clue_taken1{*this, "clue_taken1"};          // [2] Clue Paper
  engine::Flag clue_taken2{*this, "clue_taken2"};          // [44] Clue Paper
  engine::Flag clue_taken10{*this, "clue_taken10"};        // set by nothing
  engine::Flag rope_taken1{*this, "rope_taken1"};          // [3] Rope
  engine::FlagSeries leaf_taken{*this, "leaf_taken%", 1, 6};   // [4] Symbol, counted in Gobj1
  engine::FlagSeries eye_taken{*this, "eye_taken%", 1, 4};     // [10..13] Eye Piece
  engine::Flag rope_taken2{*this, "rope_taken2"};          // [14] Rope, opens iner1
  engine::Flag reeper_taken1{*this, "reeper_taken1"};      // [15] Weapon
  engine::Flag orange_taken1{*this, "orange_taken1"};      // [16] Pearl
  engine::Flag wheel_taken1{*this, "wheel_taken1"};        // [17] Circle
  engine::Flag moon_taken1{*this, "moon_taken1"};          // [18] Symbol
  engine::Flag axe_taken1{*this, "axe_taken1"};            // [19] Stone Reaper, task 2
  engine::Flag pendent_taken1{*this, "pendent_taken1"};    // [20] Dollar, opens iner4
  engine::Flag teye_taken2{*this, "teye_taken2"};          // [21] Eye
  engine::Flag fruit_taken1{*this, "fruit_taken1"};        // [22] Fruit
  engine::Flag koondu_taken1{*this, "koondu_taken1"};      // [23] Mouse trap
  engine::Flag rat_taken1{*this, "rat_taken1"};            // [24] Rat
  engine::Flag head_taken1{*this, "head_taken1"};          // [25] Head Piece
  engine::Flag blueb_taken1{*this, "blueb_taken1"};        // [26] Crystal ball
  engine::FlagSeries square_taken{*this, "square_taken%", 1, 7};  // [27] Box, counted in Gobj2
  engine::FlagSeries mleaf_taken{*this, "mleaf_taken%", 1, 10};   // [34] Feather, in Gobj3
  engine::Flag maalai_taken1{*this, "maalai_taken1"};      // [45] Wreath
  engine::Flag maalai_taken2{*this, "maalai_taken2"};      // [46] Feathers
  engine::Flag handle_taken2{*this, "handle_taken2"};      // [47] Handle
  engine::Flag star_taken2{*this, "star_taken2"};          // [48] Star
  engine::Flag wood_taken2{*this, "wood_taken2"};          // [49] Stick

  // Items used on their targets, in the record's order.
  engine::Flag i45_Hit{*this, "i45_Hit"};  // Wreath, zoom1
  engine::Flag i47_Hit{*this, "i47_Hit"};  // Handle, zoom1
  engine::Flag i3_Hit{*this, "i3_Hit"};    // Rope, zoom3
  engine::Flag i21_Hit{*this, "i21_Hit"};  // Eye, zoom16
  engine::Flag i18_Hit{*this, "i18_Hit"};  // Symbol, zoom20
  engine::Flag i19_Hit{*this, "i19_Hit"};  // Stone Reaper, zoom21
  engine::Flag i22_Hit{*this, "i22_Hit"};  // Fruit, zoom26
  engine::Flag i23_Hit{*this, "i23_Hit"};  // Mouse trap, zoom27
  engine::Flag i17_Hit{*this, "i17_Hit"};  // Circle, zoom31: the "bzoom" entrances live from here
  engine::Flag i25_Hit{*this, "i25_Hit"};  // Head Piece, zoom33
  engine::Flag i49_Hit{*this, "i49_Hit"};  // Stick, zoom38
  engine::Flag i16_Hit{*this, "i16_Hit"};  // Pearl, zoom46 (an end of the level)
  engine::Flag i46_Hit{*this, "i46_Hit"};  // Feathers, zoom57 (the other end)
  engine::Flag i1_Hit{*this, "i1_Hit"};    // Pearl, iner4
  engine::Flag i24_Hit{*this, "i24_Hit"};  // Rat, main1
  engine::Flag i26_Hit{*this, "i26_Hit"};  // Crystal ball, zoom43
  engine::Flag i15_Hit{*this, "i15_Hit"};  // Weapon, zoom15
  engine::Flag i48_Hit{*this, "i48_Hit"};  // Star, zoom14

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
  engine::Flag Frame_Clicked10{*this, "Frame_Clicked10"};  // the seven parts of zoom33's wall
  engine::Flag Handle_clk{*this, "Handle_clk"};
  engine::Flag rope_hit1{*this, "rope_hit1"};

  // Clues and events seen; Clue_saw3 is set by nothing.
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 3};
  engine::Flag axe_saw1{*this, "axe_saw1"};
  engine::Flag flut_saw1{*this, "flut_saw1"};
  engine::Flag arrow_saw1{*this, "arrow_saw1"};
  engine::Flag eye_fall{*this, "eye_fall"};
  engine::Flag square_fall{*this, "square_fall"};
  engine::Flag leves_fall{*this, "leves_fall"};
};

}  // namespace lf::level16
