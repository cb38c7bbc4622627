// An animation that starts by itself, in the fixture level's zoom2: it waits on frame 1 until the
// key is taken, then plays as its view is shown and remembers that it has played; shown again it
// stands on its end at once.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Key;

ObjectPtr flags(std::initializer_list<const char*> names) {
  auto o = Object::make();
  for (const char* n : names) o->set(n, Value(true));
  return o;
}

std::shared_ptr<MovieClip> clue(LevelHarness& h) {
  return std::dynamic_pointer_cast<MovieClip>(h.mc().child("glowClue"));
}

TEST(engine_self_play, waits_for_its_condition) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "zoom2", flags({})));
  h.advance(500);
  ASSERT_TRUE(clue(h));
  EXPECT_EQ(clue(h)->currentFrame(), 1);
  EXPECT_FALSE(h.mc().state().flag("glow_seen"));
}

TEST(engine_self_play, plays_once_its_condition_holds_and_saves_its_flag) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2", flags({"key_taken"})));
  h.advance(500);
  ASSERT_TRUE(clue(h));
  EXPECT_EQ(clue(h)->currentFrame(), 4);
  EXPECT_TRUE(h.mc().state().flag("glow_seen"));
  EXPECT_TRUE(h.mc().sharedobj.data->get("glow_seen").toBoolean());
}

TEST(engine_self_play, shown_again_once_played_it_stands_on_its_end) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "zoom2", flags({"glow_seen"})));
  ASSERT_TRUE(clue(h));
  EXPECT_EQ(clue(h)->currentFrame(), 4);
}

}  // namespace
}  // namespace lf::enginetest
