// Level 3's state fields, its record and its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level03/state.h"
#include "levels/level03/logic.h"
#include "levels/level03/objects.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {
namespace {

// The resume scene is saved under "labelname"; the sound settings and the engine's working values
// are not saved.
TEST(level03_data, the_scene_is_saved_as_labelname_and_the_settings_are_not) {
  Data_3 d;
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
  engine::playEveryField(d);
  d.Gobj[1] = 3;
  d.pcount = 51;
  d.currentlabel = Value("iner5");
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), (std::set<std::string>{"vilambaram", "i36_Hitted", "i45_Hit"}));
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

}  // namespace
}  // namespace lf::level03
