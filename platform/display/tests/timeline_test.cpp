// display_timeline rules: jumps, frame scripts, placed children and their lifetime.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

// A clip class that records its frame-1 script runs.
class Door : public MovieClip {
 public:
  explicit Door(Log* log) : log_(log) {
    // Registered in the constructor, before the symbol is bound. The stop() keeps the two-frame
    // door on frame 1, so it logs "door1" once per instance unless something moves it.
    addFrameScript(1, [this] {
      stop();
      log_->push_back("door1");
    });
  }

 private:
  Log* log_;
};

// A clip class that listens for its own arrival from init(), as a class constructor would.
class Greeter : public MovieClip {
 public:
  explicit Greeter(Log* log) : log_(log) {}
  void init() override {
    // The listener must be in place before the timeline puts the clip on the stage, or the event
    // passes unheard.
    addEventListener(ev::AddedToStage, this, &Greeter::onStage);
    addFrameScript(1, [this] { log_->push_back("greeter1"); });
  }

 private:
  void onStage() { log_->push_back("greeter on stage"); }
  Log* log_;
};

class display_timeline : public DisplayTest {
 protected:
  std::shared_ptr<MovieClip> room;

  void SetUp() override {
    auto& d = lib->add("Door", 2);
    d.bounds = {0, 0, 40, 80};
    lib->classes["Door"] = [this] { return std::make_shared<Door>(&log); };
    lib->add("Bg").bounds = {0, 0, 800, 480};
    auto& r = lib->add("Room", 3);
    r.labels = {{"main1", 1}, {"zoom1", 2}, {"end", 3}};
    // The background spans all three frames, "door" is only on frame 2 and "key" only on frame 3.
    // Both of the latter are Door clips, so arriving on frame 2 or 3 logs one "door1" each.
    r.placements = {place("bg", "Bg", 1, 3), place("door", "Door", 2, 2, 100, 100),
                    place("key", "Door", 3, 3, 300, 100)};
    room = lib->create("Room");
    room->setName("room");
    // The room is left playing. Tests that advance the loop for other reasons stop it first.
    stage->addChild(room);
  }
};

TEST_F(display_timeline, a_placed_child_hears_its_arrival_before_its_frame_script_runs) {
  auto& g = lib->add("Greeter");
  g.bounds = {0, 0, 20, 20};
  lib->classes["Greeter"] = [this] { return std::make_shared<Greeter>(&log); };
  auto& hall = lib->add("Hall", 2);
  hall.placements = {place("greeter", "Greeter", 2, 2)};
  auto h = lib->create("Hall");
  h->stop();
  stage->addChild(h);
  log.clear();
  // The greeter is placed only on frame 2, so it is made, added and run entirely within this jump.
  h->gotoAndStop(2);
  EXPECT_EQ(log, (Log{"greeter on stage", "greeter1"}));
}

TEST_F(display_timeline, jump_from_a_handler_has_built_the_frame_before_it_returns) {
  room->addFrameScript(2, [this] {
    log.push_back(std::string("room2 door=") + (room->getChildByName("door") ? "yes" : "no"));
  });
  room->stop();
  stage->on(ev::Click, [this](Event&) {
    room->gotoAndStop("zoom1");
    log.push_back("after jump");
  });
  tap(5, 5);
  // The door's own script comes before the room's frame-2 script, and both run inside gotoAndStop,
  // ahead of the handler's next line.
  EXPECT_EQ(log, (Log{"door1", "room2 door=yes", "after jump"}));
  EXPECT_EQ(room->currentFrame(), 2);
  EXPECT_FALSE(room->isPlaying());
  ASSERT_NE(room->child("door"), nullptr);
  EXPECT_EQ(room->child("door")->x(), 100);
}

TEST_F(display_timeline, jump_from_a_frame_script_moves_at_once_and_runs_the_target_script_after) {
  room->addFrameScript(2, [this] {
    log.push_back("room2 start");
    // This nested jump changes the frame and the children at once but only queues scripts, which
    // is why the next line already sees frame 3 and the key.
    room->gotoAndStop(3);
    log.push_back("room2 after jump frame=" + std::to_string(room->currentFrame()) +
                  " key=" + (room->getChildByName("key") ? "yes" : "no"));
  });
  room->addFrameScript(3, [this] { log.push_back("room3"); });
  room->gotoAndStop(2);
  // The new child exists at once; its frame-1 script and frame 3's script wait for frame 2's.
  EXPECT_EQ(log,
            (Log{"door1", "room2 start", "room2 after jump frame=3 key=yes", "door1", "room3"}));
  EXPECT_EQ(room->getChildByName("door"), nullptr);
}

TEST_F(display_timeline,
       step_from_a_frame_script_runs_the_next_frame_after_the_rest_of_the_script) {
  // A screen whose set-up moves on by itself and keeps running its remaining steps.
  room->addFrameScript(1, [this] {
    room->stop();
    log.push_back("one: begin");
    room->nextFrame();
    log.push_back("one: rest");
  });
  room->addFrameScript(2, [this] { log.push_back("two"); });
  // The room was built on frame 1 before the script was added, and a jump to the current frame
  // runs nothing. It has to leave and come back for the script to run; the key's "door1" from this
  // detour is then cleared.
  room->gotoAndStop(3);
  log.clear();
  room->gotoAndStop(1);
  // "one: rest" comes before "door1" and "two": nextFrame() has moved the room already, but the
  // scripts of frame 2 wait until the running one returns.
  EXPECT_EQ(log, (Log{"one: begin", "one: rest", "door1", "two"}));
  EXPECT_EQ(room->currentFrame(), 2);
}

TEST_F(display_timeline,
       children_are_new_instances_on_reentry_and_keep_identity_across_their_span) {
  room->gotoAndStop(2);
  auto door = room->child("door");
  auto bg = room->child("bg");
  ASSERT_TRUE(door && bg);
  int bgTaps = 0;
  bg->on(ev::MouseDown, [&](Event&) { ++bgTaps; });

  room->gotoAndStop(1);
  EXPECT_EQ(room->getChildByName("door"), nullptr);
  EXPECT_EQ(door->parent(), nullptr);
  // A child whose span ends is marked discarded as well as removed, even while the test still
  // holds a pointer to it.
  EXPECT_TRUE(door->discarded());
  room->gotoAndStop(2);
  auto door2 = room->child("door");
  ASSERT_NE(door2, nullptr);
  EXPECT_NE(door2, door);
  EXPECT_EQ(log, (Log{"door1", "door1"}));  // the frame-1 script ran again for the new one

  EXPECT_EQ(room->child("bg"), bg);  // spans 1..3: the same object, listeners kept
  // This point is inside the 800 by 480 background and clear of the door, which covers x 100 to
  // 140 and y 100 to 180.
  tap(700, 400);
  EXPECT_EQ(bgTaps, 1);
}

TEST_F(display_timeline, a_jump_to_the_current_frame_runs_nothing) {
  int runs = 0;
  room->addFrameScript(2, [&] { ++runs; });
  room->gotoAndStop(2);
  ASSERT_EQ(runs, 1);
  auto door = room->child("door");
  // Neither the number nor the label for frame 2 runs the script again, and the door stays the
  // same object.
  room->gotoAndStop(2);
  room->gotoAndStop("zoom1");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(room->isPlaying());
  room->gotoAndPlay(2);  // just resumes
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(room->isPlaying());
  EXPECT_EQ(room->child("door"), door);
}

TEST_F(display_timeline, a_frame_script_replaces_that_frames_earlier_one_and_an_empty_one_removes_it) {
  std::vector<std::string> ran;
  room->addFrameScript(3, [&] { ran.push_back("three"); });
  room->addFrameScript(1, [&] { ran.push_back("one"); });
  room->addFrameScript(2, [&] { ran.push_back("two"); });
  room->addFrameScript(2, [&] { ran.push_back("two again"); });
  room->addFrameScript(3, nullptr);
  room->addFrameScript(3, nullptr);  // nothing left to remove
  // Frame 2 runs its replacement script, frame 3 has none left, and frame 1 runs "one".
  room->gotoAndStop(2);
  room->gotoAndStop(3);
  room->gotoAndStop(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"two again", "one"}));
}

TEST_F(display_timeline, the_every_frame_script_runs_where_a_frame_has_no_script_of_its_own) {
  std::vector<std::string> ran;
  // Frame 2 has its own script at first, so the jumps to 2, 3 and 1 give "two", "any 3" and "any
  // 1".
  room->setEveryFrameScript([&] { ran.push_back("any " + std::to_string(room->currentFrame())); });
  room->addFrameScript(2, [&] { ran.push_back("two"); });
  room->gotoAndStop(2);
  room->gotoAndStop(3);
  room->gotoAndStop(1);
  room->gotoAndStop(1);  // the frame it stands on: nothing runs
  // Removing a frame's own script gives that frame back to the every-frame script.
  room->addFrameScript(2, nullptr);
  room->gotoAndStop("zoom1");
  // With the shared script cleared, the jump to frame 3 below adds nothing to the list.
  room->setEveryFrameScript(nullptr);
  room->gotoAndStop(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"two", "any 3", "any 1", "any 2"}));

  // A clip whose frame 1 is built after the script was set runs it there too, after its
  // children were placed.
  auto fresh = std::make_shared<MovieClip>();
  // Bound by hand instead of through lib->create(), which would construct the clip before the
  // script could be set.
  fresh->bindSymbol(lib->symbols["Room"], lib);
  // Starts at -1 so that a script that never ran differs from one that saw no children. Only the
  // background spans frame 1, so the expected count is 1.
  int children = -1;
  fresh->setEveryFrameScript([&] { children = fresh->numChildren(); });
  fresh->construct();
  EXPECT_EQ(children, 1);
}

TEST_F(display_timeline, playing_wraps_to_frame_one_and_next_frame_stays_on_the_last) {
  std::vector<int> entered;
  // f is captured by value, since the loop variable is gone by the time the scripts run.
  for (int f = 1; f <= 3; ++f) room->addFrameScript(f, [&entered, f] { entered.push_back(f); });
  ASSERT_TRUE(room->isPlaying());
  frame(4);
  // Four steps from frame 1 enter 2, 3, then 1 by wrapping, then 2. Frame 1 is not listed first
  // because the room already stood there.
  EXPECT_EQ(entered, (std::vector<int>{2, 3, 1, 2}));

  room->gotoAndStop(3);
  entered.clear();
  // Unlike playing, nextFrame() does not wrap: on the last frame it stays and runs no script, just
  // as prevFrame() does on the first.
  room->nextFrame();
  EXPECT_EQ(room->currentFrame(), 3);
  EXPECT_TRUE(entered.empty());
  room->gotoAndStop(1);
  entered.clear();
  room->prevFrame();
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_TRUE(entered.empty());
  room->nextFrame();
  EXPECT_EQ(entered, (std::vector<int>{2}));
  EXPECT_FALSE(room->isPlaying());
}

TEST_F(display_timeline, stop_marks_stop_the_playhead_on_their_frame) {
  auto& s = lib->add("Splash", 5);
  // The mark on frame 1 holds the clip as soon as it is created.
  s.stops = {1, 4};
  auto splash = lib->create("Splash");
  stage->addChild(splash);
  EXPECT_FALSE(splash->isPlaying());
  splash->gotoAndPlay(2);
  // Five steps would lead from 2 through 3, 4, 5 and 1 back to 2; the mark on 4 ends the run after
  // two of them.
  frame(5);
  EXPECT_EQ(splash->currentFrame(), 4);
  EXPECT_FALSE(splash->isPlaying());
}

TEST_F(display_timeline, only_clips_on_the_stage_step) {
  // Never added to the stage, so it stays on frame 1 while the room moves to 3 in the same two
  // frames.
  auto off = lib->create("Room");
  ASSERT_TRUE(off->isPlaying());
  frame(2);
  EXPECT_EQ(off->currentFrame(), 1);
  EXPECT_EQ(room->currentFrame(), 3);
}

TEST_F(display_timeline, a_clip_made_during_a_frame_starts_stepping_on_the_next_one) {
  std::shared_ptr<MovieClip> made;
  room->addFrameScript(2, [&] {
    made = lib->create("Room");
    // The new clip joins the stage while the room is entering frame 2. It must not step in that
    // same pass, or it would already be on frame 2 after one frame.
    room->addChild(made);
  });
  frame();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->currentFrame(), 1);
  frame();
  EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(display_timeline, a_timer_armed_in_a_handler_runs_after_the_handler) {
  stage->on(ev::Click, [this](Event&) {
    // A delay of 0 still waits for the loop to advance, so the tap ends without the timer having
    // run.
    loop.callLater(0, [this] { log.push_back("timer"); });
    room->gotoAndStop(2);
    log.push_back("handler end");
  });
  tap(5, 5);
  EXPECT_EQ(log, (Log{"door1", "handler end"}));
  loop.advance(1);
  EXPECT_EQ(log, (Log{"door1", "handler end", "timer"}));
}

TEST_F(display_timeline, a_discarded_clip_ignores_later_jumps) {
  // A puzzle whose solved frame would move its holder; the view is left before the delayed
  // step fires.
  room->stop();
  auto& p = lib->add("Puzzle", 2);
  p.stops = {1};
  p.bounds = {0, 0, 10, 10};
  auto& h = lib->add("Holder", 2);
  // The puzzle spans only frame 1, so moving the holder to frame 2 discards it.
  h.placements = {place("nik", "Puzzle", 1, 1)};
  auto holder = lib->create("Holder");
  holder->stop();
  stage->addChild(holder);
  auto puzzle = holder->child("nik");
  ASSERT_NE(puzzle, nullptr);
  puzzle->addFrameScript(2, [&] {
    holder->gotoAndStop(1);
    log.push_back("solved frame");
  });
  // The captured shared_ptr keeps the puzzle alive after the holder lets it go, so the timer at
  // 500 ms does reach a discarded clip.
  loop.callLater(500, [puzzle] { puzzle->gotoAndStop(2); });
  holder->gotoAndStop(2);  // the view is left
  loop.advance(600);
  // If the late jump worked, the script would log and send the holder back to frame 1. The room
  // was stopped at the start because its own doors would also write to this log.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(puzzle->discarded());
  EXPECT_EQ(puzzle->currentFrame(), 1);
  EXPECT_EQ(holder->currentFrame(), 2);
}

TEST_F(display_timeline, placed_children_stack_in_placement_order_below_code_added_ones) {
  auto& s = lib->add("Stack", 2);
  // On frame 1 only "a" and "c" exist. When "b" arrives on frame 2 it goes between them, by its
  // place in this list and not by its time of arrival.
  s.placements = {place("a", "Bg", 1, 2), place("b", "Bg", 2, 2), place("c", "Bg", 1, 2)};
  auto clip = lib->create("Stack");
  clip->stop();
  auto extra = clip->addChild(std::make_shared<Sprite>());
  extra->setName("extra");
  clip->gotoAndStop(2);
  std::vector<std::string> names;
  for (const auto& c : clip->children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "extra"}));
}

TEST_F(display_timeline, label_scripts_added_before_binding_are_resolved) {
  class Screen : public MovieClip {
   public:
    explicit Screen(Log* l) {
      // At this point the clip has no symbol, so the label cannot be looked up yet; the name is
      // kept until binding.
      addFrameScript("intro", [l] { l->push_back("intro"); });
      addFrameScript("missing", [l] { l->push_back("never"); });
    }
  };
  auto& s = lib->add("Screen", 4);
  s.labels = {{"intro", 3}};
  lib->classes["Screen"] = [this] { return std::make_shared<Screen>(&log); };
  TraceLines traces;
  auto screen = lib->create("Screen");
  // The label that cannot be found is traced once, on creation, and its script never runs.
  EXPECT_EQ(traces.count("no label 'missing'"), 1u);
  screen->gotoAndStop("intro");
  EXPECT_EQ(log, (Log{"intro"}));
  EXPECT_EQ(screen->currentLabel(), "intro");
  screen->gotoAndStop(4);
  // currentLabel() gives the nearest label at or before the frame, here "intro" from frame 3,
  // while currentFrameLabel() is empty unless the frame itself has one.
  EXPECT_EQ(screen->currentLabel(), "intro");
  EXPECT_EQ(screen->currentFrameLabel(), "");
  screen->gotoAndStop("nowhere");  // unknown label: nothing moves
  EXPECT_EQ(screen->currentFrame(), 4);
  screen->gotoAndStop(99);  // clamped
  EXPECT_EQ(screen->currentFrame(), 4);
}

TEST_F(display_timeline, text_children_follow_their_frame_spans) {
  // A language-bound text clip: one frame per language, each with its own text.
  auto& t = lib->add("Title", 3);
  t.labels = {{"english", 1}, {"french", 2}, {"german", 3}};
  // The three fields share one name but never a frame, so child("txt") finds exactly the one for
  // the current language.
  t.placements = {placeText("txt", "Hello", 1, 1), placeText("txt", "Bonjour", 2, 2),
                  placeText("txt", "Hallo", 3, 3)};
  auto title = lib->create("Title");
  title->gotoAndStop("french");
  auto txt = title->child<TextField>("txt");
  ASSERT_NE(txt, nullptr);
  EXPECT_EQ(txt->text(), "Bonjour");
  EXPECT_EQ(title->numChildren(), 1);
}

TEST_F(display_timeline, library_clips_made_inside_a_frame_script_run_their_first_frame_after_it) {
  room->addFrameScript(2, [this] {
    // create() constructs the door here, yet its frame-1 script waits for the running script, so
    // "made" is logged first.
    auto d = lib->create("Door");
    log.push_back("made");
    room->addChild(d);
  });
  room->gotoAndStop(2);
  // the placed door's frame-1 script, then frame 2's, then the door made inside it
  EXPECT_EQ(log, (Log{"door1", "made", "door1"}));
}

TEST_F(display_timeline, frame_scripts_run_with_the_owner_of_their_clip) {
  room->stop();
  OwnerId level = loop.newOwner("level");
  std::shared_ptr<MovieClip> clip;
  {
    // The clip takes the owner that is current when it is made. The scope closes before the jump,
    // so the script can see "level" only through its clip.
    Loop::OwnerScope os(loop, level);
    clip = lib->create("Room");
  }
  OwnerId seen = 99;
  clip->addFrameScript(2, [&] {
    seen = loop.currentOwner();
    loop.callLater(100, [this] { log.push_back("late"); });
  });
  clip->gotoAndStop(2);
  EXPECT_EQ(seen, level);
  // Children its timeline makes while stepping (the loop's frame runs as the application)
  // belong to the level too.
  stage->addChild(clip);
  clip->play();
  // One frame takes about 33 ms, so the script's 100 ms call is still pending when the owner is
  // dropped below.
  frame();
  ASSERT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->child("key")->owner(), level);
  clip->stop();
  loop.dropOwner(level);
  loop.advance(200);
  // The delayed call the script armed was dropped with its owner.
  EXPECT_EQ(std::count(log.begin(), log.end(), "late"), 0);
  // One from the door on frame 2 and one from the key on frame 3; the stopped room adds none.
  EXPECT_EQ(std::count(log.begin(), log.end(), "door1"), 2);
}

}  // namespace
}  // namespace lf::test
