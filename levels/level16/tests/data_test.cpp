// Level 16's state: a restore reads the saved keys back (the resume view from `labelname`, a
// record without `invFrameHint` keeping the strip's list). That a fresh start puts every field
// back is the build's check of every level.
#include "levels/level16/state.h"

#include <gtest/gtest.h>

namespace lf::level16 {
namespace {

TEST(level16_data, a_restore_reads_the_saved_keys_back) {
  Data_16 d;
  auto strip = Array::make();
  strip->push(Value(int32_t{4}));
  d.invFrameHint = strip;
  auto rec = Object::make({{"labelname", Value("zoom48")},
                           {"mleaf_taken10", Value(true)},
                           {"num3_Corrected", Value(true)},
                           {"puzzle_solvd18", Value(true)},
                           {"Frame_Clicked3", Value(true)},
                           {"Gobj3", Value(int32_t{7})},
                           {"pcount", Value(int32_t{36})}});
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.value().toString(), "zoom48");
  EXPECT_TRUE(d.mleaf_taken[10]);
  EXPECT_TRUE(d.num_Corrected[3]);
  EXPECT_TRUE(d.puzzle_solvd18);
  EXPECT_TRUE(d.Frame_ClickedN[3]);
  EXPECT_FALSE(d.Frame_Clicked);  // a key the record lacks comes back false
  EXPECT_EQ(d.Gobj[3], 7);
  EXPECT_EQ(d.pcount, 36);
  // No invFrameHint in the record: the strip's list stays as it was.
  EXPECT_EQ(d.invFrameHint.get(), strip);
}

}  // namespace
}  // namespace lf::level16
