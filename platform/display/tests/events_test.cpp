// Listener identity and removal, lookups by name, stage events, owners.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

// Checks how display objects register, call and forget listeners, and how name lookups, tree edits
// and properties behave. SetUp puts one 100 by 100 button at the stage origin, so tap(50, 50)
// lands on it and drives press, release and click through the dispatch. Handlers leave their
// evidence in counters or in the fixture's log, which a test then compares as a whole, so a call
// too many fails as surely as a missing one. Screen is a plain object, not a display object, with
// one handler that takes the event and one that takes nothing.
class Screen {
 public:
  int starts = 0;
  int plain = 0;
  void onStart(Event&) { ++starts; }
  void onPlain() { ++plain; }
};

class display_events : public DisplayTest {
 protected:
  std::shared_ptr<MovieClip> button = box("button", {0, 0, 100, 100}, 0, 0);
  void SetUp() override { stage->addChild(button); }
};

TEST_F(display_events, adding_the_same_listener_twice_has_no_further_effect) {
  Screen screen, other;
  for (int visit = 0; visit < 3; ++visit) {
    button->addEventListener(ev::Click, &screen, &Screen::onStart);
    listen(button, ev::Click, &screen, &Screen::onPlain);
  }
  button->addEventListener(ev::Click, &other, &Screen::onStart);  // another object: another key
  tap(50, 50);
  EXPECT_EQ(screen.starts, 1);
  EXPECT_EQ(screen.plain, 1);
  EXPECT_EQ(other.starts, 1);
  EXPECT_TRUE(button->hasEventListener(ev::Click, &screen, &Screen::onStart));

  // Removal must name the same type, object and function as the registration. The other screen's
  // entry has a different object, so it stays and its count goes on to 2.
  button->removeEventListener(ev::Click, &screen, &Screen::onStart);
  unlisten(button, ev::Click, &screen, &Screen::onPlain);
  EXPECT_FALSE(button->hasEventListener(ev::Click, &screen, &Screen::onStart));
  tap(50, 50);
  EXPECT_EQ(screen.starts, 1);
  EXPECT_EQ(screen.plain, 1);
  EXPECT_EQ(other.starts, 2);
  // The same function for another event type is a separate registration.
  button->addEventListener(ev::MouseDown, &screen, &Screen::onStart);
  // This tap also clicks, but the click entry of screen is gone. Only the press adds to starts,
  // taking it from 1 to 2.
  tap(50, 50);
  EXPECT_EQ(screen.starts, 2);
}

TEST_F(display_events, keyed_lambdas_and_handles) {
  int n = 0;
  // A lambda has no identity to compare, so the key plays the part that the object and member
  // function play elsewhere: it makes repeats detectable and gives removal something to name.
  ListenerKey key{this, "press"};
  button->addEventListener(ev::MouseDown, key, [&](Event&) { ++n; });
  button->addEventListener(ev::MouseDown, key, [&](Event&) { n += 100; });  // same key: ignored
  auto h1 = button->on(ev::MouseDown, [&](Event&) { n += 10; });
  auto h2 = button->on(ev::MouseDown, [&](Event&) { n += 10; });  // lambdas are distinct
  tap(50, 50);
  // 21 is 1 from the first keyed lambda plus 10 from each handle. Had the second keyed lambda
  // replaced the first the sum would be 120, and had both run, 121.
  EXPECT_EQ(n, 21);
  h1.remove();
  EXPECT_FALSE(h1.active());
  EXPECT_TRUE(h2.active());
  button->removeEventListener(ev::MouseDown, key);
  tap(50, 50);
  // Only h2 is left, so this tap adds 10 to 21.
  EXPECT_EQ(n, 31);
  h1.remove();  // twice: nothing
}

TEST_F(display_events,
       a_listener_removed_during_dispatch_is_not_called_but_a_running_one_finishes) {
  // Both handles are declared before the lambdas because the first lambda captures them by
  // reference. They are filled in only when on() returns, which is before any tap can run it.
  ListenerHandle self, later;
  self = button->on(ev::Click, [&](Event&) {
    self.remove();
    later.remove();
    log.push_back("first still running");
  });
  later = button->on(ev::Click, logs("later"));
  button->on(ev::Click, logs("third"));
  tap(50, 50);
  EXPECT_EQ(log, (Log{"first still running", "third"}));
  tap(50, 50);
  // The second tap adds only "third": both removals made in the middle of the first dispatch are
  // lasting.
  EXPECT_EQ(log, (Log{"first still running", "third", "third"}));
}

// An event is heard where a listener waits for it, however far above its target, and an event
// nobody waits for still names its target.
TEST_F(display_events, a_bubbling_event_reaches_a_listener_far_above_and_an_unheard_one_names_its_target) {
  auto inner = box("inner", {0, 0, 10, 10}, 0, 0);
  auto middle = box("middle", {0, 0, 20, 20}, 0, 0);
  middle->addChild(inner);
  button->addChild(middle);
  std::vector<std::string> heard;
  // The stage is three levels above inner, with middle and button between them and no "ping"
  // listener on either.
  auto listening = stage->on("ping", [&](Event& e) {
    heard.push_back(e.target()->name() + " at " + e.currentTarget()->name());
  });
  Event bubbling("ping", true);
  EXPECT_TRUE(inner->dispatchEvent(bubbling));
  Event flat("ping", false);  // does not bubble: the stage's listener is not asked
  EXPECT_TRUE(inner->dispatchEvent(flat));
  EXPECT_EQ(flat.target(), inner);
  Event other("pong", true);  // no listener anywhere
  EXPECT_TRUE(middle->dispatchEvent(other));
  EXPECT_EQ(other.target(), middle);
  // One entry for three dispatches: the whole list is compared, so a flat event that reached the
  // stage would show up here.
  EXPECT_EQ(heard, (std::vector<std::string>{"inner at " + stage->name()}));
}

// A path longer than the dispatch keeps in place: every level hears the event in order, and a
// handler that takes the target out of a tree nobody else holds does not cut the path short.
TEST_F(display_events, a_deep_path_bubbles_to_its_top_even_when_a_handler_drops_the_tree) {
  constexpr int kDepth = 40;
  std::vector<std::shared_ptr<MovieClip>> chain{box("c0", {0, 0, 10, 10})};
  for (int i = 1; i < kDepth; ++i) {
    chain.push_back(box("c" + std::to_string(i), {0, 0, 10, 10}));
    chain[static_cast<size_t>(i - 1)]->addChild(chain.back());
  }
  button->addChild(chain.front());
  std::vector<std::string> heard;
  // These lambdas capture only the result list. Capturing the clip's shared pointer would keep it
  // alive through its own listener, and the expiry check at the end would fail.
  for (const auto& c : chain)
    c->on("ping", [&heard](Event& e) { heard.push_back(e.currentTarget()->name()); });
  stage->on("ping", [&heard](Event& e) { heard.push_back("stage:" + e.target()->name()); });
  std::weak_ptr<MovieClip> top = chain.front();
  // This is the second "ping" listener on c20, so c39 down to c20 are already recorded when it
  // cuts the tree. The names c19 to c0 and the stage must still follow.
  chain[20]->on("ping", [&](Event&) {
    button->removeChild(chain.front());
    chain.clear();  // the levels above now live on only through the dispatch
  });
  // The handler empties chain while this clip's dispatchEvent is running, so the test needs its
  // own reference to c39.
  auto target = chain.back();
  Event e("ping", true);
  target->dispatchEvent(e);
  // Forty levels and the stage make 41 entries. The assertion stops the test here on a short list,
  // before the loop indexes into it.
  ASSERT_EQ(heard.size(), static_cast<size_t>(kDepth + 1));
  // Bubbling goes upwards, so the order is reversed: entry 0 is c39 and entry 39 is c0.
  for (int i = 0; i < kDepth; ++i)
    EXPECT_EQ(heard[static_cast<size_t>(i)], "c" + std::to_string(kDepth - 1 - i));
  EXPECT_EQ(heard.back(), "stage:c39");
  // target still holds c39 at this point, so this also shows that a child does not keep its
  // ancestors alive.
  EXPECT_TRUE(top.expired()) << "the dropped tree goes once the dispatch is over";
}

TEST_F(display_events, a_listener_added_during_dispatch_runs_from_the_next_event) {
  button->on(ev::Click, [&](Event&) {
    log.push_back("a");
    // The new listener goes onto the very list being dispatched. It has no key, so every further
    // click would add another one; a single tap is enough for the check.
    button->on(ev::Click, logs("added"));
  });
  tap(50, 50);
  EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(display_events, member_listeners_of_destroyed_clips_are_skipped) {
  class Panel : public MovieClip {
   public:
    int taps = 0;
    void onTap(Event&) { ++taps; }
  };
  auto panel = std::make_shared<Panel>();
  // The registration is given a raw pointer and must not own the panel. The reset below then frees
  // it while its entry is still on the button.
  button->addEventListener(ev::Click, panel.get(), &Panel::onTap);
  tap(50, 50);
  EXPECT_EQ(panel->taps, 1);
  panel.reset();
  tap(50, 50);  // must not touch the freed panel (ASan would report it)
}

TEST_F(display_events, missing_names_return_null_with_one_trace_line) {
  auto room = box("room", {});
  auto mc = room->addChild(box("mcContent", {}));
  // addChild hands back the child as a base pointer, so it is cast to MovieClip before it can take
  // a child itself.
  std::dynamic_pointer_cast<MovieClip>(mc)->addChild(box("i1", {}));
  auto txt = std::make_shared<TextField>();
  txt->setName("txt");
  room->addChild(txt);

  // Collection starts after the tree is built, so the counts below come from the lookups alone.
  TraceLines traces;
  EXPECT_NE(room->child("mcContent"), nullptr);
  EXPECT_NE(room->find("mcContent.i1"), nullptr);
  EXPECT_NE(find(room, "mcContent.i" + std::to_string(1)), nullptr);
  EXPECT_TRUE(traces.lines.empty());

  EXPECT_EQ(room->child("zoom3"), nullptr);
  EXPECT_EQ(traces.lines.size(), 1u);
  EXPECT_EQ(room->find("mcContent.i31"), nullptr);
  EXPECT_EQ(room->find("nope.i1"), nullptr);
  EXPECT_EQ(room->child("txt"), nullptr);  // not a MovieClip
  EXPECT_NE(room->child<TextField>("txt"), nullptr);
  EXPECT_EQ(child(std::shared_ptr<MovieClip>(), "door"), nullptr);  // null parent
  EXPECT_EQ(child(room->child("gone"), "door"), nullptr);
  // Six more lines since zoom3: i31, nope, txt asked for as a MovieClip, the door of a null
  // parent, then gone and the door asked of its null result. A chained lookup thus traces once for
  // each failing step.
  EXPECT_EQ(traces.lines.size(), 7u);
  EXPECT_EQ(traces.count("'zoom3'"), 1u);
  EXPECT_EQ(traces.count("'i31'"), 1u);
  EXPECT_EQ(room->getChildByName("quiet"), nullptr);
  EXPECT_EQ(room->lookup("also.quiet"), nullptr);
  // getChildByName and lookup are the quiet forms, so the count has not moved.
  EXPECT_EQ(traces.lines.size(), 7u);
  // Safe to write: nothing is called through a missing child.
  if (auto d = room->child("door")) d->play();
}

TEST_F(display_events, must_ends_the_running_handler_quietly) {
  button->on(ev::Click, [&](Event&) {
    log.push_back("before");
    // must does not return when the path is missing: control leaves this handler before
    // gotoAndStop is reached, and the dispatch carries on with the next listener.
    button->must("titlemove.TotalLevel")->gotoAndStop(2);
    log.push_back("never");
  });
  button->on(ev::Click, logs("next listener"));
  TraceLines traces;
  tap(50, 50);
  EXPECT_EQ(log, (Log{"before", "next listener"}));
  EXPECT_EQ(traces.count("titlemove.TotalLevel"), 1u);

  log.clear();
  button->addFrameScript(1, [&] {
    button->must<TextField>("label");
    log.push_back("never");
  });
  button->gotoAndStop(1);  // already there: nothing runs
  // guarded gives code outside a dispatch the same ending, and its first argument is the name that
  // the trace line reports.
  guarded("timer", [&] { button->must("x"); });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(traces.count("timer ended"), 1u);
}

TEST_F(display_events, stage_events_reach_each_object_joining_or_leaving) {
  auto holder = box("holder", {});
  holder->addChild(box("inner", {}));
  // The name is copied into each lambda because o and n last for one pass of the loop, while the
  // listeners run later.
  for (auto o : {DisplayObjectPtr(holder), holder->getChildAt(0)}) {
    std::string n = o->name();
    o->on(ev::AddedToStage, [this, n](Event&) { log.push_back("+" + n); });
    o->on(ev::RemovedFromStage, [this, n](Event&) { log.push_back("-" + n); });
  }
  stage->addChild(holder);
  stage->removeChild(holder);
  auto loose = box("loose", {});
  loose->addChild(holder);  // not on stage: no stage events
  // The parent hears of joining and of leaving before its child does. Moving holder under loose
  // adds nothing, as neither end of that move is on the stage.
  EXPECT_EQ(log, (Log{"+holder", "+inner", "-holder", "-inner"}));
}

TEST_F(display_events, enter_frame_reaches_listeners_on_the_stage_only) {
  int onStage = 0, off = 0;
  button->on(ev::EnterFrame, [&](Event&) { ++onStage; });
  auto loose = box("loose", {});
  loose->on(ev::EnterFrame, [&](Event&) { ++off; });
  frame(3);
  EXPECT_EQ(onStage, 3);
  EXPECT_EQ(off, 0);
  stage->removeChild(button);  // a game left before it ends: its ticks stop
  frame(2);
  EXPECT_EQ(onStage, 3);
}

TEST_F(display_events, dropping_an_owner_removes_its_listeners) {
  OwnerId level = loop.newOwner("level");
  int levelTaps = 0, appTaps = 0;
  {
    // Listeners registered while the scope is open belong to level. The one added after the
    // closing brace does not, so dropOwner leaves it in place.
    Loop::OwnerScope os(loop, level);
    button->on(ev::Click, [&](Event&) { ++levelTaps; });
  }
  button->on(ev::Click, [&](Event&) { ++appTaps; });
  tap(50, 50);
  loop.dropOwner(level);
  tap(50, 50);
  EXPECT_EQ(levelTaps, 1);
  EXPECT_EQ(appTaps, 2);
}

TEST_F(display_events, a_removed_clip_stays_valid_and_can_be_reused) {
  // removeChild returns the removed child, or null when the argument is not a child, as the second
  // call below shows.
  auto kept = stage->removeChild(button);
  ASSERT_EQ(kept, button);
  button->setX(30);
  button->gotoAndStop(1);
  EXPECT_EQ(button->stage(), nullptr);
  EXPECT_EQ(stage->removeChild(button), nullptr);  // not a child any more
  auto other = box("other", {});
  stage->addChild(other);
  other->addChild(button);
  EXPECT_EQ(button->stage(), stage.get());
  // The path starts below the stage, whose own name is not part of it.
  EXPECT_EQ(button->path(), "other.button");
}

TEST_F(display_events, tree_operations) {
  auto p = box("p", {});
  auto c1 = box("c1", {}), c2 = box("c2", {}), c3 = box("c3", {});
  p->addChild(c1);
  p->addChild(c2);
  p->addChildAt(c3, 0);
  auto names = [&] {
    std::string s;
    for (auto& c : p->children()) s += c->name() + " ";
    return s;
  };
  EXPECT_EQ(names(), "c3 c1 c2 ");
  p->addChild(c3);  // an existing child moves to the top
  EXPECT_EQ(names(), "c1 c2 c3 ");
  p->setChildIndex(c3, 0);
  p->swapChildren(c1, c2);
  // From c1 c2 c3, moving c3 to index 0 gives c3 c1 c2, and the swap then gives c3 c2 c1.
  EXPECT_EQ(names(), "c3 c2 c1 ");
  EXPECT_EQ(p->getChildIndex(c1), 2);
  p->addChild(p);   // refused
  c1->addChild(p);  // refused: p holds c1
  // A refused addChild changes nothing: p gains no parent and keeps its three children. Accepting
  // either call would have made a cycle in the tree.
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_EQ(p->numChildren(), 3);
  EXPECT_EQ(p->getChildAt(5), nullptr);
  p->removeChildAt(0);
  EXPECT_EQ(names(), "c2 c1 ");
  EXPECT_TRUE(p->contains(c1.get()));
  EXPECT_EQ(c1->parentAs<MovieClip>(), p.get());
}

TEST_F(display_events, dynamic_properties) {
  button->setProp("id", 3);
  button->setProp("strName", "i7");
  EXPECT_EQ(button->prop("id").toInt(), 3);
  EXPECT_EQ(button->prop("strName").toString(), "i7");
  EXPECT_TRUE(button->prop("nothing").isUndefined());
  button->setProp("id", 4);
  EXPECT_EQ(button->prop("id").toInt(), 4);
  EXPECT_TRUE(button->removeProp("id"));
  EXPECT_FALSE(button->hasProp("id"));

  // By name, as tweens use them.
  button->setNumberProperty("x", 12);
  button->setNumberProperty("alpha", 0.25);
  button->setNumberProperty("width", 200);  // placeholder is 100 wide
  // No built-in property has this name, so the number is kept as a dynamic property and read back
  // the same way.
  button->setNumberProperty("nums", -140);
  EXPECT_EQ(button->x(), 12);
  EXPECT_EQ(button->alpha(), 0.25);
  EXPECT_EQ(button->scaleX(), 2);
  EXPECT_EQ(button->numberProperty("width"), 200);
  EXPECT_EQ(button->numberProperty("nums"), -140);
  // An unset number reads as NaN, which compares unequal even to itself, hence isnan and not
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(button->numberProperty("unset")));
}

}  // namespace
}  // namespace lf::test
