// Tweens on the loop clock: easing curves, timing, overwriting, kills, delays, owners,
// completions and the pick-up style chain.
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::tween {
namespace {

using namespace std::chrono_literals;

// A loop made current for the test, with a few loose objects (no stage: tweens need none).
class TweenTest : public ::testing::Test {
 protected:
  // The scope is built after the loop and destroyed before it, following the order of the members
  // below. A derived fixture passes another frame rate when its test depends on where frames fall.
  explicit TweenTest(double fps = 30) : loop(fps), scope(loop) {}
  Loop loop;
  Loop::Scope scope;
  std::shared_ptr<Sprite> a = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> b = std::make_shared<Sprite>();
};

// ---------------------------------------------------------------- easing curves

struct Curve {
  Ease ease;
  const char* name;
  double at25, at50, at75;  // progress at a quarter, half and three quarters of the time
};

// The values follow from closed formulas. At a quarter of the time, quad out gives 1 - 0.75^2 =
// 0.4375, expo out 1 - 2^-2.5 = 0.8232 and strong out 1 - 0.75^5 = 0.7627. A new curve needs a row
// here to be tested.
const Curve kCurves[] = {
    {Ease::Default, "default_quad_out", 0.4375, 0.75, 0.9375},
    {Ease::Linear, "linear", 0.25, 0.5, 0.75},
    {Ease::ExpoOut, "expo_out", 0.8232233047033631, 0.96875, 0.9944757282719801},
    {Ease::StrongOut, "strong_out", 0.7626953125, 0.96875, 0.9990234375},
};

class tween_ease : public TweenTest, public ::testing::WithParamInterface<Curve> {
 protected:
  tween_ease() : TweenTest(40) {}  // frames every 25 ms, so quarters of a second are frames
};

TEST_P(tween_ease, curve_starts_at_0_and_lands_exactly_on_1) {
  const Curve& c = GetParam();
  EXPECT_EQ(ease(c.ease, 0), 0);
  // Compared exactly on purpose: the plain exponential formula would end at 1 - 2^-10, about
  // 0.999, and leave a target just short of its end value.
  EXPECT_EQ(ease(c.ease, 1), 1);
  EXPECT_EQ(ease(c.ease, -0.5), 0);  // clamped
  EXPECT_EQ(ease(c.ease, 1.5), 1);
  EXPECT_NEAR(ease(c.ease, 0.25), c.at25, 1e-12);
  EXPECT_NEAR(ease(c.ease, 0.5), c.at50, 1e-12);
  EXPECT_NEAR(ease(c.ease, 0.75), c.at75, 1e-12);
}

TEST_P(tween_ease, running_tween_follows_the_curve_on_the_clock) {
  const Curve& c = GetParam();
  a->setX(50);
  int done = 0;
  to(a, {{Prop::X, 250}}, 1s, c.ease, [&] { ++done; });
  EXPECT_EQ(a->x(), 50);  // nothing moves inside the call
  loop.advanceTo(250);
  // With quad out this is 50 + 200 * 0.4375 = 137.5. Starting from 50 and not 0 shows that the
  // start value is added in.
  EXPECT_NEAR(a->x(), 50 + 200 * c.at25, 1e-9);
  loop.advanceTo(500);
  EXPECT_NEAR(a->x(), 50 + 200 * c.at50, 1e-9);
  loop.advanceTo(750);
  EXPECT_NEAR(a->x(), 50 + 200 * c.at75, 1e-9);
  EXPECT_EQ(done, 0);
  loop.advanceTo(1000);
  EXPECT_EQ(a->x(), 250);
  EXPECT_EQ(done, 1);
}

// The name field becomes part of the test name, so it must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(tween_curves, tween_ease, ::testing::ValuesIn(kCurves),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- timing

class tween_timing : public TweenTest, public ::testing::WithParamInterface<double> {
 protected:
  tween_timing() : TweenTest(GetParam()) {}
};

// At 24 fps a frame lasts about 41.67 ms, so 800 ms falls between frame 19 at 791.7 and frame 20
// at 833.3. The tween must therefore end at its own time and not at the next frame.
TEST_P(tween_timing, completion_runs_once_exactly_at_the_end_time_whatever_the_frame_rate) {
  std::vector<double> at;
  // A value the tween never reaches, so a completion that did not run cannot pass the check for
  // 100.
  double xInCompletion = -1;
  to(a, {{Prop::X, 100}, {Prop::Alpha, 0}}, secs(0.8), Ease::Default, [&] {
    at.push_back(loop.now());
    xInCompletion = a->x();
  });
  EXPECT_TRUE(isTweening(a));
  loop.advanceTo(799.9);
  EXPECT_TRUE(at.empty());
  EXPECT_LT(a->x(), 100);
  // At 30 fps the last frame before the end is near 766.7 ms, where quad out has brought x to
  // about 99.8.
  EXPECT_GT(a->x(), 90);  // close to the end by now
  loop.advanceTo(800);
  ASSERT_EQ(at, std::vector<double>{800});
  EXPECT_EQ(xInCompletion, 100);  // exactly on the end value when the completion runs
  EXPECT_EQ(a->alpha(), 0);
  loop.advance(2000);
  EXPECT_EQ(at.size(), 1u);
  EXPECT_FALSE(isTweening(a));
  EXPECT_EQ(activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(tween_rates, tween_timing, ::testing::Values(24.0, 30.0, 60.0),
                         [](const auto& p) {
                           // A test name may not contain a dot, so 24.0 is cut to an integer and
                           // becomes fps24.
                           return "fps" + std::to_string(static_cast<int>(p.param));
                         });

class tween_run : public TweenTest {};

TEST_F(tween_run, zero_duration_ends_after_the_running_script_not_inside_the_call) {
  int done = 0;
  auto h = to(a, {{Prop::Y, 40}}, 0ms, Ease::Linear, [&] { ++done; });
  EXPECT_EQ(done, 0);
  EXPECT_EQ(a->y(), 0);
  EXPECT_TRUE(h.active());
  // Moves no time but runs what is already due, which is how the tween of zero length gets to its
  // end.
  loop.advance(0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(a->y(), 40);
  EXPECT_FALSE(h.active());
}

TEST_F(tween_run, milliseconds_and_seconds_give_the_same_tween) {
  int done = 0;
  to(a, {{Prop::X, 10}}, msecs(300), Ease::Linear, [&] { ++done; });
  to(b, {{Prop::X, 10}}, secs(0.3), Ease::Linear, [&] { ++done; });
  // Both tweens must still be open here and both closed at 300, so neither way of writing the
  // length may shift the end.
  loop.advanceTo(299.9);
  EXPECT_EQ(done, 0);
  loop.advanceTo(300);
  EXPECT_EQ(done, 2);
}

TEST_F(tween_run, refused_without_a_target) {
  // A null target gives back a handle that is inactive from the start, and nothing is registered.
  auto h = to(nullptr, {{Prop::X, 10}}, 1s);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(activeCount(), 0u);
}

// ---------------------------------------------------------------- overwriting

class tween_overwrite : public TweenTest {};

TEST_F(tween_overwrite, same_target_and_property_replaces_the_running_one_without_completion) {
  int first = 0, second = 0;
  auto h1 = to(a, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++first; });
  loop.advanceTo(300);
  const double reached = a->x();
  EXPECT_NEAR(reached, 30, 1e-9);
  // At 300 the first tween stands at 30. This one goes from 30 to 0 in 400 ms, so at 500 half its
  // time is over and x is 15.
  auto h2 = to(a, {{Prop::X, 0}}, 400ms, Ease::Linear, [&] { ++second; });
  EXPECT_FALSE(h1.active());
  loop.advanceTo(500);
  EXPECT_NEAR(a->x(), reached / 2, 1e-9);  // the new tween starts from where the old one was
  // Runs well past 1000, where the replaced tween would have ended, so a completion that survived
  // would show up in first.
  loop.advance(2000);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(a->x(), 0);
}

TEST_F(tween_overwrite, a_tween_that_keeps_a_property_runs_on_and_completes) {
  int first = 0;
  to(a, {{Prop::X, 100}, {Prop::Y, 100}}, 1s, Ease::Linear, [&] { ++first; });
  loop.advanceTo(200);
  // Takes X away from the first tween but leaves it Y, so that tween still ends at 1000 with its
  // completion and no longer writes X.
  to(a, {{Prop::X, -50}}, 300ms);
  loop.advanceTo(1000);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(a->y(), 100);
  EXPECT_EQ(a->x(), -50);
}

TEST_F(tween_overwrite, different_properties_of_one_target_run_together) {
  int done = 0;
  to(a, {{Prop::X, 100}}, 500ms, Ease::Linear, [&] { ++done; });
  loop.advanceTo(100);
  to(a, {{Prop::Alpha, 0}}, 500ms, Ease::Linear, [&] { ++done; });
  to(a, {{Prop::ScaleX, 2}, {Prop::ScaleY, 3}}, 200ms, Ease::Linear, [&] { ++done; });
  to(b, {{Prop::X, 100}}, 100ms);  // another target's tween of the same property
  loop.advanceTo(300);
  // X has run 300 of 500 ms, which gives 60. Alpha started at 100 and has run 200 of 500 ms on its
  // way from 1 to 0, which gives 0.6. The scale tween ends at this very moment.
  EXPECT_NEAR(a->x(), 60, 1e-9);
  EXPECT_NEAR(a->alpha(), 0.6, 1e-9);
  EXPECT_EQ(a->scaleX(), 2);
  EXPECT_EQ(a->scaleY(), 3);
  EXPECT_EQ(b->x(), 100);
  loop.advanceTo(600);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(a->x(), 100);
  EXPECT_EQ(a->alpha(), 0);
}

TEST_F(tween_overwrite, a_delayed_tween_takes_over_only_when_it_starts) {
  int first = 0, second = 0;
  to(a, {{Prop::X, 100}}, 600ms, Ease::Linear, [&] { ++first; });
  // Its delay ends at the same moment as the first tween, at 600. The first must complete before
  // this one claims X, or its completion would be lost.
  to(a, {{Prop::X, 0}}, 600ms,
     {.ease = Ease::Linear, .delay = 600ms, .onComplete = [&] { ++second; }});
  loop.advanceTo(600);
  EXPECT_EQ(first, 1);  // the waiting tween took nothing from the running one
  EXPECT_EQ(a->x(), 100);
  loop.advanceTo(900);
  EXPECT_NEAR(a->x(), 50, 1e-9);  // and starts from where the first one ended
  loop.advanceTo(1200);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(a->x(), 0);
}

// ---------------------------------------------------------------- kills

class tween_kill : public TweenTest {};

TEST_F(tween_kill, by_target_stops_all_its_tweens_where_they_are_without_completions) {
  int doneA = 0, doneB = 0;
  to(a, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++doneA; });
  to(a, {{Prop::Alpha, 0}}, 1s, Ease::Linear, [&] { ++doneA; });
  to(b, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++doneB; });
  loop.advanceTo(400);
  // The result counts tweens. The one on b has the same property but another target and goes on to
  // complete.
  EXPECT_EQ(killTweensOf(a), 2);
  EXPECT_FALSE(isTweening(a));
  EXPECT_TRUE(isTweening(b));
  loop.advance(2000);
  EXPECT_EQ(doneA, 0);
  EXPECT_NEAR(a->x(), 40, 1e-9);
  EXPECT_NEAR(a->alpha(), 0.6, 1e-9);
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(killTweensOf(a), 0);
}

TEST_F(tween_kill, one_property_leaves_the_others_running) {
  int done = 0;
  to(a, {{Prop::X, 100}, {Prop::Y, 100}}, 1s, Ease::Linear, [&] { ++done; });
  to(a, {{Prop::Alpha, 0}}, 1s, Ease::Linear, [&] { ++done; });
  loop.advanceTo(500);
  // The first tween loses X but still has Y to finish, so it is the one completion counted below.
  EXPECT_EQ(killTweensOf(a, Prop::X), 1);
  EXPECT_EQ(killTweensOf(a, Prop::Alpha), 1);  // its only property: that tween is gone
  EXPECT_TRUE(isTweening(a));
  loop.advance(1000);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(a->x(), 50, 1e-9);
  EXPECT_NEAR(a->alpha(), 0.5, 1e-9);
  EXPECT_EQ(a->y(), 100);
}

TEST_F(tween_kill, a_handle_kills_its_own_tween_only) {
  int done = 0;
  auto hx = to(a, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++done; });
  auto hy = to(a, {{Prop::Y, 100}}, 1s, Ease::Linear, [&] { ++done; });
  EXPECT_EQ(hx.target(), a);
  loop.advanceTo(300);
  hx.kill();
  EXPECT_FALSE(hx.active());
  // A killed tween's handle gives no target any more, so code that keeps handles must expect null
  // here.
  EXPECT_EQ(hx.target(), nullptr);
  EXPECT_TRUE(hy.running());
  loop.advance(1000);
  EXPECT_EQ(done, 1);
  hy.kill();  // already ended: no effect
  EXPECT_NEAR(a->x(), 30, 1e-9);
  EXPECT_EQ(a->y(), 100);
}

TEST_F(tween_kill, killed_while_waiting_it_never_touches_the_target) {
  // Had the from value been applied early, alpha would be 0 during the wait. It keeps the sprite's
  // initial 1 to the end, and the pending delay is cancelled too.
  auto h = fromTo(a, {{Prop::Alpha, 0, 1}}, 1s, {.delay = 500ms});
  loop.advanceTo(400);
  EXPECT_TRUE(h.active());
  EXPECT_FALSE(h.running());
  EXPECT_EQ(killTweensOf(a), 1);
  loop.advance(2000);
  EXPECT_EQ(a->alpha(), 1);
  EXPECT_EQ(loop.pendingTaskCount(), 0u);
}

// ---------------------------------------------------------------- delays

class tween_delay : public TweenTest {};

TEST_F(tween_delay, to_reads_its_start_values_when_the_delay_is_over) {
  int done = 0;
  auto h = to(a, {{Prop::X, 100}}, 600ms,
              {.ease = Ease::Default, .delay = 500ms, .onComplete = [&] { ++done; }});
  loop.advanceTo(400);
  a->setX(20);  // moved by someone else during the delay
  loop.advanceTo(499);
  EXPECT_EQ(a->x(), 20);
  EXPECT_TRUE(isTweening(a));
  EXPECT_FALSE(h.running());
  loop.advanceTo(800);
  // The tween starts at 500 from the moved position 20. At 800 half of its 600 ms are over and
  // quad out gives 0.75, so x is 20 + 80 * 0.75 = 80.
  EXPECT_NEAR(a->x(), 20 + 80 * 0.75, 1e-9);
  loop.advanceTo(1099);
  EXPECT_EQ(done, 0);
  loop.advanceTo(1100);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(a->x(), 100);
}

TEST_F(tween_delay, from_to_puts_the_target_on_its_from_values_at_the_start) {
  fromTo(a, {{Prop::ScaleX, 0, 1.2}, {Prop::ScaleY, 0, 1.2}}, 200ms, {.delay = 300ms});
  loop.advanceTo(299);
  EXPECT_EQ(a->scaleX(), 1);
  loop.advanceTo(300);
  // The from value replaces the sprite's own scale of 1 at the very moment the delay ends, so the
  // start shows 0 and no mixture of the two.
  EXPECT_EQ(a->scaleX(), 0);
  EXPECT_EQ(a->scaleY(), 0);
  loop.advanceTo(500);
  EXPECT_EQ(a->scaleX(), 1.2);
  EXPECT_EQ(a->scaleY(), 1.2);
}

// ---------------------------------------------------------------- owners

class tween_owner : public TweenTest {
 protected:
  // The base class has built loop by the time this initializer runs.
  OwnerId level = loop.newOwner("level");
};

TEST_F(tween_owner, dropping_the_owner_kills_its_tweens_without_completion) {
  int levelDone = 0, appDone = 0;
  {
    Loop::OwnerScope s(loop, level);
    to(a, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++levelDone; });
    // Still waiting when the owner is dropped at 300, so the test covers a delayed tween as well
    // as a running one; y must stay 0.
    to(a, {{Prop::Y, 100}}, 1s, {.ease = Ease::Linear, .delay = 2s});
  }
  to(b, {{Prop::X, 100}}, 1s, Ease::Linear, [&] { ++appDone; });
  loop.advanceTo(300);
  loop.dropOwner(level);
  EXPECT_FALSE(isTweening(a));
  EXPECT_EQ(loop.pendingTaskCount(level), 0u);
  loop.advance(5000);
  EXPECT_EQ(levelDone, 0);
  EXPECT_NEAR(a->x(), 30, 1e-9);
  EXPECT_EQ(a->y(), 0);
  EXPECT_EQ(appDone, 1);
}

TEST_F(tween_owner, completion_runs_with_the_owner_and_what_it_starts_belongs_to_it) {
  std::vector<OwnerId> owners;
  {
    Loop::OwnerScope s(loop, level);
    // The scope above has closed long before this completion runs at 500. The loop must make the
    // owner current again, or the tween started inside would belong to someone else and survive
    // the drop below.
    to(a, {{Prop::X, 100}}, 500ms, Ease::Default, [&] {
      owners.push_back(loop.currentOwner());
      to(a, {{Prop::X, 0}}, 1s);
    });
  }
  loop.advanceTo(600);
  EXPECT_EQ(owners, std::vector<OwnerId>{level});
  EXPECT_TRUE(isTweening(a));
  loop.dropOwner(level);
  EXPECT_FALSE(isTweening(a));
}

TEST_F(tween_owner, a_tween_made_for_a_dropped_owner_does_not_start) {
  loop.dropOwner(level);
  // The dropped id is made current again on purpose: starting a tween under it must give an
  // inactive handle, without a completion now or later.
  Loop::OwnerScope s(loop, level);
  int done = 0;
  auto h = to(a, {{Prop::X, 100}}, 100ms, Ease::Default, [&] { ++done; });
  EXPECT_FALSE(h.active());
  EXPECT_FALSE(isTweening(a));
  loop.advance(500);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(a->x(), 0);
}

// ---------------------------------------------------------------- completions and lifetime

class tween_completion : public TweenTest {};

TEST_F(tween_completion, may_start_a_new_tween_on_the_same_target) {
  int second = 0;
  int first = 0;
  // The old tween ends at 600 and the new one starts there from 100, so x is 50 at 900 and 0 at
  // 1200. Starting a tween on the same property from its completion must neither run the first
  // completion twice nor cut off the new tween.
  to(a, {{Prop::X, 100}}, 600ms, Ease::Linear, [&] {
    ++first;
    to(a, {{Prop::X, 0}, {Prop::Alpha, 0.5}}, 600ms, Ease::Linear, [&] { ++second; });
  });
  loop.advanceTo(600);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(a->x(), 100);
  EXPECT_TRUE(isTweening(a));
  loop.advanceTo(900);
  EXPECT_NEAR(a->x(), 50, 1e-9);
  loop.advanceTo(1200);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(a->alpha(), 0.5);
}

TEST_F(tween_completion, one_that_throws_is_traced_and_the_others_still_run) {
  std::vector<std::string> warnings;
  auto prev = setTraceSink([&](TraceLevel l, std::string_view, std::string_view msg) {
    // Lower levels are ignored so that debug or info messages cannot upset the count of one
    // warning.
    if (l >= TraceLevel::Warn) warnings.emplace_back(msg);
  });
  int done = 0;
  // Both tweens end at 200. The one that throws is started first, so the other shows that the
  // exception does not stop the rest of the work due at that time.
  to(a, {{Prop::X, 1}}, 200ms, Ease::Default, [] { throw MissingChild("no 'txtbox'"); });
  to(b, {{Prop::X, 1}}, 200ms, Ease::Default, [&] { ++done; });
  loop.advance(300);
  // Restored before the assertions, because a failed ASSERT leaves the test at once and the sink
  // would keep references to locals that are gone.
  setTraceSink(prev);
  EXPECT_EQ(done, 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("txtbox"), std::string::npos);
}

TEST_F(tween_completion, tween_holds_a_removed_target_until_it_ends) {
  auto parent = std::make_shared<Sprite>();
  auto clip = std::make_shared<Sprite>();
  parent->addChild(clip);
  // A weak pointer watches the clip without keeping it alive. After the removal from the parent
  // and the reset, the tween is what still holds it.
  std::weak_ptr<Sprite> watch = clip;
  int done = 0;
  to(clip, {{Prop::Alpha, 0}}, 300ms, Ease::Default, [&] { ++done; });
  parent->removeChild(clip);
  clip.reset();
  loop.advanceTo(150);
  EXPECT_FALSE(watch.expired());
  loop.advanceTo(300);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(watch.expired());
}

// Uses no fixture because it needs two loops, each current in turn.
TEST(tween_lifetime, a_loop_going_away_releases_its_tweens_and_a_new_loop_starts_afresh) {
  auto clip = std::make_shared<Sprite>();
  {
    Loop first;
    Loop::Scope s(first);
    to(clip, {{Prop::X, 100}}, 1s);
    first.advance(100);
    // The extra reference is held by the tween, which is 100 ms into its second when the loop goes
    // away.
    EXPECT_GT(clip.use_count(), 1);
  }
  EXPECT_EQ(clip.use_count(), 1);
  Loop second;
  Loop::Scope s(second);
  // Tween state from the first loop must not leak into the second, even though the target is the
  // same object.
  EXPECT_FALSE(isTweening(clip));
  int done = 0;
  to(clip, {{Prop::X, 0}}, 100ms, Ease::Default, [&] { ++done; });
  second.advance(100);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(clip->x(), 0);
}

// ---------------------------------------------------------------- a chain like the item pick-up

// The fly clip grows at the middle in 0.8 s, shows its name for 1 s, flies to the strip in
// 0.3 s, then the slot grows from 0 to 1.2 in 0.2 s; that last completion turns input back on.
class tween_sequence : public ::testing::TestWithParam<double> {
 protected:
  tween_sequence() : loop(GetParam()), scope(loop) {}
  Loop loop;
  Loop::Scope scope;
  // Gets the address of loop, so it has to be declared after it: members are initialized in the
  // order of declaration.
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  std::shared_ptr<Sprite> game = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> fly = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> slot = std::make_shared<Sprite>();
  int clicks = 0;

  void SetUp() override {
    stage->addChild(game);
    // Gives the button an area to hit: with its position it covers 100 to 150 both ways, so the
    // tap at 120, 120 lands inside it.
    button->setPlaceholder({0, 0, 50, 50});
    button->setPosition(100, 100);
    game->addChild(button);
    button->on(ev::Click, [this](Event&) { ++clicks; });
    // Centred on its own origin, so it grows evenly about its position, while the slot has its
    // origin in a corner.
    fly->setPlaceholder({-10, -10, 20, 20});
    game->addChild(fly);
    slot->setPlaceholder({0, 0, 40, 40});
    slot->setPosition(700, 60);
    game->addChild(slot);
  }
  void tapButton() {
    stage->pointerDown(120, 120);
    stage->pointerUp(120, 120);
  }
};

TEST_P(tween_sequence, pick_up_turns_input_back_on_after_2_3_seconds) {
  game->setMouseChildren(false);  // input off for the pick-up
  fly->setPosition(400, 240);
  // The clip is already at 400, 240, so the scale is what changes in this step.
  to(fly, {{Prop::X, 400}, {Prop::Y, 240}, {Prop::ScaleX, 4}, {Prop::ScaleY, 4}}, 0.8s,
     Ease::Default, [this] {
       // Starts at 800 and fires at 1800. The whole chain is 800 + 1000 + 300 + 200 = 2300 ms,
       // each step being started by the end of the one before.
       loop.callLater(1000, [this] {
         // The goal 720, 80 is the middle of the slot: 700 + 40 / 2 and 60 + 40 / 2.
         to(fly, {{Prop::X, 720}, {Prop::Y, 80}, {Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, 0.3s,
            Ease::Default, [this] {
              fly->setVisible(false);
              // Has to come before the call below, which takes its start values from the slot's
              // current scale; otherwise the slot would grow from 1 and not from 0.
              slot->setScale(0);
              to(slot, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}}, 0.2s, Ease::Default,
                 [this] { game->setMouseChildren(true); });
            });
       });
     });
  loop.advanceTo(800);
  EXPECT_EQ(fly->scaleX(), 4);
  loop.advanceTo(1800);
  EXPECT_EQ(fly->scaleX(), 4);  // the name shows for a second
  EXPECT_EQ(fly->x(), 400);
  loop.advanceTo(2299.9);
  // A tap just before the end must be swallowed, as input is still off while the slot grows.
  tapButton();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(game->mouseChildren());
  EXPECT_EQ(fly->x(), 720);
  EXPECT_EQ(fly->y(), 80);
  EXPECT_LT(slot->scaleX(), 1.2);
  // At 24 fps, 2300 is not on a frame. The steps must follow each other at their exact ends, since
  // waiting for the next frame at each step would add up and turn input on late.
  loop.advanceTo(2300);
  EXPECT_TRUE(game->mouseChildren());
  EXPECT_EQ(slot->scaleX(), 1.2);
  EXPECT_EQ(slot->scaleY(), 1.2);
  tapButton();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(tween_rates, tween_sequence, ::testing::Values(24.0, 30.0, 60.0),
                         [](const auto& p) {
                           return "fps" + std::to_string(static_cast<int>(p.param));
                         });

}  // namespace
}  // namespace lf::tween
