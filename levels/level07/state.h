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
  engine::Flag pendrive_taken1{*this, "pendrive_taken1"};
  engine::Flag cable_taken1{*this, "cable_taken1"};
  engine::Flag hammer_taken1{*this, "hammer_taken1"};
  engine::Flag stick_taken1{*this, "stick_taken1"};
  engine::Flag knife_taken1{*this, "knife_taken1"};
  engine::Flag bag_taken1{*this, "bag_taken1"};
  engine::Flag remote_taken1{*this, "remote_taken1"};
  engine::Flag book_taken1{*this, "book_taken1"};
  engine::Flag paper_taken1{*this, "paper_taken1"};
  engine::Flag white_taken1{*this, "white_taken1"};
  engine::Flag fish_taken1{*this, "fish_taken1"};
  engine::Flag rope_taken1{*this, "rope_taken1"};
  engine::Flag bascket_taken1{*this, "bascket_taken1"};
  engine::Flag phone_taken1{*this, "phone_taken1"};
  engine::Flag exting_taken1{*this, "exting_taken1"};
  engine::Flag pen_taken2{*this, "pen_taken2"};
  engine::Flag bammagic_taken1{*this, "bammagic_taken1"};
  engine::Flag knife_taken3{*this, "knife_taken3"};  // the knife lying in zoom7 after its use
  engine::FlagSeries dia_taken{*this, "dia_taken%", 1, 8};
  engine::Flag fwb_taken1{*this, "fwb_taken1"};

  // Reveals done (puzzlesolved12 is kept for old records; nothing sets it).
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 12};

  // Items used on their targets (i5_Hit2: the knife's second use, in the bag).
  engine::Flag i4_Hit{*this, "i4_Hit"};
  engine::Flag i5_Hit{*this, "i5_Hit"};
  engine::Flag i5_Hit2{*this, "i5_Hit2"};
  engine::Flag i7_Hit{*this, "i7_Hit"};
  engine::Flag i25_Hit{*this, "i25_Hit"};
  engine::Flag i15_Hit{*this, "i15_Hit"};
  engine::Flag i2_Hit{*this, "i2_Hit"};
  engine::Flag i26_Hit{*this, "i26_Hit"};
  engine::Flag i3_Hit{*this, "i3_Hit"};
  engine::Flag i11_Hit{*this, "i11_Hit"};
  engine::Flag i12_Hit{*this, "i12_Hit"};

  // Dial locks opened (there is no lock 8: num8_Corrected is only kept) and their clues seen.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 10};
  engine::FlagSeries Clue_saw{*this, "Clue_saw%", 1, 10};

  // The diamond panel: its eight places filled, and all of them.
  engine::FlagSeries pinkhit{*this, "pinkhit%", 1, 8};
  engine::Flag pinksolved1{*this, "pinksolved1"};
  engine::Flag knifehit{*this, "knifehit"};
};

}  // namespace lf::level07
