// Level 1 played inside the whole shell, starting from its level map: the map button opens the
// level, the shell hosts it, taps and drags go through the stage's input, paid hints go through
// the shell's hint panel and its coins, and the level's end brings the overlay and the way back
// to the map. The moves are the ones the runs on the engine's shell double play.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "levels/shipped.h"
#include "shell/frame/screens/screens.h"
#include "tests/level01/harness.h"
#include "tests/level01/moves.h"
#include "tests/shell_hosting/harness.h"

namespace lf::level01test {
namespace {

using shell::hostingtest::HostingRun;
using shell::hostingtest::RunOptions;
using shell::hostingtest::TempFolder;

constexpr const char* kMapButton = "titlemove.TotalLevel.L1";
constexpr const char* kHintPanel = "mcHint11PuzzleContainer";

class level01_frommap : public ::testing::Test, public Level1Moves {
 protected:
  void SetUp() override { startApp(); }
  void TearDown() override { stopApp(); }

  // ---- the app ----
  // Starts the app on the test's folder (or another) and walks to the level map.
  void startApp(const std::filesystem::path& folder = {}) {
    RunOptions o;
    o.shipped = {5, 10, 253, 254, 256};  // no stand-in level takes the name "Game1"
    o.registerShipped = [](movie::MovieRegistry& r) { levels::registerShippedLevel(r, 1); };
    run_ = std::make_unique<HostingRun>(folder.empty() ? dir_.path() : folder, o);
    ctx_ = std::make_unique<script::Context>(*run_->stage, run_->loop);
    ctx_->setOutput(out_);
    ASSERT_TRUE(run_->toMap()) << "at " << run_->label();
  }
  // The app ends (killed: nothing more is filed).
  void stopApp() {
    ctx_.reset();
    run_.reset();
  }
  shell::Shell& sh() { return run_->sh(); }

  // Taps level 1's button on the map and waits until the shell hosts the level.
  void openFromMap() {
    ASSERT_EQ(run_->label(), "gameselection");
    auto map = sh().find<MovieClip>("titlemove.TotalLevel");
    ASSERT_TRUE(map);
    if (map->currentFrame() != shell::screens::pageOfLevel(1))
      map->gotoAndStop(shell::screens::pageOfLevel(1));
    ASSERT_TRUE(run_->tap(kMapButton)) << "the map button of level 1 takes no tap";
    EXPECT_EQ(run_->label(), "game page");
    ASSERT_TRUE(run_->waitHosted(1)) << "level 1 was not hosted";
    ASSERT_TRUE(run_->levelClip("gameMc")) << "no logic clip";
    EXPECT_NE(dynamic_cast<level01::GameMc_1*>(run_->levelClip("gameMc").get()), nullptr);
  }
  // The state frame of level 1's map button: 1 not opened, 2 opened, 3 completed.
  int mapButtonFrame() {
    auto state = sh().find<MovieClip>(std::string(kMapButton) + ".Mc");
    return state ? state->currentFrame() : 0;
  }

  // ---- Level1Moves ----
  bool runLines(std::string_view lines) override {
    ctx_->setRoot(sh().MainRefMc);
    auto commands = script::Registry::standard();
    auto parsed = script::parse(lines, commands);
    if (!parsed.ok()) {
      error_ = parsed.errors.front().message;
      return false;
    }
    auto r = script::run(parsed.script, commands, *ctx_);
    error_ = r.ok ? std::string() : script::describeFailure(parsed.script, r);
    return r.ok;
  }
  std::string linesError() const override { return error_; }
  void advance(double ms) override { run_->loop.advance(ms); }
  level01::GameMc_1& mc() override {
    auto g = dynamic_cast<level01::GameMc_1*>(run_->levelClip("gameMc").get());
    if (!g) throw std::runtime_error("level 1 is not hosted");
    return *g;
  }
  std::string snapshot(const std::string& file) override {
    return shots_->take(*run_->stage, file);
  }

  // Paid hints: the shell's hint panel shows the first time (the player pays on it and ticks
  // nothing); once paid, later hints are charged at once. Each costs the hint price.
  void beforeHint(const HintPoint&) override {
    coins_ = sh().totalCoins;
    asked_ = sh().dontshow_hintvar;
    paidScene_ = sh().SarrShownHint ? sh().SarrShownHint->length() : 0;
    paidZoom_ = sh().ZSarrShownHint ? sh().ZSarrShownHint->length() : 0;
  }
  void afterHintTap(const HintPoint& p) override {
    auto panel = sh().clip<DisplayObject>(kHintPanel);
    if (p.zoomID == 0) {
      EXPECT_EQ(sh().totalCoins, coins_) << "a free hint was charged";
      EXPECT_FALSE(panel && panel->visible()) << "a free hint asked for coins";
      return;
    }
    EXPECT_EQ(sh().HpuzzNo, p.zoomID);
    EXPECT_EQ(sh().BZoomID, p.chargeKind);
    if (!asked_) {
      ASSERT_TRUE(panel && panel->visible()) << "the hint panel did not show";
      if (!hintPanelShot_.empty()) {
        EXPECT_EQ(snapshot(hintPanelShot_), "");
        hintPanelShot_.clear();
      }
      ASSERT_TRUE(run_->tap(std::string(kHintPanel) + ".mcHint11Puzzle.btnConfirm"));
    }
    EXPECT_FALSE(panel && panel->visible());
    EXPECT_EQ(sh().totalCoins, coins_ - engine::Host::REQUIRED_HINT_PUZZLE_COINS);
    const ArrayPtr& list = p.chargeKind == 0 ? sh().SarrShownHint : sh().ZSarrShownHint;
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->contains(Value("1" + std::to_string(p.zoomID))));
    const size_t paid = (sh().SarrShownHint ? sh().SarrShownHint->length() : 0) +
                        (sh().ZSarrShownHint ? sh().ZSarrShownHint->length() : 0);
    EXPECT_EQ(paid, paidScene_ + paidZoom_ + 1);
  }

  // ---- the game ----
  void startFresh() {
    sh().totalCoins = 100;
    openFromMap();
    ASSERT_FALSE(HasFatalFailure());
    newGame();
  }
  // The app ends, starts again on the same folder, and level 1 is continued from the map.
  void restartAndContinue() {
    stopApp();
    startApp();
    ASSERT_FALSE(HasFatalFailure());
    openFromMap();
    ASSERT_FALSE(HasFatalFailure());
    continueGame();
  }

  // On "cong": the shell marks level 1 completed, shows its overlay and the reward; home leads
  // back to the map, where level 1's button shows it completed.
  void finishAndLeave(bool snapOverlay = false) {
    ASSERT_EQ(label(), "cong");
    expectScore();
    EXPECT_TRUE(sh().completedTable()->get("Game1").strictEquals(Value(true)));
    EXPECT_EQ(sh().levels_completed_totally, 1);
    Value stored = run_->storedRecord();
    EXPECT_TRUE(stored.get("completed").get("Game1").toBoolean());
    auto more = run_->hosting().overlay();
    ASSERT_TRUE(more && more->onStage()) << "no level-complete overlay";
    EXPECT_EQ(more->parent(), run_->levelClip("gameMc").get());
    EXPECT_EQ(more->find<TextField>("leveltxt")->text(), "1");
    EXPECT_FALSE(more->find<TextField>("Congscore")->text().empty());
    auto reward = sh().clip<DisplayObject>("reward_cong");
    ASSERT_TRUE(reward && reward->visible()) << "no reward for the first completion";
    if (snapOverlay) {
      EXPECT_EQ(snapshot("overlay.png"), "");
      EXPECT_EQ(snaps_.verify("overlay.png"), "");
    }
    // The reward is claimed: its coins fly in and are credited.
    const int32_t coins = sh().totalCoins;
    ASSERT_TRUE(run_->tap("reward_cong.clm"));
    advance(3000);
    EXPECT_GT(sh().totalCoins, coins);
    // Home, from the overlay.
    ASSERT_TRUE(run_->tapLevel("gameMc.More.CongHome"));
    ASSERT_TRUE(run_->runToLabel("gameselection", 3000)) << "at " << run_->label();
    EXPECT_FALSE(sh().levelHosted()) << "the level is still hosted";
    EXPECT_EQ(mapButtonFrame(), 3) << "the map does not show level 1 completed";
    stored = run_->storedRecord();
    EXPECT_TRUE(stored.get("completed").get("Game1").toBoolean());
    EXPECT_FALSE(run_->storedFile("File1to20.conf").get("Game1").get("saved").toBoolean());
    // After a restart the map still shows it, and level 1 starts afresh.
    stopApp();
    startApp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mapButtonFrame(), 3);
    openFromMap();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(mc().getChildByName("continuebtn")->visible());
  }

  TempFolder dir_;
  std::unique_ptr<HostingRun> run_;
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;
  std::string error_;
  StageSnapshots snaps_{StageSnapshots::folder(dir_.path() / "snapshots") / "from_map"};
  StageSnapshots* shots_ = &snaps_;  // where snapshot() writes
  std::string hintPanelShot_;        // a picture of the next hint panel, when set
  int32_t coins_ = 0;
  bool asked_ = false;
  size_t paidScene_ = 0, paidZoom_ = 0;
};

// From the map: every room, every item taken and used, every lock and the matching board, the
// exit, the level-end animation, "cong", the overlay and back to the map; the hint button at
// the chosen points gives the hints the chains say, the paid ones through the shell's panel.
TEST_F(level01_frommap, from_the_map_through_every_room_to_the_exit_and_back) {
  EXPECT_EQ(mapButtonFrame(), 1);
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  const int32_t coins = sh().totalCoins;
  hintsAfter(0);
  ASSERT_FALSE(HasFatalFailure());
  playSteps(1, 27);
  ASSERT_FALSE(HasFatalFailure());
  // Nine paid hints, five coins each.
  EXPECT_EQ(sh().totalCoins, coins - 9 * engine::Host::REQUIRED_HINT_PUZZLE_COINS);
  finishAndLeave();
}

// Quit half-way through the level's home button, restart the app and continue from the map;
// later the app goes to the background and back, then to the background again and is killed
// there; each time the game goes on as it was left, and it is finished from there.
TEST_F(level01_frommap, quit_restart_and_continue_from_the_map_keep_the_game) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  playSteps(1, 12);  // in "zoom4", the cooker just taken
  ASSERT_FALSE(HasFatalFailure());
  advance(3000);  // a few clock ticks
  GameImage before = image();
  EXPECT_GT(data().timeCount.get(), 0);
  tap("homeGame.MainMeneumc");
  ASSERT_TRUE(run_->runToLabel("gameselection", 3000)) << "at " << run_->label();
  EXPECT_EQ(mapButtonFrame(), 2) << "level 1 is opened, not completed";
  EXPECT_EQ(run_->storedFile("File1to20.conf").get("Game1").get("saved").toString(), "saved");
  restartAndContinue();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(mc().getChildByName("taskcompl")->visible());
  expectSame(before, image());
  EXPECT_EQ(mc().find<MovieClip>("gasstove")->currentFrame(), 77);  // the stove as it was
  EXPECT_FALSE(mc().find<MovieClip>("gasstove.pt1")->visible());    // its cooker taken
  playSteps(13, 17);
  ASSERT_FALSE(HasFatalFailure());
  tap("car.zoom18");  // resume in "zoom18": its back button leads to "zoom17"
  ASSERT_EQ(label(), "zoom18");
  // The app goes to the background and comes back: the shell's pause notice, its continue
  // button, the same game, input working.
  run_->services.lifecycle().signalDeactivate();
  advance(5000);
  int clock = data().timeCount;
  ASSERT_TRUE(sh().clip<DisplayObject>("popupMc")->visible());
  run_->services.lifecycle().signalActivate();
  advance(10);
  ASSERT_TRUE(run_->tap("popupMc.continu"));
  advance(1000);
  EXPECT_EQ(data().timeCount.get(), clock + 1);
  // To the background again, and the app is killed there.
  run_->services.lifecycle().signalDeactivate();
  advance(10);
  before = image();
  restartAndContinue();
  ASSERT_FALSE(HasFatalFailure());
  expectSame(before, image());
  tap("downbtn");
  EXPECT_EQ(label(), "zoom17");
  playSteps(18, 27);
  ASSERT_FALSE(HasFatalFailure());
  finishAndLeave();
}

// Pictures of the playthrough from the map, through the SDL front-end's offscreen view: the map,
// the first room, a close-up and the level-complete overlay, each a real picture.
TEST_F(level01_frommap, snapshots_of_the_playthrough_are_real_pictures) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "built without the SDL front-end";
  auto shot = [&](const std::string& file) {
    ASSERT_EQ(snapshot(file), "") << file;
    EXPECT_EQ(snaps_.verify(file), "") << file;
  };
  shot("map.png");
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  shot("main1.png");
  playSteps(1, 7);  // in "zoom10", the second ball taken
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(label(), "zoom10");
  shot("zoom10.png");
  playSteps(8, 27);
  ASSERT_FALSE(HasFatalFailure());
  finishAndLeave(true);
}

// Pictures of what a player reads, in English and in Chinese (chosen in the settings as a player
// does): the task panel, the paid-hint panel, the pause screen, the strip with used-up slots and
// the matching board (the playthrough's own pictures), the level-complete overlay, and the map
// with new, opened and completed levels. Each is a real picture; the closing note says what each
// shows.
TEST_F(level01_frommap, pictures_of_what_a_player_reads_in_english_and_in_chinese) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "built without the SDL front-end";
  TempFolder zhDir;
  for (const std::string lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    StageSnapshots snaps(StageSnapshots::folder(dir_.path() / "snapshots") / ("screens_" + lang));
    shots_ = &snaps;
    auto shot = [&](const std::string& file) {
      ASSERT_EQ(snapshot(file), "") << file;
      EXPECT_EQ(snaps.verify(file), "") << file;
    };
    if (lang == "zh") {
      // A first start on a fresh folder: nothing paid or completed yet.
      stopApp();
      startApp(zhDir.path());
      ASSERT_FALSE(HasFatalFailure());
      for (const char* path : {"titlemove.settingmc", "settMC.languag", "languagePanel.l18",
                               "Titlecontinue5", "settMC.clos"})
        ASSERT_TRUE(run_->tap(path)) << path;
      ASSERT_EQ(sh().str3, "18");
    }
    startFresh();
    ASSERT_FALSE(HasFatalFailure());
    hintPanelShot_ = "hint_panel.png";
    hintsAfter(0);
    ASSERT_FALSE(HasFatalFailure());
    playSteps(1, 26);
    ASSERT_FALSE(HasFatalFailure());
    tap("task");
    ASSERT_TRUE(mc().getChildByName("taskcompl")->visible());
    shot("task_panel.png");
    tap("taskcompl.btclose");
    tap("pausebut");
    ASSERT_TRUE(sh().clip<DisplayObject>("pauseMc")->visible());
    shot("pause.png");
    ASSERT_TRUE(run_->tap("pauseMc.MC"));
    playSteps(27, 27);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(label(), "cong");
    shot("overlay.png");
    ASSERT_TRUE(run_->tap("reward_cong.clm"));
    advance(3000);
    shot("overlay_claimed.png");
    // Level 5 waits to be opened again: the map shows it opened beside level 1 completed.
    if (!sh().isWaitingTimeArr) sh().isWaitingTimeArr = Array::make();
    sh().isWaitingTimeArr->push(Value(5));
    ASSERT_TRUE(run_->tapLevel("gameMc.More.CongHome"));
    ASSERT_TRUE(run_->runToLabel("gameselection", 3000)) << "at " << run_->label();
    EXPECT_EQ(mapButtonFrame(), 3);
    EXPECT_EQ(sh().find<MovieClip>("titlemove.TotalLevel.L5.Mc")->currentFrame(), 2);
    shot("map.png");
    shots_ = &snaps_;
  }
  stopApp();  // before the Chinese run's folder goes
}

}  // namespace
}  // namespace lf::level01test
