// Level 12's state: the fresh start puts every field back, its own flag block and `vilambaram`
// (which level 12 keeps in its record) included, and a restore reads every saved key back.
#include "levels/level12/state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"

namespace lf::level12 {
namespace {

// A fresh start keeps no flag, not even `vilambaram` (every field starts over: the build's
// checks).
TEST(level12_data, a_fresh_start_keeps_no_flag_vilambaram_included) {
  Data_12 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), std::set<std::string>{});
}

TEST(level12_data, every_flag_is_saved_and_read_back_under_its_name) {
  Data_12 d;
  const engine::FieldBase* v = d.field("vilambaram");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->key(), "vilambaram");
  auto rec = Object::make({{"vilambaram", Value(true)},
                           {"Puz_solvd8", Value(true)},
                           {"num21_Corrected", Value(true)},
                           {"battery_taken2", Value(true)},
                           {"Clue_saw21", Value(true)},
                           {"binary_saw1", Value(true)},
                           {"Gobj1", Value(int32_t{2})}});
  d.restoreAll(*rec);
  EXPECT_TRUE(d.vilambaram);
  EXPECT_TRUE(d.Puz_solvd[8]);
  EXPECT_TRUE(d.num21_Corrected);
  EXPECT_TRUE(d.battery_taken2);
  EXPECT_TRUE(d.Clue_saw21);
  EXPECT_TRUE(d.binary_saw1);
  EXPECT_FALSE(d.cd_taken1);  // a key the record lacks comes back false
  EXPECT_EQ(d.Gobj[1], 2);
}

}  // namespace
}  // namespace lf::level12
