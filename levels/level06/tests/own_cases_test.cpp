// Level 6's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a room hint
// declined or taken and the down button it leaves, the slots' holders cleared with the marks,
// main2's way back to main1, and the one music loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level06/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level06test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 6;

using Level6Run = leveltest::LevelRunOf<level06::GameMc_6, kLevel>;

// A room path declined in a close-up leaves its down button on the close-up's own room; the
// main4 item list asked in main4 leaves main4's down button leading to main3.
TEST(level06_walkthrough_double, a_room_path_hint_leaves_the_down_button_where_the_view_leads) {
  Level6Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.zoom4\nadvance 100\ntap game.hint_btn\nadvance 50\n"));
  ASSERT_FALSE(shell.hintRequests.empty());
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 1);
  EXPECT_EQ(shell.hintRequests.back().kind, 2);
  shell.answerHint(false);
  EXPECT_EQ(r.mc().backTarget(), "main1");
  ASSERT_TRUE(r.run("assert-label game zoom4\ntap game.downbtn\nadvance 100\nassert-label game main1\n"));

  ASSERT_TRUE(r.playTo("lock2"));
  ASSERT_TRUE(r.run("assert-label game main4\ntap game.hint_btn\nadvance 50\n"));
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 52);
  shell.answerHint(true);
  r.h().advance(1000);
  ASSERT_TRUE(r.run("assert-label game main4\nassert-frame game.BGHintpath_mc 25\n"
                    "tap game.downbtn\nadvance 100\nassert-label game main3\n"));
}

// The stone marked in zoom11 glows in its slot's holder; the next clearing of the marks (the
// way back) hides the holders of every slot, that one with the glow in it.
TEST(level06_walkthrough_double, clearing_the_marks_hides_the_slots_holders) {
  Level6Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("stone1"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.zoom11\nadvance 100\ntap game.hint_btn\nadvance 50\n"));
  ASSERT_FALSE(shell.hintRequests.empty());
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 169);
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 50\nassert-marked 4\nadvance 1000\n"
                    "assert-visible game.mcContent.mcContainer.i1.mj true\n"
                    "tap game.downbtn\nadvance 100\n"));
  for (const char* slot : {"i1", "i2", "i3"})
    EXPECT_TRUE(r.run(std::string("assert-visible game.mcContent.mcContainer.") + slot + ".mj false\n"))
        << slot;
}

// The main2 fault of the rooms' buttons: a player who goes on to main2 before the door is open
// comes back to main1 by main2's room button, and the level can still be finished.
TEST(level06_walkthrough_double, main2_leads_back_to_main1) {
  Level6Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main2\n"
                    "tap game.main1\nadvance 100\nassert-label game main1\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

// The level's music is one loop, however often it is started (a resume signalled twice, the
// pause overlay's close).
TEST(level06_walkthrough_double, one_music_loop_however_often_it_starts) {
  Level6Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("bucket"));
  auto loops = [&r] {
    int n = 0;
    for (const auto& ch : r.mc().sounds()->mixer().playing())
      if (ch->className() == "bgSound") ++n;
    return n;
  };
  ASSERT_EQ(loops(), 1);
  r.mc().levelsound();
  r.mc().soundreset();
  r.mc().soundreset();
  EXPECT_EQ(loops(), 1);
}

}  // namespace
}  // namespace lf::level06test
