// Level 3's state fields, its record and its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/level03/state.h"
#include "levels/level03/logic.h"
#include "levels/level03/objects.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {
namespace {

TEST(level03_data, fields_are_declared_once_under_their_record_names) {
  Data_3 d;
  std::set<std::string> names;
  for (const auto* f : d.fields()) EXPECT_TRUE(names.insert(f->name()).second) << f->name();
  for (const char* n : {"i1_Hit1", "i40_Hit", "i36_Hitted", "i14_Hit4", "i5_Hit2", "i45_Hit", "i50_Hit",
                        "num16_Corrected", "Ahit4", "Bhit4", "Asolved", "Bsolved", "chair_Seen", "D1_Move",
                        "Gobj1", "roll30", "hintnum", "puzzlesolved5", "lever_Move", "D7_Moved"})
    EXPECT_TRUE(names.count(n)) << n;
  // The resume scene is saved under "labelname"; the engine pointers and the volume are not.
  for (const auto* f : d.fields()) {
    if (f->name() == "currentlabel") {
      EXPECT_EQ(f->key(), "labelname");
    }
    if (f->name() == "volumse" || f->name() == "bgsoundon" || f->name() == "incval") {
      EXPECT_FALSE(f->persisted()) << f->name();
    }
  }
}

TEST(level03_data, a_fresh_start_leaves_the_three_untouched_flags) {
  Data_3 d;
  for (auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag) f->assign(Value(true));
  d.Gobj[1] = 3;
  d.pcount = 51;
  d.currentlabel = Value("iner5");
  d.resets();
  std::set<std::string> still;
  for (const auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag && f->value().toBoolean()) still.insert(f->name());
  EXPECT_EQ(still, (std::set<std::string>{"vilambaram", "i36_Hitted", "i45_Hit"}));
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
}

// The restore takes each key into the field of its name; a missing key gives the kind's empty
// value, and a missing strip keeps the strip the level had.
TEST(level03_data, restore_from_a_record) {
  Data_3 d;
  auto before = Array::make({Value(4), Value(5)});
  d.invFrameHint = before;
  auto rec = Object::make();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value("iner19"));
  rec->set("Puzzle_true", Value(true));
  rec->set("Gobj1", Value(2));
  rec->set("shovel_taken", Value(true));  // never written by the level, taken as it stands
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.text(), "iner19");
  EXPECT_TRUE(d.Puzzle_true);
  EXPECT_EQ(d.Gobj[1].get(), 2);
  EXPECT_FALSE(d.numCorrected[3]);
  EXPECT_EQ(d.invFrameHint.get(), before);
}

// Each drawer waits for a different puzzle and gives different items; the four-dial drawer gives
// two.
TEST(level03_data, drawers_each_follow_their_own_lock) {
  std::set<std::string> locks, moved, items;
  for (const auto& d : drawerRows()) {
    EXPECT_TRUE(locks.insert(d.lockFlag).second) << d.symbol;
    EXPECT_TRUE(moved.insert(d.movedFlag).second) << d.symbol;
    for (const auto& o : d.offers) EXPECT_TRUE(items.insert(o.flag).second) << o.flag;
  }
  EXPECT_EQ(items.size(), 7u);
  EXPECT_TRUE(items.count("diamond4_taken") && items.count("chisel_taken"));
}

}  // namespace
}  // namespace lf::level03
