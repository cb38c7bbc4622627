/*
 * Runs timers on a loop whose clock each test moves by hand, and compares the times and counts
 * that their handlers record. The fixture makes its loop current, so a Timer gets no loop as an
 * argument. Most tests call watch to log ticks and completions, may then replace a handler, start
 * the timer and advance the clock past the moment of interest. The cases cover the repeat limit,
 * stop, reset, restart, destruction inside a handler, owners, and a delay or limit changed while
 * running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/time/loop.h"

namespace lf {
namespace {

struct TimerFixture : ::testing::Test {
  Loop loop;
  // Declared after loop, so it is destroyed first, while the loop it was given still exists.
  Loop::Scope scope{loop};
  std::vector<double> ticks;
  std::vector<double> completes;
  // Both lambdas capture the fixture and not the timer, so a test may destroy the timer and still
  // read the two lists.
  void watch(Timer& t) {
    t.onTimer = [this] { ticks.push_back(loop.now()); };
    t.onComplete = [this] { completes.push_back(loop.now()); };
  }
};

using time_timer = TimerFixture;

TEST_F(time_timer, stops_by_itself_after_its_repeat_count_and_completes_once) {
  Timer t(100, 3);  // the current loop
  watch(t);
  std::vector<int> countInTick;
  // Takes the place of the tick handler from watch; the completion handler stays. The count read
  // here already includes the current tick, so the first value is 1.
  t.onTimer = [&] {
    countInTick.push_back(t.currentCount());
    ticks.push_back(loop.now());
  };
  t.start();
  EXPECT_TRUE(t.running());
  loop.advance(1000);
  EXPECT_EQ(ticks, (std::vector<double>{100, 200, 300}));
  EXPECT_EQ(countInTick, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(completes, (std::vector<double>{300}));
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 3);
}

TEST_F(time_timer, repeat_count_zero_runs_forever_without_completing) {
  Timer t(250, 0);
  watch(t);
  t.start();
  loop.advance(10000);
  // 10000 / 250 = 40: a tick due exactly when the advance ends is included.
  EXPECT_EQ(ticks.size(), 40u);
  EXPECT_TRUE(completes.empty());
  EXPECT_TRUE(t.running());
}

TEST_F(time_timer, stop_keeps_the_count_and_start_goes_on_from_it) {
  Timer t(100, 4);
  watch(t);
  t.start();
  loop.advance(250);  // ticks at 100, 200
  t.stop();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 2);
  loop.advance(1000);
  EXPECT_EQ(ticks.size(), 2u);
  t.start();  // at 1250: a full delay to the next tick
  // The kept count of 2 leaves two of the four ticks, so the tick at 1450 is the fourth and
  // completes.
  loop.advance(1000);
  EXPECT_EQ(ticks, (std::vector<double>{100, 200, 1350, 1450}));
  EXPECT_EQ(completes, (std::vector<double>{1450}));
}

TEST_F(time_timer, reset_stops_and_zeroes_the_count) {
  Timer t(100, 2);
  watch(t);
  t.start();
  loop.advance(150);
  t.reset();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  loop.advance(1000);
  // The 50 ms waited since the tick at 100 are lost: the restart at 150 gives 250 and 350, and
  // both repeats are available again.
  EXPECT_EQ(ticks, (std::vector<double>{100, 250, 350}));
  EXPECT_EQ(completes, (std::vector<double>{350}));
}

TEST_F(time_timer, start_while_running_changes_nothing) {
  Timer t(100, 0);
  watch(t);
  t.start();
  loop.advance(60);
  // Were this to restart the wait, the first tick would move from 100 to 160, and the clock stops
  // at 120 with no tick at all.
  t.start();
  loop.advance(60);
  EXPECT_EQ(ticks, (std::vector<double>{100}));
}

TEST_F(time_timer, destroying_a_running_timer_cancels_it) {
  auto t = std::make_unique<Timer>(100, 0);
  watch(*t);
  t->start();
  loop.advance(150);
  // This is the reset of unique_ptr, which destroys the Timer; it is not Timer::reset.
  t.reset();
  loop.advance(1000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_EQ(loop.pendingTaskCount(), 0u);
}

TEST_F(time_timer, a_handler_may_stop_reset_or_destroy_its_own_timer) {
  {
    Timer t(100, 5);
    watch(t);
    t.onTimer = [&] {
      ticks.push_back(loop.now());
      if (t.currentCount() == 2) t.stop();
    };
    t.start();
    loop.advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(t.currentCount(), 2);
    EXPECT_TRUE(completes.empty());
  }
  // The clock runs on from block to block, so the later blocks compare the number of ticks and not
  // their times.
  ticks.clear();
  {
    // Resetting on the last tick prevents the completion: the count is no longer reached.
    Timer t(100, 2);
    watch(t);
    t.onTimer = [&] {
      ticks.push_back(loop.now());
      if (t.currentCount() == 2) t.reset();
    };
    t.start();
    loop.advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(completes.empty());
  }
  ticks.clear();
  {
    auto t = std::make_unique<Timer>(100, 3);
    t->onTimer = [&] {
      ticks.push_back(loop.now());
      // The tick is recorded before this line because the closure belongs to the timer and may not
      // outlive it.
      t.reset();  // destroys the timer whose handler is running
    };
    t->onComplete = [&] { completes.push_back(loop.now()); };
    t->start();
    loop.advance(1000);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(loop.pendingTaskCount(), 0u);
  }
}

TEST_F(time_timer, a_restart_from_on_complete_runs_a_new_round) {
  Timer t(100, 2);
  watch(t);
  int rounds = 0;
  t.onComplete = [&] {
    completes.push_back(loop.now());
    // A round takes 200 ms, so without this limit the restarts would go on through the whole
    // advance. The reset brings the count from 2 back to 0, which gives the new round its two
    // ticks.
    if (++rounds < 2) {
      t.reset();
      t.start();
    }
  };
  t.start();
  loop.advance(1000);
  EXPECT_EQ(ticks, (std::vector<double>{100, 200, 300, 400}));
  EXPECT_EQ(completes, (std::vector<double>{200, 400}));
}

TEST_F(time_timer, belongs_to_the_owner_current_at_start_and_stops_when_it_is_dropped) {
  const OwnerId level = loop.newOwner("level");
  Timer t(100, 0);
  OwnerId seen = 99;
  t.onTimer = [&] { seen = loop.currentOwner(); };
  {
    // The timer was built outside this scope, so the check on seen shows that the owner is taken
    // at start and not at construction.
    Loop::OwnerScope s(loop, level);
    t.start();
  }
  loop.advance(100);
  EXPECT_EQ(seen, level);
  loop.dropOwner(level);
  EXPECT_FALSE(t.running());
  // Losing the owner stops the timer but keeps its count, so the tick after the restart is number
  // 2.
  EXPECT_EQ(t.currentCount(), 1);
  t.start();  // under the application owner now
  loop.advance(100);
  EXPECT_EQ(seen, 0u);
  EXPECT_EQ(t.currentCount(), 2);
}

TEST_F(time_timer, changing_the_delay_of_a_running_timer_restarts_the_tick) {
  Timer t(100, 0);
  watch(t);
  t.start();
  loop.advance(150);  // tick at 100
  t.setDelay(300);    // next at 450
  EXPECT_TRUE(t.running());
  EXPECT_DOUBLE_EQ(t.delay(), 300);
  // The new wait counts from the change at 150: 150 + 300 = 450, then 750, which is also where
  // this advance ends.
  loop.advance(600);
  EXPECT_EQ(ticks, (std::vector<double>{100, 450, 750}));
  t.setRepeatCount(2);  // already past it: stops without completing
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.repeatCount(), 2);
  EXPECT_TRUE(completes.empty());
}

}  // namespace
}  // namespace lf
