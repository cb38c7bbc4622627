// Level 253's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the tutorial
// declined with hints only on request, and in the whole shell the record's name, the end clip's
// way on to level 254 and the offer coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level253/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level253test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 253;

class Level253Run : public leveltest::LevelRunOf<level253::GameMc_52, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  bool shows(const char* child) {
    auto c = mc().getChildByName(child);
    return c && c->visible();
  }
  int frameOf(const char* child) {
    auto c = mc().find<MovieClip>(child);
    return c ? c->currentFrame() : 0;
  }
};

class level253_walkthrough : public ::testing::TestWithParam<HostKind> {};

// The tutorial declined: the task panel opens at once, closing it marks nothing, every hot spot
// opens; hints come only on request, way-back hints leave for the room and text hints show.
TEST_P(level253_walkthrough, declined_the_tutorial_gives_hints_only_on_request) {
  Level253Run r(GetParam());
  ASSERT_TRUE(r.playTo("new-game"));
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
  ASSERT_TRUE(r.playTo("box"));
  auto& app = *r.h().asShell();
  ASSERT_NE(r.sh().gameRecord(253), nullptr);
  EXPECT_TRUE(r.sh().gameRecord(253)->has("saved"));
  EXPECT_EQ(r.sh().gameRecord(52), nullptr);
  ASSERT_TRUE(r.playTo("cong"));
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
