// Level 4's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the swap puzzle
// skipped for coins on both hosts, a game left in an inner view, the document the shell hosts and
// its level-end overlay and event, the hints' charges in order, and each lock's second clip opened
// in the further view it stands in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/level04/logic.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level04test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 4;
constexpr const char* kButton = "titlemove.TotalLevel.L4";

class Level4Run : public leveltest::LevelRunOf<level04::GameMc_4, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  // The map's button of level 4: its clip's frame 3 marks it completed.
  int buttonFrame() { return mapButtonFrame(kButton); }

  // The swap puzzle of zoom20 skipped for coins instead of solved: the skip asks the shell,
  // which charges it only once the player confirms.
  void skipSwapPuzzle() {
    ASSERT_TRUE(run("tap game.zoom20\nadvance 100\n"));
    ASSERT_TRUE(mc().clip("skip")->visible());
    if (h().asDouble()) {
      auto& shell = h().asDouble()->shell();
      ASSERT_TRUE(run("tap game.skip\nadvance 100\n"));
      ASSERT_TRUE(shell.pendingSkip.has_value()) << "the skip asked the shell nothing";
      h().advance(1000);
      ASSERT_FALSE(data().D1_Move) << "skipped before it was paid";
      ASSERT_TRUE(answerSkipCharge(true));
    } else {
      const int coins = sh().totalCoins;
      auto price = mc().find<TextField>("skip.skip135.txt");
      ASSERT_TRUE(price);
      EXPECT_EQ(price->text(), Value(shell::skipPriceFor(kLevel)).toString());
      ASSERT_TRUE(run("tap game.skip\nadvance 100\n"));
      ASSERT_TRUE(panelShown(leveltest::kSkipPanel)) << "the skip panel is not shown";
      EXPECT_EQ(sh().REQUIRED_SKIP_PUZZLE_COINS, shell::skipPriceFor(kLevel));
      h().advance(1000);
      ASSERT_FALSE(data().D1_Move) << "skipped before it was paid";
      ASSERT_TRUE(tapSkipPanel());
      skipCharge = coins - sh().totalCoins;
      EXPECT_FALSE(panelShown(leveltest::kSkipPanel)) << "the skip panel stayed";
    }
    // Charged: the skip plays the solved animation.
    EXPECT_TRUE(data().skipee);
    EXPECT_TRUE(data().D1_Move);
    EXPECT_FALSE(mc().clip("skip")->visible());
    h().advance(1500);
    EXPECT_EQ(mc().clip("puzz11")->currentFrame(), 23);
    EXPECT_EQ(script::slotOf(mc(), 17), 0);  // the mobile is used up
    ASSERT_TRUE(run("tap game.puzz11.oc\nadvance 2500\ntap game.downbtn\nadvance 100\n"));
    w.skipStep("swap-puzzle");
  }

  // After "cong" in the whole shell: the completion is filed, the overlay shows on the level;
  // the walkthrough's last step claims the reward, closes the follow panel and goes home to
  // the map, which marks level 4 completed.
  void completeToMap() {
    ASSERT_EQ(h().label(), "cong");
    EXPECT_FALSE(mc().sharedobj.data->has("saved"));  // the complete frame empties the record
    EXPECT_TRUE(sh().completedTable()->get("Game4").toBoolean());
    auto more = app().hosting().overlay();
    ASSERT_TRUE(more);
    EXPECT_EQ(more->parent(), app().levelClip("gameMc").get());
    EXPECT_TRUE(more->visibleOnStage());
    EXPECT_EQ(shell::hostingtest::eventsNamed(app().folder, "LEVEL_END", "level_name", "4"), 1);
    const int coins = sh().totalCoins;
    w.playRest();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(sh().totalCoins, coins);
    EXPECT_FALSE(sh().levelHosted());
    EXPECT_TRUE(app().storedRecord().get("completed").get("Game4").toBoolean());
    EXPECT_FALSE(app().storedFile("File1to20.conf").get("Game4").get("saved").toBoolean());
    EXPECT_EQ(buttonFrame(), 3);
  }

  int skipCharge = 0;
};

// ---- on the engine's shell double ----

TEST(level04_walkthrough_double, the_swap_puzzle_skipped_for_coins) {
  Level4Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("mobile"));
  r.skipSwapPuzzle();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{4});
}

// A pair the swap table refuses says so on the board; an allowed pair swaps with no notice.
TEST(level04_walkthrough_double, a_refused_swap_says_so) {
  Level4Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("mobile"));
  auto notice = [&r] { return r.shown("Mtxt") ? r.frame("Mtxt") : 0; };
  ASSERT_TRUE(r.run("tap game.zoom20\nadvance 4000\n"));
  ASSERT_EQ(notice(), 0);
  ASSERT_TRUE(r.run("tap game.puzz11.M4\ntap game.puzz11.M1\n"));  // 4 then 1: not listed
  EXPECT_EQ(notice(), 6);
  EXPECT_EQ(r.frame("puzz11.M1"), 3);  // nothing moved
  ASSERT_TRUE(r.run("advance 4000\ntap game.puzz11.M1\ntap game.puzz11.M4\nadvance 300\n"));
  EXPECT_EQ(notice(), 0);
  EXPECT_EQ(r.frame("puzz11.M4"), 3);  // 1 then 4: swapped
}

// A game left inside an inner view resumes in the view it was opened from, with the item that
// opened it back in the strip.
TEST(level04_walkthrough_double, resume_from_an_inner_view) {
  Level4Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\ntap game.phone.oc\nadvance 2500\n"
                    "tap-item 7\nadvance 100\n"));
  ASSERT_EQ(r.h().label(), "iner1");
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "zoom7");
  EXPECT_EQ(r.h().strip(), std::vector<int>{7});
}

// Each lock's second clip stands in a further view of its room and opens there as in its
// close-up: its wheels turn (and, where it tests on its body, a tap on the body tries them), the
// code opens it and the item behind it is taken. Every code is written out from the clues.
TEST(level04_walkthrough_double, each_second_lock_opens_in_its_further_view) {
  struct Case {
    const char* after;   // the walkthrough step the lock's clue and item use are done by
    const char* before;  // further lines to bring the lock to rest armed
    const char* view;
    const char* dial;  // the wheels (or buttons) and their positions
    bool body;         // tested on a tap on its body
    const char* solved;
    const char* taken;
  };
  const Case cases[] = {
      {"clock", "", "zoom26", "C 3 5 7", true, "num1_Corrected", "key_taken"},
      {"zoom5", "", "zoom27", "N 5 2 5 4", false, "num2_Corrected", "battery_taken"},
      {"phone-battery", "", "zoom28", "N 7 3 5 2", true, "num4_Corrected", "spacs_taken"},
      {"zoom9", "", "zoom35", "N 3 6 7 8", false, "num5_Corrected", "cable_taken"},
      {"zoom13", "", "zoom30", "N 3 6 9 5", true, "num15_Corrected", "lever_taken"},
      {"lever",
       "tap game.zoom15\nadvance 100\ndrag-item 13 game.B\nadvance 3500\ntap game.downbtn\n",
       "zoom51", "N 6 2 4 3", false, "num12_Corrected", "batteries_taken"},
      {"dog", "", "zoom29", "N 4 6 5 3", false, "num7_Corrected", "piece_taken"},
      {"paper", "tap game.bmain3\nadvance 100\ntap game.zoom18\nadvance 100\ntap game.downbtn\n",
       "zoom53", "N 7 5 9 3", true, "num9_Corrected", "mobile_phone"},
      {"clues",
       "tap game.zoom21\nadvance 100\ndrag-item 18 game.B\nadvance 1000\ntap game.downbtn\n",
       "zoom38", "N 2 5 2 1", false, "num10_Corrected", "key_taken2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Level4Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo(c.after));
    const std::string view = c.view;
    const std::string solved = c.solved;
    ASSERT_TRUE(r.run(std::string(c.before) + "advance 100\ntap game." + view +
                      "\nadvance 100\nassert-label game " + view + "\ndial game.lockB " + c.dial +
                      "\nadvance 100\n"));
    // (the code alone does not open a lock tested on its body)
    if (c.body) {
      ASSERT_TRUE(r.run("assert-saved " + solved + " false\ntap game.lockB.lock1\n"));
    }
    ASSERT_TRUE(r.run("advance 1500\nassert-saved " + solved + " true\ntap game.lockB.oc\n"
                      "advance 2500\nassert-saved " + c.taken + " true\n"));
  }
}

// The further views that hold nothing show what their spot named and say that nothing is
// there; the second views of the wire, the glasses stand and the sockets read as views of those
// things (no place for an item), with the step done on them in their close-ups and the clue
// that step shows.
TEST(level04_walkthrough_double, further_views_say_what_they_show) {
  // The ways from main1 into a room whose spots enter the view, and back to main1.
  const std::string main2 = "tap game.main2\nadvance 100\n";
  const std::string fromMain2 = "tap game.main1\nadvance 100\n";
  const std::string cupboard = "tap game.zoom52\nadvance 100\n";
  const std::string fromCupboard = "tap game.downbtn\nadvance 100\n";
  struct Empty {
    const std::string* go;    // from main1 to the room of the view's spot (null: main1)
    const std::string* back;  // from there to main1
    const char* view;
  };
  const Empty empties[] = {
      {nullptr, nullptr, "zoom45"},        {nullptr, nullptr, "zoom47"},
      {nullptr, nullptr, "zoom48"},        {&main2, &fromMain2, "zoom32"},
      {&main2, &fromMain2, "zoom33"},      {&main2, &fromMain2, "zoom44"},
      {&main2, &fromMain2, "zoom46"},      {&main2, &fromMain2, "zoom49"},
      {&main2, &fromMain2, "zoom50"},      {&main2, &fromMain2, "zoom54"},
      {&cupboard, &fromCupboard, "zoom36"}, {&cupboard, &fromCupboard, "zoom37"},
      {&cupboard, &fromCupboard, "zoom41"}, {&cupboard, &fromCupboard, "zoom42"},
      {&cupboard, &fromCupboard, "zoom55"},
  };
  {
    Level4Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("new-game"));
    for (const Empty& e : empties) {
      SCOPED_TRACE(e.view);
      if (e.go) {
        ASSERT_TRUE(r.run(*e.go));
      }
      auto spot = r.mc().lookup(e.view);
      ASSERT_TRUE(spot && spot->visible());
      const std::string named = spot->title();
      ASSERT_TRUE(r.run(std::string("tap game.") + e.view + "\nadvance 100\nassert-label game " +
                        e.view + "\n"));
      auto sight = r.mc().lookup("sight");
      ASSERT_TRUE(sight && sight->visible());
      EXPECT_FALSE(named.empty());
      EXPECT_EQ(sight->title(), named);
      auto none = r.mc().find<TextField>("sight.none");
      ASSERT_TRUE(none);
      EXPECT_EQ(none->text(), "nothing to find here");
      ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
      if (e.back) {
        ASSERT_TRUE(r.run(*e.back));
      }
    }
  }
  // The small box's opening, reached through the cupboard and its small box, and left by the
  // way to the first room.
  {
    Level4Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo("new-game"));
    ASSERT_TRUE(r.run("tap game.zoom52\nadvance 100\ntap game.zoom34\nadvance 100\n"
                      "tap game.iner8\nadvance 100\nassert-label game iner8\n"));
    auto sight = r.mc().lookup("sight");
    ASSERT_TRUE(sight && sight->visible());
    EXPECT_EQ(sight->title(), "opening");
    auto none = r.mc().find<TextField>("sight.none");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text(), "nothing to find here");
    ASSERT_TRUE(r.run("tap game.main1\nadvance 100\nassert-label game main1\n"));
  }
  struct Second {
    const char* step;  // the walkthrough step played before the view is looked at
    const char* go;    // from where the step ends into the view
    const char* back;  // from the view to where the step ended
    const char* clip;
    const char* title;
    const char* caption;  // its state's caption ("": its title alone)
    const char* clue;     // the clue it shows ("" for none)
  };
  const char* const main1View = "tap game.downbtn\nadvance 100\n";
  const char* const toMain3 = "tap game.downbtn\nadvance 100\ntap game.main3\nadvance 100\n";
  const Second seconds[] = {
      {"needles", "tap game.zoom38\nadvance 100\n", main1View, "lockB", "fuse lock",
       "fuse lock (no fuse)", ""},
      {"cutter", "tap game.main2\nadvance 100\ntap game.zoom31\nadvance 100\n",
       "tap game.downbtn\nadvance 100\ntap game.main1\nadvance 100\n", "cutterTarget", "wire, second view",
       "", ""},
      {"button", "tap game.zoom31\nadvance 100\n", "tap game.downbtn\nadvance 100\n",
       "cutterTarget", "wire, second view", "wire, second view (cut)", ""},
      {"specs", "tap game.zoom39\nadvance 100\n", main1View, "specsTarget", "glasses stand, second view", "",
       ""},
      {"zoom9", "tap game.zoom39\nadvance 100\n", main1View, "specsTarget",
       "glasses stand, second view", "glasses stand, second view (specs on it)",
       "lock (cable): 3 6 7 8"},
      // (the cable step ends in main3)
      {"cable", "tap game.main1\nadvance 100\ntap game.zoom40\nadvance 100\n", toMain3,
       "cableTarget", "socket (third room), second view", "", ""},
      {"zoom13", "tap game.zoom51\nadvance 100\n", "tap game.downbtn\nadvance 100\n", "lockB",
       "lever lock", "lever lock (no lever)", ""},
      {"lever",
       "tap game.main1\nadvance 100\ntap game.zoom40\nadvance 100\ntap game.downbtn\nadvance 100\n"
       "tap game.zoom43\nadvance 100\n",
       toMain3, "cableTarget2", "socket (third room), third view",
       "socket (third room), third view (cable in)", "lock (lever): 3 6 9 5"},
      {"batteries", "tap game.zoom51\nadvance 100\n", "tap game.downbtn\nadvance 100\n", "lockB",
       "lever lock", "", ""},
  };
  Level4Run r(HostKind::Double);
  for (const Second& c : seconds) {
    SCOPED_TRACE(std::string(c.step) + " " + c.clip);
    ASSERT_TRUE(r.playTo(c.step));
    ASSERT_TRUE(r.run(c.go));
    auto thing = std::dynamic_pointer_cast<MovieClip>(r.mc().lookup(c.clip));
    ASSERT_TRUE(thing && thing->visible());
    EXPECT_EQ(thing->title(), c.title);
    EXPECT_EQ(thing->caption(), c.caption);
    // (a clue stands only on the frame of the step that shows it)
    auto clue = r.mc().find<TextField>(std::string(c.clip) + ".clue");
    EXPECT_EQ(clue && clue->visibleOnStage(), *c.clue != 0);
    if (*c.clue && clue) {
      EXPECT_EQ(clue->text(), c.clue);
    }
    ASSERT_TRUE(r.run(c.back));
  }
}

// ---- in the whole shell, from its level map ----

TEST(level04_walkthrough_shell, from_the_map_to_the_exit_and_back_to_the_map) {
  Level4Run r(HostKind::Shell);
  r.w.playApproach();  // the level hosted from its map button, on its start screen
  ASSERT_FALSE(HasFatalFailure());
  auto* doc = dynamic_cast<engine::LevelDocument*>(r.sh().MainRefMc.get());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->parentContainer, static_cast<engine::Host*>(&r.sh()));
  EXPECT_EQ(doc->bbj, r.sh().gameRecord(kLevel));
  EXPECT_EQ(doc->WalkThrough_url_no, kLevel);
  EXPECT_NE(r.buttonFrame(), 3);
  ASSERT_TRUE(r.playTo("cong"));
  r.completeToMap();
  ASSERT_FALSE(HasFatalFailure());
  // Completed after a restart too; opened again, it offers no saved game and starts anew.
  ASSERT_TRUE(r.h().restart());
  EXPECT_EQ(r.buttonFrame(), 3);
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
  ASSERT_TRUE(r.run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50\n"
                    "assert-label game main1\ntap game.taskcompl.btclose\nadvance 100\n"));
  EXPECT_TRUE(r.h().strip().empty());
  EXPECT_FALSE(r.data().numCorrected[1]);
}

TEST(level04_walkthrough_shell, the_swap_puzzle_skipped_for_coins_through_the_shell) {
  Level4Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("mobile"));
  ASSERT_GE(r.sh().totalCoins, shell::skipPriceFor(kLevel));
  r.skipSwapPuzzle();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.skipCharge, shell::skipPriceFor(kLevel));
  ASSERT_TRUE(r.playTo("cong"));
  r.completeToMap();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.app().storedRecord().get("tcoin").toInt(), r.sh().totalCoins);
}

// The hint points of the table, paid through the shell's panel: what the level shows is
// checked at each point; what the shell was asked and charged, in order, is this list. A hint
// paid once (the card of zoom2) is shown again without asking.
TEST(level04_walkthrough_shell, hints_at_chosen_points_charged_by_the_economy) {
  const int price = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  const std::vector<HintCharge> expected = {
      {"main1", 3501, price}, {"zoom52", 0, 0},        {"zoom1", 0, 0},
      {"zoom2", 200, price},  {"zoom2", 0, 0},         {"iner1", 0, 0},
      {"zoom13", 90, price},  {"zoom20", 1000, price}, {"zoom21", 180, price},
  };
  Level4Run r(HostKind::Shell);
  r.w.setHints(true);
  r.w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(r.sh().totalCoins, price * 5);
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.w.charges(), expected);
  // The paid ids are kept in the main record: a later start finds them paid.
  Value rec = r.app().storedRecord();
  for (const HintCharge& c : expected) {
    if (c.hintNumber == 0) continue;
    const std::string id = shell::hintId(kLevel, c.hintNumber);
    ArrayPtr scene = rec.get("SarrShownHint").asArray();
    ArrayPtr zoom = rec.get("ZSarrShownHint").asArray();
    EXPECT_TRUE((scene && scene->contains(Value(id))) || (zoom && zoom->contains(Value(id))))
        << id;
  }
}

}  // namespace
}  // namespace lf::level04test
