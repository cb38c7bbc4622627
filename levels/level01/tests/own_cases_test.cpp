// Level 1's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the end's score,
// overlay, reward and way back to the map on both hosts, and the pictures from the map, with what
// a player reads in English and in Chinese.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "levels/level01/logic.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/screens.h"
#include "tests/levels/walkthrough.h"

namespace lf::level01test {
namespace {

using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr const char* kMapButton = "titlemove.TotalLevel.L1";

class level01_walkthrough : public ::testing::TestWithParam<HostKind> {
 protected:
  Walkthrough w{1, GetParam()};
  leveltest::LevelHost& h() { return w.host(); }
  level01::GameMc_1& mc() { return h().logicAs<level01::GameMc_1>(); }
  level01::Data_1& data() { return mc().data(); }
  bool onShell() const { return GetParam() == HostKind::Shell; }
  void run(const std::string& lines) { ASSERT_TRUE(h().run(lines)) << h().error(); }
  shell::hostingtest::HostingRun& app() { return *h().asShell(); }

  // The state frame of level 1's map button: 1 not opened, 2 opened, 3 completed.
  int mapButtonFrame() {
    auto state = app().sh().find<MovieClip>(std::string(kMapButton) + ".Mc");
    return state ? state->currentFrame() : 0;
  }

  // Through the exit door; the clock when the level-end animation began.
  void playToTheEnd() {
    w.playTo("exit");
    ASSERT_FALSE(HasFatalFailure());
    playedSeconds_ = data().timeCount;
    w.playTo("cong");
  }

  // On "cong": the score shows the time played (the clock runs on through the level-end
  // animation, under two seconds).
  void expectScore() {
    std::set<std::string> scores;
    for (int t = playedSeconds_; t <= playedSeconds_ + 2; ++t)
      scores.insert(engine::GameMc::scoreText(t));
    auto score = mc().find<TextField>("score");
    ASSERT_TRUE(score);
    EXPECT_EQ(scores.count(score->text()), 1u) << score->text();
  }

  // On "cong": the level is completed and its record emptied; the walkthrough's last step
  // leaves it (on the shell: the overlay, the reward, home to the map); after a restart the
  // level starts afresh.
  void finishAndLeave() {
    ASSERT_EQ(h().label(), "cong");
    expectScore();
    EXPECT_FALSE(mc().sharedobj.data->has("saved"));
    if (!onShell()) {
      EXPECT_EQ(h().asDouble()->shell().completed, std::vector<int32_t>({1}));
      w.playRest();
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_FALSE(h().hosted());
      EXPECT_EQ(h().asDouble()->shell().mainMenuCalls, 1);
      ASSERT_TRUE(h().restart());
      ASSERT_TRUE(h().openLevel());
      EXPECT_FALSE(mc().getChildByName("continuebtn")->visible());
      return;
    }
    shell::Shell& sh = app().sh();
    EXPECT_TRUE(sh.completedTable()->get("Game1").strictEquals(Value(true)));
    EXPECT_EQ(sh.levels_completed_totally, 1);
    auto more = app().hosting().overlay();
    ASSERT_TRUE(more && more->onStage()) << "no level-complete overlay";
    EXPECT_EQ(more->parent(), app().levelClip("gameMc").get());
    EXPECT_FALSE(more->find<TextField>("Congscore")->text().empty());
    const int32_t coins = sh.totalCoins;
    w.playRest();  // the reward claimed, home from the overlay, the map
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(app().sh().totalCoins, coins);
    EXPECT_FALSE(app().sh().levelHosted()) << "the level is still hosted";
    EXPECT_FALSE(app().storedFile("File1to20.conf").get("Game1").get("saved").toBoolean());
    // After a restart the map still shows it, and level 1 starts afresh.
    ASSERT_TRUE(h().restart());
    EXPECT_EQ(mapButtonFrame(), 3);
    ASSERT_TRUE(h().openLevel());
    EXPECT_FALSE(mc().getChildByName("continuebtn")->visible());
  }

  int playedSeconds_ = 0;
};

// Through the exit door, the level-end animation and "cong": the score shows the time played,
// and the way back to the map (on the shell: the overlay, its reward, home) leaves level 1
// completed, starting afresh after a restart.
TEST_P(level01_walkthrough, the_end_scores_the_time_played_and_leads_back_to_the_map) {
  playToTheEnd();
  ASSERT_FALSE(HasFatalFailure());
  finishAndLeave();
}

// The pictures the walkthrough takes from the map (the map, the first room, close-ups, hints,
// "cong"), through the SDL front-end's offscreen view: each a real picture.
TEST(level01_walkthrough_pictures, snapshots_from_the_map_are_real_pictures) {
  if (!leveltest::StageSnapshots::supported()) GTEST_SKIP() << "built without the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  w.setHints(true);
  w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  for (const char* file : {"map.png", "main1.png", "strip_after_zoom10.png", "board3_mismatch.png",
                           "tv_buttons.png", "hint_pointer.png", "hint_hand.png", "cong.png"})
    EXPECT_EQ(w.host().snapshots().verify(file), "") << file;
}

// Pictures of what a player reads, in English and in Chinese (chosen in the settings as a player
// does): the task panel, the paid-hint panel, the pause screen, the strip with used-up slots and
// the matching board (the walkthrough's own pictures), the level-complete overlay, and the map
// with new, opened and completed levels. Each is a real picture, in
// <build>/tests/levels/snapshots/level01_screens_<language>/.
// The words drawn on the stage as it is now: the texts of the text fields shown and the captions
// the front-end places on the clips.
std::set<std::string> drawnWords(leveltest::StageSnapshots& snaps, Stage& stage) {
  std::set<std::string> out;
  for (const DrawItem& it : buildDrawList(stage))
    if (it.kind == DrawItem::Kind::Text && !it.text.empty()) out.insert(it.text);
  std::vector<leveltest::ScreenCaption> captions;
  EXPECT_EQ(snaps.captions(stage, captions), "");
  for (const auto& c : captions)
    if (!c.text.empty()) out.insert(c.text);
  return out;
}

TEST(level01_walkthrough_pictures, what_a_player_reads_in_english_and_in_chinese) {
  if (!leveltest::StageSnapshots::supported()) GTEST_SKIP() << "built without the SDL front-end";
  for (const std::string lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    // A first start on a fresh folder: nothing paid or completed yet.
    Walkthrough w(1, HostKind::Shell);
    // The walkthrough's own pictures (the strip, the board) go to the same folder.
    leveltest::StageSnapshots& snaps = w.host().snapshots();
    snaps.setDir(leveltest::StageSnapshots::folder("level01_screens_" + lang));
    shell::hostingtest::HostingRun* app = w.host().asShell();
    auto shot = [&](const std::string& file) {
      ASSERT_EQ(snaps.take(*w.host().asShell()->stage, file), "") << file;
      EXPECT_EQ(snaps.verify(file), "") << file;
    };
    ASSERT_TRUE(w.host().restart());
    app = w.host().asShell();
    if (lang == "zh") {
      for (const char* path : {"titlemove.settingmc", "settMC.languag", "languagePanel.l18",
                               "Titlecontinue5", "settMC.clos"})
        ASSERT_TRUE(app->tap(path)) << path;
      ASSERT_EQ(app->sh().str3, "18");
    }
    app->sh().totalCoins = 100;
    ASSERT_TRUE(w.host().openLevel());
    w.skipApproach();
    bool panelShot = false;
    w.host().onHintPanel([&] {
      if (panelShot) return;
      panelShot = true;
      shot("hint_panel.png");
    });
    w.setHints(true);
    w.playTo("second-key");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(panelShot);
    auto& mc = w.host().logicAs<level01::GameMc_1>();
    ASSERT_TRUE(w.host().run("tap game.task\n")) << w.host().error();
    ASSERT_TRUE(mc.getChildByName("taskcompl")->visible());
    shot("task_panel.png");
    {
      // The panel's three tasks, in the chosen language, the two done ones marked so.
      const std::set<std::string> words = drawnWords(snaps, *app->stage);
      const std::vector<std::string> tasks =
          lang == "zh" ? std::vector<std::string>{"\u2713 拿起电视遥控器。", "\u2713 收集四个球。",
                                                  "打开出口门。"}
                       : std::vector<std::string>{"\u2713 Take the TV remote.",
                                                  "\u2713 Collect the four balls.",
                                                  "Open the exit door."};
      for (const std::string& t : tasks) EXPECT_TRUE(words.count(t)) << t << " in " << ::testing::PrintToString(words);
    }
    ASSERT_TRUE(w.host().run("tap game.taskcompl.btclose\ntap game.pausebut\n"))
        << w.host().error();
    ASSERT_TRUE(app->sh().clip<DisplayObject>("pauseMc")->visible());
    shot("pause.png");
    ASSERT_TRUE(app->tap("pauseMc.MC"));
    w.playTo("cong");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(w.host().label(), "cong");
    shot("overlay.png");
    {
      const std::set<std::string> words = drawnWords(snaps, *app->stage);
      for (const char* t : {lang == "zh" ? "本关完成" : "Level complete"})
        EXPECT_TRUE(words.count(t)) << t << " in " << ::testing::PrintToString(words);
    }
    ASSERT_TRUE(app->tap("reward_cong.clm"));
    w.host().advance(3000);
    shot("overlay_claimed.png");
    // Level 5 waits to be opened again: the map shows it opened beside level 1 completed.
    if (!app->sh().isWaitingTimeArr) app->sh().isWaitingTimeArr = Array::make();
    app->sh().isWaitingTimeArr->push(Value(5));
    ASSERT_TRUE(app->tapLevel("gameMc.More.CongHome"));
    ASSERT_TRUE(app->runToLabel("gameselection", 3000)) << "at " << app->label();
    EXPECT_EQ(app->sh().find<MovieClip>(std::string(kMapButton) + ".Mc")->currentFrame(), 3);
    EXPECT_EQ(app->sh().find<MovieClip>("titlemove.TotalLevel.L5.Mc")->currentFrame(), 2);
    shot("map.png");
  }
}

INSTANTIATE_TEST_SUITE_P(hosts, level01_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return std::string(leveltest::hostName(p.param)); });

}  // namespace
}  // namespace lf::level01test
