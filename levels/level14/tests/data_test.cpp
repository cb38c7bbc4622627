// Level 14's state: the shape of its record, what a reset puts back (and what it leaves alone)
// and what a restore reads back.
#include "levels/level14/state.h"

#include <gtest/gtest.h>

#include <string>

namespace lf::level14 {
namespace {

TEST(level14_data, declares_every_field_once) {
  Data_14 d;
  // 235 fields; the logic clip pointer (stageIns) is the state's own member, not a field.
  EXPECT_EQ(d.fields().size(), 235u);
  for (const char* name : {"Bhit7", "Bhit6", "puzzlesolved19", "num19_Corrected", "Shit7",
                           "key5_taken", "toys5_taken", "keyhitover", "taskcont"})
    EXPECT_NE(d.field(name), nullptr) << name;
}

TEST(level14_data, a_new_game_opens_at_zoom1_and_a_restore_at_the_saved_view) {
  Data_14 d;
  EXPECT_EQ(d.currentlabel.text(), "main1");  // before the first reset only
  d.resets();
  EXPECT_EQ(d.currentlabel.text(), "zoom1");
  auto rec = Object::make({{"saved", Value("saved")}, {"labelname", Value("zoom24")}});
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.text(), "zoom24");
  d.resets();
  EXPECT_EQ(d.currentlabel.text(), "zoom1");
}

TEST(level14_data, resets_leaves_the_unused_blocks_alone) {
  Data_14 d;
  for (engine::FieldBase* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag) f->assign(Value(true));
  d.resets();
  // Put back by a reset.
  for (const char* name : {"num5_Corrected", "puzzlesolved19", "i41_Hit", "Ahit13", "Bhit6",
                           "Chit6", "gun_taken", "batteryhit", "keyhitover", "taskcont"})
    EXPECT_FALSE(d.flag(name)) << name;
  // Left as they were.
  for (const char* name : {"vilambaram", "num6_Corrected", "num19_Corrected", "Fsolved",
                           "Dhit8", "Ghit10", "Fhit4", "Ehit4", "Shit7"})
    EXPECT_TRUE(d.flag(name)) << name;
}

TEST(level14_data, restore_reads_the_saved_keys_and_no_others) {
  Data_14 d;
  d.resets();
  d.taskcont = true;
  d.Dhit[1] = false;
  auto rec = Object::make({{"saved", Value("saved")},
                           {"labelname", Value("main2")},
                           {"timeCount", Value(int32_t{42})},
                           {"Gobj1", Value(int32_t{2})},
                           {"battery1_taken", Value(true)},
                           {"battery2_taken", Value(true)},
                           {"num10_Corrected", Value(true)},   // restored only
                           {"num11_Corrected", Value(true)},   // not read back
                           {"puzzlesolved16", Value(true)},
                           {"puzzlesolved17", Value(true)},    // not read back
                           {"Dhit1", Value(true)},             // not read back
                           {"i41_Hit", Value(true)},
                           {"Bhit7", Value(true)},
                           {"asid_taken", Value(true)}});
  d.restoreAll(*rec);
  EXPECT_EQ(d.timeCount, 42);
  EXPECT_EQ(d.Gobj[1], 2);
  EXPECT_TRUE(d.battery1_taken && d.battery2_taken);
  EXPECT_TRUE(d.numCorrectedKept[10]);
  EXPECT_FALSE(d.numCorrectedUnsaved[11]);
  EXPECT_TRUE(d.puzzlesolved[16]);
  EXPECT_FALSE(d.puzzlesolvedUnsaved[17]);
  EXPECT_FALSE(d.Dhit[1]);
  EXPECT_TRUE(d.iHit[41]);
  EXPECT_TRUE(d.Bhit7);
  EXPECT_TRUE(d.asid_taken);
  EXPECT_TRUE(d.taskcont);  // not saved: keeps its value
  EXPECT_FALSE(d.batteryhit);  // a key the record lacks comes back false
}

TEST(level14_data, a_missing_frame_list_keeps_the_one_held) {
  Data_14 d;
  d.resets();
  d.invFrameHint.items().push(Value(int32_t{3}));
  d.restoreAll(*Object::make({{"saved", Value("saved")}, {"labelname", Value("zoom1")}}));
  EXPECT_EQ(d.invFrameHint.items().length(), 1u);
}

}  // namespace
}  // namespace lf::level14
