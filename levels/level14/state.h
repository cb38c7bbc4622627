// Data_14: the state of a level-14 game. The engine's generic block (ClassicState), level 14's own
// fields and the engine's lock and step block (LockStepBlock) that level 9 shares, each declared
// once with its name and start value; `resets`, the record, the restore and the lookup by name all
// come from these declarations.
//
// Some blocks are declared only so that the record keeps the shape every copy of this state
// class has: a saved game from any build restores them, and nothing in level 14 sets them.
#pragma once

#include "engine/state.h"

namespace lf::level14 {

// The fields of level 14's record that come before the lock and step block.
class Data_14Head : public engine::ClassicState {
 public:
  engine::Flag taskcont{*this, "taskcont", false, engine::NotSaved{}};

  // Locks and puzzles opened: 1 to 5 are the level's; 6 to 16 are restored only; 17 to 19 are
  // neither saved nor read.
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 16};
  engine::FlagSeries puzzlesolvedUnsaved{*this, "puzzlesolved%", 17, 19, false, engine::NotSaved{}};

  // Item frame N used on its target (written for N = 2, 5, 7, 8, 9, 12, 16 to 23 and 25).
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 41};
};

// Level 14 carries the engine's lock and step block after these fields: Ahit are its lock and
// puzzle steps, Bhit its object states and Chit its use results; the code locks, the letter
// groups and the steps Dhit..Shit are unused.
class Data_14 : public engine::LockStepBlock<Data_14Head> {
 public:
  // Every new game opens at the close-up "zoom1" of the room "main3"; the start value "main1"
  // only stands until the first reset.
  Data_14() { currentlabel.setResetValue(Value("zoom1")); }

  // Items taken (the pick-ups pass these names to clickFunction); item frames in the comments.
  engine::Flag gun_taken{*this, "gun_taken"};    // 1, Gun
  engine::Flag asid_taken{*this, "asid_taken"};  // 7, Acidbottle
  engine::Flags taken{*this,
                      {"Asidgun_taken",                  // 2, Gun
                       "battelasid_taken"}};             // never set
  engine::Flag battery1_taken{*this, "battery1_taken"};  // 3, Battery
  engine::Flag battery2_taken{*this, "battery2_taken"};  // 3, Battery (the same slot)
  engine::Flag knief_taken{*this, "knief_taken"};        // 5, Knife
  engine::Flags taken2{*this,
                       {"battle_taken",            // 6, Bottle
                        "funnel_taken",            // 8, Funel
                        "liquid_taken"}};          // 9, Liquid
  engine::Flag paper_taken{*this, "paper_taken"};  // 10, Paper
  engine::Flags taken3{*this,
                       {"book_taken",                         // 11, Book
                        "class_taken"}};                      // 12, Glass
  engine::FlagSeries key_taken{*this, "key%_taken", 1, 5};    // 13, 14, 26, never, 17
  engine::FlagSeries toys_taken{*this, "toys%_taken", 1, 5};  // 18 to 22, Teddy Bear
  engine::Flags taken4{*this,
                       {"carret_taken",    // 23, Carrot
                        "mobile_taken",    // 24, Mobile
                        "magnet_taken"}};  // 25, Magnet

  // The battery holder: first and second battery placed, both placed.
  engine::Flags batteryHolder{*this, {"batteryhit1", "batteryhit2"}};
  engine::Flag batteryhit{*this, "batteryhit"};
  engine::Flag orangekey_taken{*this, "orangekey_taken"};  // 16, Key
  // The three-key lock: the keys of frames 14, 13 and 26 used, and all three.
  engine::Flags keyLock{*this, {"keyhit1", "keyhit2", "keyhit3", "keyhitover"}};
};

}  // namespace lf::level14
