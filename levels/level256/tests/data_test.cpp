// Level 256's state class: what a fresh start puts back and which fields its record holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level256/state.h"

namespace lf::level256 {
namespace {

TEST(level256_data, resets_puts_every_field_back_to_its_start) {
  Data_256 d;
  for (auto* f : d.fields()) {
    if (f->kind() == engine::FieldKind::Flag) f->assign(Value(!f->value().toBoolean()));
    if (f->kind() == engine::FieldKind::Int) f->assign(Value(7));
  }
  d.currentlabel = Value("zoom6");
  d.invFrameHint.items().push(Value(5));
  d.resets();
  std::set<std::string> trueFlags;
  for (const auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag && f->value().toBoolean()) trueFlags.insert(f->name());
  EXPECT_EQ(trueFlags, std::set<std::string>{"tutcheck_final"});
  EXPECT_EQ(d.timeCount1.get(), 900);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
  EXPECT_EQ(d.invFrameHint.items().length(), 0u);
}

TEST(level256_data, the_record_holds_the_level_flags_and_the_scene_as_labelname) {
  Data_256 d;
  std::set<std::string> keys;
  for (const auto* f : d.fields())
    if (f->persisted()) keys.insert(f->key());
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
