// Data_6: the state of a level-6 game. The engine's generic block (ClassicState) plus level 6's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level06 {

class Data_6 : public engine::ClassicState {
 public:
  // Items taken (the pick-ups and the targets that offer them pass these names to
  // clickFunction); pan_taken2 comes last, after the grill flags.
  engine::Flags taken{*this, {"bucket_taken1", "bucket_taken2", "bucket_taken3", "axe_taken1"}};
  engine::FlagSeries stone_taken{*this, "stone_taken%", 1, 3};
  engine::Flags taken2{
      *this,
      {"stick_taken1", "stick_taken2", "stick_taken3", "bar_taken1", "key_taken1", "paper_taken1",
       "gloves_taken1", "bulb_taken1", "key_taken2", "knife_taken1"}};
  engine::FlagSeries candle_taken{*this, "candle_taken%", 1, 4};
  engine::Flags taken3{*this,
                       {"halfcoin_taken1", "ball_taken1", "key_taken4", "cup_taken1", "pan_taken1",
                        "lighter_taken1", "paper_taken4", "coin_taken1"}};

  // One-tap reveals opened (3 and 4 are kept for old records; nothing sets them).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};

  // Items used on their targets (the stones and candles are counted by the slot groups).
  engine::Flags used{*this,
                     {"i1_Hit",  "i7_Hit",  "i10_Hit", "i9_Hit",  "i11_Hit", "i13_Hit", "i14_Hit",
                      "i15_Hit", "i16_Hit", "i23_Hit", "i24_Hit", "i25_Hit", "i26_Hit", "i3_Hit",
                      "i21_Hit", "i27_Hit", "i30_Hit", "i2_Hit",  "i8_Hit",  "i31_Hit"}};

  // Dial locks opened (4 and 5 are kept for old records) and the clues seen.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 5};
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 9};

  // The three-stone holder and the four-candle holder: each place filled, and all of them.
  engine::Flag pinksolved1{*this, "pinksolved1"};
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 3};
  engine::Flag cinksolved1{*this, "cinksolved1"};
  engine::FlagSeries cinkhit{*this, "cinkhit%", 1, 4};

  // The two tap sequences, the coin machine's switch and the lamp's switch.
  engine::Flags switches{*this, {"Frame_Clicked", "Frame_Clicked1", "sw_on1", "sw_on"}};

  // Kept for old records; nothing sets them.
  engine::Flags kept{*this, {"grill_gng", "grill_came"}};

  engine::Flag pan_taken2{*this, "pan_taken2"};
};

}  // namespace lf::level06
