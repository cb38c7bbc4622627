/*
 * Checks level 1's scene tables and the script that decides what a room shows. The table tests
 * read sceneRows, hintIndex and roomButtons directly, while the others set flags in a FakeWorld
 * and hand its reader to roomScript. The view that comes back has a shown map and a hand number,
 * and the tests run the script again after each change of flags.
 */
#include "levels/level01/scenes.h"

#include <gtest/gtest.h>

#include <set>

#include "levels/level01/tests/fake_world.h"

namespace lf::level01 {
namespace {

TEST(level01_scenes, every_closeup_but_zoom18_has_one_room_and_one_hint_index) {
  const engine::SceneRows rows = sceneRows();
  std::set<std::string_view> seen;
  for (int k = 1; k <= 27; ++k) {
    std::string z = "zoom" + std::to_string(k);
    // zoom18 opens from another close-up, so it goes back to zoom17 instead of a room. Its hint
    // index 0 means it has no place of its own in the hint order.
    if (k == 18) {
      EXPECT_EQ(engine::backTargetOf(rows, z), "zoom17");
      EXPECT_EQ(hintIndex(z), 0);
      continue;
    }
    EXPECT_TRUE(engine::isRoomLabel(engine::backTargetOf(rows, z))) << z;
    EXPECT_NE(hintIndex(z), 0) << z;
    // insert reports false for an entry already present, so two close-ups sharing a hint entry
    // fail here. The 26 close-ups other than zoom18 must reach 26 different entries.
    EXPECT_TRUE(seen.insert(hintOrder()[static_cast<size_t>(hintIndex(z))]).second);
  }
  EXPECT_EQ(hintIndex("zoom6"), 1);
  EXPECT_EQ(hintIndex("zoom27"), 26);
  EXPECT_EQ(engine::backTargetOf(rows, "main1"), "");
}

TEST(level01_scenes, a_room_hides_the_hot_spots_whose_work_is_done) {
  FakeWorld w;
  w.tut = false;
  auto v = roomScript("main2", w.reader());
  EXPECT_TRUE(v.shown.at("zoom14"));
  w.set({"clockpart_taken1"});
  v = roomScript("main2", w.reader());
  EXPECT_FALSE(v.shown.at("zoom14"));
  EXPECT_TRUE(v.shown.at("zoom3"));
  EXPECT_TRUE(v.shown.at("main1"));
  EXPECT_TRUE(roomScript("main1", w.reader()).shown.at("zoom6"));
  // This is the solved flag of the lock in zoom7, yet the hot spot it removes from main1 is zoom6.
  w.set({"num5_Corrected"});
  v = roomScript("main1", w.reader());
  EXPECT_FALSE(v.shown.at("zoom6"));
  EXPECT_TRUE(v.shown.at("main2"));
  EXPECT_TRUE(v.shown.at("main5"));
  EXPECT_EQ(v.hand, 0);
}

TEST(level01_scenes, every_room_has_its_buttons_and_every_hot_spot_a_done_condition) {
  const engine::SceneRows rows = sceneRows();
  for (const RoomButtons& b : roomButtons()) {
    const engine::SceneRow* row = engine::sceneRow(rows, b.room);
    // Fatal on purpose: the lines below dereference row.
    ASSERT_NE(row, nullptr) << b.room;
    EXPECT_FALSE(row->spots.empty()) << b.room;
    // Tests only that a condition is present, not that it holds now.
    for (const engine::SceneSpot& s : row->spots) EXPECT_TRUE(s.hiddenWhen) << s.spot;
    for (auto button : b.buttons) EXPECT_TRUE(engine::isRoomLabel(button)) << button;
  }
}

// In main2 a later matching case works on what an earlier one left, so the view is the sum of
// both. In main5 the first match ends the search.
TEST(level01_scenes, tutorial_main2_cases_apply_in_turn) {
  FakeWorld w;
  w.tut = true;
  w.set({"clockpart_taken1", "Clue4_Saw", "Clue5_Saw", "ball_taken3", "scissor_taken1",
         "lighter_taken1", "cooker_taken1", "carremote_taken1"});
  auto v = roomScript("main2", w.reader());
  EXPECT_EQ(v.hand, 62);  // case 6
  EXPECT_TRUE(v.shown.at("main1"));
  EXPECT_TRUE(v.shown.at("zoom5"));  // case 7 shows it after case 6 hid every hot spot
  EXPECT_FALSE(v.shown.at("zoom20"));
}

TEST(level01_scenes, tutorial_main5_with_no_case_leaves_the_room_as_placed_but_main1) {
  FakeWorld w;
  w.tut = true;
  // These two flags match no case; adding key_taken2, as the next test does, selects case 18.
  w.set({"Clue3_Saw", "lever_taken1"});
  auto v = roomScript("main5", w.reader());
  EXPECT_FALSE(v.shown.at("main1"));
  EXPECT_TRUE(v.shown.at("main3"));
  EXPECT_TRUE(v.shown.at("main4"));
  EXPECT_TRUE(v.shown.at("zoom27"));
}

TEST(level01_scenes, tutorial_main5_applies_only_its_first_case) {
  FakeWorld w;
  w.tut = true;
  auto v = roomScript("main5", w.reader());  // case 1: to main3
  EXPECT_TRUE(v.shown.at("main3"));
  EXPECT_FALSE(v.shown.at("main4"));
  EXPECT_FALSE(v.shown.at("main1"));
  EXPECT_FALSE(v.shown.at("zoom27"));
  w.set({"Clue3_Saw", "lever_taken1", "key_taken2"});  // case 18
  v = roomScript("main5", w.reader());
  EXPECT_TRUE(v.shown.at("zoom27"));
  EXPECT_FALSE(v.shown.at("main3"));
  EXPECT_FALSE(v.shown.at("main4"));
}

TEST(level01_scenes, after_the_tutorial_a_room_shows_every_button) {
  FakeWorld w;
  auto v = roomScript("main5", w.reader());
  EXPECT_TRUE(v.shown.at("main1"));
  EXPECT_TRUE(v.shown.at("main3"));
  EXPECT_TRUE(v.shown.at("main4"));
  EXPECT_TRUE(v.shown.at("zoom27"));
  // key_hit2 is set by using item 17 on the door in zoom27, which finishes that hot spot's work.
  w.set({"key_hit2"});
  EXPECT_FALSE(roomScript("main5", w.reader()).shown.at("zoom27"));
}

}  // namespace
}  // namespace lf::level01
