/*
 * Drives the loop through virtual time and checks what ran, in what order and at which time. Loops
 * are locals of their tests, so clocks start at 0 and expected times can be worked out by hand.
 * Callbacks capture test locals by reference and write counters, vectors or a Log; the test arms
 * them, calls advance(), pumpPosted() or runUntil(), then compares. Where threads post results,
 * the posted functions run on the test's own thread, which is why plain variables suffice there.
 * The last tests cover the random source: repeatable for equal seeds, different for fresh ones.
 */
#include "platform/time/loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/trace/trace.h"

namespace lf {
namespace {

// Collects what ran, with the virtual time it ran at.
struct Log {
  std::vector<std::string> names;
  std::vector<double> times;
  // Reads the clock while the callback runs, so the entry holds the callback's due time and not
  // the end of the enclosing advance(). Both vectors grow together and share indexes.
  void add(Loop& l, std::string n) {
    names.push_back(std::move(n));
    times.push_back(l.now());
  }
};

// Silences the expected error traces of a test and counts them.
struct TraceCapture {
  TraceSink prev;
  std::vector<std::string> lines;
  // The sink captures this, so the object must stay where it was built until the destructor puts
  // the old sink back. Tests declare it before their Loop, so the loop is destroyed first and its
  // traces still land here.
  TraceCapture() {
    prev = setTraceSink([this](TraceLevel, std::string_view tag, std::string_view msg) {
      // The tag and message are views that own nothing, so their text is copied to outlive the
      // call.
      lines.push_back(std::string(tag) + ": " + std::string(msg));
    });
  }
  ~TraceCapture() { setTraceSink(prev); }
};

TEST(time_loop, due_calls_run_by_time_then_arming_order_at_their_due_time) {
  Loop loop;
  Log log;
  loop.callLater(10, [&] { log.add(loop, "a10"); });
  loop.callLater(5, [&] { log.add(loop, "b5"); });
  loop.callLater(10, [&] { log.add(loop, "c10"); });
  loop.callLater(5, [&] { log.add(loop, "d5"); });
  loop.callLater(0, [&] { log.add(loop, "e0"); });
  loop.callLater(-3, [&] { log.add(loop, "f-neg"); });  // negative delay: next turn
  EXPECT_TRUE(log.names.empty());                       // nothing runs inside the arming call
  loop.advance(9);
  // The two calls due at once keep their arming order, and the negative delay counts as 0: both
  // log time 0.
  EXPECT_EQ(log.names, (std::vector<std::string>{"e0", "f-neg", "b5", "d5"}));
  EXPECT_DOUBLE_EQ(loop.now(), 9);
  loop.advance(1);  // (9, 10] includes 10
  EXPECT_EQ(log.names, (std::vector<std::string>{"e0", "f-neg", "b5", "d5", "a10", "c10"}));
  EXPECT_EQ(log.times, (std::vector<double>{0, 0, 5, 5, 10, 10}));
}

TEST(time_loop, cancelled_calls_never_run) {
  Loop loop;
  int ran = 0;
  TaskId a = loop.callLater(10, [&] { ++ran; });
  TaskId b = loop.callLater(20, [&] { ran += 10; });
  // Cancelled before its first tick at 5. A single tick would add 100 and show in the final sum.
  TaskId iv = loop.setInterval(5, [&] { ran += 100; });
  EXPECT_TRUE(loop.isPending(a));
  EXPECT_TRUE(loop.cancel(a));
  EXPECT_FALSE(loop.cancel(a));  // already cancelled
  EXPECT_FALSE(loop.isPending(a));
  EXPECT_TRUE(loop.cancel(iv));
  // A call cancelled by an earlier call at the same time does not run either.
  TaskId late = 0;
  loop.callLater(20, [&] { ran += 1000; });
  late = loop.callLater(20, [&] { ran += 5000; });
  loop.callLater(15, [&] { loop.cancel(late); });
  loop.advance(100);
  // Each callback adds a different amount, so the sum tells which ran: 10 from the call at 20 and
  // 1000 from its neighbour, with no 1, 100 or 5000.
  EXPECT_EQ(ran, 10 + 1000);
  EXPECT_FALSE(loop.cancel(b));  // already ran
  EXPECT_FALSE(loop.cancel(0));
  EXPECT_EQ(loop.pendingTaskCount(), 0u);
}

TEST(time_loop, a_call_armed_by_a_running_callback_runs_after_it_in_the_same_advance) {
  Loop loop;
  Log log;
  loop.callLater(10, [&] {
    log.add(loop, "outer-begin");
    // Due at 10 + 0 = 10, the same time as sibling10, but armed later, so the sibling goes first.
    loop.callLater(0, [&] { log.add(loop, "inner0"); });
    loop.callLater(5, [&] { log.add(loop, "inner5"); });
    log.add(loop, "outer-end");
  });
  loop.callLater(10, [&] { log.add(loop, "sibling10"); });  // armed earlier than inner0
  loop.advance(20);
  EXPECT_EQ(log.names, (std::vector<std::string>{"outer-begin", "outer-end", "sibling10", "inner0",
                                                 "inner5"}));
  EXPECT_EQ(log.times, (std::vector<double>{10, 10, 10, 10, 15}));
}

TEST(time_loop, a_call_armed_in_a_frame_handler_runs_after_the_frame_before_the_next) {
  Loop loop(10);  // a frame every 100 ms
  Log log;
  bool armed = false;
  loop.addFrameHandler(FramePhase::EnterFrame, [&] {
    log.add(loop, "frame");
    // Arms only in the first frame; otherwise the frame at 200 would arm another call.
    if (!armed) {
      armed = true;
      loop.callLater(0, [&] { log.add(loop, "later0"); });
    }
  });
  loop.advance(200);
  // later0 is due at 100, the time of the frame that armed it, and runs there instead of waiting
  // for the frame at 200.
  EXPECT_EQ(log.names, (std::vector<std::string>{"frame", "later0", "frame"}));
  EXPECT_EQ(log.times, (std::vector<double>{100, 100, 200}));
}

TEST(time_loop, interval_ticks_do_not_drift) {
  Loop loop;
  // Starts the interval away from 0, so that tick times must include the moment of arming.
  loop.advance(250);
  const double period = 1000.0 / 3.0;  // not exactly representable
  std::vector<double> ticks;
  loop.setInterval(period, [&] { ticks.push_back(loop.now()); });
  for (int i = 0; i < 300; ++i) loop.advance(1000.0 / 7.0);  // uneven steps
  // 300 steps of about 142.86 ms cover some 42857 ms, which holds 128 periods of 333.33 ms; 120
  // leaves room.
  ASSERT_GE(ticks.size(), 120u);
  for (size_t n = 0; n < ticks.size(); ++n) {
    // Compares doubles exactly. Tick n has to come from one multiplication on the arming time;
    // adding the period again and again would gather rounding error and fail.
    EXPECT_EQ(ticks[n], 250 + static_cast<double>(n + 1) * period) << "tick " << n;
  }
}

TEST(time_loop, an_interval_can_cancel_itself_while_it_runs) {
  Loop loop;
  int ticks = 0;
  TaskId id = 0;
  // The callback reads id by reference. That works because nothing runs inside the arming call, so
  // id is assigned before the first tick.
  id = loop.setInterval(100, [&] {
    ++ticks;
    EXPECT_TRUE(loop.isPending(id));  // an interval stays pending while it ticks
    if (ticks == 3) {
      EXPECT_TRUE(loop.cancel(id));
    }
  });
  loop.advance(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(loop.isPending(id));
}

TEST(time_loop, a_one_shot_is_not_pending_while_it_runs) {
  Loop loop;
  TaskId id = 0;
  // Both flags start as true, so the test also fails if the callback never runs.
  bool pendingInside = true;
  bool cancelInside = true;
  id = loop.callLater(5, [&] {
    pendingInside = loop.isPending(id);
    cancelInside = loop.cancel(id);
  });
  loop.advance(5);
  EXPECT_FALSE(pendingInside);
  EXPECT_FALSE(cancelInside);
}

TEST(time_loop, frames_fall_at_the_frame_rate_without_accumulating_error) {
  // The frame count must come out the same whether or not anything listens to the frames.
  for (bool withHandler : {false, true}) {
    SCOPED_TRACE(withHandler ? "with a frame handler" : "no frame handler");
    Loop loop(30);
    std::vector<double> at;
    if (withHandler) loop.addFrameHandler(FramePhase::Timelines, [&] { at.push_back(loop.now()); });
    loop.advance(1000);
    // Frame 30 falls at 30 * 1000 / 30 = 1000 exactly, and the end of the span is included.
    EXPECT_EQ(loop.frameCount(), 30u);
    loop.advance(999);
    // At 1999 the last frame was number 59, at about 1966.7; number 60 is due at 2000.
    EXPECT_EQ(loop.frameCount(), 59u);
    loop.advance(1);
    EXPECT_EQ(loop.frameCount(), 60u);
    for (int i = 0; i < 700; ++i) loop.advance(10);  // 7 s in small steps
    // The clock is at 2000 + 700 * 10 = 9000 ms, and 9 s at 30 frames a second make 270.
    EXPECT_EQ(loop.frameCount(), 270u);
    if (withHandler) {
      ASSERT_EQ(at.size(), 270u);
      for (size_t k = 0; k < at.size(); ++k) {
        // Exact equality again: the frame time is derived from the frame number, multiplying
        // before dividing, so small steps leave no trace in it.
        EXPECT_EQ(at[k], static_cast<double>(k + 1) * 1000.0 / 30.0);
      }
    }
  }
}

TEST(time_loop, a_frame_runs_its_phases_in_order_then_posted_results) {
  Loop loop(10);
  Log log;
  // Registered out of order on purpose.
  loop.addFrameHandler(FramePhase::Late, [&] { log.add(loop, "late"); });
  loop.addFrameHandler(FramePhase::Tweens, [&] { log.add(loop, "tweens"); });
  loop.addFrameHandler(FramePhase::EnterFrame, [&] { log.add(loop, "enter"); });
  loop.addFrameHandler(FramePhase::Timelines, [&] {
    log.add(loop, "timelines");
    // The log holds one name only in the first frame's Timelines phase, so this posts once. It is
    // posted in the first phase yet must wait until after Late.
    if (log.names.size() == 1) loop.post([&] { log.add(loop, "posted"); });
  });
  loop.advance(100);
  EXPECT_EQ(log.names,
            (std::vector<std::string>{"timelines", "enter", "tweens", "late", "posted"}));
}

TEST(time_loop, timers_due_with_a_frame_run_before_it) {
  Loop loop(10);
  Log log;
  loop.addFrameHandler(FramePhase::EnterFrame, [&] { log.add(loop, "frame"); });
  loop.callLater(100, [&] { log.add(loop, "timer100"); });
  loop.callLater(150, [&] { log.add(loop, "timer150"); });
  loop.setInterval(100, [&] { log.add(loop, "interval"); });
  loop.advance(200);
  // At 100 both tasks go before the frame, although the frame handler was registered first. At 200
  // the interval's second tick again precedes the frame.
  EXPECT_EQ(log.names, (std::vector<std::string>{"timer100", "interval", "frame", "timer150",
                                                 "interval", "frame"}));
  EXPECT_EQ(log.times, (std::vector<double>{100, 100, 100, 150, 200, 200}));
}

TEST(time_loop, frame_handlers_removed_during_a_frame_do_not_run_and_added_ones_wait) {
  Loop loop(10);
  int a = 0, b = 0, c = 0;
  // Declared ahead of the first handler, which captures it by reference; the handle is filled in
  // when the second handler is registered, before any frame runs.
  int hb = 0;
  loop.addFrameHandler(FramePhase::EnterFrame, [&] {
    ++a;
    if (a == 1) {
      // Handlers of one phase run in registration order, so this removes the second one in the
      // same frame, before its turn.
      loop.removeFrameHandler(hb);
      loop.addFrameHandler(FramePhase::EnterFrame, [&] { ++c; });
    }
  });
  hb = loop.addFrameHandler(FramePhase::EnterFrame, [&] { ++b; });
  loop.advance(100);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  loop.advance(100);
  EXPECT_EQ(a, 2);
  // One run, not two: the handler was added during the first frame and takes part from the second.
  EXPECT_EQ(c, 1);
}

TEST(time_loop, changing_the_frame_rate_counts_frames_from_then) {
  Loop loop(10);
  loop.advance(250);  // frames at 100, 200
  EXPECT_EQ(loop.frameCount(), 2u);
  loop.setFrameRate(20);  // next frames at 300, 350, ...
  // The new 50 ms spacing counts from the change at 250, giving 300, and not from the old rate's
  // next frame, which also fell at 300; the count below tells them apart.
  EXPECT_DOUBLE_EQ(loop.nextDueTime(), 300);
  loop.advance(250);  // up to 500: 300, 350, 400, 450, 500
  // Two frames at the old rate plus five at the new one.
  EXPECT_EQ(loop.frameCount(), 7u);
  loop.setFrameRate(0);  // refused
  EXPECT_DOUBLE_EQ(loop.frameRate(), 20);
}

TEST(time_loop, dropping_an_owner_cancels_its_tasks_and_notifies) {
  Loop loop(10);
  const OwnerId level = loop.newOwner("level04");
  const OwnerId other = loop.newOwner("other");
  EXPECT_EQ(loop.ownerName(level), "level04");
  EXPECT_NE(level, 0u);
  std::vector<OwnerId> dropped;
  int listener = loop.addOwnerDroppedListener([&](OwnerId o) { dropped.push_back(o); });
  int levelRuns = 0, otherRuns = 0, appRuns = 0, frames = 0;
  std::vector<OwnerId> seenOwner;
  // Built outside any owner scope but started inside the level's, and start() decides the owner,
  // so dropping the level stops it.
  Timer timer(50, 0, &loop);
  timer.onTimer = [&] { ++levelRuns; };
  {
    Loop::OwnerScope scope(loop, level);
    loop.callLater(500, [&] { ++levelRuns; });
    loop.setInterval(30, [&] {
      seenOwner.push_back(loop.currentOwner());
      // What a callback arms belongs to its owner too.
      loop.callLater(1000, [&] { ++levelRuns; });
    });
    timer.start();
  }
  // Registered outside the scope, with the owner passed explicitly; the drop must remove it all
  // the same.
  loop.addFrameHandler(
      FramePhase::EnterFrame, [&] { ++frames; }, level);
  {
    Loop::OwnerScope scope(loop, other);
    loop.setInterval(100, [&] { ++otherRuns; });
  }
  loop.callLater(400, [&] { ++appRuns; });
  loop.advance(100);
  EXPECT_EQ(loop.currentOwner(), 0u);
  ASSERT_FALSE(seenOwner.empty());
  EXPECT_EQ(seenOwner.front(), level);
  // Six are armed by now: the call at 500, the interval, the timer, and the three calls armed by
  // the ticks at 30, 60 and 90.
  EXPECT_GT(loop.pendingTaskCount(level), 3u);
  const int levelBefore = levelRuns;
  EXPECT_EQ(frames, 1);

  loop.dropOwner(level);
  EXPECT_EQ(dropped, (std::vector<OwnerId>{level}));
  EXPECT_EQ(loop.pendingTaskCount(level), 0u);
  EXPECT_FALSE(timer.running());
  loop.advance(5000);
  EXPECT_EQ(levelRuns, levelBefore);
  EXPECT_EQ(frames, 1);
  // Ticks every 100 ms up to 5100, one before the drop and fifty after it, so the other owner lost
  // nothing.
  EXPECT_EQ(otherRuns, 51);
  EXPECT_EQ(appRuns, 1);

  loop.dropOwner(level);  // a second drop does nothing
  loop.dropOwner(0);      // the application is never dropped
  EXPECT_EQ(dropped.size(), 1u);
  loop.removeOwnerDroppedListener(listener);
  loop.dropOwner(other);
  // The second owner really is dropped, but the listener was removed first, so the list stays at
  // one entry.
  EXPECT_EQ(dropped.size(), 1u);
}

TEST(time_loop, an_owner_dropped_from_its_own_callback_leaves_nothing_behind) {
  Loop loop;
  const OwnerId level = loop.newOwner("level");
  int ticks = 0;
  bool lateRan = false;
  {
    Loop::OwnerScope scope(loop, level);
    loop.setInterval(10, [&] {
      if (++ticks == 2) {
        loop.dropOwner(level);
        // Still unwinding under the dropped owner: what it arms now never runs.
        loop.callLater(0, [&] { lateRan = true; });
      }
    });
  }
  loop.advance(1000);
  // The interval dies with its owner at the second tick; left alone it would reach 100 ticks.
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(lateRan);
  EXPECT_EQ(loop.pendingTaskCount(), 0u);
}

TEST(time_loop, posts_from_other_threads_run_on_the_loop_thread_as_the_application) {
  Loop loop;
  const OwnerId level = loop.newOwner("level");
  Loop::OwnerScope scope(loop, level);  // the loop thread's owner does not leak into posts
  std::atomic<int> done{0};
  std::vector<std::thread::id> ranOn;
  std::vector<OwnerId> owners;
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&] {
      for (int j = 0; j < 25; ++j) {
        // Captures only locals of the test, which outlive the queued function. The vectors need no
        // lock, since every push happens on the loop thread.
        loop.post([&] {
          ranOn.push_back(std::this_thread::get_id());
          owners.push_back(loop.currentOwner());
          ++done;
        });
      }
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(done.load(), 0);  // nothing runs until the loop turns
  // One frame's length, because posted functions run after a display frame.
  loop.advance(1000.0 / 30.0);
  EXPECT_EQ(done.load(), 100);
  for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
  for (auto o : owners) EXPECT_EQ(o, 0u);
}

// While the pacing predicate holds, virtual time does not run ahead of the wall clock, so a
// result from another thread arrives at the virtual time it took; once it no longer holds, the
// clock runs free again.
TEST(time_loop, pacing_holds_virtual_time_to_the_wall_clock_while_busy) {
  using clock = std::chrono::steady_clock;
  Loop loop;
  // A plain bool is enough: the worker never touches it directly, only through the function it
  // posts, which runs on the loop thread.
  bool busy = true;
  loop.setPacing([&] { return busy; });
  double timerAt = -1, resultAt = -1;
  clock::time_point timerReal{};
  const auto started = clock::now();
  loop.callLater(100, [&] {
    timerAt = loop.now();
    timerReal = clock::now();
  });
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    loop.post([&] {
      resultAt = loop.now();
      busy = false;
    });
  });
  // Cannot finish quickly until the posted result clears busy; from then on the rest of the hour
  // passes without waiting.
  loop.advance(3600000);  // an hour of virtual time
  worker.join();
  const auto took = clock::now() - started;
  EXPECT_DOUBLE_EQ(timerAt, 100);
  // The bounds here and below sit a little under the nominal 100 and 300 ms, to tolerate
  // differences between the clocks.
  EXPECT_GE(timerReal - started, std::chrono::milliseconds(95)) << "the timer waited its time";
  EXPECT_GE(resultAt, 250);
  EXPECT_LT(resultAt, 2000) << "virtual time stayed with the wall clock while busy";
  EXPECT_DOUBLE_EQ(loop.now(), 3600000);
  EXPECT_LT(took, std::chrono::seconds(5)) << "the rest of the hour ran free";
}

TEST(time_loop, posts_on_the_loop_thread_keep_the_owner_and_die_with_it) {
  Loop loop;
  const OwnerId level = loop.newOwner("level");
  // A value that no owner here has, so a post that never ran cannot pass for the right owner.
  OwnerId seen = 99;
  bool droppedRan = false;
  {
    Loop::OwnerScope scope(loop, level);
    loop.post([&] { seen = loop.currentOwner(); });
  }
  // The scope has ended by now, so the owner must have been remembered when post() was called.
  EXPECT_EQ(loop.pumpPosted(), 1u);
  EXPECT_EQ(seen, level);
  {
    Loop::OwnerScope scope(loop, level);
    loop.post([&] { droppedRan = true; });
  }
  loop.dropOwner(level);
  EXPECT_EQ(loop.pumpPosted(), 0u);
  EXPECT_FALSE(droppedRan);
}

TEST(time_loop, run_until_waits_for_a_result_from_another_thread) {
  Loop loop;
  bool result = false;
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    loop.post([&] { result = true; });
  });
  // The real timeout matters: without sleeping, ten virtual minutes could be used up before the
  // worker's 20 ms are over.
  const bool ok = loop.runUntil([&] { return result; }, 600000, 20000);
  worker.join();
  EXPECT_TRUE(ok);
  EXPECT_TRUE(result);
}

TEST(time_loop, run_until_stops_at_the_predicate_or_the_virtual_limit) {
  Loop loop;
  bool started = false;
  loop.callLater(7000, [&] { started = true; });
  EXPECT_TRUE(loop.runUntil([&] { return started; }, 60000));
  EXPECT_GE(loop.now(), 7000);
  EXPECT_LT(loop.now(), 7000 + 1000.0 / 30.0 + 1e-9);  // it stops within a frame step

  const double before = loop.now();
  EXPECT_FALSE(loop.runUntil([] { return false; }, 500));
  // When the predicate never holds, the clock ends exactly at the virtual limit.
  EXPECT_DOUBLE_EQ(loop.now(), before + 500);
}

TEST(time_loop, ten_hours_of_one_second_intervals) {
  Loop loop;
  long a = 0, b = 0, c = 0;
  loop.setInterval(1000, [&] { ++a; });
  loop.setInterval(1000, [&] { ++b; });
  loop.advance(500);
  loop.setInterval(1000, [&] { ++c; });
  loop.advance(10.0 * 3600 * 1000 - 500);
  EXPECT_EQ(a, 36000);
  EXPECT_EQ(b, 36000);
  // Ticks fall at 500 + 1000 * k; the last one inside the ten hours is k = 35999, at 35,999,500
  // ms.
  EXPECT_EQ(c, 35999);  // armed at 500: its last tick falls at 10 h + 500 ms
  EXPECT_EQ(loop.frameCount(), 10ull * 3600 * 30);
  EXPECT_DOUBLE_EQ(loop.now(), 10.0 * 3600 * 1000);
}

TEST(time_loop, a_throwing_callback_ends_itself_only) {
  TraceCapture trace;
  Loop loop;
  int after = 0;
  // Armed first among the two calls due at 1, so the counter shows that the loop goes on after the
  // exception.
  loop.callLater(1, [] { throw std::runtime_error("boom"); });
  loop.callLater(1, [&] { ++after; });
  loop.advance(10);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_NE(trace.lines[0].find("boom"), std::string::npos);
}

TEST(time_loop, advance_from_inside_the_loop_is_refused) {
  TraceCapture trace;
  Loop loop;
  double inner = -1;
  bool waited = true;
  loop.callLater(10, [&] {
    loop.advance(1000);
    // Refused as well, so it returns false without moving the clock; waited starts as true to show
    // that the value was really set.
    waited = loop.runUntil([] { return false; }, 1000);
    inner = loop.now();
  });
  loop.advance(20);
  EXPECT_DOUBLE_EQ(inner, 10);
  EXPECT_FALSE(waited);
  EXPECT_DOUBLE_EQ(loop.now(), 20);
  // One trace line for each refused call: advance() and runUntil().
  EXPECT_EQ(trace.lines.size(), 2u);
}

TEST(time_loop, next_due_time_is_the_earlier_of_task_and_frame) {
  Loop loop(10);
  EXPECT_DOUBLE_EQ(loop.nextDueTime(), 100);
  TaskId id = loop.callLater(40, [] {});
  EXPECT_DOUBLE_EQ(loop.nextDueTime(), 40);
  loop.cancel(id);
  // A cancelled task no longer counts, so the first frame at 1000 / 10 = 100 is next again.
  EXPECT_DOUBLE_EQ(loop.nextDueTime(), 100);
}

TEST(time_loop, current_loop_follows_scopes) {
  EXPECT_EQ(Loop::currentOrNull(), nullptr);
  Loop a, b;
  {
    Loop::Scope sa(a);
    EXPECT_EQ(&Loop::current(), &a);
    {
      Loop::Scope sb(b);
      EXPECT_EQ(&Loop::current(), &b);
    }
    EXPECT_EQ(&Loop::current(), &a);
  }
  // Both loops still exist here; only a Scope makes one current, not its construction.
  EXPECT_EQ(Loop::currentOrNull(), nullptr);
}

TEST(time_loop_death, current_without_a_loop_aborts_with_a_message) {
  // This style runs the test afresh in a new process for the child, which avoids forking while
  // other threads may be alive.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Loop::current(), "no current loop");
}

TEST(time_loop, epoch_is_the_base_plus_virtual_time) {
  Loop loop;
  EXPECT_GT(loop.epochMs(), 1.5e12);  // wall clock by default (after 2017)
  loop.setEpochBase(1000000);
  loop.advance(250);
  EXPECT_DOUBLE_EQ(loop.epochMs(), 1000250);
}

TEST(time_random, seeded_sequences_repeat_and_stay_in_range) {
  Random a(42), b(42), c(43);
  bool differs = false;
  // Starts inverted, so the first draw replaces both values.
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) differs = true;
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_TRUE(differs);
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
  int hits[5] = {};
  for (int i = 0; i < 5000; ++i) {
    const int k = a.nextInt(5);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 5);
    ++hits[k];
  }
  // An even spread gives 1000 hits per value, so 800 is a loose bound; the fixed seed makes the
  // outcome the same in each run.
  for (int h : hits) EXPECT_GT(h, 800);
  EXPECT_EQ(a.nextInt(0), 0);
  EXPECT_EQ(a.nextInt(-4), 0);
  Random zero(0);  // a zero seed still moves
  EXPECT_NE(zero.next(), zero.next());
}

TEST(time_random, fresh_seeds_start_different_sequences) {
  Random a(Random::freshSeed()), b(Random::freshSeed());
  bool differs = false;
  // Stops at the first difference. Several draws are compared so that one chance match does not
  // fail the test.
  for (int i = 0; i < 8 && !differs; ++i) differs = a.next() != b.next();
  EXPECT_TRUE(differs) << "two runs seeded fresh play alike";
}

}  // namespace
}  // namespace lf
