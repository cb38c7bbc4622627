// Level 15's state and its progress steps: a fresh start keeps the paid skips (the ring holder's),
// a restore reads the saved keys back (the resume view from `labelname`), and the bar moves by 3
// up to 75 and by 5 after.
#include "levels/level15/state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level15/logic.h"

namespace lf::level15 {
namespace {

// The paid skips (the ring holder's among them) outlive a fresh start: a new game in the same
// movie skips without a charge (every other field starts over: the build's checks).
TEST(level15_data, a_fresh_start_keeps_the_paid_skips) {
  Data_15 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d),
            (std::set<std::string>{"skipee", "skipee1", "skipee2", "vilambaram"}));
}

TEST(level15_data, a_restore_reads_the_saved_keys_back) {
  Data_15 d;
  auto rec = Object::make({{"labelname", Value("zoom13")},
                           {"puzzlesolved28", Value(true)},
                           {"smallstone3", Value(true)},
                           {"stone_hit2", Value(true)},
                           {"ear_hit", Value(true)},
                           {"skipee", Value(true)},
                           {"Gobj1", Value(int32_t{3})},
                           {"pcount", Value(int32_t{81})}});
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.value().toString(), "zoom13");
  EXPECT_TRUE(d.puzzlesolved[28]);
  EXPECT_TRUE(d.smallstone[3]);
  EXPECT_TRUE(d.stone_hit[2]);
  EXPECT_TRUE(d.ear_hit);
  EXPECT_TRUE(d.skipee);
  EXPECT_FALSE(d.machine);  // a key the record lacks comes back false
  EXPECT_EQ(d.Gobj[1], 3);
  EXPECT_EQ(d.pcount, 81);
}

// The bar's count after each step from a new game: +3 while the count is 75 or less, then +5.
TEST(level15_data, progress_moves_by_three_up_to_75_then_by_five) {
  const engine::ProgressSteps steps = engineOptions().progress.steps;
  const struct {
    int steps;
    int pcount;
  } cases[] = {{1, 3}, {25, 75}, {26, 78}, {27, 83}, {31, 103}};
  for (const auto& c : cases) {
    int pcount = 0;
    for (int k = 0; k < c.steps; ++k) pcount += static_cast<int>(steps.at(pcount));
    EXPECT_EQ(pcount, c.pcount) << c.steps << " steps";
  }
}

}  // namespace
}  // namespace lf::level15
