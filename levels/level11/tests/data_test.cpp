// Level 11's state: the fresh start puts every field back, a restore reads every saved key back
// (the resume view from `labelname`), and the fields no part of the level sets stay false.
#include "levels/level11/state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"

namespace lf::level11 {
namespace {

// A fresh start keeps no flag of the level (every field starts over: the build's checks).
TEST(level11_data, a_fresh_start_keeps_no_flag_of_its_own) {
  Data_11 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), std::set<std::string>{"vilambaram"});
}

TEST(level11_data, a_restore_reads_the_saved_keys_back) {
  Data_11 d;
  auto rec = Object::make({{"labelname", Value("zoom26")},
                           {"currentlabel", Value("zoom9")},
                           {"nail_taken4", Value(true)},
                           {"puzzlesolved33", Value(true)},
                           {"i30_Hit2", Value(true)},
                           {"dinksolved1", Value(true)},
                           {"spiderclk3", Value(true)},
                           {"Gobj3", Value(int32_t{5})}});
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.value().toString(), "zoom26");  // `labelname`, never `currentlabel`
  EXPECT_TRUE(d.nail_taken[4]);
  EXPECT_TRUE(d.puzzlesolved33);
  EXPECT_TRUE(d.i30_Hit2);
  EXPECT_TRUE(d.dinksolved1);
  EXPECT_TRUE(d.spiderclk[3]);
  EXPECT_EQ(d.Gobj[3], 5);
  EXPECT_EQ(d.Gobj[1], 0);           // a counter the record lacks comes back 0
  EXPECT_FALSE(d.i30_Hit1);          // a flag the record lacks comes back false
  EXPECT_FALSE(d.puzzlesolved[16]);  // set by nothing
}

TEST(level11_data, the_record_never_holds_the_engine_working_fields) {
  Data_11 d;
  for (const char* name : {"langvar", "volumse", "incval", "vilambaram", "bgsoundon", "effctsound"}) {
    const engine::FieldBase* f = d.field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_FALSE(f->persisted()) << name;
  }
  const engine::FieldBase* label = d.field("currentlabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->key(), "labelname");
}

}  // namespace
}  // namespace lf::level11
