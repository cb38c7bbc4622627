// Level 255's state class: what a fresh start puts back, which fields its record holds, and the
// open door that a continue does not read back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level255/state.h"

namespace lf::level255 {
namespace {

TEST(level255_data, resets_puts_every_field_back_to_its_start) {
  Data_255 d;
  for (auto* f : d.fields()) {
    if (f->kind() == engine::FieldKind::Flag) f->assign(Value(!f->value().toBoolean()));
    if (f->kind() == engine::FieldKind::Int) f->assign(Value(7));
  }
  d.currentlabel = Value("zoom8");
  d.resets();
  std::set<std::string> trueFlags;
  for (const auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag && f->value().toBoolean()) trueFlags.insert(f->name());
  EXPECT_EQ(trueFlags, std::set<std::string>{"tutcheck_final"});
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.timeCount1.get(), 900);
  EXPECT_EQ(d.currentlabel.text(), "main1");
}

TEST(level255_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  Data_255 d;
  std::set<std::string> keys;
  for (const auto* f : d.fields())
    if (f->persisted()) keys.insert(f->key());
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
