// Level 15 played in parts: games left in the machine and continued, the 19-tile board skipped
// for coins, the machine's wait for the next stone, and the ten-button panel's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level15/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level15test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 15;

// The machine of iner1 opened from the strip with its first stone set and its first
// compartment open, the small stone not yet taken.
constexpr const char* kFirstCompartment =
    "tap-item 18\nadvance 100\ndrag-item 9 game.sanim\nadvance 1000\n"
    "tap game.sanim.btn1\nadvance 4000\nassert-frame game.sanim 114\n";
// The rest of the machine's step from there, back in zoom13 without the Machine.
constexpr const char* kRestOfMachine =
    "tap game.sanim.mc\nadvance 3000\nassert-frame game.sanim 115\n"
    "drag-item 9 game.sanim\nadvance 1000\ntap game.sanim.btn2\nadvance 4000\n"
    "tap game.sanim.mc1\nadvance 3000\ndrag-item 9 game.sanim\nadvance 1000\n"
    "tap game.sanim.btn3\nadvance 4000\ntap game.sanim.mc2\nadvance 2500\n"
    "tap game.closeBtn\nadvance 100\nassert-label game zoom13\nassert-strip 12\n";

class Level15Run : public leveltest::LevelRunOf<level15::GameMc_15, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  // Leaves the level by its way home (the double: the shell's main menu; the shell: the Back
  // key's exit panel), restarts the app and opens the level onto its start screen, whether or
  // not it offers a saved game.
  ::testing::AssertionResult leaveAndReopen() {
    if (auto* d = h().asDouble()) {
      d->shell().MainMenu();
    } else {
      app().stage->backKey();
      if (!app().tap("exit_panel.exit_btn"))
        return ::testing::AssertionFailure() << "the exit panel's exit button takes no tap";
      app().loop.advance(10);
    }
    if (auto r = h().restart(); !r) return r;
    return h().openLevel();
  }
  bool continueOffered() { return mc().getChildByName("continuebtn")->visible(); }

  // zoom13 with the four symbols set: the 19-tile board up, its skip shown.
  void boardUp() {
    ASSERT_TRUE(playTo("third-room"));
    ASSERT_TRUE(run("tap game.zoom13\nadvance 100\n"
                    "drag-item 5 game.sanim\nadvance 700\ndrag-item 5 game.sanim\nadvance 700\n"
                    "drag-item 5 game.sanim\nadvance 700\ndrag-item 5 game.sanim\nadvance 1000\n"
                    "assert-frame game.sanim 2\n"));
    ASSERT_TRUE(shown("skip"));
  }
};

// ---- a game left in the machine, on both hosts ----

class level15_machine : public ::testing::TestWithParam<HostKind> {};

// Left by the app going to the background with a compartment open: the continued game is in the
// view the machine was opened from, the Machine back in the strip; opened again it shows the
// open compartment with its small stone, and the level plays on to its exit.
TEST_P(level15_machine, left_for_the_background_with_a_compartment_open_continues_there) {
  Level15Run r(GetParam());
  ASSERT_TRUE(r.playTo("symbol-panel"));
  ASSERT_TRUE(r.run(kFirstCompartment));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom13");
  EXPECT_EQ(r.data().Gobj[2], 2);
  ASSERT_TRUE(r.run("assert-strip 18 9\n"));
  ASSERT_TRUE(r.run("tap-item 18\nadvance 100\nassert-frame game.sanim 114\n"));
  ASSERT_TRUE(r.run(kRestOfMachine));
  r.w.skipStep("machine");
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().label(), "cong");
}

// Left by its way home with the second stone set and its compartment still shut: continued in
// the view the machine was opened from, the machine waits for its button; the level plays on to
// its exit.
TEST_P(level15_machine, left_by_the_way_home_with_a_stone_set_continues_there) {
  Level15Run r(GetParam());
  ASSERT_TRUE(r.playTo("symbol-panel"));
  ASSERT_TRUE(r.run(kFirstCompartment));
  ASSERT_TRUE(r.run("tap game.sanim.mc\nadvance 3000\ndrag-item 9 game.sanim\nadvance 1000\n"
                    "assert-frame game.sanim 128\n"));
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "zoom13");
  EXPECT_EQ(r.data().Gobj[2], 1);
  ASSERT_TRUE(r.run("assert-strip 12 18 9\n"));
  ASSERT_TRUE(r.run("tap-item 18\nadvance 100\nassert-frame game.sanim 128\n"
                    "tap game.sanim.btn2\nadvance 4000\ntap game.sanim.mc1\nadvance 3000\n"
                    "drag-item 9 game.sanim\nadvance 1000\ntap game.sanim.btn3\nadvance 4000\n"
                    "tap game.sanim.mc2\nadvance 2500\ntap game.closeBtn\nadvance 100\n"
                    "assert-strip 12\n"));
  r.w.skipStep("machine");
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().label(), "cong");
}

INSTANTIATE_TEST_SUITE_P(level15_play, level15_machine, ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

// ---- on the engine's shell double ----

// The machine waits 2.5 s after a small stone is taken before it takes the next stone, while the
// pick-up gives input back as it lands: after some 2.3 s for the first small stone, after 0.4 s for
// one joining a small stone held. Closed before the wait ends, the view left drops it: input is
// on in zoom13 and stays on, and the machine opened again (from main3) waits for its next stone at once.
TEST(level15_play_double, taking_a_small_stone_never_leaves_input_off) {
  constexpr const char* kClose =
      "tap game.closeBtn\nadvance 100\nassert-label game zoom13\nadvance 3000\n"
      "tap game.downbtn\nadvance 100\nassert-label game main3\ntap-item 18\nadvance 100\n";
  const struct {
    const char* why;
    std::string lines;
    int waiting;  // the machine's frame waiting for the next stone
    const char* nextStone;
  } cases[] = {
      {"the first closed within the wait", std::string("tap game.sanim.mc\nadvance 2350\n") + kClose,
       115, "stone_hit2"},
      {"the second, joining the first, closed within the wait",
       std::string("tap game.sanim.mc\nadvance 3000\ndrag-item 9 game.sanim\nadvance 1000\n"
                   "tap game.sanim.btn2\nadvance 4000\ntap game.sanim.mc1\nadvance 600\n") +
           kClose,
       229, "stone_hit3"},
      {"the first, staying", "tap game.sanim.mc\nadvance 2600\n", 115, "stone_hit2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Level15Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("symbol-panel"));
    ASSERT_TRUE(r.run(kFirstCompartment));
    ASSERT_TRUE(r.run(c.lines));
    EXPECT_EQ(r.mc().find<MovieClip>("sanim")->currentFrame(), c.waiting);
    ASSERT_TRUE(r.run("drag-item 9 game.sanim\nadvance 1000\n"));
    EXPECT_TRUE(r.data().flag(c.nextStone));
  }
}

// The 19-tile board skipped: the shell asks first, then charges; Yes with the charge refused
// leaves the board as it is, paid it opens the panel on the Machine.
TEST(level15_play_double, the_tile_board_skipped_asks_then_charges) {
  Level15Run r(HostKind::Double);
  r.boardUp();
  ASSERT_FALSE(HasFatalFailure());
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.skip\nadvance 100\n"));
  ASSERT_EQ(shell.skipQuestions, std::vector<int32_t>{3}) << "the skip did not ask first";
  EXPECT_FALSE(shell.pendingSkip.has_value()) << "charged before the question's Yes";
  r.mc().skipcoinfun(3);
  ASSERT_TRUE(r.answerSkipCharge(false));  // not paid
  r.h().advance(1000);
  EXPECT_FALSE(r.data().puzzlesolved[28]);
  EXPECT_TRUE(r.shown("skip"));
  r.mc().skipcoinfun(3);
  ASSERT_TRUE(shell.pendingSkip.has_value()) << "a second skip is charged again";
  ASSERT_TRUE(r.answerSkipCharge(true));
  EXPECT_TRUE(r.data().puzzlesolved[28]);
  EXPECT_FALSE(r.data().skipee) << "the board's skip is not the ring holder's";
  // 500 ms later the panel opens as a solved board opens it: from frame 3, input off and
  // "Slide1", to the Machine on frame 14.
  r.h().asDouble()->sound().clearEvents();
  r.h().advance(500);
  EXPECT_EQ(r.mc().find<MovieClip>("sanim")->currentFrame(), 3);
  EXPECT_FALSE(r.mc().mouseEnabled());
  auto played = r.h().asDouble()->sound().played();
  EXPECT_NE(std::find(played.begin(), played.end(), "Slide1"), played.end());
  r.h().advance(1000);
  ASSERT_TRUE(r.run("assert-frame game.sanim 14\ntap game.sanim.mc\nadvance 2500\n"
                    "assert-saved machine true\n"));
  EXPECT_FALSE(r.shown("skip"));
  r.w.skipStep("symbol-panel");
  ASSERT_TRUE(r.playTo("cong"));
}

// The ten buttons: n1 to n10 in order, counted by `loadMc` ten frames a press; before the pungi
// was played the whole order in does not open the panel and the next press empties it; a wrong
// button at any step empties it, n10 too.
TEST(level15_play_double, the_ten_buttons_take_n1_to_n10_once_the_pungi_played) {
  const struct {
    const char* presses;
    bool pungiPlayed;
    int loadFrame;  // loadMc's frame after the presses (1: empty)
    bool solved;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10", false, 101, false},
      {"1 2 3 4 5 6 7 8 9 10 1", false, 1, false},
      {"1 2 10", true, 1, false},
      {"1 2 3 10", true, 1, false},
      {"1 2 3 4 5 6 7 8 9 1", true, 1, false},
      {"1 2 3 4", true, 41, false},
      {"2 1 2 3", true, 31, false},
      {"1 2 3 4 5 6 7 8 9 10", true, 101, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.presses);
    Level15Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("third-room"));
    r.data().magudi_hit.save(c.pungiPlayed);
    std::string taps = "tap game.zoom22\nadvance 100\n";
    std::istringstream presses(c.presses);
    for (std::string n; presses >> n;) taps += "tap game.panel.n" + n + "\n";
    ASSERT_TRUE(r.run(taps));
    EXPECT_EQ(r.mc().find<MovieClip>("panel.loadMc")->currentFrame(), c.loadFrame);
    EXPECT_EQ(r.data().puzzlesolved[13], c.solved);
    EXPECT_EQ(r.mc().find<MovieClip>("panel.clue")->visible(), c.pungiPlayed);
  }
}

// The dial lock waits for the 24-tile board: its code set before the board is solved leaves it
// shut, and both the entry and the tap on its body say that the tile board comes first (not
// that a clue is missing: the clue of its code is on the ring assembly from the start). Once
// the board is solved the same code opens it.
TEST(level15_play_double, the_dial_lock_says_the_tile_board_is_first) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("ring-orders"));
  const auto notice = [&r] {
    auto m = r.mc().find<MovieClip>("Mtxt");
    return m && m->visible() ? m->currentFrame() : 0;
  };
  const char* code =
      "tap game.L.n1\ntap game.L.n1\ntap game.L.n1\ntap game.L.n1\ntap game.L.n2\n"
      "tap game.L.n2\ntap game.L.n3\ntap game.L.n4\ntap game.L.n4\ntap game.L.n4\n";
  ASSERT_TRUE(r.run("tap game.zoom1\nadvance 100\nassert-label game zoom1\n"));
  EXPECT_EQ(notice(), 6);
  ASSERT_TRUE(r.run(std::string("advance 3000\n") + code + "tap game.L.lock1\nadvance 100\n"));
  EXPECT_EQ(notice(), 6);
  ASSERT_TRUE(r.run("advance 1000\nassert-saved puzzlesolved6 false\nassert-frame game.L.lock1 1\n"
                    "tap game.downbtn\nadvance 100\nassert-label game main1\n"));
  ASSERT_TRUE(r.playTo("dial-lock"));
  ASSERT_TRUE(r.playTo("cong"));
}

// The exit door of zoom63 stays shut while the lever of zoom8 stands up, and says so: it is
// not an empty box. Pulled, the lever readies it (its button shows) and the words go.
TEST(level15_play_double, the_shut_exit_door_says_the_lever_is_up) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("second-red-lever"));
  ASSERT_TRUE(r.run("tap game.gate.main3\nadvance 100\ntap game.zoom63\nadvance 100\n"
                    "assert-frame game.F 1\n"));
  EXPECT_NE(leveltest::wordsOnScreen(r.w).find("exit door: shut (lever: up)"), std::string::npos)
      << leveltest::wordsOnScreen(r.w);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.downbtn\nadvance 100\n"
                    "assert-label game main1\n"));
  ASSERT_TRUE(r.playTo("lever-pull"));
  ASSERT_TRUE(r.run("tap game.gate.main3\nadvance 100\ntap game.zoom63\nadvance 100\n"
                    "assert-frame game.F 42\n"));
  EXPECT_EQ(leveltest::wordsOnScreen(r.w).find("exit door: shut"), std::string::npos);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.downbtn\nadvance 100\n"
                    "assert-label game main1\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

// Each ring order's hot spot in main1 names the ring whose order its close-up shows: the hot
// spots stand in the hint order (zoom2, zoom4, zoom5, zoom3), not in the rings' order, so a
// number by place would name another ring.
TEST(level15_play_double, each_ring_order_is_titled_by_the_ring_it_shows) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  for (const char* view : {"zoom2", "zoom3", "zoom4", "zoom5"}) {
    SCOPED_TRACE(view);
    const std::string room = leveltest::wordsOnScreen(r.w);
    const std::string key = std::string("gameMc.") + view + "\tlook\tring order: ";
    const size_t at = room.find(key);
    ASSERT_NE(at, std::string::npos) << room;
    const size_t from = at + key.size();
    const std::string ring = room.substr(from, room.find('\n', from) - from);
    ASSERT_TRUE(r.run(std::string("tap game.") + view + "\nadvance 100\n"));
    const std::string shown = leveltest::wordsOnScreen(r.w);
    EXPECT_NE(shown.find("\t" + ring + ": "), std::string::npos) << ring << "\n" << shown;
    ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main1\n"));
  }
}

// A ring dropped anywhere on the ring holder of zoom7 (over its dials, away from the ring plate)
// goes onto its place; the second plays the holder on, which opens its plate and the lever.
TEST(level15_play_double, rings_dropped_over_the_whole_holder_are_set) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("ring-assembly"));
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\n"
                    "assert-visible game.ranim.r1.i1 false\n"
                    "drag-item 1 game.ranim.n1\nadvance 500\n"
                    "assert-saved ring_hit1 true\n"
                    "assert-visible game.ranim.r1.i1 true\n"
                    "assert-visible game.ranim.r1.i2 false\n"
                    "assert-saved puzzlesolved1 false\n"
                    "drag-item 2 game.ranim.n4\nadvance 1500\n"
                    "assert-saved ring_hit2 true\n"
                    "assert-saved puzzlesolved1 true\n"
                    "assert-saved puzzlesolved12 true\n"
                    "assert-frame game.ranim 2\n"
                    "tap game.ranim.r1.mc\nadvance 2500\n"
                    "assert-saved flever true\n"
                    "assert-strip 3\n"));
}

// The ring holder shown again once it has opened (the lever not yet taken) reads 4 3 2 4 on its
// dials and offers the lever. The ring that opened it leaves no name on the hover label.
TEST(level15_play_double, the_opened_ring_holder_reads_4_3_2_4_when_shown_again) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("ring-assembly"));
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\n"
                    "drag-item 1 game.ranim.r1\nadvance 500\n"
                    "drag-item 2 game.ranim.r1\nadvance 1500\n"
                    "assert-saved puzzlesolved12 true\n"));
  auto label = r.mc().find<TextField>("txtObject");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "") << "the used ring's name stays";
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom7\nadvance 100\n"));
  const int faces[] = {4, 3, 2, 4};
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(r.frame("ranim.n" + std::to_string(k)), faces[k - 1]) << "dial " << k;
  ASSERT_TRUE(r.run("tap game.ranim.r1.mc\nadvance 2500\nassert-saved flever true\n"));
}

// The 19-tile board solved by hand: its skip button goes as the panel's opening starts (frame 3),
// not at its end.
TEST(level15_play_double, the_tile_board_solved_by_hand_hides_its_skip_as_it_opens) {
  Level15Run r(HostKind::Double);
  r.boardUp();
  ASSERT_FALSE(HasFatalFailure());
  // Marks on tiles 3, 6, 8 and 13 go to 5, 15, 1 and 19 in twelve swaps.
  const int swaps[][2] = {{4, 8},  {3, 4},   {2, 3},   {1, 2},   {4, 5},   {6, 9},
                          {9, 12}, {12, 16}, {13, 14}, {14, 18}, {15, 16}, {18, 19}};
  for (const auto& s : swaps)
    ASSERT_TRUE(r.run("tap game.sanim.i" + std::to_string(s[0]) + "\ntap game.sanim.i" +
                      std::to_string(s[1]) + "\nadvance 300\n"));
  ASSERT_TRUE(r.data().puzzlesolved[28]);
  EXPECT_TRUE(r.shown("skip")) << "the skip goes before the opening";
  r.h().advance(400);  // the opening starts 300 ms after the solving swap
  EXPECT_GE(r.frame("sanim"), 3);
  EXPECT_LT(r.frame("sanim"), 14);
  EXPECT_FALSE(r.shown("skip")) << "the skip stays during the opening";
}

// A room's hot spot opens its close-up on the tap, not on the press alone.
TEST(level15_play_double, close_ups_open_on_the_tap) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("press game.zoom10\nadvance 100\nassert-label game main1\n"
                    "release game.zoom10\nadvance 100\nassert-label game zoom10\n"));
}

// A game that reached the game frame is offered to continue; a record whose `saveCheck` was
// taken away (`saved` alone) is not, and the level starts afresh.
TEST(level15_play_double, only_a_record_marked_by_saveCheck_offers_continue) {
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "marked" : "saveCheck removed");
    Level15Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("tile-board"));
    ASSERT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
    if (!marked) r.mc().sharedobj.data->remove("saveCheck");
    ASSERT_TRUE(r.leaveAndReopen());
    EXPECT_EQ(r.continueOffered(), marked);
  }
}

// The effects switched off by the level's own button silence the sounds of the language button
// and of the level's end too (they follow the shell's switch, not the copy taken at hand-over).
TEST(level15_play_double, the_effects_button_silences_every_effect) {
  Level15Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  auto count = [&r](const std::string& name) {
    const auto p = r.h().asDouble()->sound().played();
    return std::count(p.begin(), p.end(), name);
  };
  const auto before = count("end");
  r.mc().playsound1("end");
  EXPECT_EQ(count("end"), before + 1) << "effects on: it plays";
  ASSERT_TRUE(r.run("tap game.btnMute\nadvance 100\n"));
  r.mc().playsound1("end");
  r.mc().playsound("ClickSnd1");
  EXPECT_EQ(count("end"), before + 1) << "effects off: nothing";
}

// ---- in the whole shell ----

// The 19-tile board skipped through the shell's panels: the question first; with too few coins
// the charge takes none and leaves the board unsolved; with enough, 20 coins once, and the panel
// opens on the Machine; entered again, the solved board offers no skip.
TEST(level15_play_shell, the_tile_board_skipped_for_20_coins) {
  Level15Run r(HostKind::Shell);
  r.boardUp();
  ASSERT_FALSE(HasFatalFailure());
  auto skip = [&r] {
    ASSERT_TRUE(r.acceptSkip("tap game.skip\nadvance 100\n"));
    ASSERT_TRUE(r.tapSkipPanel());
  };
  r.sh().totalCoins = 10;
  skip();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.sh().totalCoins, 10);
  EXPECT_FALSE(r.data().puzzlesolved[28]);
  // Short of coins, the confirm offers the coin shop; closed, nothing was bought.
  auto shop = r.sh().clip("mcEarnCoins");
  ASSERT_TRUE(shop && shop->visible()) << "no coin shop offered";
  ASSERT_TRUE(r.app().tap("mcEarnCoins.btnClose"));
  if (r.panelShown(leveltest::kSkipPanel)) {
    ASSERT_TRUE(r.tapSkipPanel("btnClose"));
  }
  r.h().advance(500);
  EXPECT_FALSE(r.data().puzzlesolved[28]);
  EXPECT_TRUE(r.shown("skip"));

  r.sh().totalCoins = 100;
  skip();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.sh().totalCoins, 80);
  EXPECT_TRUE(r.data().puzzlesolved[28]);
  EXPECT_FALSE(r.shown("skip"));
  r.h().advance(1500);
  ASSERT_TRUE(r.run("assert-frame game.sanim 14\ntap game.sanim.mc\nadvance 2500\n"
                    "assert-saved machine true\n"));
  EXPECT_EQ(r.sh().totalCoins, 80);
  r.w.skipStep("symbol-panel");
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().label(), "cong");
}

}  // namespace
}  // namespace lf::level15test
