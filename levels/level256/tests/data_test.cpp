// Level 256's state class: what a fresh start puts back and which fields its record holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level256/state.h"

namespace lf::level256 {
namespace {

// A fresh start keeps no field of a game: all start over (the build's checks), the tutorial's
// end mark at true.
TEST(level256_data, a_fresh_start_keeps_nothing_of_a_game) {
  Data_256 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), std::set<std::string>{"tutcheck_final"});
}

TEST(level256_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  const std::set<std::string> keys = engine::recordKeys(Data_256{});
  for (const char* k : {"labelname", "timeCount", "pcount", "task2", "task_show", "task2_show",
                        "invFrameHint", "click_1", "click_4", "num_corrected1", "obj_hit1",
                        "obj_hit7", "obj_hit12", "obj_taken7", "obj_taken9", "clue2", "roll30",
                        "hintnum", "tut_new", "tutcheck_final"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* k : {"currentlabel", "Count", "Count1", "Count2", "timeCount1", "taskcont",
                        "obj_taken10", "volumse", "incval"})
    EXPECT_FALSE(keys.count(k)) << k;
}

}  // namespace
}  // namespace lf::level256
