// The code lock that only opens the way to a scene, and a pick-up's own tap sound: rows placed
// in the engine's fixture level and tapped through the stage's real input path.
#include "engine/code_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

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
  LockHarness() : DoubleHost(levelfx::kLevel, "engine_code_locks"), movie_(fixtureWithLocks()) {}

  bool start(const std::string& label, const std::vector<std::string>& flags) {
    ObjectPtr rec = writeSavedRecord(label, {});
    for (const std::string& f : flags) rec->set(f, Value(true));
    loadLinked(
        "Game30", movie_,
        [this](Library& lib) {
          levelfx::link(lib);
          engine::linkCodeLocks(lib, {wayLockRow()});
          engine::linkPickUps(lib, {tapRow()});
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

}  // namespace
}  // namespace lf::enginetest
