// Data_7: the state of a level-7 game. The engine's generic block (ClassicState) plus level 7's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level07 {

class Data_7 : public engine::ClassicState {
 public:
  // The input hold of the level's animations.
  engine::InputHold mckk{*this, "mckk"};
  engine::List Tkinkhit11{*this, "Tkinkhit11", engine::WhenMissing::Keep};  // never written

  // Items taken (the pick-ups pass these names to clickFunction).
  engine::Flags taken{
      *this,
      {
          "pendrive_taken1", "cable_taken1", "hammer_taken1", "stick_taken1", "knife_taken1",
          "bag_taken1", "remote_taken1", "book_taken1", "paper_taken1", "white_taken1",
          "fish_taken1", "rope_taken1", "bascket_taken1", "phone_taken1", "exting_taken1",
          "pen_taken2", "bammagic_taken1",
          "knife_taken3",  // the knife lying in zoom7 after its use
      }};
  engine::FlagSeries dia_taken{*this, "dia_taken%", 1, 8};
  engine::Flag fwb_taken1{*this, "fwb_taken1"};

  // Reveals done (puzzlesolved12 is kept for old records; nothing sets it).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 12};

  // Items used on their targets (i5_Hit2: the knife's second use, in the bag).
  engine::Flag i4_Hit{*this, "i4_Hit"};
  engine::Flag i5_Hit{*this, "i5_Hit"};
  engine::Flag i5_Hit2{*this, "i5_Hit2"};
  engine::Flags used{
      *this, {"i7_Hit", "i25_Hit", "i15_Hit", "i2_Hit", "i26_Hit", "i3_Hit", "i11_Hit", "i12_Hit"}};

  // Dial locks opened (there is no lock 8: num8_Corrected is only kept) and their clues seen.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 10};
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 10};

  // The diamond panel: its eight places filled, and all of them.
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 8};
  engine::Flags panel{*this, {"pinksolved1", "knifehit"}};
};

}  // namespace lf::level07
