// The code lock that only opens the way to a scene, a lock drawn twice and a pick-up's own tap
// sound: rows placed in the engine's fixture level and tapped through the stage's real input
// path.
#include "engine/code_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/draw.h"
#include "platform/display/state_title.h"
#include "tests/engine/double_host.h"
#include "tests/engine/fixture_level.h"

namespace lf::enginetest {
namespace {

using engine::all;
using engine::T;

// Two wheels of three pictures on 2, 3 once the key is taken; solved, the lock shows its clue,
// and 500 ms later the level shows "main1".
engine::CodeLockRow wayLockRow() {
  return {.symbol = "WayLock",
          .view = "zoom1",
          .solvedFlag = "finaldoor",
          .needs = all(T("key_taken")),
          .code = {2, 3},
          .wheel = "n",
          .body = "lockMc",
          .openDelayMs = 500,
          .clue = "clue1",
          .goesTo = "main1",
          .clueOnceOpen = true};
}

// Two dials of seven frames resting on 1, 3 and 5; solved on 5, 1 the body opens and the lock's
// opened frame sends the level to "main1".
engine::CodeLockRow dialLockRow(bool testsOnFirstStop) {
  return {.symbol = "DialLock",
          .view = "zoom1",
          .solvedFlag = "finaldoor",
          .code = {5, 1},
          .body = "lock1",
          .inputOffOnPass = false,
          .stops = {1, 3, 5},
          .testsOnFirstStop = testsOnFirstStop,
          .opensTo = "main1"};
}

// Two ring wheels of three faces behind an item use: frame 1 waits for the key, frame 2 holds
// the wheels, which answer only when the paper was taken as the lock came to rest; 1, 3 opens it.
engine::CodeLockRow ringLockRow() {
  return {.symbol = "RingLock",
          .view = "zoom1",
          .solvedFlag = "finaldoor",
          .code = {1, 3},
          .wheel = "n",
          .openDelayMs = 300,
          .use = "key_taken",
          .wraps = true,
          .armsWhen = all(T("paper_taken")),
          .restsOn = 2,
          .passSound = "itemcollect"};
}

// The same lock with wheels that rest on 2 at every entry, turn on the press and wrap from their
// last picture to the first; solved, a progress step with the flag.
engine::CodeLockRow wrapLockRow() {
  engine::CodeLockRow r = wayLockRow();
  r.needs = {};
  r.code = {1, 3};
  r.start = 2;
  r.wraps = true;
  r.turnOnPress = true;
  r.progressOnSolve = true;
  return r;
}

engine::PickUpRow tapRow() {
  return {.symbol = "TapPickUp",
          .offer = {.item = levelfx::Paper, .flag = "paper_taken", .tapSound = "ClickSnd1"}};
}

std::shared_ptr<const MovieDesc> fixtureWithLocks() {
  auto level = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  const char* root = std::getenv("LF_SOURCE_DIR");
  auto extra = loadMovieFile(std::string(root ? root : ".") + "/engine/tests/code_locks.json");
  if (!level || !extra) throw std::runtime_error(level.error + extra.error);
  auto m = std::make_shared<MovieDesc>(*level.movie);
  for (const auto& [name, info] : extra.movie->symbols) m->symbols[name] = info;
  return m;
}

class LockHarness : public DoubleHost {
 public:
  explicit LockHarness(std::vector<engine::CodeLockRow> locks = {wayLockRow()},
                       std::vector<engine::PropRow> props = {},
                       engine::PickUpRow pickUp = tapRow())
      : DoubleHost(levelfx::kLevel, "engine_code_locks"),
        movie_(fixtureWithLocks()),
        locks_(std::move(locks)),
        props_(std::move(props)),
        pickUp_(std::move(pickUp)) {}

  bool start(const std::string& label, const std::vector<std::string>& flags) {
    ObjectPtr rec = writeSavedRecord(label, {});
    for (const std::string& f : flags) rec->set(f, Value(true));
    loadLinked(
        "Game30", movie_,
        [this](Library& lib) {
          levelfx::link(lib);
          engine::linkCodeLocks(lib, locks_);
          engine::linkPickUps(lib, {pickUp_});
          engine::linkProps(lib, props_);
          lib_ = lib.shared_from_this();
        },
        "english");
    return run("tap root.gameMc.continuebtn\nadvance 10");
  }
  std::shared_ptr<MovieClip> place(const std::string& symbol, const std::string& name) {
    Loop::OwnerScope asLevel(loop(), owner());
    auto clip = std::dynamic_pointer_cast<MovieClip>(lib_->instantiate(symbol));
    if (!clip) return nullptr;
    clip->setName(name);
    clip->setPosition(300, 100);
    logic().addChild(clip);
    return clip;
  }
  bool tap(const std::string& path) { return run("tap root.gameMc." + path); }
  std::vector<std::string> played() { return sound().played(); }

 private:
  std::shared_ptr<const MovieDesc> movie_;
  std::shared_ptr<Library> lib_;
  std::vector<engine::CodeLockRow> locks_;
  std::vector<engine::PropRow> props_;
  engine::PickUpRow pickUp_;
};

int frameOf(const std::shared_ptr<MovieClip>& clip, const std::string& child) {
  auto c = clip->find<MovieClip>(child);
  return c ? c->currentFrame() : -1;
}

TEST(code_lock_way_on, solved_it_shows_its_clue_and_leaves_for_its_scene) {
  LockHarness h;
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("WayLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->find<DisplayObject>("clue1")->visible());
  // The code without the key: nothing opens.
  for (const char* w : {"lock.n1", "lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  EXPECT_EQ(frameOf(lock, "n2"), 3);
  // Entered again with the key, the same turns solve it.
  h.unload();
  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  lock = h.place("WayLock", "lock");
  for (const char* w : {"lock.n1", "lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_TRUE(lock->find<DisplayObject>("clue1")->visible());
  EXPECT_EQ(frameOf(lock, "lockMc"), 2);
  EXPECT_EQ(lock->currentFrame(), 1);  // no opening runs
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(490);
  EXPECT_EQ(h.logic().currentLabel(), "zoom1");
  h.advance(20);
  EXPECT_EQ(h.logic().currentLabel(), "main1");
  EXPECT_TRUE(h.logic().mouseEnabled());
}

TEST(code_lock_way_on, wheels_start_where_the_row_says_turn_on_the_press_and_wrap) {
  LockHarness h({wrapLockRow()});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("WayLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(frameOf(lock, "n1"), 2);
  EXPECT_EQ(frameOf(lock, "n2"), 2);
  ASSERT_TRUE(h.run("press root.gameMc.lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 3);  // on the press, before any release
  ASSERT_TRUE(h.run("release root.gameMc.lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 3);
  const int before = h.logic().state().pcount.get();
  ASSERT_TRUE(h.tap("lock.n2")) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();  // from the last picture round to the first
  EXPECT_EQ(frameOf(lock, "n1"), 1);
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_GT(h.logic().state().pcount.get(), before);
  h.advance(510);
  EXPECT_EQ(h.logic().currentLabel(), "main1");
}

TEST(code_lock_way_on, once_solved_it_shows_open_with_its_clue) {
  LockHarness h;
  ASSERT_TRUE(h.start("zoom1", {"key_taken", "finaldoor"})) << h.error();
  auto lock = h.place("WayLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_EQ(frameOf(lock, "n1"), 2);
  EXPECT_EQ(frameOf(lock, "n2"), 3);
  EXPECT_EQ(frameOf(lock, "lockMc"), 2);
  EXPECT_TRUE(lock->find<DisplayObject>("clue1")->visible());
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 2);  // the wheels take no more turns
}

// A body opened reads "open", or the words its row gives where another lock's open body stands
// beside it; either way it ranks among the open ones while still shut.
TEST(code_lock_way_on, the_open_body_reads_the_title_its_row_gives) {
  for (const std::string title : {"", "box lock: open"}) {
    engine::CodeLockRow row = wayLockRow();
    if (!title.empty()) row.openTitle = title;
    const std::string want = title.empty() ? "open" : title;
    LockHarness h({row});
    ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
    auto lock = h.place("WayLock", "lock");
    ASSERT_NE(lock, nullptr);
    auto body = lock->find<DisplayObject>("lockMc");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->prop(kStateTitleProp).asString(), want);
    ASSERT_TRUE(h.tap("lock.n1")) << h.error();
    ASSERT_TRUE(h.tap("lock.n2")) << h.error();
    ASSERT_TRUE(h.tap("lock.n2")) << h.error();
    ASSERT_TRUE(h.run("advance 100")) << h.error();
    ASSERT_TRUE(h.logic().state().flag("finaldoor"));
    EXPECT_EQ(body->title(), want);
    EXPECT_EQ(body->prop(kStateTitleProp).asString(), want);
  }
}

TEST(code_lock_way_on, a_pick_up_plays_its_own_tap_sound_first) {
  LockHarness h;
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  ASSERT_NE(h.place("TapPickUp", "pick"), nullptr);
  h.sound().clearEvents();
  ASSERT_TRUE(h.tap("pick.oc")) << h.error();
  h.advance(2500);
  auto p = h.played();
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[0], "ClickSnd1");
  EXPECT_EQ(p[1], "itemcollect");
  EXPECT_TRUE(h.logic().state().flag("paper_taken"));
}

// The way lock drawn twice: its twin tests on a tap on its body, its wheels are silent and it has
// a code of its own; both follow the one solved flag.
engine::CodeLockRow twinLockRow() {
  engine::CodeLockRow r = wayLockRow();
  r.placements = {{.symbol = "WayLock"},
                  {.symbol = "WayLockTwin",
                   .test = engine::CodeLockRow::Test::Body,
                   .code = {3, 2},
                   .turnSound = "",
                   .bodySound = "ClickSnd1"}};
  return r;
}

TEST(code_lock_twins, the_twin_tests_its_own_code_on_its_body_and_both_share_the_flag) {
  LockHarness h({twinLockRow()});
  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  auto twin = h.place("WayLockTwin", "twin");
  ASSERT_NE(twin, nullptr);
  h.sound().clearEvents();
  // The lock's code on the twin's wheels opens nothing, tested or not.
  for (const char* w : {"twin.n1", "twin.n2", "twin.n2", "twin.lockMc"})
    ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  h.unload();

  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  twin = h.place("WayLockTwin", "twin");
  h.sound().clearEvents();
  for (const char* w : {"twin.n1", "twin.n1", "twin.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));  // only the body tests
  EXPECT_TRUE(h.played().empty());                     // silent wheels
  ASSERT_TRUE(h.tap("twin.lockMc")) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_EQ(h.played(), std::vector<std::string>{"ClickSnd1"});
  h.advance(600);
  EXPECT_EQ(h.logic().currentLabel(), "main1");
  h.unload();

  // The first clip, entered later, stands open on the lock's code.
  ASSERT_TRUE(h.start("zoom1", {"key_taken", "finaldoor"})) << h.error();
  auto first = h.place("WayLock", "lock");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->currentFrame(), first->totalFrames());
  EXPECT_EQ(frameOf(first, "n1"), 2);
  EXPECT_EQ(frameOf(first, "n2"), 3);
}

// Both clips of one lock in the same view: the code passed on the twin's body opens the other
// at once (its wheels stop, its body opens), both stand open after the one opening, and the item
// taken from one goes from the other.
TEST(code_lock_twins, twins_in_one_view_open_together_and_give_their_item_once) {
  engine::CodeLockRow r = wayLockRow();
  r.goesTo = {};
  r.clue = {};
  r.clueOnceOpen = false;
  r.openDelayMs = 300;
  r.openSound = "Slide";
  r.offer = {.item = levelfx::Paper, .flag = "paper_taken", .child = "clue1"};
  r.placements = {{.symbol = "WayLock"},
                  {.symbol = "WayLockTwin", .test = engine::CodeLockRow::Test::Body}};
  LockHarness h({r});
  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  auto lock = h.place("WayLock", "lock");
  auto twin = h.place("WayLockTwin", "twin");
  ASSERT_TRUE(lock && twin);
  lock->setPosition(60, 100);
  twin->setPosition(420, 100);
  h.sound().clearEvents();
  // The one lock drawn twice: a turn of either shows on the other's wheel of the same number
  // (the lock tests only its own turns: here 2 2, which is wrong).
  ASSERT_TRUE(h.tap("twin.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 2);
  ASSERT_TRUE(h.tap("lock.n2")) << h.error();
  EXPECT_EQ(frameOf(twin, "n2"), 2);
  ASSERT_TRUE(h.tap("twin.n2")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 2);
  EXPECT_EQ(frameOf(lock, "n2"), 3);
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  ASSERT_TRUE(h.tap("twin.lockMc")) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_EQ(frameOf(lock, "lockMc"), 2);
  EXPECT_EQ(frameOf(twin, "lockMc"), 2);
  h.advance(400);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_EQ(twin->currentFrame(), twin->totalFrames());
  EXPECT_EQ(frameOf(lock, "n2"), 3);  // shown on the code
  const auto p = h.played();
  EXPECT_EQ(std::count(p.begin(), p.end(), std::string("Slide")), 1);
  ASSERT_TRUE(h.run("assert-visible root.gameMc.lock.clue1 true\n"
                    "assert-visible root.gameMc.twin.clue1 true\n"
                    "tap root.gameMc.lock.clue1\nadvance 10\n"
                    "assert-visible root.gameMc.twin.clue1 false\n"))
      << h.error();
}

// The way lock with its clue notice, drawn again by a twin that stands in a room: the twin
// has a clue of its own (the paper), shows no notice, and the second twin marks the key's clue
// seen by itself as it rests unsolved, without saving it.
engine::CodeLockRow roomTwinLockRow(const char* restFlag) {
  engine::CodeLockRow r = wayLockRow();
  r.clueFlag = "key_taken";
  r.notice = 3;
  r.goesTo = {};
  r.placements = {{.symbol = "WayLock"},
                  {.symbol = "WayLockTwin",
                   .needs = all(T("paper_taken")),
                   .notice = 0,
                   .restFlag = std::string(restFlag)}};
  return r;
}

TEST(code_lock_twins, a_room_twin_has_its_own_clue_no_notice_and_an_unsaved_rest_flag) {
  auto message = [](LockHarness& h) {
    auto m = h.logic().find<MovieClip>("Mtxt");
    return m && m->visible() ? m->currentFrame() : 0;
  };
  const std::vector<const char*> code = {"n1", "n2", "n2"};
  auto turn = [&](LockHarness& h, const std::string& clip) {
    for (const char* w : code)
      if (!h.tap(clip + "." + w)) return false;
    return true;
  };
  {
    // Without the key: the lock says so and stays shut on its code; the twin says nothing and
    // opens on the same code with the paper.
    LockHarness h({roomTwinLockRow("")});
    ASSERT_TRUE(h.start("zoom1", {"paper_taken"})) << h.error();
    ASSERT_EQ(message(h), 0);
    auto twin = h.place("WayLockTwin", "twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(message(h), 0);
    // (each alone: on one screen, the twin's wheels would show the lock's turns)
    twin->parent()->removeChild(twin);
    auto lock = h.place("WayLock", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(message(h), 3);
    ASSERT_TRUE(turn(h, "lock")) << h.error();
    EXPECT_FALSE(h.logic().state().flag("finaldoor"));
    lock->parent()->removeChild(lock);
    ASSERT_NE(h.place("WayLockTwin", "twin"), nullptr);
    ASSERT_TRUE(turn(h, "twin")) << h.error();
    EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  }
  {
    // The twin at rest marks the key's clue: the lock, shown after it, says nothing and opens;
    // the record never holds the mark.
    LockHarness h({roomTwinLockRow("key_taken")});
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    ASSERT_NE(h.place("WayLockTwin", "twin"), nullptr);
    EXPECT_TRUE(h.logic().state().flag("key_taken"));
    EXPECT_FALSE(h.record()->get("key_taken").toBoolean());
    ASSERT_NE(h.place("WayLock", "lock"), nullptr);
    EXPECT_EQ(message(h), 0);
    ASSERT_TRUE(turn(h, "lock")) << h.error();
    EXPECT_TRUE(h.logic().state().flag("finaldoor"));
    EXPECT_FALSE(h.record()->get("key_taken").toBoolean());
  }
  {
    // Solved, the twin no longer marks anything.
    LockHarness h({roomTwinLockRow("key_taken")});
    ASSERT_TRUE(h.start("zoom1", {"finaldoor"})) << h.error();
    ASSERT_NE(h.place("WayLockTwin", "twin"), nullptr);
    EXPECT_FALSE(h.logic().state().flag("key_taken"));
  }
}

// A tap plays a dial on to its next stop frame; the code is tested only once it rests there.
// After the last stop it runs on and wraps to the first.
TEST(code_lock_dials, a_tap_plays_the_dial_to_its_next_stop_and_tests_there) {
  LockHarness h({dialLockRow(true)});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("DialLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(frameOf(lock, "N1"), 1);
  ASSERT_TRUE(h.tap("lock.N1")) << h.error();
  h.advance(300);
  EXPECT_EQ(frameOf(lock, "N1"), 3);
  ASSERT_TRUE(h.tap("lock.N2")) << h.error();
  h.advance(300);
  EXPECT_EQ(frameOf(lock, "N2"), 3);
  for (int t = 0; t < 2; ++t) {  // 5, then on past the last stop round to 1
    ASSERT_TRUE(h.tap("lock.N2")) << h.error();
    h.advance(300);
  }
  EXPECT_EQ(frameOf(lock, "N2"), 1);
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  // The last turn: the code holds as N1 comes to rest, not as it is tapped.
  ASSERT_TRUE(h.tap("lock.N1")) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  EXPECT_NE(frameOf(lock, "N1"), 5);
  h.advance(100);
  EXPECT_EQ(frameOf(lock, "N1"), 5);
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_EQ(frameOf(lock, "lock1"), 2);
  EXPECT_TRUE(h.logic().mouseEnabled());  // no input block while the opening waits
  EXPECT_EQ(h.logic().currentLabel(), "zoom1");
  h.advance(400);
  EXPECT_EQ(h.logic().currentLabel(), "main1");
  auto p = h.played();
  EXPECT_EQ(std::count(p.begin(), p.end(), "ClickSnd1"), 5);
}

// A dial that wraps onto its first stop tests the code there unless the row says otherwise;
// the other dial then still opens it.
TEST(code_lock_dials, the_first_stop_tests_only_where_the_row_asks) {
  for (bool testsOnFirst : {true, false}) {
    SCOPED_TRACE(testsOnFirst);
    LockHarness h({dialLockRow(testsOnFirst)});
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    auto lock = h.place("DialLock", "lock");
    ASSERT_NE(lock, nullptr);
    for (const char* d : {"lock.N2", "lock.N1", "lock.N1"}) {  // N2 on 3, N1 on 5
      ASSERT_TRUE(h.tap(d)) << h.error();
      h.advance(300);
    }
    for (int t = 0; t < 2; ++t) {  // N2 on 5, then round to 1: the code
      ASSERT_TRUE(h.tap("lock.N2")) << h.error();
      h.advance(300);
    }
    EXPECT_EQ(frameOf(lock, "N2"), 1);
    EXPECT_EQ(h.logic().state().flag("finaldoor"), testsOnFirst);
    if (!testsOnFirst) {  // N1 once round: 1, 3, 5 again
      for (int t = 0; t < 3; ++t) {
        ASSERT_TRUE(h.tap("lock.N1")) << h.error();
        h.advance(300);
      }
      EXPECT_TRUE(h.logic().state().flag("finaldoor"));
    }
  }
}

// Entered solved, the lock stands open with its dials on the code and its opened frame sends
// the level on at once.
TEST(code_lock_dials, entered_solved_it_stands_open_and_goes_on) {
  LockHarness h({dialLockRow(true)});
  ASSERT_TRUE(h.start("zoom1", {"finaldoor"})) << h.error();
  auto lock = h.place("DialLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_EQ(frameOf(lock, "N1"), 5);
  EXPECT_EQ(frameOf(lock, "N2"), 1);
  EXPECT_EQ(frameOf(lock, "lock1"), 2);
  EXPECT_EQ(h.logic().currentLabel(), "main1");
}

// Wheels that start on a face of their own: with `wraps` a tap on the last face shows the first,
// without it the wheel stays on its last face.
TEST(code_lock_faces, wheels_start_on_their_face_and_wrap_where_the_row_asks) {
  for (bool wraps : {true, false}) {
    SCOPED_TRACE(wraps ? "wraps" : "stays");
    engine::CodeLockRow row = wayLockRow();
    row.needs = {};
    row.code = {1, 2};
    row.start = 3;
    row.wraps = wraps;
    LockHarness h({row});
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    auto lock = h.place("WayLock", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(frameOf(lock, "n1"), 3);
    EXPECT_EQ(frameOf(lock, "n2"), 3);
    for (const char* w : {"lock.n1", "lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
    EXPECT_EQ(frameOf(lock, "n1"), wraps ? 1 : 3);
    EXPECT_EQ(frameOf(lock, "n2"), wraps ? 2 : 3);
    EXPECT_EQ(h.logic().state().flag("finaldoor"), wraps);
  }
}

// The badge a drawn wheel shows ("" when it shows none).
std::string badgeOf(const Stage& stage, const std::shared_ptr<MovieClip>& lock,
                    const std::string& wheel) {
  const DisplayObject* w = lock->getChildByName(wheel).get();
  for (const DrawItem& item : buildDrawList(stage))
    if (item.object == w) return item.badge;
  return "<not drawn>";
}

// A wheel's badge reads the face a clue writes: a dial's the number of its stop, never its
// frame; wheels numbered from 0 from 0, and a twin's own numbering where its placement sets one.
TEST(code_lock_faces, the_badge_shows_the_stop_or_the_face_not_the_frame) {
  {
    SCOPED_TRACE("dial stops 1, 3, 5");
    LockHarness h({dialLockRow(true)});
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    auto lock = h.place("DialLock", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(badgeOf(h.stage(), lock, "N1"), "1");
    ASSERT_TRUE(h.tap("lock.N1")) << h.error();
    h.advance(300);
    ASSERT_EQ(frameOf(lock, "N1"), 3);
    EXPECT_EQ(badgeOf(h.stage(), lock, "N1"), "2");
    ASSERT_TRUE(h.tap("lock.N1")) << h.error();
    h.advance(300);
    ASSERT_EQ(frameOf(lock, "N1"), 5);
    EXPECT_EQ(badgeOf(h.stage(), lock, "N1"), "3");
  }
  for (int first : {0, 2}) {
    SCOPED_TRACE("faces from " + std::to_string(first));
    engine::CodeLockRow row = wayLockRow();
    row.needs = {};
    row.code = {1, 3};
    row.firstFace = first == 0 ? 0 : 1;
    // A twin of its own numbering: the same lock drawn where its wheels' art starts at 2.
    if (first == 2) row.placements = {{.symbol = "WayLock", .firstFace = 2}};
    LockHarness h({row});
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    auto lock = h.place("WayLock", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(badgeOf(h.stage(), lock, "n1"), std::to_string(first));
    ASSERT_TRUE(h.tap("lock.n2")) << h.error();
    ASSERT_EQ(frameOf(lock, "n2"), 2);
    EXPECT_EQ(badgeOf(h.stage(), lock, "n2"), std::to_string(first + 1));
  }
}

// A lock behind a cover: a tap on the cover saves the flag of the step in front and plays on to
// the dials; entered again, the lock stands at its dials at once.
TEST(code_lock_cover, a_tap_on_the_cover_opens_the_way_to_the_dials) {
  engine::CodeLockRow row = wayLockRow();
  row.symbol = "CoverLock";
  row.needs = {};
  row.body = "";
  row.use = "key_taken";
  row.cover = "mc";
  row.coverSound = "ClickSnd1";
  LockHarness h({row});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("CoverLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), 1);
  ASSERT_TRUE(h.tap("lock.mc")) << h.error();
  EXPECT_TRUE(h.logic().state().flag("key_taken"));
  h.advance(500);
  EXPECT_EQ(lock->currentFrame(), 3);
  EXPECT_TRUE(h.logic().mouseEnabled());
  h.unload();
  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  lock = h.place("CoverLock", "lock");
  EXPECT_EQ(lock->currentFrame(), 3);
  for (const char* w : {"lock.n1", "lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
}

// A ring wheel goes from its last face back to its first; a lock entered before its device is
// powered ignores its wheels until it is entered again; behind its item use it waits on frame 1.
TEST(code_lock_rings, wheels_wrap_and_answer_only_when_armed_on_entry) {
  LockHarness h({ringLockRow()});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("RingLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), 1);  // no key used yet
  h.unload();

  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  lock = h.place("RingLock", "lock");
  ASSERT_EQ(lock->currentFrame(), 2);
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 1) << "a wheel turned before its lock was armed";
  h.unload();

  ASSERT_TRUE(h.start("zoom1", {"key_taken", "paper_taken"})) << h.error();
  lock = h.place("RingLock", "lock");
  ASSERT_EQ(lock->currentFrame(), 2);
  for (const char* w : {"lock.n1", "lock.n1", "lock.n1"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 1);  // 2, 3, then round to 1
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  for (const char* w : {"lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  std::vector<std::string> played = h.played();
  EXPECT_NE(std::find(played.begin(), played.end(), "itemcollect"), played.end());
  EXPECT_EQ(lock->currentFrame(), 2);
  h.advance(320);
  EXPECT_EQ(lock->currentFrame(), 3);
  EXPECT_TRUE(h.logic().mouseEnabled());
}

// A lock that waits on two frames before its wheels (a device powered, then unlocked): it stops
// on each until its flag is set, passes the held ones at once on entry (the second only after
// the first), and opens from its rest.
TEST(code_lock_waits, the_lock_stops_on_each_wait_until_it_holds) {
  engine::CodeLockRow r = ringLockRow();
  r.symbol = "WaitLock";
  r.use = {};
  r.armsWhen = {};
  r.waits = {{.at = 1, .until = all(T("key_taken"))}, {.at = 2, .until = all(T("paper_taken"))}};
  r.restsOn = 3;
  LockHarness h({r});
  for (const auto& [flags, frame] :
       std::vector<std::pair<std::vector<std::string>, int>>{
           {{}, 1}, {{"paper_taken"}, 1}, {{"key_taken"}, 2}, {{"key_taken", "paper_taken"}, 3}}) {
    ASSERT_TRUE(h.start("zoom1", flags)) << h.error();
    auto lock = h.place("WaitLock", "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->currentFrame(), frame) << flags.size() << " flags";
    if (frame < 3) {
      h.unload();
      continue;
    }
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(h.tap("lock.n2")) << h.error();
    EXPECT_TRUE(h.logic().state().flag("finaldoor"));
    h.advance(320);
    EXPECT_EQ(lock->currentFrame(), 4);
    EXPECT_EQ(frameOf(lock, "n2"), 3);
  }
}

// A twin with its own gate, pass sound and way on: armed without the lock's gate, silent as its
// code passes, and opened where it stands rather than moving the level to the lock's scene.
TEST(code_lock_twins, a_twin_arms_sounds_and_moves_on_as_its_placement_says) {
  engine::CodeLockRow r = wayLockRow();
  r.armsWhen = all(T("paper_taken"));
  r.passSound = "itemcollect";
  r.placements = {{.symbol = "WayLock"},
                  {.symbol = "WayLockTwin",
                   .code = {3, 2},
                   .armsWhen = engine::Cond{},
                   .passSound = "",
                   .goesTo = ""}};
  LockHarness h({r});
  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  auto lock = h.place("WayLock", "lock");
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 1) << "the lock's gate is its own";
  auto twin = h.place("WayLockTwin", "twin");
  ASSERT_NE(twin, nullptr);
  h.sound().clearEvents();
  for (const char* w : {"twin.n1", "twin.n1", "twin.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  auto played = h.played();
  EXPECT_EQ(std::find(played.begin(), played.end(), "itemcollect"), played.end());
  h.advance(600);
  EXPECT_EQ(h.logic().currentLabel(), "zoom1");
  EXPECT_EQ(twin->currentFrame(), twin->totalFrames());
  EXPECT_EQ(frameOf(twin, "n1"), 3);
}

TEST(code_lock_rings, next_wheel_frame_wraps_only_rings) {
  EXPECT_EQ(engine::nextWheelFrame(3, 3), 3);
  EXPECT_EQ(engine::nextWheelFrame(3, 3, true), 1);
  EXPECT_EQ(engine::nextWheelFrame(1, 2, true), 2);
}

// A twin with opening cues of its own turns input on where its own cues say; a twin without
// keeps the lock's.
TEST(code_lock_twins, a_twin_opens_on_its_own_cues_the_other_keeps_the_locks) {
  using engine::cue::off;
  using engine::cue::on;
  engine::CodeLockRow r = wayLockRow();
  r.cues = {off(2), on(3)};
  r.placements = {{.symbol = "WayLock", .cues = std::vector<engine::Cue>{off(2), on(4)}},
                  {.symbol = "WayLockTwin"}};
  const auto clips = engine::lockClips(r);
  ASSERT_EQ(clips.size(), 2u);
  auto inputOnAt = [](const engine::CodeLockRow& c) {
    for (const auto& cue : c.cues)
      if (cue.act == engine::Cue::Act::InputOn) return cue.at.frame;
    return 0;
  };
  EXPECT_EQ(inputOnAt(clips[0]), 4);
  EXPECT_EQ(inputOnAt(clips[1]), 3);
}

// A dial that turns with input off takes no other tap until it rests; a lock with a progress
// step takes it once, as the code passes.
TEST(code_lock_dials, a_turn_with_input_off_and_the_step_at_the_solve) {
  engine::CodeLockRow row = dialLockRow(true);
  row.turnsWithInputOff = true;
  row.progressOnSolve = true;
  LockHarness h({row});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("DialLock", "lock");
  ASSERT_NE(lock, nullptr);
  const int pcount = h.logic().state().pcount.get();
  ASSERT_TRUE(h.tap("lock.N1")) << h.error();
  EXPECT_FALSE(h.logic().mouseEnabled());
  EXPECT_FALSE(h.tap("lock.N2"));  // refused while N1 turns
  h.advance(300);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(frameOf(lock, "N1"), 3);
  EXPECT_EQ(frameOf(lock, "N2"), 1);
  ASSERT_TRUE(h.tap("lock.N1")) << h.error();
  h.advance(300);
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_EQ(h.logic().state().pcount.get(), pcount + h.logic().options().progress.steps.at(pcount));
  h.advance(1000);
  EXPECT_EQ(h.logic().state().pcount.get(), pcount + h.logic().options().progress.steps.at(pcount));
}

// Two locks one behind the other in one clip: wheels n1, n2 in front (3, 2) and M1, M2 behind
// (2, 3), both needing the key and tested after every turn; input stays on while an opening
// waits.
engine::CodeLockRow twoPartLockRow() {
  return {.symbol = "TwoPartLock",
          .view = "zoom1",
          .solvedFlag = "finaldoor",
          .needs = all(T("key_taken")),
          .code = {2, 3},
          .wheel = "M",
          .turnSound = "",
          .inputOffOnPass = false,
          .openDelayMs = 500,
          .front = engine::CodeLockRow::FrontPart{
              .wheel = "n", .code = {3, 2}, .solvedFlag = "ring_solved"}};
}

TEST(code_lock_two_parts, the_front_part_opens_onto_the_second_which_opens_the_lock) {
  LockHarness h({twoPartLockRow()});
  // Without the key the front code stands and opens nothing.
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  auto lock = h.place("TwoPartLock", "lock");
  ASSERT_NE(lock, nullptr);
  for (const char* w : {"lock.n1", "lock.n1", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 3);
  h.advance(1000);
  EXPECT_FALSE(h.logic().state().flag("ring_solved"));
  EXPECT_EQ(lock->currentFrame(), 1);
  h.unload();

  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  lock = h.place("TwoPartLock", "lock");
  EXPECT_EQ(frameOf(lock, "n1"), 1);
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();
  ASSERT_TRUE(h.tap("lock.n2")) << h.error();
  ASSERT_TRUE(h.tap("lock.n2")) << h.error();  // 2, 3: not the code yet
  EXPECT_FALSE(h.logic().state().flag("ring_solved"));
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();  // 3, 3
  EXPECT_FALSE(h.logic().state().flag("ring_solved"));
  h.unload();

  ASSERT_TRUE(h.start("zoom1", {"key_taken"})) << h.error();
  lock = h.place("TwoPartLock", "lock");
  for (const char* w : {"lock.n1", "lock.n1", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("ring_solved"));
  EXPECT_TRUE(h.logic().sharedobj.data->get("ring_solved").toBoolean());
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  EXPECT_TRUE(h.logic().mouseEnabled());  // on while the opening waits
  ASSERT_TRUE(h.tap("lock.n1")) << h.error();
  EXPECT_EQ(frameOf(lock, "n1"), 3);  // the front wheels take no more turns
  h.advance(450);
  EXPECT_EQ(lock->currentFrame(), 1);
  h.advance(100);
  EXPECT_GT(lock->currentFrame(), 1);
  EXPECT_FALSE(h.logic().mouseEnabled());  // off through the front part's opening
  h.advance(500);
  ASSERT_EQ(lock->currentFrame(), 10);  // rests at "a" on the second part
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(frameOf(lock, "M1"), 1);

  for (const char* w : {"lock.M1", "lock.M2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_FALSE(h.logic().state().flag("finaldoor"));
  ASSERT_TRUE(h.tap("lock.M2")) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  EXPECT_TRUE(h.logic().sharedobj.data->get("finaldoor").toBoolean());
  EXPECT_TRUE(h.logic().mouseEnabled());
  h.advance(450);
  EXPECT_EQ(lock->currentFrame(), 10);
  h.advance(700);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(frameOf(lock, "M1"), 2);
  EXPECT_EQ(frameOf(lock, "M2"), 3);
}

// Entered with the front part open (a game left between the parts), the lock rests at its
// second part at once and opens there; entered solved, it stands open.
TEST(code_lock_two_parts, entered_between_the_parts_it_rests_at_the_second) {
  LockHarness h({twoPartLockRow()});
  ASSERT_TRUE(h.start("zoom1", {"key_taken", "ring_solved"})) << h.error();
  auto lock = h.place("TwoPartLock", "lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), 10);
  EXPECT_TRUE(h.logic().mouseEnabled());
  for (const char* w : {"lock.M1", "lock.M2", "lock.M2"}) ASSERT_TRUE(h.tap(w)) << h.error();
  EXPECT_TRUE(h.logic().state().flag("finaldoor"));
  h.unload();

  // Solved with its front part's flag unset (opened by another clip), it stands open all the same.
  ASSERT_TRUE(h.start("zoom1", {"key_taken", "finaldoor"})) << h.error();
  lock = h.place("TwoPartLock", "lock");
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_EQ(frameOf(lock, "M1"), 2);
  EXPECT_EQ(frameOf(lock, "M2"), 3);
}

}  // namespace
}  // namespace lf::enginetest

namespace lf::enginetest {
namespace {

// What the message clip says now: the engine's words, "frame N" for a frame of the level's own,
// "" for nothing.
std::string saidNow(LockHarness& h) {
  const engine::GameMc::ShownMessage* s = h.logic().messageShown();
  if (!s) return "";
  return s->words.empty() ? "frame " + std::to_string(s->frame) : s->words;
}

// A lock given its right answer before what it waits for says why it stays shut: the level's
// clue notice while the clue is missing, else the level's words for the step left where the row
// gives them, else the engine's words; a wrong code and a lock whose
// condition holds say nothing. Wheels waiting for a device say so on a tap, in the level's words
// for the device where the row gives them.
TEST(code_lock_refusals, the_right_code_before_its_condition_says_why) {
  engine::CodeLockRow clueLock = wayLockRow();
  clueLock.goesTo = {};
  clueLock.clueFlag = "paper_taken";
  clueLock.notice = 3;
  clueLock.needs = all(T("paper_taken"), T("key_taken"));
  // The same lock with the level's words for the step left once the clue is seen.
  engine::CodeLockRow withOwnWords = clueLock;
  withOwnWords.notYetNotice = 2;
  // Wheels waiting for a device, with the level's words for it.
  engine::CodeLockRow ringWithOwnWords = ringLockRow();
  ringWithOwnWords.armsNotice = 2;
  struct Case {
    const char* what;
    engine::CodeLockRow row;
    std::vector<std::string> flags;
    std::vector<const char*> taps;
    std::string said;  // after the taps
    bool solved;
  };
  const std::string why = engine::kNotYetWords;
  const std::vector<Case> cases = {
      {"the key not taken", wayLockRow(), {}, {"n1", "n2", "n2"}, why, false},
      {"a wrong code", wayLockRow(), {}, {"n1", "n2"}, "", false},
      {"the key taken", wayLockRow(), {"key_taken"}, {"n1", "n2", "n2"}, "", true},
      {"its clue missing", clueLock, {}, {"n1", "n2", "n2"}, "frame 3", false},
      {"its clue seen, the key not taken", clueLock, {"paper_taken"}, {"n1", "n2", "n2"}, why, false},
      {"its clue seen, the key not taken, with words of its own", withOwnWords, {"paper_taken"},
       {"n1", "n2", "n2"}, "frame 2", false},
      {"its clue missing, with words of its own", withOwnWords, {}, {"n1", "n2", "n2"}, "frame 3", false},
      {"the front part before the key", twoPartLockRow(), {}, {"n1", "n1", "n2"}, why, false},
      {"wheels before their device", ringLockRow(), {"key_taken"}, {"n1"}, why, false},
      {"wheels before their device, with words of their own", ringWithOwnWords, {"key_taken"},
       {"n1"}, "frame 2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockHarness h({c.row});
    ASSERT_TRUE(h.start("zoom1", c.flags)) << h.error();
    auto lock = h.place(c.row.symbol, "lock");
    ASSERT_NE(lock, nullptr);
    auto message = h.logic().find<MovieClip>("Mtxt");
    ASSERT_NE(message, nullptr);
    message->setVisible(false);  // what its entry showed
    for (const char* w : c.taps) ASSERT_TRUE(h.tap(std::string("lock.") + w)) << h.error();
    EXPECT_EQ(saidNow(h), c.said);
    EXPECT_EQ(h.logic().state().flag(c.row.solvedFlag), c.solved);
    if (c.said == why) {
      // The words stand alone in the clip: the frame's own text makes way for them.
      auto own = message->getChildByName("txt");
      ASSERT_NE(own, nullptr);
      EXPECT_FALSE(own->visible());
    }
    if (!c.said.empty()) {
      // A notice of a tap is still there for a player who looks long after the tap, and goes
      // with the next press (here one that turns nothing: released away from the wheel).
      h.advance(10000);
      EXPECT_EQ(saidNow(h), c.said);
      ASSERT_TRUE(h.run("press root.gameMc.lock.n1\nrelease root.gameMc.Mtxt\nadvance 300")) << h.error();
      EXPECT_EQ(saidNow(h), "");
    }
  }
}

// A lock tested by a tap on its body says so when the wheels are off its code; the right code
// refused for a step still to do says why instead, and the right code opens it silently.
TEST(code_lock_refusals, a_wrong_code_on_the_body_says_it_is_not_the_code) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    std::vector<const char*> taps;
    std::string said;
    bool solved;
  };
  const std::vector<Case> cases = {
      {"a wrong code", {"key_taken"}, {"twin.n1", "twin.lockMc"}, engine::kWrongCodeWords, false},
      {"the wheels untouched", {"key_taken"}, {"twin.lockMc"}, engine::kWrongCodeWords, false},
      {"the right code before the key", {}, {"twin.n1", "twin.n1", "twin.n2", "twin.lockMc"},
       engine::kNotYetWords, false},
      {"the right code", {"key_taken"}, {"twin.n1", "twin.n1", "twin.n2", "twin.lockMc"}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockHarness h({twinLockRow()});
    ASSERT_TRUE(h.start("zoom1", c.flags)) << h.error();
    ASSERT_NE(h.place("WayLockTwin", "twin"), nullptr);
    auto message = h.logic().find<MovieClip>("Mtxt");
    ASSERT_NE(message, nullptr);
    message->setVisible(false);  // what its entry showed
    for (const char* w : c.taps) ASSERT_TRUE(h.tap(w)) << h.error();
    EXPECT_EQ(saidNow(h), c.said);
    EXPECT_EQ(h.logic().state().flag("finaldoor"), c.solved);
  }
}

// The words keep their own time: a message of a frame shown just before (the view's entry
// message, whose time is nearly up) does not take them away with it; they stand until the next
// press. Words given a time of their own go when it is up.
TEST(code_lock_refusals, the_words_outlast_an_earlier_message) {
  // The engine's words, and the level's own notice for the step left (frame 3).
  for (int notYet : {0, 3}) {
    SCOPED_TRACE(notYet);
    engine::CodeLockRow row = wayLockRow();
    row.notYetNotice = notYet;
    row.clueFlag = "paper_taken";
    LockHarness h({row});
    ASSERT_TRUE(h.start("zoom1", {"paper_taken"})) << h.error();
    ASSERT_NE(h.place("WayLock", "lock"), nullptr);
    h.logic().showMessage(2, 500);
    h.advance(400);
    for (const char* w : {"lock.n1", "lock.n2", "lock.n2"}) ASSERT_TRUE(h.tap(w)) << h.error();
    const std::string said = notYet == 0 ? std::string(engine::kNotYetWords) : "frame 3";
    h.advance(1500);
    EXPECT_EQ(saidNow(h), said);
    h.advance(6000);
    EXPECT_EQ(saidNow(h), said);
    ASSERT_TRUE(h.run("press root.gameMc.lock.n1\nrelease root.gameMc.Mtxt\nadvance 300")) << h.error();
    EXPECT_EQ(saidNow(h), "");
  }

  LockHarness h({wayLockRow()});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  h.logic().showWords(engine::kNotYetWords, 1000);
  h.advance(900);
  EXPECT_EQ(saidNow(h), engine::kNotYetWords);
  h.advance(200);
  EXPECT_EQ(saidNow(h), "");
}

// A message shown again before its time is up (a control tapped again while it still refuses)
// stands for the time of its latest showing: the first showing's timer does not take it away.
TEST(code_lock_refusals, a_message_shown_again_keeps_its_latest_time) {
  LockHarness h({wayLockRow()});
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  h.logic().showMessage(2, 500);
  h.advance(400);
  h.logic().showMessage(2, 500);
  h.advance(300);
  EXPECT_EQ(saidNow(h), "frame 2");
  h.advance(300);
  EXPECT_EQ(saidNow(h), "");
}

// A cue that sends the logic clip to a view acts as the timeline plays through its frame, and
// not when an entry shows the object's later rest at once (its flag already set).
TEST(engine_cues, a_go_cue_acts_only_when_the_timeline_plays_through) {
  const std::vector<engine::PropRow> props = {
      {.symbol = "GoProp",
       .rests = {{.at = 1, .until = "paper_taken"}},
       .cues = {engine::cue::go(3, "main1")}}};
  {
    LockHarness h({}, props);
    ASSERT_TRUE(h.start("zoom1", {})) << h.error();
    auto prop = h.place("GoProp", "prop");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->currentFrame(), 1);
    {
      Loop::OwnerScope asLevel(h.loop(), h.owner());
      prop->gotoAndPlay(2);
    }
    h.advance(200);
    EXPECT_EQ(h.logic().currentLabel(), "main1");
  }
  LockHarness h({}, props);
  ASSERT_TRUE(h.start("zoom1", {"paper_taken"})) << h.error();
  auto prop = h.place("GoProp", "prop");
  ASSERT_NE(prop, nullptr);
  h.advance(200);
  EXPECT_EQ(prop->currentFrame(), 5);
  EXPECT_EQ(h.logic().currentLabel(), "zoom1");
}

// A pick-up with a progress step of its own takes two steps as it is tapped; the record holds
// neither until the item lands, then both with its flag.
TEST(engine_pick_up, its_own_step_is_recorded_with_the_flag_as_the_item_lands) {
  engine::PickUpRow row = tapRow();
  row.offer.ownStep = true;
  LockHarness h({}, {}, row);
  ASSERT_TRUE(h.start("zoom1", {})) << h.error();
  ASSERT_NE(h.place("TapPickUp", "pu"), nullptr);
  auto& d = h.logic().state();
  const int before = d.pcount.get();
  const auto& steps = h.logic().options().progress.steps;
  const int once = before + steps.at(before);
  const int twice = once + steps.at(once);
  const Value recorded = h.logic().sharedobj.data->get("pcount");
  ASSERT_TRUE(h.tap("pu.oc")) << h.error();
  EXPECT_EQ(d.pcount.get(), twice);
  EXPECT_TRUE(h.logic().sharedobj.data->get("pcount").looseEquals(recorded));
  h.advance(2500);
  EXPECT_TRUE(d.flag("paper_taken"));
  EXPECT_TRUE(h.logic().sharedobj.data->get("pcount").looseEquals(Value(twice)));
}

}  // namespace
}  // namespace lf::enginetest
