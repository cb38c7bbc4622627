// Level 21's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a paid skip kept
// with the insects counted across a kill, and the state of every puzzle, door and item along the
// walk to the level's end.
#include "tests/levels/walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level21/logic.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level21test {
namespace {

using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr int kLevel = 21;

class level21_walk : public ::testing::TestWithParam<HostKind> {};

using Level21Run = leveltest::LevelRunOf<level21::GameMc_21, kLevel>;

// The whole shell: the app sent to the background and killed with six insects in the bag and a
// paid skip on record; continued, the same screen, the count, the strip and the skip come back,
// and the level plays on to its end and back to the map with the completion stored.
TEST(level21_walkthrough_shell, resumes_from_the_background_with_the_insects_counted) {
  Level21Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("insects-main3"));
  {
    engine::LevelOwner own(r.mc());
    r.data().skipee1.save(true);
  }
  leveltest::GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(
      r.run("assert-label game main1\nassert-saved insectCount 6\n"
            "assert-text game.bag1.insectCountTxt 6\nassert-visible game.bag1 true\n"
            "assert-strip 12 11 14\nassert-saved skipee1 true\n"));
  EXPECT_TRUE(r.data().skipee1);
  ASSERT_TRUE(r.playTo("cong"));
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game21").toBoolean());
}

// The whole shell: the Back key in the clue's item view closes the view, as its close button
// does, and asks nothing; in the room, Back brings up the exit panel and takes it down again.
TEST(level21_walkthrough_shell, back_closes_an_items_view_before_it_asks_to_leave) {
  Level21Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("light_hit1"));
  ASSERT_TRUE(
      r.run("tap-item 28\nadvance 100\nassert-label game iner4\n"
            "back\nadvance 100\nassert-label game main6\nassert-visible root.exit_panel false\n"
            "back\nassert-visible root.exit_panel true\nassert-label game main6\n"
            "back\nassert-visible root.exit_panel false\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

TEST_P(level21_walk, from_the_map_to_the_level_end) {
  Walkthrough w(kLevel, GetParam());
  w.playTo("slide_taken1");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.host().label(), "main8");
  const level21::Data_21& d = w.host().logicAs<level21::GameMc_21>().data();
  // Twenty-four pick-ups (the insect bottle the last) of three steps each; the lamp, the paper,
  // the fifth ball, the key, the insect bottle and the last ring three each; from 90 on, the
  // chip five; the other uses and the insects take none.
  EXPECT_EQ(d.pcount, 95);
  EXPECT_TRUE(d.task_show);
  EXPECT_TRUE(d.numCorrected[1]);
  EXPECT_TRUE(d.puzzlesolved[7]);
  // The slabs, the doors of main2, main8, zoom31, zoom33, zoom34 and zoom41, the sand timer and
  // the clue paper are open; the lid of ball 6 (open12) is not.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15})
    EXPECT_TRUE(d.open[k]) << "open" << k;
  EXPECT_FALSE(d.open[12]);
  EXPECT_TRUE(d.stone_hit1);
  EXPECT_TRUE(d.puzzlesolved[4]);
  EXPECT_TRUE(d.diamondhitsolved);
  EXPECT_TRUE(d.clueSaw[2]);
  EXPECT_TRUE(d.puzzlesolved[1]);
  EXPECT_TRUE(d.puzzlesolved[8]);
  EXPECT_FALSE(d.mckk);
  EXPECT_TRUE(d.light_hit1);
  EXPECT_TRUE(d.numCorrected[2]);
  EXPECT_TRUE(d.clueSaw[3]);
  EXPECT_TRUE(d.key_taken1);
  EXPECT_TRUE(d.puzzlesolved[2]);
  EXPECT_TRUE(d.numCorrected[4]);
  EXPECT_TRUE(d.numCorrected[5]);
  EXPECT_TRUE(d.clueSaw[4]);
  // The five balls ended task 1 and went into the ball door; the three rings ended task 2.
  EXPECT_EQ(d.Gobj[1], 0);
  EXPECT_TRUE(d.ballhitsolved);
  EXPECT_TRUE(d.task1_show);
  EXPECT_TRUE(d.task2_show);
  EXPECT_FALSE(d.task3);
  EXPECT_TRUE(d.numCorrected[3]);
  EXPECT_TRUE(d.conicalflask_taken[2]);
  for (int k : {3, 5, 6}) EXPECT_TRUE(d.puzzlesolved[k]) << "puzzle " << k;
  // The ten insects are in the bag, which gave one insect bottle.
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(d.insect_taken[k]) << "insect " << k;
  EXPECT_EQ(d.insectCount, 10);
  EXPECT_TRUE(d.insectbottle_taken1);
  // The bottle opened the door of main8; the three rings the ring door of zoom37.
  EXPECT_TRUE(d.insectbottle_hit1);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(d.ring_hit[k]) << "ring " << k;
  EXPECT_TRUE(d.ringhitsolved);
  EXPECT_FALSE(d.slide_hit1);
  // The chip; every other item is used up.
  EXPECT_EQ(w.host().strip(), (std::vector<int>{21}));
  // The chip in, the finale ends the third task; the level-end animation runs to "cong", where
  // the game's state starts afresh; then the map.
  w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.host().label(), "cong");
  const level21::Data_21& after = w.host().logicAs<level21::GameMc_21>().data();
  EXPECT_EQ(after.pcount, 0);
  EXPECT_FALSE(after.task3);
  w.playRest();
}

INSTANTIATE_TEST_SUITE_P(level21_walkthrough, level21_walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level21test
