// Data_19: the state of a level-19 game. The engine's generic block (ClassicState) plus level 19's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level19 {

class Data_19 : public engine::ClassicState {
 public:
  Data_19() {
    // Level 19's record keeps neither the last tapped hint entry nor the engine's shown lists.
    hintnum.setSavedAs("");
    arrShownHint.setSavedAs("");
    invShownHint.setSavedAs("");
  }

  // Items taken (the pick-ups pass these names); the item is the inventory frame.
  engine::Flag santa_taken1{*this, "santa_taken1"};        // 1 Santa Doll
  engine::FlagSeries ball_taken{*this, "ball_taken%", 1, 3};  // 2 Balls (one counted slot)
  engine::Flags taken{*this,
                      {"ooo_taken1",                       // 6
                       "match_taken1"}};                   // 7 Matchbox
  engine::FlagSeries bx_taken{*this, "bx_taken%", 1, 6};   // 8 to 13, the board's six pieces
  engine::Flags taken2{*this,
                       {"hhh_taken1",                        // 14
                        "cake_taken1",                       // 15 Cake
                        "aaa_taken1",                        // 16
                        "yyy_taken1"}};                      // 17
  engine::FlagSeries ppp_taken{*this, "ppp_taken%", 1, 2};   // 18, 19
  engine::FlagSeries leaf_taken{*this, "leaf_taken%", 1, 4};  // 20 Leaf (one counted slot)
  engine::FlagSeries tree_taken{*this, "tree_taken%", 1, 5};  // 24 Tree (one counted slot)
  engine::FlagSeries appke_taken{*this, "appke_taken%", 1, 4};  // 29 Apples (one counted slot)
  engine::Flags taken3{*this,
                       {"paper_taken1",                     // 33
                        "nnn_taken1",                       // 34
                        "remote_taken1",                    // 37 Remote
                        "num55_taken1",                     // 38
                        "year_taken1"}};                    // 39
  engine::FlagSeries fst_taken{*this, "fst_taken%", 1, 2};  // 40 and 41, the two matchsticks

  // Items used on their targets.
  engine::Flags used{*this,
                     {"i41_Hit",           // the lit matchstick in zoom37
                      "i33_Hit",           // zoom38
                      "i37_Hit",           // the remote in zoom42
                      "i40_Hit"}};         // the matchstick struck in iner1
  engine::Flag i15_Hit{*this, "i15_Hit"};  // the cake on its stand in zoom17
  engine::FlagSeries hit{*this, "hit%", 1, 26};  // the cake's 26 decoration spots
  engine::Flag hit_sol{*this, "hit_sol"};
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 6};  // the board of zoom14: 13, 9, 8, 12, 10, 11
  engine::Flag pinksolved1{*this, "pinksolved1"};

  // Puzzles, locks, scenes and clues.
  engine::Flag swap_puz{*this, "swap_puz"};      // the cube of zoom60
  engine::Flag rotate_sol{*this, "rotate_sol"};  // the flower of zoom16
  engine::Flag diff_find{*this, "diff_find"};    // the painting of zoom3
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 6};  // the six code locks
  engine::Flag puzzlesolved1{*this, "puzzlesolved1"};    // the matchbox opened
  engine::Flag puzzlesolved47{*this, "puzzlesolved47"};  // the sequence of zoom4
  engine::Flag boxclk1{*this, "boxclk1"};                // the gift box opened
  engine::Flag sat_came{*this, "sat_came"};              // the arrival of zoom46 played
  engine::Flag Clue_saw1{*this, "Clue_saw1"};
  engine::Flag Clue_saw3{*this, "Clue_saw3"};
  engine::Flag Clue_saw4{*this, "Clue_saw4"};
  engine::Flag Clue_saw5{*this, "Clue_saw5"};

  // Paid skips: kept by a fresh start in the same loaded movie.
  engine::Flag skipee{*this, "skipee", false, engine::KeptOnReset{}};
  engine::Flag skipee1{*this, "skipee1", false, engine::KeptOnReset{}};

  // Fields nothing sets; not saved.
  engine::Flags unsaved{*this,
                        {"ball_taken4", "nwyr_taken1", "eeee_taken1", "www_taken1", "Clue_saw2",
                         "puzzlesolved2", "puzzlesolved3", "skipee2"},
                        false,
                        engine::NotSaved{}};
};

}  // namespace lf::level19
