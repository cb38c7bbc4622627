// Level 21's state class: what a fresh start keeps, and what its record holds and reads back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/level_checks.h"
#include "levels/level21/state.h"

namespace lf::level21 {
namespace {

TEST(level21_data, resets_keeps_the_input_lock_and_the_paid_skips_only) {
  Data_21 d;
  engine::playEveryField(d);
  // Moved off its start value first, so the check for main1 below shows that the reset really put
  // the label back.
  d.currentlabel = Value("zoom8");
  d.resets();
  // The whole set is compared, so a flag that wrongly survives fails too. NotSaved alone keeps
  // nothing here: clue4Seen is cleared, while skipee2 stays through KeptOnReset.
  EXPECT_EQ(engine::trueFlags(d),
            (std::set<std::string>{"mckk", "skipee1", "skipee2", "vilambaram"}));
  EXPECT_EQ(d.insectCount.get(), 0);
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
}

TEST(level21_data, the_record_leaves_out_the_per_visit_fields) {
  Data_21 d;
  const std::set<std::string> keys = engine::recordKeys(d);
  // The numbered names are the top of their series, such as open15 for 1 to 15.
  for (const char* k : {"labelname", "insectCount", "skipee1", "completedGame", "Gobj1",
                        "puzzlesolved8", "num5_Corrected", "open15", "Clue7_Saw", "insect_taken10",
                        "ball_taken6", "ballhitsolved", "roll30", "hintnum"})
    EXPECT_TRUE(keys.count(k)) << k;
  // puzzlesolved9 and num6_Corrected lie one past their series' ends, 8 and 5.
  for (const char* k : {"mckk", "skipee2", "currentlabel", "puzzlesolved9", "num6_Corrected"})
    EXPECT_FALSE(keys.count(k)) << k;
}

TEST(level21_data, the_restore_reads_the_insect_count_text_and_skips_completed_game) {
  Data_21 d;
  d.restoreAll(Object{{"insectCount", Value("7")},
                      {"completedGame", Value(true)},
                      {"task3", Value(true)},
                      {"skipee2", Value(true)}});
  EXPECT_EQ(d.insectCount.get(), 7);
  // The record says true, but the constructor's setReadBack(false) makes the restore pass it over.
  EXPECT_FALSE(d.completedGame);
  EXPECT_TRUE(d.task3);
  EXPECT_FALSE(d.skipee2);  // never saved, so a record cannot bring it back
  // A key absent from the record puts its field back to the start value, so the 7 does not linger.
  d.restoreAll(Object{});
  EXPECT_EQ(d.insectCount.get(), 0);
}

}  // namespace
}  // namespace lf::level21
