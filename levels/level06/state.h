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
  engine::Flag bucket_taken1{*this, "bucket_taken1"};
  engine::Flag bucket_taken2{*this, "bucket_taken2"};
  engine::Flag bucket_taken3{*this, "bucket_taken3"};
  engine::Flag axe_taken1{*this, "axe_taken1"};
  engine::FlagSeries stone_taken{*this, "stone_taken%", 1, 3};
  engine::Flag stick_taken1{*this, "stick_taken1"};
  engine::Flag stick_taken2{*this, "stick_taken2"};
  engine::Flag stick_taken3{*this, "stick_taken3"};
  engine::Flag bar_taken1{*this, "bar_taken1"};
  engine::Flag key_taken1{*this, "key_taken1"};
  engine::Flag paper_taken1{*this, "paper_taken1"};
  engine::Flag gloves_taken1{*this, "gloves_taken1"};
  engine::Flag bulb_taken1{*this, "bulb_taken1"};
  engine::Flag key_taken2{*this, "key_taken2"};
  engine::Flag knife_taken1{*this, "knife_taken1"};
  engine::FlagSeries candle_taken{*this, "candle_taken%", 1, 4};
  engine::Flag halfcoin_taken1{*this, "halfcoin_taken1"};
  engine::Flag ball_taken1{*this, "ball_taken1"};
  engine::Flag key_taken4{*this, "key_taken4"};
  engine::Flag cup_taken1{*this, "cup_taken1"};
  engine::Flag pan_taken1{*this, "pan_taken1"};
  engine::Flag lighter_taken1{*this, "lighter_taken1"};
  engine::Flag paper_taken4{*this, "paper_taken4"};
  engine::Flag coin_taken1{*this, "coin_taken1"};

  // One-tap reveals opened (3 and 4 are kept for old records; nothing sets them).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};

  // Items used on their targets (the stones and candles are counted by the slot groups).
  engine::Flag i1_Hit{*this, "i1_Hit"};
  engine::Flag i7_Hit{*this, "i7_Hit"};
  engine::Flag i10_Hit{*this, "i10_Hit"};
  engine::Flag i9_Hit{*this, "i9_Hit"};
  engine::Flag i11_Hit{*this, "i11_Hit"};
  engine::Flag i13_Hit{*this, "i13_Hit"};
  engine::Flag i14_Hit{*this, "i14_Hit"};
  engine::Flag i15_Hit{*this, "i15_Hit"};
  engine::Flag i16_Hit{*this, "i16_Hit"};
  engine::Flag i23_Hit{*this, "i23_Hit"};
  engine::Flag i24_Hit{*this, "i24_Hit"};
  engine::Flag i25_Hit{*this, "i25_Hit"};
  engine::Flag i26_Hit{*this, "i26_Hit"};
  engine::Flag i3_Hit{*this, "i3_Hit"};
  engine::Flag i21_Hit{*this, "i21_Hit"};
  engine::Flag i27_Hit{*this, "i27_Hit"};
  engine::Flag i30_Hit{*this, "i30_Hit"};
  engine::Flag i2_Hit{*this, "i2_Hit"};
  engine::Flag i8_Hit{*this, "i8_Hit"};
  engine::Flag i31_Hit{*this, "i31_Hit"};

  // Dial locks opened (4 and 5 are kept for old records) and the clues seen.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 5};
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 9};

  // The three-stone holder and the four-candle holder: each place filled, and all of them.
  engine::Flag pinksolved1{*this, "pinksolved1"};
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 3};
  engine::Flag cinksolved1{*this, "cinksolved1"};
  engine::FlagSeries cinkhit{*this, "cinkhit%", 1, 4};

  // The two tap sequences, the coin machine's switch and the lamp's switch.
  engine::Flag Frame_Clicked{*this, "Frame_Clicked"};
  engine::Flag Frame_Clicked1{*this, "Frame_Clicked1"};
  engine::Flag sw_on1{*this, "sw_on1"};
  engine::Flag sw_on{*this, "sw_on"};

  // Kept for old records; nothing sets them.
  engine::Flag grill_gng{*this, "grill_gng"};
  engine::Flag grill_came{*this, "grill_came"};

  engine::Flag pan_taken2{*this, "pan_taken2"};
};

}  // namespace lf::level06
