// Data_11: the state of a level-11 game. The engine's generic block (ClassicState: the stack
// counters Gobj1..Gobj4, the tasks, pcount, the clock, the resume view, the paid-hint entries)
// and level 11's own flags, each declared once with its name and start value; `resets`, the
// record, the restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level11 {

class Data_11 : public engine::ClassicState {
 public:
  // Items taken (the slot frame each gives in the comment).
  engine::FlagSeries nail_taken{*this, "nail_taken%", 1, 4};   // 2 Bell Clapper, stacked
  engine::FlagSeries part_taken{*this, "part_taken%", 1, 2};   // 5 Butterfly Part, stacked
  engine::Flag handle_taken1{*this, "handle_taken1"};          // 6 Handle
  engine::Flag box_taken1{*this, "box_taken1"};                // 8 Box
  engine::FlagSeries ball_taken{*this, "ball_taken%", 1, 6};   // 9 Ball, stacked
  engine::Flag stick_taken1{*this, "stick_taken1"};            // 15 Stick
  engine::Flag rope_taken1{*this, "rope_taken1"};              // 16 Rope
  engine::Flag knife_taken1{*this, "knife_taken1"};            // 17 Knife
  engine::Flag bag_taken1{*this, "bag_taken1"};                // 18 Bag
  engine::Flag matchbox_taken1{*this, "matchbox_taken1"};      // 19 Matchbox
  engine::Flag candle_taken1{*this, "candle_taken1"};          // 20 Candle
  engine::FlagSeries circle_taken{*this, "circle_taken%", 1, 2};  // 21 Wheel, stacked
  engine::Flag lamp_take1{*this, "lamp_take1"};                // 23 Lantern
  engine::Flag crown_take1{*this, "crown_take1"};              // 24 Crown
  engine::Flag fly_take1{*this, "fly_take1"};                  // 25 Flower
  engine::Flag et_take1{*this, "et_take1"};                    // 26 Stick with Knife
  engine::Flag bone_take1{*this, "bone_take1"};                // 27 Bone
  engine::Flag arr_take1{*this, "arr_take1"};                  // 28 Arrow
  engine::Flag arr_take2{*this, "arr_take2"};                  // 29 Arrow
  engine::Flag mast_taken1{*this, "mast_taken1"};              // 30 Fire stick
  engine::Flag frcan_taken1{*this, "frcan_taken1"};            // 31 Candle
  engine::Flag bow_taken1{*this, "bow_taken1"};                // 32 Bow
  engine::Flag arrow_taken1{*this, "arrow_taken1"};            // 33 Arrow
  engine::Flag cloth_taken1{*this, "cloth_taken1"};            // 34 Cloth
  engine::Flag mast_taken5{*this, "mast_taken5"};              // 35 Fire Stick

  // Covers opened, the lever pulled, the stone step moved, the spiders tapped.
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 16};  // 14: the lantern; 16: never set
  engine::Flag puzzlesolved33{*this, "puzzlesolved33"};
  engine::Flag boxclk1{*this, "boxclk1"};
  engine::FlagSeries spiderclk{*this, "spiderclk%", 1, 4};
  engine::Flag han_clk{*this, "han_clk"};
  engine::Flag step_Corrected{*this, "step_Corrected"};

  // Clues seen and locks solved (5 and 6 are never set).
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 6};
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 8};

  // Items used on their targets; the fire stick (30) has two targets; i33_Hit is never set.
  engine::Flag i6_Hit{*this, "i6_Hit"};
  engine::Flag i16_Hit{*this, "i16_Hit"};
  engine::Flag i17_Hit{*this, "i17_Hit"};
  engine::Flag i24_Hit{*this, "i24_Hit"};
  engine::Flag i25_Hit{*this, "i25_Hit"};
  engine::Flag i26_Hit{*this, "i26_Hit"};
  engine::Flag i27_Hit{*this, "i27_Hit"};
  engine::Flag i29_Hit{*this, "i29_Hit"};
  engine::Flag i31_Hit{*this, "i31_Hit"};
  engine::Flag i32_Hit{*this, "i32_Hit"};
  engine::Flag i33_Hit{*this, "i33_Hit"};
  engine::Flag i34_Hit{*this, "i34_Hit"};
  engine::Flag i35_Hit{*this, "i35_Hit"};
  engine::Flag i30_Hit1{*this, "i30_Hit1"};
  engine::Flag i30_Hit2{*this, "i30_Hit2"};

  // The slot groups: one flag a place, one when the group is full.
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 4};  // bell clappers, zoom5
  engine::Flag pinksolved1{*this, "pinksolved1"};
  engine::FlagSeries binkhit{*this, "binkhit%", 1, 6};  // balls, zoom16
  engine::Flag binksolved1{*this, "binksolved1"};
  engine::FlagSeries cinkhit{*this, "cinkhit%", 1, 2};  // wheels, zoom32
  engine::Flag cinksolved1{*this, "cinksolved1"};
  engine::FlagSeries dinkhit{*this, "dinkhit%", 1, 2};  // butterfly parts, iner1
  engine::Flag dinksolved1{*this, "dinksolved1"};
};

}  // namespace lf::level11
