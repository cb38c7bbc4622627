// Level 4's objects in play, each started from a saved game at the point that matters.
#include <gtest/gtest.h>

#include "levels/level04/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level04test {
namespace {

// The flags of play up to the needles mended in the clock, as a saved game holds them.
const std::vector<std::string> kMain1Marks{"screw_taken", "cup_taken", "paper_Seen", "i10_Hit",
                                           "paper_taken"};
std::vector<std::string> with(std::vector<std::string> more) {
  std::vector<std::string> all = kMain1Marks;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

std::string mc(std::string_view p) { return "game." + std::string(p); }

// Level 4 on the engine's shell double, its logic clip as the level's class.
struct Level4Double : leveltest::LevelDouble {
  Level4Double() : LevelDouble(4) {}
  level04::GameMc_4& mc() { return logicAs<level04::GameMc_4>(); }
  level04::Data_4& data() { return mc().data(); }
  bool startSaved(const std::vector<std::string>& flags, const std::vector<int>& frames,
                  const std::string& label) {
    return LevelDouble::startSaved(label, flags, frames);
  }
};

class level04_objects : public ::testing::Test {
 protected:
  Level4Double h;
  bool tap(std::string_view p, double ms = 100) {
    return h.run("tap " + mc(p) + "\nadvance " + std::to_string(ms));
  }
  bool drag(int item, std::string_view target, double ms = 100) {
    return h.run("drag " + mc("mcContent.mcContainer.i" + std::to_string(h.slotOf(item))) + " " +
                 mc(target) + "\nadvance " + std::to_string(ms));
  }
};

TEST_F(level04_objects, small_needle_on_the_closed_clock_is_a_miss) {
  ASSERT_TRUE(h.startSaved(with({"small_Needle", "big_Needle"}), {2, 1}, "zoom1")) << h.error();
  ASSERT_EQ(h.label(), "zoom1");
  ASSERT_TRUE(drag(2, "B")) << h.error();
  EXPECT_FALSE(h.data().iHit[2]);
  EXPECT_EQ(h.strip(), (std::vector<int>{2, 1}));  // back in its slot
  EXPECT_EQ(h.mc().clip("B")->currentFrame(), 1);
}

TEST_F(level04_objects, clock_resumes_in_its_waiting_state_and_a_tap_replays_the_opening) {
  ASSERT_TRUE(
      h.startSaved(with({"big_Needle", "small_Needle", "clock_Move", "i2_Hit"}), {1}, "zoom1"))
      << h.error();
  auto clock = h.mc().clip("B");
  EXPECT_EQ(clock->currentLabel(), "end1");
  ASSERT_TRUE(tap("B.mc", 50)) << h.error();
  EXPECT_LT(clock->currentFrame(), 18);  // opening again
  h.advance(1500);
  EXPECT_EQ(clock->currentLabel(), "end1");
}

TEST_F(level04_objects, a_lock_ignores_its_code_until_its_clue_is_readable) {
  // The phone is taken but its battery is not in: the code of zoom8 does nothing.
  auto flags = with({"mobile_taken", "battery_taken"});
  ASSERT_TRUE(h.startSaved(flags, {6, 7}, "zoom8")) << h.error();
  auto dialTo = [&](std::initializer_list<int> code) {
    int k = 1;
    for (int c : code) {
      for (int t = 1; t < c; ++t)
        if (!tap("lock.N" + std::to_string(k), 0)) return false;
      ++k;
    }
    return true;
  };
  ASSERT_TRUE(dialTo({7, 3, 5, 2})) << h.error();
  h.advance(1000);
  EXPECT_FALSE(h.data().numCorrected[4]);
  EXPECT_EQ(h.mc().clip("lock")->currentFrame(), 1);
  // A wheel tapped past its last frame stays there.
  for (int t = 0; t < 12; ++t) ASSERT_TRUE(tap("lock.N1", 0));
  EXPECT_EQ(h.mc().clip("lock.N1")->currentFrame(), 10);

  // With the battery in the phone the same code opens it on a fresh entry, and the phone goes.
  h.unload();
  flags.push_back("i6_Hit");
  ASSERT_TRUE(h.startSaved(flags, {7}, "zoom8")) << h.error();
  ASSERT_TRUE(dialTo({7, 3, 5, 2})) << h.error();
  h.advance(1500);
  EXPECT_TRUE(h.data().numCorrected[4]);
  EXPECT_EQ(h.mc().clip("lock")->currentFrame(), 12);
  EXPECT_EQ(h.slotOf(7), 0);
  // Back later: the open lock, its item still offered, no wheels armed.
  ASSERT_TRUE(tap("downbtn"));
  ASSERT_TRUE(tap("zoom8"));
  EXPECT_EQ(h.mc().clip("lock")->currentFrame(), 12);
  EXPECT_TRUE(h.mc().clip("lock.oc")->visible());
}

TEST_F(level04_objects, swap_puzzle_needs_the_mobile_on_and_restarts_on_each_entry) {
  // The mobile is off: dialled to the goal, nothing happens.
  ASSERT_TRUE(h.startSaved(with({"mobile_phone"}), {17}, "zoom20")) << h.error();
  EXPECT_FALSE(h.mc().clip("skip")->visible());
  for (auto [a, b] : {std::pair{1, 4}, {4, 6}, {5, 7}, {7, 10}, {8, 6}, {9, 11}, {6, 9}, {6, 3}}) {
    ASSERT_TRUE(tap("puzz11.M" + std::to_string(a), 0));
    ASSERT_TRUE(tap("puzz11.M" + std::to_string(b), 300));
  }
  EXPECT_FALSE(h.data().D1_Move);
  EXPECT_EQ(h.mc().clip("puzz11")->currentFrame(), 1);
  // Tapping a cell twice selects it and lets it go again.
  ASSERT_TRUE(tap("puzz11.M2", 0));
  EXPECT_EQ(h.mc().clip("puzz11.M2.m")->currentFrame(), 2);
  ASSERT_TRUE(tap("puzz11.M2", 0));
  EXPECT_EQ(h.mc().clip("puzz11.M2.m")->currentFrame(), 1);
  // Coming back shows the start layout again.
  ASSERT_TRUE(tap("downbtn"));
  ASSERT_TRUE(tap("zoom20"));
  EXPECT_EQ(h.mc().clip("puzz11.M1")->currentFrame(), 3);
}

TEST_F(level04_objects, a_paid_skip_is_granted_again_without_a_charge) {
  ASSERT_TRUE(h.startSaved(with({"mobile_phone", "M_Move", "skipee"}), {17}, "zoom20"))
      << h.error();
  ASSERT_TRUE(h.mc().clip("skip")->visible());
  ASSERT_TRUE(tap("skip", 1500)) << h.error();
  EXPECT_FALSE(h.shell().pendingSkip.has_value());
  EXPECT_TRUE(h.data().D1_Move);
  EXPECT_EQ(h.mc().clip("puzz11")->currentFrame(), 23);
  EXPECT_TRUE(h.mc().clip("puzz11.oc")->visible());
}

TEST_F(level04_objects, puzzle_video_and_walkthrough_are_asked_of_the_shell) {
  ASSERT_TRUE(h.startSaved(with({"mobile_phone", "M_Move"}), {17}, "zoom20")) << h.error();
  EXPECT_EQ(h.mc().textAt("skip.skip135.txt")->text(), "25");
  EXPECT_EQ(h.mc().textAt("mcVideo_01.skip135.txt")->text(), "10");
  ASSERT_TRUE(tap("mcVideo_01")) << h.error();
  EXPECT_EQ(h.shell().videoRequests, std::vector<int32_t>{1});
  auto row = h.shell().arrskipvideoUrl->get(4).asArray();
  ASSERT_TRUE(row);
  EXPECT_NE(row->get(1).toString().find("level4"), std::string::npos);
  ASSERT_TRUE(tap("walkthrough")) << h.error();
  EXPECT_EQ(h.shell().walkthroughRequests, std::vector<int32_t>{4});
  EXPECT_FALSE(h.shell().arrWalkthroughUrl->get(4).toString().empty());
}

TEST_F(level04_objects, a_game_left_during_the_unlocking_goes_on_to_the_open_door) {
  ASSERT_TRUE(h.startSaved(
      with({"key_taken2", "i19_Hit", "task1", "task2", "task1_show", "task2_show"}), {}, "zoom25"))
      << h.error();
  h.advance(2500);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.data().finaldoor);
  EXPECT_TRUE(h.data().finaldoor1);
  EXPECT_TRUE(h.data().task3);
  ASSERT_TRUE(h.mc().clip("taskcompl")->visible());
  // The play has ended: the strip and the room no longer answer.
  EXPECT_FALSE(h.mc().clip("zoom25")->visible());
  ASSERT_TRUE(tap("taskcompl.btclose", 3000));
  EXPECT_EQ(h.label(), "cong");
}

TEST_F(level04_objects, inner_view_items_do_nothing_inside_an_inner_view) {
  ASSERT_TRUE(h.startSaved(with({"mobile_taken", "dog_taken"}), {15, 7}, "main1")) << h.error();
  ASSERT_TRUE(tap("mcContent.mcContainer.i" + std::to_string(h.slotOf(7)))) << h.error();
  ASSERT_EQ(h.label(), "iner1");
  EXPECT_FALSE(h.mc().slot(2)->visible());  // the phone's slot is hidden while it is open
  ASSERT_TRUE(tap("mcContent.mcContainer.i" + std::to_string(h.slotOf(15)))) << h.error();
  EXPECT_EQ(h.label(), "iner1");
  ASSERT_TRUE(tap("closeBtn1"));
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.mc().slot(2)->visible());
}

}  // namespace
}  // namespace lf::level04test

namespace lf::level04test {
namespace {

// An opened lock, continued from a saved game, shows the code it was opened with and its body
// open (not fresh wheels on 1 1 1 1).
TEST_F(level04_objects, an_opened_lock_shows_its_code_after_a_continue) {
  ASSERT_TRUE(h.startSaved(with({"i8_Hit", "num5_Corrected", "cable_taken"}), {}, "zoom10"))
      << h.error();
  auto lock = h.mc().clip("lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  const int digits[] = {3, 6, 7, 8};
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(h.mc().clip("lock.N" + std::to_string(k))->currentFrame(), digits[k - 1]) << k;
  EXPECT_EQ(h.mc().clip("lock.lock1")->currentLabel(), "open");
}

// The digits of the three-wheel lock take taps themselves, as do the buttons under them.
TEST_F(level04_objects, the_digits_of_the_dial_lock_take_taps) {
  ASSERT_TRUE(h.startSaved(with({"i1_Hit"}), {}, "zoom2")) << h.error();
  ASSERT_TRUE(tap("lock.B1", 0)) << h.error();
  EXPECT_EQ(h.mc().clip("lock.B1")->currentFrame(), 2);
  ASSERT_TRUE(tap("lock.C1", 0)) << h.error();
  EXPECT_EQ(h.mc().clip("lock.B1")->currentFrame(), 3);
  for (int t = 0; t < 4; ++t) ASSERT_TRUE(tap("lock.B2", 0)) << h.error();
  for (int t = 0; t < 6; ++t) ASSERT_TRUE(tap("lock.B3", 0)) << h.error();
  h.advance(1500);
  EXPECT_TRUE(h.data().numCorrected[1]);
}

}  // namespace
}  // namespace lf::level04test
