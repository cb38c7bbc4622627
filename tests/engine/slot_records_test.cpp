// The strip kept in its slot records (`strip.slotRecords`): a continue rebuilds it from the
// records `inven<K>`, each landing and each closing-up rewrites all of them; the progress step
// taken as an item lands (`pickUp.progressAtLanding`); on the fixture level.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

Value slotRecord(int frame) {
  return Value(Array::make({Value(true), Value(true), Value(frame), Value("i" + std::to_string(frame))}));
}

// A record whose slot records hold `frames` from slot 1 (0: an empty record).
ObjectPtr records(const std::vector<int>& frames) {
  ObjectPtr r = Object::make();
  for (size_t k = 0; k < frames.size(); ++k)
    r->set("inven" + std::to_string(k + 1),
           frames[k] ? slotRecord(frames[k]) : Value(Array::make()));
  return r;
}

// The item frame of each slot record from slot 1 up to the last filled one (0: empty).
std::vector<int> recordedStrip(LevelHarness& h) {
  std::vector<int> out;
  for (int k = 1; k <= 30; ++k) {
    auto a = h.record()->get("inven" + std::to_string(k)).asArray();
    out.push_back(a && a->length() >= 4 ? a->get(2).toInt() : 0);
  }
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

void withRecords(engine::EngineOptions& o) { o.strip.slotRecords = true; }

TEST(engine_slot_records, a_continue_rebuilds_the_strip_from_the_slot_records) {
  LevelHarness h;
  // The frame list says otherwise: the records win.
  ASSERT_TRUE(h.startSaved(withRecords, {2}, "main1", records({4, 7, 0}))) << h.error();
  EXPECT_EQ(h.strip(), (std::vector<int>{4, 7}));
  EXPECT_EQ(h.slot(2)->prop("strName").toString(), "i7");
  EXPECT_FALSE(h.slot(3)->visible());
}

TEST(engine_slot_records, a_record_that_names_no_frame_of_the_slot_leaves_it_empty) {
  LevelHarness h;
  ObjectPtr extra = records({4});
  extra->set("inven2", Value(Array::make({Value(true), Value(true), Value(500), Value("i500")})));
  extra->set("inven3", Value(Array::make({Value(true)})));  // too short
  ASSERT_TRUE(h.startSaved(withRecords, {}, "main1", extra)) << h.error();
  EXPECT_EQ(h.strip(), std::vector<int>{4});
  EXPECT_FALSE(h.slot(2)->visible());
  EXPECT_FALSE(h.slot(3)->visible());
}

TEST(engine_slot_records, a_landing_records_the_items_that_moved_on_in_their_new_slots) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(withRecords, {}, "main1", records({4, 7}))) << h.error();
  h.mc().clickFunction(9, "paper_taken");
  h.advance(2400);
  EXPECT_EQ(h.strip(), (std::vector<int>{9, 4, 7}));
  EXPECT_EQ(recordedStrip(h), (std::vector<int>{9, 4, 7}));
  // Continued from that record: the same strip, slot for slot.
  ObjectPtr kept = Object::make();
  for (const auto& [k, v] : h.record()->entries())
    if (k.rfind("inven", 0) == 0) kept->set(k, v);
  LevelHarness again;
  ASSERT_TRUE(again.startSaved(withRecords, {}, "main1", kept)) << again.error();
  EXPECT_EQ(again.strip(), (std::vector<int>{9, 4, 7}));
}

TEST(engine_slot_records, a_closing_up_rewrites_the_records_and_the_emptied_slot_keeps_its_frame) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(withRecords, {}, "main1", records({9, 4, 7}))) << h.error();
  h.mc().visiblefalse(4);
  EXPECT_EQ(h.strip(), (std::vector<int>{9, 7}));
  EXPECT_EQ(recordedStrip(h), (std::vector<int>{9, 7}));
  EXPECT_EQ(h.slot(2)->prop("strName").toString(), "i7");
  EXPECT_FALSE(h.slot(3)->visible());
  EXPECT_EQ(h.slot(3)->currentFrame(), 7);  // hidden on its old frame
}

TEST(engine_slot_records, the_progress_step_shows_and_is_recorded_as_the_item_lands) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(
      [](engine::EngineOptions& o) {
        o.pickUp.advancesProgress = false;
        o.pickUp.progressAtLanding = true;
      },
      {}, "zoom1"))
      << h.error();
  ASSERT_TRUE(h.run(std::string("tap ") + kMc + ".keyObj.oc")) << h.error();
  h.advance(2000);
  EXPECT_EQ(h.data().pcount, 0);  // still flying
  EXPECT_FALSE(h.data().key_taken);
  h.advance(400);
  EXPECT_TRUE(h.data().key_taken);
  EXPECT_EQ(h.data().pcount, 4);
  EXPECT_EQ(h.record()->get("pcount").toInt(), 4);
  EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), 5);
}

}  // namespace
}  // namespace lf::enginetest
