// Level 8's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the walkthrough
// button's charge, the hints' charges in order, and main3's extra rows with the back target they
// leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/level08/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level08test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 8;

using Level8Run = leveltest::LevelRunOf<level08::GameMc_8, kLevel>;

// ---- on the engine's shell double ----

// The walkthrough button shows the shell's price and asks the shell to charge it for level 8.
TEST(level08_walkthrough_double, the_walkthrough_button_asks_the_shell) {
  Level8Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  auto& shell = r.h().asDouble()->shell();
  auto price = r.mc().find<TextField>("walkthrough.coin5.txt");
  ASSERT_TRUE(price);
  EXPECT_EQ(price->text(), std::to_string(shell.REQUIRED_WALKTHROUGH_COINS));
  ASSERT_TRUE(r.run("tap game.walkthrough\nadvance 100\n"));
  EXPECT_EQ(shell.walkthroughRequests, std::vector<int32_t>{8});
}

// ---- in the whole shell, from its level map ----

// The hint points of the table, paid through the shell's panel: what the shell was asked and
// charged, in order. A room hint of a close-up once entered is free.
TEST(level08_walkthrough_shell, hints_at_chosen_points_charged_by_the_economy) {
  const int price = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  const std::vector<HintCharge> expected = {
      {"main1", 1, price}, {"main1", 2, price},    {"main1", 0, 0},
      {"zoom5", 0, 0},     {"zoom10", 600, price}, {"zoom33", 102, price},
  };
  Level8Run r(HostKind::Shell);
  r.w.setHints(true);
  r.w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(r.sh().totalCoins, price * 4);
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.w.charges(), expected);
}

// main3's room rule once its entries 22 to 27 are done: the air pump, then the fire's number,
// pointed at in main3 itself under charge ids 32 and 28. Pointing at the room shown leaves its
// down button leading back to room 1; a pointer declined in a close-up leaves that close-up's
// down button on the room it points at.
TEST(level08_walkthrough_double, main3s_extra_rows_and_the_back_target_they_leave) {
  Level8Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  auto& d = r.data();
  for (auto* f : {&d.doorlever_taken1, &d.inkpart_taken1, &d.receiver_taken1, &d.Clue_Saw[6],
                  &d.cluepiece_taken[3], &d.mirror_taken[3]})
    f->save(true);
  auto& shell = r.h().asDouble()->shell();
  struct Row {
    const char* set;  // the flag set before the request ("" none)
    int hid, charge;
  };
  for (const Row& row : {Row{"", 32, 32}, Row{"airpump_taken1", 33, 28}}) {
    SCOPED_TRACE(row.hid);
    if (*row.set) r.mc().state().save(row.set, Value(true));
    ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.hint_btn\nadvance 50\n"));
    ASSERT_FALSE(shell.hintRequests.empty());
    EXPECT_EQ(shell.hintRequests.back().hintNumber, row.charge);
    EXPECT_EQ(shell.hintRequests.back().kind, 2);
    EXPECT_EQ(r.mc().HID, row.hid);
    shell.answerHint(true);
    r.h().advance(1000);
    EXPECT_EQ(r.h().label(), "main3");
    ASSERT_TRUE(r.run("assert-visible game.BGHintpath_mc true\n"));
    EXPECT_EQ(r.mc().backTarget(), "main1") << "main3's down button leads nowhere";
    ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main1\n"));
  }
  // zoom13 with the refiller taken but not used points at the ground of zoom12 in main2;
  // declined, its down button leads there.
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.zoom13\nadvance 100\n"
                    "tap game.hint_btn\nadvance 50\n"));
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 16);
  shell.answerHint(false);
  EXPECT_EQ(r.mc().backTarget(), "main2");
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main2\n"));
}

}  // namespace
}  // namespace lf::level08test
