// Libraries: linked classes, run-time creation by class name, parent lookup, timelines built
// from descriptions.
#include "platform/movie/library.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf {
namespace {

// EXPECT_TRUE notes a failed parse without stopping, so the movie is returned even then and the
// test goes on with whatever the result holds.
std::shared_ptr<const MovieDesc> movie(const char* json) {
  auto r = parseMovie(json);
  EXPECT_TRUE(r) << r.error;
  return r.movie;
}

using Log = std::vector<std::string>;
// The clips below are created by the library from their class, so a test has no chance to pass
// them its log. They reach it through this pointer, which the fixture sets for the length of one
// test.
Log* gLog = nullptr;

class Ball : public MovieClip {
 public:
  Ball() {
    // The script runs when the clip enters frame 1, not here in the constructor, so totalFrames()
    // gives the count from the description: 3 for the Ball of the first test.
    addFrameScript(1, [this] {
      stop();
      gLog->push_back("ball frame 1 on " + std::to_string(totalFrames()) + " frames");
    });
  }
  void init() override { gLog->push_back("ball init " + symbolName()); }
};

// Logs its instance name, which shows which placement was built and in what order.
class Slot : public MovieClip {
 public:
  Slot() {
    addFrameScript(1, [this] {
      stop();
      gLog->push_back("slot " + name());
    });
  }
};

// Members are destroyed in reverse order, so the stage goes before the loop it was given a pointer
// to. Keep loop first.
class library : public ::testing::Test {
 protected:
  Loop loop{30};
  Loop::Scope scope{loop};
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  Log log;
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
};

// Adds nothing to the fixture; it gives the tests their suite name.
class movie_library : public library {};

TEST_F(movie_library, creates_linked_classes_by_name_and_runs_their_first_frame) {
  auto lib = Library::create(movie(R"({"movie": "m", "symbols": {
      "Ball": {"frames": 3, "bounds": [-10, -10, 20, 20]},
      "Plain": {"frames": 2}}})"));
  lib->link<Ball>("Ball");
  auto b = lib->create<Ball>("Ball");
  ASSERT_NE(b, nullptr);
  // Creating the clip is enough to run init and then frame 1; it has not been added to the stage.
  EXPECT_EQ(log, (Log{"ball init Ball", "ball frame 1 on 3 frames"}));
  EXPECT_EQ(b->placeholder(), (Rect{-10, -10, 20, 20}));
  EXPECT_EQ(b->symbolName(), "Ball");

  auto plain = lib->create("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->totalFrames(), 2);
  // The symbol exists, but nothing is linked to it, so asking for a Ball gives null and not a
  // plain clip.
  EXPECT_EQ(lib->create<Ball>("Plain"), nullptr);  // not of that class

  std::vector<std::string> traces;
  // The sink writes to a local vector, so the previous one is put back before the first ASSERT,
  // which could leave the test early.
  auto prev = setTraceSink(
      [&](TraceLevel, std::string_view, std::string_view m) { traces.emplace_back(m); });
  EXPECT_EQ(lib->create("Nothing"), nullptr);
  setTraceSink(prev);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("'Nothing'"), std::string::npos);
}

TEST_F(movie_library, a_linked_class_without_a_description_gets_one_frame) {
  auto lib = Library::create(movie(R"({"movie": "m", "symbols": {}})"));
  // Linking alone makes the name known, with a single frame as its timeline.
  lib->link<Ball>("Apple");
  auto a = lib->create("Apple");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->totalFrames(), 1);
  EXPECT_TRUE(lib->has("Apple"));
}

TEST_F(movie_library, a_level_library_sees_the_shell_library) {
  auto shell = Library::create(movie(R"({"movie": "shell", "symbols": {
      "Hand_Mc": {"frames": 4}, "Ball": {"frames": 2}}})"));
  shell->link<Ball>("Ball");
  auto level = Library::create(movie(R"({"movie": "Game4", "symbols": {
      "Ball": {"frames": 5},
      "Room": {"placements": [{"name": "hand", "symbol": "Hand_Mc"}]}}})"),
                               shell);
  EXPECT_EQ(level->create("Hand_Mc")->totalFrames(), 4);  // from the parent
  log.clear();
  // The level's own symbol of the same name wins, with the level's linkage (none here): the
  // shell's class of that name is not used for it.
  EXPECT_EQ(level->create("Ball")->totalFrames(), 5);
  EXPECT_TRUE(log.empty());
  // The same name gives null from the level and a Ball from the shell, since a link belongs to the
  // library it was made on.
  EXPECT_EQ(level->create<Ball>("Ball"), nullptr);
  EXPECT_NE(shell->create<Ball>("Ball"), nullptr);
}

TEST_F(movie_library, timelines_from_a_description_build_linked_children) {
  auto lib = Library::create(movie(R"({"movie": "Game4", "root": "GameMc_4", "symbols": {
      "GameMc_4": {"labels": {"start": 1, "game": 2, "zoom1": 3}, "stops": [1, 2, 3],
        "placements": [
          {"name": "mcContent", "symbol": "Strip", "frames": ["game", "zoom1"], "x": 700}
        ],
        "texts": [{"name": "title", "text": "Start", "frames": "start"}]},
      "Strip": {"placements": [
          {"name": "i1", "symbol": "containermc_4", "y": 0},
          {"name": "i2", "symbol": "containermc_4", "y": 60}]},
      "containermc_4": {"frames": 31, "bounds": [0, 0, 56, 56]}}})"));
  lib->link<Slot>("containermc_4");
  auto game = lib->createRoot();
  ASSERT_NE(game, nullptr);
  stage->addChild(game);
  EXPECT_FALSE(game->isPlaying());
  EXPECT_EQ(game->child<TextField>("title")->text(), "Start");
  // The strip starts at frame 2 ("game"), so on frame 1 its slots do not exist and have logged
  // nothing.
  EXPECT_TRUE(log.empty());
  game->gotoAndStop("game");
  // The children are built and their first frames run before gotoAndStop returns, in the order of
  // the placements.
  EXPECT_EQ(log, (Log{"slot i1", "slot i2"}));
  auto i2 = game->find("mcContent.i2");
  ASSERT_NE(i2, nullptr);
  // The strip's x of 700 and the slot's y of 60 add up to the corner; the size is the 56 by 56 of
  // the symbol's bounds.
  EXPECT_EQ(i2->stageBounds(), (Rect{700, 60, 56, 56}));
  EXPECT_EQ(game->getChildByName("title"), nullptr);
  game->gotoAndStop("zoom1");  // the strip spans both frames: same slots, no new scripts
  // The same pointer proves the instance was kept. A rebuilt strip would also have logged two more
  // lines.
  EXPECT_EQ(game->find("mcContent.i2"), i2);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(movie_library, buttons_take_presses_on_their_content_and_text_symbols_make_fields) {
  auto lib = Library::create(movie(R"({"movie": "m", "symbols": {
      "Btn": {"kind": "button", "bounds": [0, 0, 100, 40],
              "placements": [{"name": "label", "symbol": "Label"}]},
      "Label": {"kind": "text", "text": "Play", "bounds": [0, 0, 100, 40]}}})"));
  auto btn = lib->create("Btn");
  stage->addChild(btn);
  EXPECT_TRUE(btn->buttonMode());
  // The label covers the same 100 by 40 area, yet the button is the target and not its content.
  EXPECT_EQ(stage->hitTarget(50, 20), btn);
  auto label = btn->child<TextField>("label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Play");
  EXPECT_EQ(lib->createObject("Label")->symbolName(), "Label");
}

}  // namespace
}  // namespace lf
