// Level 255's state class: what a fresh start puts back, which fields its record holds, and the
// open door that a continue does not read back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level255/state.h"

namespace lf::level255 {
namespace {

// A fresh start keeps no field of a game: all start over (the build's checks), the tutorial's
// end mark at true.
TEST(level255_data, a_fresh_start_keeps_nothing_of_a_game) {
  Data_255 d;
  engine::playEveryField(d);
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), std::set<std::string>{"tutcheck_final"});
}

TEST(level255_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  const std::set<std::string> keys = engine::recordKeys(Data_255{});
  for (const char* k : {"labelname", "timeCount", "pcount", "Gobj1", "task2", "task_show",
                        "task2_show", "click_move1", "click_1", "click_6", "obj_hit1", "obj_hit12",
                        "obj_taken1", "obj_taken9", "num_corrected1", "clue1", "roll30", "hintnum"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* k : {"currentlabel", "obj_taken10", "Count", "Count1", "Count2", "timeCount1"})
    EXPECT_FALSE(keys.count(k)) << k;
}

TEST(level255_data, the_open_door_is_saved_but_not_read_back) {
  Data_255 d;
  EXPECT_TRUE(d.task2.persisted());
  Object rec{{"task2", Value(true)}, {"task2_show", Value(false)}, {"num_corrected1", Value(true)}};
  d.restoreAll(rec);
  EXPECT_FALSE(d.task2);
  EXPECT_TRUE(d.num_corrected1);
}

}  // namespace
}  // namespace lf::level255
