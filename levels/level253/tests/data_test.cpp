// Level 253's state class: what a fresh start puts back and which fields its record holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level253/state.h"

namespace lf::level253 {
namespace {

// A fresh start keeps the countdown and vilambaram of the loaded movie; every other field
// starts over (the build's checks), the tutorial's end mark at true.
TEST(level253_data, a_fresh_start_keeps_the_countdown) {
  Data_52 d;
  engine::playEveryField(d);
  d.timeCount1 = 640;
  d.resets();
  EXPECT_EQ(engine::trueFlags(d), (std::set<std::string>{"tutcheck_final", "vilambaram"}));
  EXPECT_EQ(d.timeCount1.get(), 640);
}

TEST(level253_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  const std::set<std::string> keys = engine::recordKeys(Data_52{});
  for (const char* k : {"labelname", "timeCount", "pcount", "task2", "task_show", "task2_show",
                        "invFrameHint", "tutovar", "tut_new", "tut_Start", "tutopan", "tutcheck_final",
                        "tutcheck_finalnew", "levelend", "click_1", "click_6", "obj_hit4",
                        "obj_taken3", "clue1", "clue2", "roll30", "hintnum"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* k : {"currentlabel", "Count", "Count1", "Count2", "timeCount1", "taskcont",
                        "volumse", "incval", "vilambaram"})
    EXPECT_FALSE(keys.count(k)) << k;
}

}  // namespace
}  // namespace lf::level253
