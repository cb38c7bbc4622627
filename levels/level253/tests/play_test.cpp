// Level 253's locks and clock in play, each started from a saved game at the point that matters,
// on the engine's shell double through the stage's real input path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level253/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level253test {
namespace {

using level253::Data_52;
using level253::GameMc_52;

struct Level253Double : leveltest::LevelDouble {
  Level253Double() : LevelDouble(253) {}
  GameMc_52& logic253() { return logicAs<GameMc_52>(); }
  Data_52& data() { return logic253().data(); }
  int frame(std::string_view path) {
    auto c = logic().find<MovieClip>(path);
    return c ? c->currentFrame() : 0;
  }
  bool message(int n) {
    auto m = logic().find<MovieClip>("Mtxt");
    return m && m->visible() && m->currentFrame() == n;
  }
  bool taps(const std::string& path, int n) {
    for (int k = 0; k < n; ++k)
      if (!run("tap game." + path)) return false;
    return true;
  }
};

// The flags of play up to the button lock: the toolbox open, the tutorial over.
const std::vector<std::string> kBeforeButtons{
    "tutovar", "click_1", "click_2", "click_3", "click_4", "click_6", "obj_taken1",
    "obj_taken2", "clue1", "obj_hit1", "clue2"};

TEST(level253_play, the_button_lock_opens_on_2_1_3_and_a_wrong_tap_starts_over) {
  Level253Double h;
  ASSERT_TRUE(h.startSaved("zoom5", kBeforeButtons)) << h.error();
  EXPECT_EQ(h.frame("panel.loadMc"), 1);
  // n1 first is wrong at once.
  ASSERT_TRUE(h.run("tap game.panel.n1"));
  EXPECT_EQ(h.frame("panel.loadMc"), 1);
  // Two right taps show on the bar; a wrong third empties the entry.
  ASSERT_TRUE(h.run("tap game.panel.n2"));
  EXPECT_EQ(h.frame("panel.loadMc"), 8);
  ASSERT_TRUE(h.run("tap game.panel.n1"));
  EXPECT_EQ(h.frame("panel.loadMc"), 10);
  ASSERT_TRUE(h.run("tap game.panel.n2"));
  EXPECT_EQ(h.frame("panel.loadMc"), 1);
  EXPECT_FALSE(h.data().click[5]);
  // 2, 1, 3 opens it: the bar full, progress 100 whatever it stood at, then the room.
  ASSERT_TRUE(h.run("tap game.panel.n2\ntap game.panel.n1\ntap game.panel.n3"));
  EXPECT_TRUE(h.data().click[5]);
  EXPECT_EQ(h.frame("panel.loadMc"), 20);
  EXPECT_EQ(h.data().pcount.get(), 100);
  ASSERT_TRUE(h.run("advance 400"));
  EXPECT_EQ(h.logic().currentLabel(), "main1");
}

TEST(level253_play, the_button_lock_takes_nothing_before_the_toolbox_is_open) {
  Level253Double h;
  std::vector<std::string> flags = kBeforeButtons;
  flags.pop_back();  // clue2
  ASSERT_TRUE(h.startSaved("zoom5", flags)) << h.error();
  EXPECT_TRUE(h.message(4));
  ASSERT_TRUE(h.run("tap game.panel.n2\ntap game.panel.n1\ntap game.panel.n3\nadvance 400"));
  EXPECT_FALSE(h.data().click[5]);
  EXPECT_EQ(h.logic().currentLabel(), "zoom5");
}

// The room's mirror of the toolbox ends as the toolbox does: with the key used and the toolbox
// left before it came to rest, the room shows it open and the button lock's order seen.
TEST(level253_play, the_room_s_toolbox_mirror_ends_as_the_toolbox_does) {
  Level253Double h;
  std::vector<std::string> flags = kBeforeButtons;
  flags.pop_back();  // clue2
  ASSERT_TRUE(h.startSaved("main1", flags)) << h.error();
  EXPECT_EQ(h.frame("toolboxMirror"), 22);
  EXPECT_TRUE(h.data().clue2);
  ASSERT_TRUE(h.run("assert-saved clue2 true\ntap game.zoom5\nadvance 100\n"
                    "tap game.panel.n2\ntap game.panel.n1\ntap game.panel.n3"))
      << h.error();
  EXPECT_TRUE(h.data().click[5]);
}

// The wheels rest on 4 at every entry and turn forward only, from 6 round to 1; 3, 2, 1 opens
// the lock only once the clue paper is read.
TEST(level253_play, the_wheel_lock_wraps_and_waits_for_the_clue) {
  Level253Double h;
  ASSERT_TRUE(h.startSaved("zoom2", {"tutovar", "click_1", "obj_taken1"}, {1})) << h.error();
  EXPECT_TRUE(h.message(4));
  for (const char* w : {"lock.n1", "lock.n2", "lock.n3"}) EXPECT_EQ(h.frame(w), 4) << w;
  ASSERT_TRUE(h.taps("lock.n1", 3));
  EXPECT_EQ(h.frame("lock.n1"), 1);  // 5, 6, then round to 1
  ASSERT_TRUE(h.taps("lock.n1", 2) && h.taps("lock.n2", 4) && h.taps("lock.n3", 3));
  EXPECT_FALSE(h.data().click[2]);  // on the code, but the clue is unread
  // Entered again, with the clue read: the wheels are back on 4.
  ASSERT_TRUE(h.startSaved("zoom2", {"tutovar", "click_1", "obj_taken1", "clue1"}, {1}))
      << h.error();
  EXPECT_EQ(h.frame("lock.n1"), 4);
  ASSERT_TRUE(h.taps("lock.n1", 5) && h.taps("lock.n2", 4) && h.taps("lock.n3", 3));
  EXPECT_TRUE(h.data().click[2]);
  EXPECT_EQ(h.strip(), std::vector<int>{});  // the clue paper used up
  ASSERT_TRUE(h.run("advance 300"));
  EXPECT_EQ(h.logic().currentLabel(), "main1");
}

// One play clock: a restart of the clock (the app back from the background) replaces it, and
// it stands still on "cong".
TEST(level253_play, one_clock_counts_and_it_stops_at_cong) {
  Level253Double h;
  ASSERT_TRUE(h.startSaved("main1", {"tutovar"})) << h.error();
  const int t0 = h.data().timeCount.get();
  ASSERT_TRUE(h.run("advance 3000"));
  EXPECT_EQ(h.data().timeCount.get(), t0 + 3);
  h.logic().restartClock();
  h.logic().restartClock();
  ASSERT_TRUE(h.run("advance 2000"));
  EXPECT_EQ(h.data().timeCount.get(), t0 + 5);
  h.logic().go("cong");
  const int atCong = h.data().timeCount.get();
  ASSERT_TRUE(h.run("advance 3000"));
  EXPECT_EQ(h.data().timeCount.get(), atCong);
}

}  // namespace
}  // namespace lf::level253test
