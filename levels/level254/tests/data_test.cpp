// Level 254's state class: what a fresh start puts back and which fields its record holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level254/state.h"

namespace lf::level254 {
namespace {

// A fresh start keeps no field of a game: all start over (the build's checks), the tutorial's
// end mark at true.
TEST(level254_data, a_fresh_start_keeps_nothing_of_a_game) {
  Data_254 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), std::set<std::string>{"tutcheck_final"});
}

TEST(level254_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  const std::set<std::string> keys = engine::recordKeys(Data_254{});
  for (const char* k : {"labelname", "timeCount", "pcount", "task2", "task_show", "task2_show",
                        "invFrameHint", "tutovar", "tut_new", "tut_Start", "click_1", "click_7",
                        "obj_hit4", "obj_taken6", "clue2", "roll30", "hintnum"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* k : {"currentlabel", "Count", "Count1", "Count2", "timeCount1", "taskcont"})
    EXPECT_FALSE(keys.count(k)) << k;
}

}  // namespace
}  // namespace lf::level254
