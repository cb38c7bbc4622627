// Level 253's walkthrough (levels/level253/walkthrough.script) through the real input path on
// both hosts, with its free hints at the points of hint_points.tsv; the tutorial declined, with
// hints after it; and the game left at the points that matter (home, or the app to the
// background and killed), restarted, continued and finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level253/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level253test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 253;

class Level253Run : public leveltest::LevelRun<level253::GameMc_52> {
 public:
  explicit Level253Run(HostKind kind) : LevelRun(kLevel, kind) {}

  bool shows(const char* child) {
    auto c = mc().getChildByName(child);
    return c && c->visible();
  }
  int frameOf(const char* child) {
    auto c = mc().find<MovieClip>(child);
    return c ? c->currentFrame() : 0;
  }
};

// The pages from the first (7) to the end, each turned by its control.
const char* kAllPages =
    "tap game.tutorial.btnclose1\ntap game.tutorial.btnclose\ntap game.tutorial.btnclose1\n"
    "tap game.tutorial.btnclose\ntap game.tutorial.btnclose1\ntap game.tutorial.btnclose\n"
    "tap game.tutorial.btnclose1\ntap game.tutorial.btnclose1\ntap game.tutorial.btnclose1\n"
    "tap game.tutorial.btnclose1\ntap game.tutorial.btnclose1\ntap game.tutorial.btnclose1\n"
    "advance 50\n";

class level253_walkthrough : public ::testing::TestWithParam<HostKind> {};

// Every hint point shows what the hint rules say during the tutorial, and nothing is charged or
// listed; progress goes 15, 30 ... 90, then 100 (the walkthrough's own assertions).
TEST_P(level253_walkthrough, to_the_exit_with_free_hints) {
  Level253Run r(GetParam());
  r.w.setHints(true);
  r.w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  const int coins = r.host().totalCoins;
  auto listed = [&r] {
    auto size = [](const ArrayPtr& a) { return a ? a->dense().size() : 0; };
    return size(r.host().SarrShownHint) + size(r.host().ZSarrShownHint);
  };
  const size_t before = listed();
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(r.w.hintPoints().empty());
  EXPECT_EQ(r.w.charges().size(), r.w.hintPoints().size());
  for (const HintCharge& c : r.w.charges()) EXPECT_EQ(c.hintNumber, 0) << c;
  EXPECT_EQ(r.host().totalCoins, coins);
  EXPECT_EQ(listed(), before);
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));  // "cong" empties the record
  r.w.playRest();
}

// The tutorial declined: the task panel opens at once, closing it marks nothing, every hot spot
// opens; hints come only on request, way-back hints leave for the room and text hints show.
TEST_P(level253_walkthrough, declined_the_tutorial_gives_hints_only_on_request) {
  Level253Run r(GetParam());
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.tutorial.nobtn\nadvance 50\n"));
  EXPECT_TRUE(r.data().tutovar);
  EXPECT_FALSE(r.shows("tutorial"));
  EXPECT_FALSE(r.shows("tutorialskip"));
  EXPECT_TRUE(r.shows("taskcompl"));
  ASSERT_TRUE(r.run("tap game.taskcompl.btclose\nadvance 100\n"));
  EXPECT_FALSE(r.shows("BGHintpath_mc"));
  // Any hot spot opens; a way-back hint in the wheel lock leaves for the room, on hot spot 1.
  ASSERT_TRUE(r.run("tap game.zoom2\nadvance 100\nassert-label game zoom2\n"
                    "tap game.hint_btn\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_TRUE(r.shows("BGHintpath_mc"));
  EXPECT_EQ(r.frameOf("BGHintpath_mc"), 1);
  ASSERT_TRUE(r.run("tap game.zoom1\nadvance 100\ntap game.box.hit\nadvance 1500\n"
                    "tap game.box.mc\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                    "tap-item 1\nadvance 100\ntap game.closeBtn\nadvance 100\n"));
  EXPECT_FALSE(r.shows("BGHintpath_mc"));  // no automatic hint
  // The clue read: in the wheel lock the hint shows text panel 2.
  ASSERT_TRUE(r.run("tap game.zoom2\nadvance 100\ntap game.hint_btn\nadvance 100\n"));
  EXPECT_TRUE(r.shows("mcHintContainer"));
  EXPECT_EQ(r.frameOf("mcHintContainer"), 2);
  ASSERT_TRUE(r.run("tap game.mcHintContainer.btnclose\nadvance 100\n"
                    "tap game.lock.n1\ntap game.lock.n1\ntap game.lock.n1\ntap game.lock.n1\n"
                    "tap game.lock.n1\ntap game.lock.n2\ntap game.lock.n2\ntap game.lock.n2\n"
                    "tap game.lock.n2\ntap game.lock.n3\ntap game.lock.n3\ntap game.lock.n3\n"
                    "advance 6500\nassert-label game main1\nassert-saved click_3 true\n"
                    "tap game.zoom3\nadvance 100\ntap game.keys.mc\nadvance 1000\n"
                    "tap game.keys.mc\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom4\nadvance 100\ndrag-item 2 game.mc4\nadvance 1500\n"
                    "assert-saved clue2 true\n"));
  // All done in the toolbox: its way-back hint leaves for the room, on hot spot 5.
  ASSERT_TRUE(r.run("tap game.hint_btn\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_EQ(r.frameOf("BGHintpath_mc"), 5);
  ASSERT_TRUE(r.run("tap game.zoom5\nadvance 100\ntap game.hint_btn\nadvance 100\n"));
  EXPECT_EQ(r.frameOf("mcHintContainer"), 3);
  ASSERT_TRUE(r.run("tap game.mcHintContainer.btnclose\nadvance 100\n"
                    "tap game.panel.n2\ntap game.panel.n1\ntap game.panel.n3\nadvance 3500\n"
                    "assert-saved pcount 100\nassert-visible game.taskcompl true\n"
                    "tap game.taskcompl.btclose\nadvance 2100\nassert-label game cong\n"));
  if (GetParam() == HostKind::Shell) {
    auto& app = *r.h().asShell();
    EXPECT_EQ(r.sh().gameRecord(52), nullptr);  // the record is 253's, never 52's
    EXPECT_TRUE(r.sh().completedTable()->get("Game253").toBoolean());
    ASSERT_TRUE(r.run("tap game.MainMeneumc\n"));
    app.loop.advance(100);
    EXPECT_EQ(app.label(), "gameselection");
    EXPECT_TRUE(r.run("assert-frame root.titlemove.TotalLevel.L253.Mc 3\n"));
  }
}

// Left on page 9 of the tutorial: it opens again at page 7, the first page.
TEST_P(level253_walkthrough, resumed_on_a_page_it_opens_at_the_first_page) {
  Level253Run r(GetParam());
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.tutorial.yesbtn\ntap game.tutorial.btnclose1\n"
                    "tap game.tutorial.btnclose\ntap game.tutorial.btnclose1\n"
                    "tap game.tutorial.btnclose\nassert-frame game.tutorial 9\n"));
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_TRUE(r.shows("tutorial"));
  EXPECT_EQ(r.frameOf("tutorial"), 7);
  ASSERT_TRUE(r.run(kAllPages));
  EXPECT_FALSE(r.shows("tutorial"));
  EXPECT_TRUE(r.shows("taskcompl"));
  r.w.skipStep("pages");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left in guided play inside the box's close-up: the back arrow does nothing until the back
// arrow's mark shows (once the box is emptied).
TEST_P(level253_walkthrough, resumed_in_guided_play_back_waits_for_its_mark) {
  Level253Run r(GetParam());
  r.w.playTo("task");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom1\nadvance 100\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom1");
  EXPECT_TRUE(r.shows("tutorialskip"));
  EXPECT_EQ(r.frameOf("FreeZoomHintpath_mc"), 2);  // the box marked at once
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "zoom1");
  ASSERT_TRUE(r.run("tap game.box.hit\nadvance 1500\ntap game.box.mc\nadvance 2500\n"));
  EXPECT_TRUE(r.shows("DownHintpath_mc"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "main1");
  r.w.skipStep("box");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left while the clue paper is open: the game resumes in the room it was opened from, with the
// paper back in the strip.
TEST_P(level253_walkthrough, resumed_from_the_clue_paper) {
  Level253Run r(GetParam());
  r.w.playTo("box");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap-item 1\nadvance 100\nassert-label game iner1\n"));
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_EQ(r.h().strip(), std::vector<int>{1});
  EXPECT_TRUE(r.data().clue1);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

INSTANTIATE_TEST_SUITE_P(hosts, level253_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const ::testing::TestParamInfo<HostKind>& p) {
                           return std::string(leveltest::hostName(p.param));
                         });

// In the whole shell: the record is Game253; "cong" files the completion with no overlay of the
// shell's own; the end clip's next-level button leaves for level 254. Played again, the level
// offers its tutorial again.
TEST(level253_walkthrough_shell, the_end_clip_leads_on_to_level_254_and_the_offer_comes_back) {
  Level253Run r(HostKind::Shell);
  r.w.playTo("box");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto& app = *r.h().asShell();
  ASSERT_NE(r.sh().gameRecord(253), nullptr);
  EXPECT_TRUE(r.sh().gameRecord(253)->has("saved"));
  EXPECT_EQ(r.sh().gameRecord(52), nullptr);
  r.w.playTo("cong");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_TRUE(app.sh().completedTable()->get("Game253").toBoolean());
  auto more = app.hosting().overlay();
  EXPECT_TRUE(!more || !more->visibleOnStage());
  ASSERT_TRUE(r.run("tap game.endClip.next_level\nadvance 100\n"));
  EXPECT_EQ(app.sh().ssst, 254);
  // Level 253 again from the map: a fresh game with the offer.
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  ASSERT_TRUE(r.run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50\n"));
  EXPECT_TRUE(r.shows("tutorial"));
  EXPECT_EQ(r.frameOf("tutorial"), 1);
}

}  // namespace
}  // namespace lf::level253test
