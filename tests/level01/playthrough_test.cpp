// Level 1 played through the real input path, from its first room to its exit: every room,
// every item taken and used, every lock and the matching board, the level end and the return to
// the map; quitting half-way (home, and the app going to the background) and continuing after a
// restart; hints at chosen points; snapshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level01/harness.h"
#include "tests/level01/moves.h"

namespace lf::level01test {
namespace {

// The moves played on the engine's shell double.
class level01_playthrough : public ::testing::Test, public Level1Moves {
 protected:
  void SetUp() override { h_.shell().totalCoins = 100; }

  bool runLines(std::string_view lines) override { return h_.run(lines); }
  std::string linesError() const override { return h_.error(); }
  void advance(double ms) override { h_.advance(ms); }
  level01::GameMc_1& mc() override { return h_.mc(); }
  std::string snapshot(const std::string& file) override { return h_.snapshot(file); }

  void beforeHint(const HintPoint&) override { requests_ = h_.shell().hintRequests.size(); }
  void afterHintTap(const HintPoint& p) override {
    if (p.zoomID != 0) {
      ASSERT_EQ(h_.shell().hintRequests.size(), requests_ + 1) << "the hint was not charged";
      const auto& r = h_.shell().hintRequests.back();
      EXPECT_EQ(r.level, 1);
      EXPECT_EQ(r.hintNumber, p.zoomID);
      EXPECT_EQ(r.kind, p.chargeKind);
      if (h_.shell().hintPanelShown()) h_.shell().answerHint(true);
    } else {
      EXPECT_EQ(h_.shell().hintRequests.size(), requests_) << "a free hint was charged";
    }
  }

  void startFresh() {
    h_.load();
    newGame();
  }

  // Restarts the app and continues the saved game from the title.
  void restartAndContinue() {
    h_.restartApp();
    h_.load();
    continueGame();
  }

  void finishAndLeave() {
    EXPECT_EQ(h_.shell().completed, std::vector<int32_t>({1}));
    EXPECT_FALSE(h_.record()->has("saved"));
    expectScore();
    snap("cong.png");
    tap("MainMeneumc");
    EXPECT_FALSE(h_.loaded());
    EXPECT_EQ(h_.shell().mainMenuCalls, 1);
    // Back on the map: level 1 starts afresh next time.
    h_.restartApp();
    h_.load();
    EXPECT_FALSE(h_.mc().getChildByName("continuebtn")->visible());
  }

  Level1Harness h_;
  size_t requests_ = 0;
};

TEST_F(level01_playthrough, from_the_first_room_to_the_exit) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  snap("main1.png");
  hintsAfter(0);
  ASSERT_FALSE(HasFatalFailure());
  playSteps(1, 27);
  ASSERT_FALSE(HasFatalFailure());
  finishAndLeave();
}

// Quit half-way through the home button, restart the app and continue; later the app goes to
// the background and is killed there; each time the game goes on as it was left.
TEST_F(level01_playthrough, quit_restart_and_continue_keep_the_game) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  playSteps(1, 12);  // in "zoom4", the cooker just taken
  ASSERT_FALSE(HasFatalFailure());
  h_.advance(3000);  // a few clock ticks
  GameImage before = image();
  EXPECT_GT(h_.data().timeCount.get(), 0);
  tap("homeGame.MainMeneumc");
  ASSERT_FALSE(h_.loaded());
  restartAndContinue();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(h_.mc().getChildByName("taskcompl")->visible());
  expectSame(before, image());
  EXPECT_EQ(h_.mc().find<MovieClip>("gasstove")->currentFrame(), 77);  // the stove as it was
  EXPECT_FALSE(h_.mc().find<MovieClip>("gasstove.pt1")->visible());    // its cooker taken
  playSteps(13, 17);
  ASSERT_FALSE(HasFatalFailure());
  tap("car.zoom18");  // resume in "zoom18": its back button leads to "zoom17"
  ASSERT_EQ(h_.label(), "zoom18");
  // The app goes to the background and comes back: the same game, input working.
  h_.shell().deActivate();
  h_.advance(5000);
  int clock = h_.data().timeCount;
  h_.shell().continueFun();
  h_.advance(1000);
  EXPECT_EQ(h_.data().timeCount.get(), clock + 1);
  // To the background again, and the app is killed there.
  h_.shell().deActivate();
  before = image();
  restartAndContinue();
  ASSERT_FALSE(HasFatalFailure());
  expectSame(before, image());
  tap("downbtn");
  EXPECT_EQ(h_.label(), "zoom17");
  playSteps(18, 27);
  ASSERT_FALSE(HasFatalFailure());
  finishAndLeave();
}

}  // namespace
}  // namespace lf::level01test
