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
  engine::Flags taken{*this,
                      {"handle_taken1",                        // 6 Handle
                       "box_taken1"}};                         // 8 Box
  engine::FlagSeries ball_taken{*this, "ball_taken%", 1, 6};   // 9 Ball, stacked
  engine::Flags taken2{*this,
                       {"stick_taken1",                           // 15 Stick
                        "rope_taken1",                            // 16 Rope
                        "knife_taken1",                           // 17 Knife
                        "bag_taken1",                             // 18 Bag
                        "matchbox_taken1",                        // 19 Matchbox
                        "candle_taken1"}};                        // 20 Candle
  engine::FlagSeries circle_taken{*this, "circle_taken%", 1, 2};  // 21 Wheel, stacked
  engine::Flags taken3{*this,
                       {"lamp_take1",     // 23 Lantern
                        "crown_take1",    // 24 Crown
                        "fly_take1",      // 25 Flower
                        "et_take1",       // 26 Stick with Knife
                        "bone_take1",     // 27 Bone
                        "arr_take1",      // 28 Arrow
                        "arr_take2",      // 29 Arrow
                        "mast_taken1",    // 30 Fire stick
                        "frcan_taken1",   // 31 Candle
                        "bow_taken1",     // 32 Bow
                        "arrow_taken1",   // 33 Arrow
                        "cloth_taken1",   // 34 Cloth
                        "mast_taken5"}};  // 35 Fire Stick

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
  engine::Flags used{*this, {"i6_Hit", "i16_Hit", "i17_Hit", "i24_Hit"}};
  engine::Flag i25_Hit{*this, "i25_Hit"};
  engine::Flag i26_Hit{*this, "i26_Hit"};
  engine::Flag i27_Hit{*this, "i27_Hit"};
  engine::Flags used2{*this, {"i29_Hit", "i31_Hit", "i32_Hit", "i33_Hit", "i34_Hit", "i35_Hit"}};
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
