// Level 9's state record: the keys a saved game holds, what a fresh start keeps and what a
// restore reads back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level09/state.h"

namespace lf::level09 {
namespace {

std::set<std::string> numbered(const std::string& prefix, int first, int last,
                               const std::string& suffix = "") {
  std::set<std::string> out;
  for (int k = first; k <= last; ++k) out.insert(prefix + std::to_string(k) + suffix);
  return out;
}

// Every key of the level's record beyond the engine's generic block (a misspelt flag would be
// saved under a key no restore reads, a missing one lost at a continue).
TEST(level09_data, the_record_holds_the_levels_keys) {
  std::set<std::string> levelKeys = {
      "skipee", "skipee1", "skipee2", "Bhit7", "Bhit6", "cylinder_taken", "pizza_taken",
      "fan_taken", "fanbattaty_taken", "battary1_taken", "battary2_taken", "cluepaper_taken",
      "brush_taken", "coffe_taken", "water_taken", "honey_taken", "knief_taken", "glows1_taken",
      "glows2_taken", "lighter_taken", "tawol_taken", "chees_taken", "tap_taken", "egg_taken",
      "light_taken"};
  for (const auto& s : {numbered("puzzlesolved", 1, 16), numbered("i", 1, 41, "_Hit"),
                        numbered("num", 1, 10, "_Corrected"), numbered("Ahit", 1, 13),
                        numbered("Bhit", 1, 5), numbered("Chit", 1, 6)})
    levelKeys.insert(s.begin(), s.end());
  Data_9 d;
  engine::ClassicState generic;
  std::set<std::string> genericKeys, keys;
  for (const auto* f : generic.fields())
    if (f->persisted()) genericKeys.insert(f->key());
  for (const auto* f : d.fields())
    if (f->persisted() && !genericKeys.count(f->key())) keys.insert(f->key());
  EXPECT_EQ(keys, levelKeys);
}

// A fresh start keeps the paid skips, the upper lock flags, the group flags and the reveal
// flags that level 9 never touches; everything it plays with starts over.
TEST(level09_data, a_fresh_start_keeps_only_the_untouched_flags) {
  Data_9 d;
  engine::playEveryField(d);
  d.Gobj[1] = 2;
  d.pcount = 40;
  d.currentlabel = Value("zoom16");
  d.resets();
  std::set<std::string> kept = {"vilambaram", "skipee",  "skipee1", "skipee2", "Bsolved",
                                "Asolved",    "Csolved", "Dsolved", "Esolved", "Gsolved",
                                "Ssolved",    "Fsolved"};
  for (const auto& s : {numbered("num", 6, 19, "_Corrected"), numbered("Dhit", 1, 8),
                        numbered("Ghit", 1, 10), numbered("Fhit", 1, 4), numbered("Ehit", 1, 4),
                        numbered("Shit", 1, 7)})
    kept.insert(s.begin(), s.end());
  EXPECT_EQ(engine::trueFlags(d), kept);
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
}

// A record of a player who set all four clocks: the clock flags come back; a key the level
// never reads back (puzzlesolved17) is ignored; a record without the battery count gives 0.
TEST(level09_data, restore_from_a_record) {
  Data_9 d;
  d.Gobj[1] = 1;
  auto rec = Object::make();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value("zoom18"));
  for (int k = 10; k <= 14; ++k) rec->set("puzzlesolved" + std::to_string(k), Value(true));
  rec->set("puzzlesolved17", Value(true));
  rec->set("num8_Corrected", Value(true));
  rec->set("Bhit6", Value(true));
  rec->set("fanbattaty_taken", Value(true));
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.text(), "zoom18");
  for (int k = 10; k <= 14; ++k) EXPECT_TRUE(d.puzzlesolved[k]) << k;
  EXPECT_FALSE(d.puzzlesolved[9]);
  EXPECT_FALSE(d.puzzlesolvedSpare[17]);
  EXPECT_TRUE(d.numCorrectedKept[8]);
  EXPECT_TRUE(d.Bhit6);
  EXPECT_FALSE(d.Bhit7);
  EXPECT_TRUE(d.fanbattaty_taken);
  EXPECT_EQ(d.Gobj[1].get(), 0);
}

}  // namespace
}  // namespace lf::level09
