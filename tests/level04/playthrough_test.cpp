// Level 4 played from its start screen to its exit through the stage's real input path, hosted
// by the engine's shell double: every code lock dialled by taps, the swap puzzle solved by moves
// (or skipped for coins), items dragged onto their targets, a save and resume in the middle, and
// hints asked at chosen points. The moves are the shared script of moves.h.
#include <gtest/gtest.h>

#include "tests/level04/harness.h"
#include "tests/level04/moves.h"

namespace lf::level04test {
namespace {

// Level 4 on the shell double: the double's hint and skip panels answered as a paying player.
class DoubleRun : public LevelRun {
 public:
  explicit DoubleRun(Level4Harness& h) : h_(h) {}

  bool run(std::string_view lines) override { return h_.run(lines); }
  const std::string& error() const override { return h_.error(); }
  void advance(double ms) override { h_.advance(ms); }
  level04::GameMc_4& mc() override { return h_.mc(); }
  bool canSnapshot() const override { return Level4Harness::canSnapshot(); }
  bool snapshot(const std::string& file) override { return h_.snapshot(file); }

  // A charged hint is paid first (unless its id was paid before).
  ::testing::AssertionResult payHint(const HintExpect& e) override {
    size_t before = h_.shell().hintRequests.size();
    if (auto r = Player(*this).tap("hint_btn", 50); !r) return r;
    bool asked = h_.shell().hintRequests.size() > before;
    if (e.charge == 0 && asked) return ::testing::AssertionFailure() << "a free hint was charged";
    if (e.charge != 0 && asked) {
      const auto& req = h_.shell().hintRequests.back();
      if (req.level != 4 || req.hintNumber != e.charge || req.kind != level04::comeIdOf(e.kind))
        return ::testing::AssertionFailure()
               << "charged " << req.hintNumber << " kind " << req.kind << ", want " << e.charge;
      h_.shell().answerHint(true);
      h_.advance(700);  // the coin flight
    }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult skipSwapPuzzle() override {
    // Not enough coins: the shell's panel offers coins and does not answer.
    if (auto r = Player(*this).tap("skip"); !r) return r;
    if (!h_.shell().pendingSkip.has_value())
      return ::testing::AssertionFailure() << "the skip asked the shell nothing";
    h_.advance(1000);
    if (data().D1_Move) return ::testing::AssertionFailure() << "skipped before it was paid";
    (*h_.shell().pendingSkip)(true);
    h_.shell().pendingSkip.reset();
    return ::testing::AssertionSuccess();
  }

 private:
  Level4Harness& h_;
};

// Leaves the level through the shell, restarts the app (the record comes back from the range
// file on disk), loads the level and continues the saved game.
::testing::AssertionResult saveAndResume(Level4Harness& h, Player& p) {
  h.shell().MainMenu();
  if (h.loaded()) return ::testing::AssertionFailure() << "the level is still loaded";
  h.restartApp();
  h.load();
  if (auto r = p.tap("continuebtn", 10); !r) return r;
  return ::testing::AssertionSuccess();
}

class level04_playthrough : public ::testing::Test {
 protected:
  Level4Harness h;
  DoubleRun r{h};
  Player p{r};

  void startFresh() {
    h.load();
    newGame(r);
  }
  void finish(bool hints, bool skipPuzzle) {
    secondHalf(r, hints, skipPuzzle);
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.shell().completed, std::vector<int32_t>{4});
  }
};

TEST_F(level04_playthrough, from_the_start_screen_to_the_exit_with_a_resume_and_hints) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(r, true);
  ASSERT_FALSE(HasFatalFailure());
  if (Level4Harness::canSnapshot()) {
    EXPECT_TRUE(h.snapshot("level04_main1_half.png")) << h.error();
  }

  // Leave and come back: every saved field, the strip's order, the clock and the scene return.
  h.advance(5000);  // some play time
  StateSnapshot before = capture(r);
  EXPECT_GT(h.data().timeCount.get(), 0);
  ASSERT_TRUE(saveAndResume(h, p));
  h.advance(10);
  expectResumed(before, capture(r));

  finish(true, false);
  ASSERT_FALSE(HasFatalFailure());
  if (Level4Harness::canSnapshot()) {
    EXPECT_TRUE(h.snapshot("level04_cong.png")) << h.error();
  }
}

TEST_F(level04_playthrough, the_swap_puzzle_skipped_for_coins) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(r, false);
  ASSERT_FALSE(HasFatalFailure());
  finish(false, true);
}

// A game left inside an inner view resumes in the view it was opened from, with the item that
// opened it back in the strip.
TEST_F(level04_playthrough, resume_from_an_inner_view) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(p.go("zoom7"));
  ASSERT_TRUE(p.take("phone.oc"));
  ASSERT_TRUE(p.press(7));
  ASSERT_EQ(h.label(), "iner1");
  ASSERT_TRUE(saveAndResume(h, p));
  h.advance(10);
  EXPECT_EQ(h.label(), "zoom7");
  EXPECT_EQ(h.strip(), std::vector<int>{7});
}

}  // namespace
}  // namespace lf::level04test
