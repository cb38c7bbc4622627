// Level 8's state record: the keys a saved game holds and what a fresh start keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level08/state.h"

namespace lf::level08 {
namespace {

// Every key of the level's record beyond the engine's generic block, as the level's description
// names them (a misspelt flag would be saved under a key no restore reads).
TEST(level08_data, the_record_holds_the_levels_keys) {
  const std::set<std::string> levelKeys = {
      "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "open1", "open2", "open3", "open4",
      "scissor_taken1", "mirror_taken1", "mirror_taken2", "mirror_taken3", "mirror_taken4",
      "mirror_taken5", "mirror_taken6", "knife_taken1", "food_taken1", "doorlever_taken1",
      "magnifier_taken1", "inkpart_taken1", "paper_taken1", "rubber_taken1", "key_taken1",
      "screwdriver_taken1", "axe_taken1", "airpump_taken1", "pedigree_taken1", "pedigree_taken2",
      "receiver_taken1", "cluepiece_taken1", "cluepiece_taken2", "cluepiece_taken3",
      "pot_taken1", "water_taken1", "stick_taken1", "plate_taken1", "scissor_hit1",
      "scissor_hit2", "doorlever_hit1", "magnifier_hit1", "inkpart_hit1", "screwdriver_hit1",
      "axe_hit1", "airpump_hit1", "receiver_hit1", "pot_hit1", "water_hit1", "pedigree_hit1",
      "pedigree_hit2", "key_hit1", "knife_hit1", "rubber_hit1", "stick_hit1", "numberseen",
      "piece_hit1", "piece_hit2", "piece_hit3", "piecesolved", "Clue1_Saw", "Clue2_Saw",
      "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "num1_Corrected", "num2_Corrected",
      "num3_Corrected", "num4_Corrected"};
  Data_8 d;
  engine::ClassicState generic;
  std::set<std::string> genericKeys, keys;
  for (const auto* f : generic.fields())
    if (f->persisted()) genericKeys.insert(f->key());
  for (const auto* f : d.fields())
    if (f->persisted() && !genericKeys.count(f->key())) keys.insert(f->key());
  EXPECT_EQ(keys, levelKeys);
  EXPECT_TRUE(genericKeys.count("labelname"));
}

TEST(level08_data, a_fresh_start_keeps_only_the_unused_flags) {
  Data_8 d;
  engine::playEveryField(d);
  d.pcount = 40;
  d.currentlabel = Value("zoom33");
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), (std::set<std::string>{"vilambaram", "puzzlesolved4"}));
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
}

}  // namespace
}  // namespace lf::level08
