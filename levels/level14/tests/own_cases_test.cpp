// Level 14's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the tasks and
// hits of a new game, a record without a view, the one music loop, the last item hint shown again
// on a room entry, the knife lock's conditions, and the items two locks use up as they pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level14/logic.h"
#include "levels/level14/scenes.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level14test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 14;

using Level14Run = leveltest::LevelRunOf<level14::GameMc_14, kLevel>;

TEST(level14_walkthrough_double, a_new_game_opens_at_zoom1_and_the_bears_complete_task_1) {
  Level14Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("funnel"));
  EXPECT_TRUE(r.data().task1);
  EXPECT_FALSE(r.data().task2);
  EXPECT_TRUE(r.data().Ahit[3]);
  EXPECT_EQ(r.data().pcount, 16);
}

// A record with the saved marker but no view to resume at continues at zoom1, with its fields.
TEST(level14_walkthrough_double, a_record_without_a_view_continues_at_zoom1) {
  Level14Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("bears-of-main1"));
  r.mc().sharedobj.data->remove("labelname");
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom1");
  EXPECT_EQ(r.data().pcount, 4);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{19, 18}));
}

// The level's music: one loop from the start screen on, whatever starts it again (the game frame,
// the music switch turned on again).
TEST(level14_walkthrough_double, one_music_loop_at_a_time) {
  Level14Run r(HostKind::Double);
  r.w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  auto loops = [&r] {
    int n = 0;
    for (const auto& ch : r.mc().sounds()->mixer().playing())
      if (ch->className() == "bgSound") ++n;
    return n;
  };
  EXPECT_EQ(loops(), 1) << "the start screen";
  ASSERT_TRUE(r.playTo("new-game"));
  EXPECT_EQ(loops(), 1) << "the game frame";
  r.mc().levelsound();
  r.mc().levelsound();
  EXPECT_EQ(loops(), 1) << "levelsound again";
}

// After an inventory hint on the Bottle (the Funel not yet in it), entering a room shows it again
// under its own id 70: unpaid, the shell is asked to charge it first (refused: nothing shows;
// granted: the Bottle's slot is marked); paid, main1 marks it at once, and main2, which clears
// the marks as its entry ends, shows nothing.
TEST(level14_walkthrough_double, a_room_entry_shows_the_last_item_hint_again_under_its_id) {
  Level14Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("bottle"));
  auto& shell = r.h().asDouble()->shell();
  auto marked = [&r] { return r.mc().getChildByName("InvenHintpath_mc")->visible(); };
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom13\nadvance 100\n"));
  shell.hintRequests.clear();
  ASSERT_TRUE(r.run("tap game.hint_btn\nadvance 50\n"));
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 7045);
  ASSERT_TRUE(shell.hintPanelShown());
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 1500\n"));
  EXPECT_EQ(r.mc().inventoryHintItem(), 6);
  EXPECT_TRUE(r.mc().itemHintOpen());
  shell.dontshow_hintvar = false;  // the shell asks before every charge
  shell.hintRequests.clear();
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "main2");
  ASSERT_EQ(shell.hintRequests.size(), 1u) << "main2 asked for no charge";
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 70);
  ASSERT_TRUE(shell.hintPanelShown());
  shell.answerHint(false);
  ASSERT_TRUE(r.run("advance 100\n"));
  EXPECT_FALSE(marked());
  shell.hintRequests.clear();
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\n"));
  ASSERT_EQ(shell.hintRequests.size(), 1u) << "main3 asked for no charge";
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 70);
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 1000\n"));
  EXPECT_EQ(r.mc().zoomID, 70);
  EXPECT_TRUE(marked());
  // Id 70 paid now: free in every room.
  shell.ZSarrShownHint->push(Value("1470"));
  shell.hintRequests.clear();
  ASSERT_TRUE(r.run("tap game.main1B\nadvance 10\n"));
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_TRUE(marked());
  ASSERT_TRUE(r.run("tap game.main2\nadvance 10\n"));
  EXPECT_EQ(r.h().label(), "main2");
  EXPECT_FALSE(marked()) << "main2 clears the marks as its entry ends";
  EXPECT_TRUE(shell.hintRequests.empty());
}

// The knife lock of zoom6 opens by taps on its wheels once the battery box was seen and both
// batteries are in the holder (set here through the state): code 6 7 5 12, wheels from 1. The
// lock stays shut on the right code while a condition is missing.
TEST(level14_walkthrough_double, the_knife_lock_opens_by_its_wheels_once_its_conditions_hold) {
  Level14Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("funnel"));
  auto taps = [](int wheel, int n) {
    std::string lines;
    for (int k = 0; k < n; ++k) lines += "tap game.lock.n" + std::to_string(wheel) + "\n";
    return lines;
  };
  const std::string code = taps(1, 5) + taps(2, 6) + taps(3, 4) + taps(4, 11);
  r.data().save("Bhit6", Value(true));
  ASSERT_TRUE(r.run("tap game.zoom6\nadvance 100\n" + code + "advance 1000\n"));
  EXPECT_FALSE(r.data().puzzlesolved[1]) << "opened without the batteries in their holder";
  // Its right code said why it stays shut: the level's message that the battery slot is left.
  const engine::GameMc::ShownMessage* said = r.h().logic().messageShown();
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->frame, level14::kBatteriesMessage);
  EXPECT_EQ(said->words, "");
  r.data().save("batteryhit", Value(true));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom6\nadvance 100\n" + code +
                    "advance 1000\nassert-saved puzzlesolved1 true\n"
                    "assert-frame game.lock 15\ntap game.lock.mc\nadvance 2500\n"));
  EXPECT_TRUE(r.data().knief_taken);
  EXPECT_EQ(r.h().strip().front(), 5);
}

// The shelf of zoom8 (the room hint of main3 points at it once the box is empty) says that the
// rope holds it up until the cut lets it down with the bottle lock's code.
TEST(level14_walkthrough_double, the_shelf_reads_held_up_by_the_rope_until_the_cut) {
  Level14Run r(HostKind::Double);
  auto shelf = [&r] {
    auto words = std::dynamic_pointer_cast<TextField>(r.h().logic().lookup("A.caption"));
    return words ? words->text() : std::string("<no caption>");
  };
  ASSERT_TRUE(r.playTo("knife"));
  ASSERT_TRUE(r.run("tap game.zoom8\nadvance 100\nassert-label game zoom8\nassert-frame game.A 1"));
  EXPECT_EQ(shelf(), "shelf (held up by the rope)");
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100"));
  ASSERT_TRUE(r.playTo("cut"));
  ASSERT_TRUE(r.run("tap game.zoom8\nadvance 100\nassert-label game zoom8\nassert-frame game.A 30"));
  EXPECT_EQ(shelf(), "shelf (let down)");
}

// The glass lock and the lock of zoom28 take the Book and the Mobile out of the strip as their
// code passes, before their opening plays (the lock still on its shut frame).
TEST(level14_walkthrough_double, two_locks_use_up_their_item_as_the_code_passes) {
  struct Case {
    const char* after;  // the walkthrough step the lock is reached from
    const char* reach;
    std::vector<int> turns;  // taps on wheels n1, n2, ...
    int item;
  };
  const Case cases[] = {
      {.after = "read-book",
       .reach = "tap game.main2\nadvance 100\ntap game.zoom16\nadvance 100\n",
       .turns = {1, 4, 2, 5, 6, 0, 1, 3},  // 2 5 3 6 7 1 2 4 from 1
       .item = 11},
      {.after = "mobile-buttons",
       .reach = "tap game.main1B\nadvance 100\ntap game.zoom28\nadvance 100\n",
       .turns = {2, 5, 3, 4},  // 1 4 2 3 from 5, past 6 to 1
       .item = 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Level14Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo(c.after));
    ASSERT_TRUE(r.run(c.reach));
    auto strip = r.h().strip();
    ASSERT_NE(std::find(strip.begin(), strip.end(), c.item), strip.end());
    for (size_t k = 0; k < c.turns.size(); ++k)
      ASSERT_TRUE(r.taps("game.lock.n" + std::to_string(k + 1), c.turns[k]));
    strip = r.h().strip();
    EXPECT_EQ(std::find(strip.begin(), strip.end(), c.item), strip.end()) << "still in the strip";
    EXPECT_EQ(r.frame("lock"), 1) << "the opening has begun";
    ASSERT_TRUE(r.run("advance 1500\n"));
    EXPECT_GT(r.frame("lock"), 1);
  }
}

}  // namespace
}  // namespace lf::level14test
