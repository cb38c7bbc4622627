// Level 5's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the rings skipped
// after their video on both hosts, one skip press after several entries, the items' names in the
// languages, two dolls held with the stand open, the "cong" row, the objects' edge cases, and a
// paid hint free after a restart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level05/logic.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level05test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 5;

class Level5Run : public leveltest::LevelRunOf<level05::Symbol2_1, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  // In zoom17 with the clue seen: the solution video bought first (it solves nothing), then the
  // rings skipped; both charged by the shell once the player confirms.
  void videoThenSkip() {
    ASSERT_TRUE(run("tap game.zoom17\nadvance 100\n"));
    ASSERT_TRUE(shown("skip"));
    ASSERT_TRUE(shown("mcVideo_01"));
    if (auto* d = h().asDouble()) {
      auto& shell = d->shell();
      ASSERT_TRUE(run("tap game.mcVideo_01\nadvance 100\n"));
      EXPECT_EQ(shell.videoRequests, std::vector<int32_t>{1});
      EXPECT_FALSE(data().puzzlesolved17);
      ASSERT_TRUE(run("tap game.skip\nadvance 100\n"));
      ASSERT_EQ(shell.skipQuestions, std::vector<int32_t>{1}) << "the skip did not ask first";
      EXPECT_FALSE(shell.pendingSkip.has_value()) << "charged before the question's Yes";
      mc().skipcoinfun(1);  // the question's Yes
      ASSERT_TRUE(shell.pendingSkip.has_value());
      EXPECT_FALSE(data().puzzlesolved17) << "skipped before it was paid";
      ASSERT_TRUE(answerSkipCharge(true));
    } else {
      int coins = sh().totalCoins;
      ASSERT_TRUE(run("tap game.mcVideo_01\nadvance 100\n"));
      ASSERT_TRUE(tapVideoPanel());
      h().advance(100);
      videoCharge = coins - sh().totalCoins;
      if (panelShown(leveltest::kVideoPanel)) {
        ASSERT_TRUE(tapVideoPanel("btnClose"));
      }
      h().advance(100);
      // The video solves nothing: the rings and both buttons stay.
      EXPECT_FALSE(data().puzzlesolved17);
      EXPECT_TRUE(shown("skip"));
      coins = sh().totalCoins;
      ASSERT_TRUE(run("tap game.skip\nadvance 100\n"));
      ASSERT_TRUE(answerSkipQuestion(true));
      h().advance(100);
      EXPECT_FALSE(data().puzzlesolved17) << "skipped before it was paid";
      ASSERT_TRUE(tapSkipPanel());
      skipCharge = coins - sh().totalCoins;
    }
    EXPECT_TRUE(data().skipee);
    EXPECT_TRUE(data().puzzlesolved17);
    EXPECT_FALSE(shown("skip"));
    EXPECT_FALSE(shown("mcVideo_01"));
    h().advance(1500);
    EXPECT_EQ(mc().clip("aaa")->currentFrame(), 20);
    EXPECT_EQ(script::slotOf(mc(), 17), 0);  // the laptop is used up
    ASSERT_TRUE(run("tap game.aaa.oc\nadvance 2500\ntap game.downbtn\nadvance 100\n"));
    w.skipStep("rings");
  }

  int skipCharge = 0, videoCharge = 0;
};

// ---- on the engine's shell double ----

TEST(level05_walkthrough_double, the_rings_skipped_after_their_video) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("laptop"));
  r.videoThenSkip();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// The rings' close-up entered several times arms its skip button each time; one press still asks
// the shell once.
TEST(level05_walkthrough_double, one_skip_press_asks_once_after_several_entries) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("laptop"));
  const std::string room = r.h().label();
  for (int k = 0; k < 3; ++k)
    ASSERT_TRUE(r.run("tap game.zoom17\nadvance 100\nassert-label game zoom17\ntap game.downbtn\nadvance 100\n"
                      "assert-label game " + room + "\n"));
  ASSERT_TRUE(r.run("tap game.zoom17\nadvance 100\ntap game.skip\nadvance 100\n"));
  EXPECT_EQ(r.h().asDouble()->shell().skipQuestions, std::vector<int32_t>{1});
}

// The names the level gives its items, in the language the shell holds (its language number;
// none: the base table, which is English): as a player reads them on the strip and on a pick-up.
TEST(level05_items, items_are_named_in_the_players_language) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("doll1"));
  struct Case {
    const char* language;  // the shell's language number
    int item;
    const char* name;
  } cases[] = {
      {"", 2, "Doll"},         {"1", 15, "Clue paper (shelf)"}, {"4", 19, "Aimant"},
      {"13", 17, "Ноутбук"},   {"2", 2, "دمية"},       {"18", 19, "磁铁"},
      {"26", 2, "Doll"},  // not a language: the base table
  };
  for (const Case& c : cases) {
    r.h().asDouble()->shell().str3 = c.language;
    EXPECT_EQ(r.mc().itemName(c.item), c.name) << "language " << c.language << " item " << c.item;
  }
}

// Quit holding two dolls in one slot with the stand open: both come back, the slot shows 2 and
// the stand stands open with its two places filled.
TEST(level05_walkthrough_double, two_dolls_held_with_the_stand_open) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("doll4"));
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.zoom12\nadvance 100\n"
                    "tap game.A.mc\nadvance 1000\ndrag-item 2 game.A\nadvance 300\n"
                    "drag-item 2 game.A\nadvance 300\n"));
  EXPECT_EQ(r.data().Gobj[1].get(), 2);
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom12");
  EXPECT_EQ(r.h().strip(), std::vector<int>{2});
  ASSERT_TRUE(r.run("assert-text game.mcContent.mcContainer.i1.txt 2\n"
                    "assert-label game.A end\nassert-visible game.A.H2 true\n"
                    "assert-visible game.A.H3 false\n"));
  // The other two dolls finish the stand.
  ASSERT_TRUE(r.run("drag-item 2 game.A\nadvance 300\ndrag-item 2 game.A\nadvance 300\n"
                    "assert-saved num12_Corrected true\nassert-strip\n"));
  // 12 pick-ups and 5 uses before the stand, then three of its four places.
  EXPECT_EQ(r.data().pcount.get(), 3 * 20);
}

// The "cong" row of the dispatch ends the level from the view it is in: the record emptied, the
// clock stopped, the completion reported; a play of 0 seconds scores as one of 1 second.
TEST(level05_walkthrough_double, the_cong_row_ends_the_level_at_once) {
  for (int seconds : {0, 4}) {
    Level5Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("doll1"));
    r.data().timeCount = seconds;
    ASSERT_TRUE(r.mc().zoomFunLevel("cong"));
    EXPECT_EQ(r.h().label(), "cong");
    EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
    EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
    ASSERT_TRUE(r.run(seconds == 0 ? "assert-text game.score 101000\n"
                                   : "assert-text game.score 26000\n"));
    r.h().advance(3000);
    EXPECT_EQ(r.data().timeCount.get(), 0) << "the clock runs on after cong";
  }
}

// The objects' edge cases, played on saved games of the walkthrough.
TEST(level05_objects, a_lock_ignores_its_code_until_its_gate_is_set) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  // Lock 1 before its clue (zoom177) was seen: the code and the latch do nothing.
  ASSERT_TRUE(r.run("tap game.zoom52\nadvance 100\ndial game.lock N 5 3 2\n"
                    "tap game.lock.lock1\nadvance 1500\nassert-saved num1_Corrected false\n"
                    "assert-frame game.lock.lock1 1\n"));
  // Overshot, a dial stays on its last face; the view entered again shows every dial on 1.
  for (int k = 0; k < 12; ++k) ASSERT_TRUE(r.run("tap game.lock.N3\n"));
  ASSERT_TRUE(r.run("assert-frame game.lock.N3 10\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom52\nadvance 100\nassert-frame game.lock.N1 1\n"
                    "assert-frame game.lock.N3 1\n"));
}

TEST(level05_objects, a_lock_with_two_items_offers_the_one_left) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("photo"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.main2\nadvance 100\n"
                    "tap game.zoom2\nadvance 100\ndial game.lock N 6 2 8 10\nadvance 1500\n"
                    "tap game.lock.oc1\nadvance 2500\nassert-saved book_taken true\n"
                    "assert-saved C_taken2 false\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom2\nadvance 100\n"
                    "assert-frame game.lock.lock1 2\nassert-visible game.lock.oc1 false\n"
                    "assert-visible game.lock.oc true\ntap game.lock.oc\nadvance 2500\n"
                    "assert-saved C_taken2 true\n"));
}

TEST(level05_objects, drops_that_miss_change_nothing) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("fire-candle"));
  // The fire candle on the closed holder of zoom10 is a miss; opened, it is used.
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom10\nadvance 100\n"
                    "drag-item 12 game.B\nadvance 500\nassert-saved i12_Hit false\n"
                    "assert-strip 12 2\n"));
  const int pcount = r.data().pcount.get();
  ASSERT_TRUE(r.run("tap game.B.mc\nadvance 100\ndrag-item 12 game.B\nadvance 1500\n"
                    "assert-saved i12_Hit true\nassert-frame game.B 31\n"));
  EXPECT_EQ(r.data().pcount.get(), pcount + 3);
  // A doll on the closed stand of zoom12 is a miss and the count stays.
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.main3\nadvance 100\n"
                    "tap game.zoom12\nadvance 100\ndrag-item 2 game.A\nadvance 300\n"
                    "assert-saved Bhit1 false\nassert-saved Gobj1 3\n"));
}

// The candle's wick takes the Fire stick only: the Match stick dropped on it unlit is refused
// with the engine's not-yet words and stays in the strip. Once lit, the wick reads "wick (Fire
// stick)" in the same visit and on every later entry.
TEST(level05_objects, the_wick_refuses_the_unlit_match_and_keeps_its_name_once_lit) {
  {
    Level5Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("lens"));
    ASSERT_TRUE(r.run("tap-item 10\nadvance 100\nassert-label game iner3\nadvance 3000\n"
                      "drag-item 6 game.B\nadvance 500\nassert-saved i11_Hit false\n"));
    const auto* shown = r.mc().messageShown();
    EXPECT_TRUE(shown && shown->words == engine::kNotYetWords);
    ASSERT_TRUE(r.run("tap game.closeBtn1\nadvance 100\nassert-strip 9 6 10 2\n"));
  }
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("fire-stick"));
  auto caption = [&r] {
    auto c = std::dynamic_pointer_cast<MovieClip>(r.mc().lookup("B"));
    return c ? c->caption() : std::string("<no B>");
  };
  ASSERT_TRUE(r.run("tap-item 10\nadvance 100\nassert-label game iner3\n"));
  ASSERT_TRUE(r.run("drag-item 11 game.B\nadvance 1500\nassert-saved i11_Hit true\n"));
  EXPECT_EQ(caption(), "wick (Fire stick)");
  ASSERT_TRUE(r.run("tap game.closeBtn1\nadvance 100\ntap-item 10\nadvance 100\nassert-label game iner3\n"));
  EXPECT_EQ(caption(), "wick (Fire stick)");
}

// The clue pieces of iner8, reached from the four-dial lock of zoom15 once the key drawer's
// CluePaper is taken, and not before: each piece turned to its face sets its part of the lock's
// clue, and a piece goes round its four faces. The rings' clue paper lies beside them once the
// lock is open; pressed in a room it opens iner7, whose clue lets the rings turn without the
// laptop's game, and it leaves the strip with the opened rings.
TEST(level05_objects, the_clue_pieces_of_iner8_and_the_rings_clue_paper) {
  Level5Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("dollar"));
  ASSERT_TRUE(r.run("assert-label game main1\ntap game.zoom15\nadvance 100\n"
                    "assert-visible game.iner8 false\ntap game.downbtn\nadvance 100\n"));
  // The key drawer's CluePaper taken, not yet read.
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.zoom14\nadvance 100\n"
                    "drag-item 14 game.B\nadvance 1500\ntap game.B.oc\nadvance 2500\n"
                    "assert-saved dolla_taken true\ntap game.downbtn\nadvance 100\n"
                    "tap game.main1\nadvance 100\ntap game.zoom15\nadvance 100\n"
                    "assert-visible game.Mtxt true\ntap game.iner8\nadvance 100\n"
                    "assert-label game iner8\nassert-frame game.pieces 2\n"
                    "assert-visible game.paper false\n"
                    "snapshot level05_iner8_pieces.png\n"));
  const struct {
    const char* piece;
    int taps;
    const char* flag;
  } pieces[] = {{"N1", 3, "P1_Seen"}, {"N2", 2, "P2_Seen"}, {"N3", 3, "P3_Seen"}, {"N4", 2, "P4_Seen"}};
  for (const auto& p : pieces) {
    SCOPED_TRACE(p.piece);
    ASSERT_TRUE(r.run(std::string("assert-saved ") + p.flag + " false\n"));
    for (int t = 1; t < p.taps; ++t) ASSERT_TRUE(r.run(std::string("tap game.pieces.") + p.piece + "\n"));
    ASSERT_TRUE(r.run(std::string("assert-saved ") + p.flag + " false\n"));
    ASSERT_TRUE(r.run(std::string("tap game.pieces.") + p.piece + "\nassert-saved " + p.flag + " true\n"));
  }
  // Round its faces: from its fourth face the next tap shows the first again; the flag stays.
  ASSERT_TRUE(r.run("tap game.pieces.N1\nassert-frame game.pieces.N1 1\nassert-saved P1_Seen true\n"));
  // The pieces' clue opens the lock; then the paper lies in iner8.
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom15\nadvance 100\n"
                    "dial game.lock N 3 2 3 2\nadvance 1500\n"
                    "assert-saved num9_Corrected true\ntap game.lock.oc\nadvance 2500\n"
                    "tap game.lock.oc1\nadvance 2500\ntap game.taskcompl.btclose\nadvance 100\n"
                    "tap game.iner8\nadvance 100\nassert-visible game.paper true\n"));
  const int pcount = r.data().pcount.get();
  ASSERT_TRUE(r.run("tap game.paper.oc\nadvance 2500\nassert-saved cluepaper_taken true\n"
                    "tap game.main1\nadvance 100\ntap-item 21\nadvance 100\nassert-label game iner7\n"
                    "assert-saved paper_Seen true\ntap game.closeBtn1\nadvance 100\n"
                    "assert-label game main1\n"));
  EXPECT_EQ(r.data().pcount.get(), pcount) << "the rings' clue paper is no progress step";
  // The rings, with the paper's clue: solved, they take the laptop and the paper out.
  ASSERT_TRUE(r.run("tap game.zoom17\nadvance 100\nassert-visible game.skip true\n"));
  for (const char* n : {"n1", "n2", "n2", "n2", "n1", "n3", "n3", "n4", "n4", "n2", "n1", "n1", "n4", "n3"})
    ASSERT_TRUE(r.run(std::string("tap game.aaa.") + n + "\n"));
  ASSERT_TRUE(r.run("assert-saved puzzlesolved17 true\nadvance 1500\nassert-strip 16\n"));
}

// ---- in the whole shell, from its level map ----

TEST(level05_walkthrough_shell, the_rings_skipped_after_their_video_through_the_shell) {
  Level5Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("laptop"));
  ASSERT_GE(r.sh().totalCoins, 20);
  r.videoThenSkip();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.videoCharge, 10);
  EXPECT_EQ(r.skipCharge, 10);
  ASSERT_TRUE(r.playTo("cong"));
  r.completeToMap();
}

// A hint paid for once is free for good: after a restart of the app, the same press in the
// continued game shows its glow without asking for coins.
TEST(level05_walkthrough_shell, a_paid_hint_is_free_after_a_restart) {
  Level5Run r(HostKind::Shell);
  r.w.setHints(true);
  ASSERT_TRUE(r.playTo("new-game"));  // its hint point pays main1's first glow
  ASSERT_EQ(r.w.charges().size(), 1u);
  ASSERT_EQ(r.w.charges().front().coins, engine::Host::REQUIRED_HINT_PUZZLE_COINS);
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_EQ(r.h().label(), "main1");
  const int coins = r.sh().totalCoins;
  r.h().beforeHint();
  ASSERT_TRUE(r.run("tap game.hint_btn\n"));
  ASSERT_TRUE(r.h().payHint(0, 0));
  ASSERT_TRUE(r.run("advance 50\nassert-visible game.BGHintpath_mc true\nassert-frame game.BGHintpath_mc 1\n"));
  EXPECT_EQ(r.sh().totalCoins, coins);
}

}  // namespace
}  // namespace lf::level05test
