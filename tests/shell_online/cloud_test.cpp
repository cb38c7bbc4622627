// Cloud saves end to end: the local game services play the player's account (a folder shared
// with "another device"), the network probe asks the content server on loopback.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/trace/trace.h"
#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;
using testing::RunConfig;

class shellonline_cloud : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new lf::test::ContentServerProcess();
    ASSERT_TRUE(server_->start()) << server_->error();
    server_->writeFile("index.html", "up");
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void start(RunConfig c = {}) {
    c.server = server_->baseUrl();
    run = std::make_unique<OnlineRun>(dir.path(), std::move(c));
  }
  Shell& sh() { return *run->shell; }

  // Another device of the same account saves `json` as the cloud copy.
  void seedCloud(const std::string& json) {
    LocalGameServices other(run->loop, run->services.games().cloudFolder());
    bool done = false;
    other.onInitialised = [&] { other.signIn(true); };
    other.onSignInSucceeded = [&] {
      other.openSavedGame(
          "Orvandel252SaveFile", true, ConflictPolicy::UseServer, [&](const SavedGameOpenResult& r) {
            other.saveSavedGame(r.game, std::vector<uint8_t>(json.begin(), json.end()),
                                "other device", [&](const SavedGameSaveResult&) { done = true; });
          });
    };
    other.initialise(true);
    ASSERT_TRUE(run->until([&] { return done; }, 2000));
  }
  std::string cloudText() {
    // The saved game's name is the app's: "Orvandel252SaveFile".
    std::ifstream in(run->services.games().cloudFolder() / "Orvandel252SaveFile.sav",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool idle() { return !sh().isLoading && !sh().isSaving && !sh().LoadAndSave; }
  // Signed in, and the first-sign-in check has run to its end.
  void signedInAndSettled() {
    ASSERT_TRUE(run->until([&] { return sh().isConnectedToGames && sh().CloudCheck1; }, 20000));
    ASSERT_TRUE(run->until([&] { return idle() && !sh().isAutoCheck; }, 5000));
    run->loop.advance(500);  // a create's upload follows 200 ms later
    ASSERT_TRUE(run->until([&] { return idle(); }, 5000));
  }

  static lf::test::ContentServerProcess* server_;
  Folder dir;
  std::unique_ptr<OnlineRun> run;
};
lf::test::ContentServerProcess* shellonline_cloud::server_ = nullptr;

TEST_F(shellonline_cloud, the_first_sign_in_takes_a_cloud_record_that_is_ahead) {
  start();
  seedCloud(R"({"tcoin": 321, "levels_completed_totally": "5", "languge": "english",
                "str3": "1", "LangEnter": true, "completed": {"Game1": true}})");
  ASSERT_TRUE(run->until([&] { return sh().totalCoins == 321; }, 20000));
  EXPECT_EQ(sh().levels_completed_totally, 5);
  Value stored = run->storedRecord();
  EXPECT_EQ(stored.get("tcoin").toInt(), 321);
  EXPECT_TRUE(stored.get("CloudCheck1").toBoolean());
  EXPECT_TRUE(idle());
}

TEST_F(shellonline_cloud, a_cloud_record_without_coins_is_refused_and_nothing_local_is_lost) {
  start();
  seedCloud(R"({"levels_completed_totally": "9", "languge": "english"})");
  signedInAndSettled();
  EXPECT_EQ(sh().totalCoins, 50);
  EXPECT_TRUE(run->online().shown("RT_POP"));
  EXPECT_TRUE(run->online().shown("RT_POP.txt2"));
  EXPECT_TRUE(run->online().shown("RT_POP.btnClose"));
  ASSERT_TRUE(run->tap("RT_POP.btnClose"));
  EXPECT_FALSE(run->online().shown("RT_POP"));
  EXPECT_NE(sh().levels_completed_totally, 9);
  sh().totalCoins = 64;
  sh().updateCoins();
  EXPECT_FALSE(run->storedRecord().get("levels_completed_totally").toString() == "9");
  // The next start reads the local record whole.
  run.reset();
  start();
  ASSERT_GT(run->runToLabel("lang"), 0);
  EXPECT_EQ(run->storedRecord().get("tcoin").toInt(), 64);
  EXPECT_EQ(sh().totalCoins, 64);
  EXPECT_TRUE(sh().CloudCheck1);
}

TEST_F(shellonline_cloud, an_automatic_save_uploads_the_record) {
  start();
  signedInAndSettled();
  // The first sign-in found no saved game and made one from the local record.
  ASSERT_FALSE(cloudText().empty());
  sh().totalCoins = 77;
  sh().updateCoins();
  const int before = run->online().cloud.uploads();
  sh().CheckNetBeforeSave();
  ASSERT_TRUE(run->until([&] { return run->online().cloud.uploads() > before && idle(); }, 8000));
  ObjectPtr cloud = recordFromJson(cloudText());
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->get("tcoin").toInt(), 77);
  EXPECT_FALSE(run->online().cloud.uploads() > before + 1);
}

TEST_F(shellonline_cloud, the_sync_popup_choices_do_what_they_say) {
  start();
  signedInAndSettled();
  seedCloud(R"({"tcoin": 900, "levels_completed_totally": "9", "languge": "english"})");
  sh().CheckSnapShots();
  EXPECT_TRUE(run->online().shown("RT_POP"));
  ASSERT_TRUE(run->until([&] { return run->online().shown("SYNC_POP"); }, 3000));
  EXPECT_FALSE(run->online().shown("RT_POP"));
  EXPECT_EQ(sh().clip("SYNC_POP.cloud_alert")->currentFrame(), 1);
  EXPECT_EQ(sh().clip<TextField>("SYNC_POP.lvl_count")->text(), "9");
  EXPECT_EQ(sh().clip<TextField>("SYNC_POP.coin_count")->text(), "900");
  EXPECT_EQ(sh().clip<TextField>("SYNC_POP.coin_count_local")->text(), "50");

  // Local, then no: the question closes, the popup stays.
  ASSERT_TRUE(run->tap("SYNC_POP.LoadlocalSave"));
  EXPECT_TRUE(run->online().shown("SYNC_POP.alert"));
  EXPECT_EQ(sh().CloudOrLocal, 1);
  EXPECT_EQ(sh().clip("SYNC_POP.alert.sure_txt")->currentFrame(), 1);
  ASSERT_TRUE(run->tap("SYNC_POP.alert.no"));
  EXPECT_FALSE(run->online().shown("SYNC_POP.alert"));
  EXPECT_TRUE(run->online().shown("SYNC_POP"));
  EXPECT_EQ(sh().CloudOrLocal, 0);

  // Cloud, then yes: the cloud record is taken.
  ASSERT_TRUE(run->tap("SYNC_POP.LoadcloudSave"));
  EXPECT_EQ(sh().clip("SYNC_POP.alert.sure_txt")->currentFrame(), 2);
  ASSERT_TRUE(run->tap("SYNC_POP.alert.yes"));
  EXPECT_FALSE(run->online().shown("SYNC_POP"));
  EXPECT_EQ(sh().totalCoins, 900);
  EXPECT_EQ(sh().levels_completed_totally, 9);
  EXPECT_TRUE(run->online().shown("RS_POP"));
  EXPECT_EQ(run->storedRecord().get("tcoin").toInt(), 900);

  // Another device moves ahead; this one keeps its own: the local record overwrites the cloud.
  seedCloud(R"({"tcoin": 5, "levels_completed_totally": "12"})");
  sh().CheckSnapShots();
  ASSERT_TRUE(run->until([&] { return run->online().shown("SYNC_POP"); }, 3000));
  ASSERT_TRUE(run->tap("SYNC_POP.LoadlocalSave"));
  ASSERT_TRUE(run->tap("SYNC_POP.alert.yes"));
  ASSERT_TRUE(run->until([&] { return idle(); }, 3000));
  run->loop.advance(100);
  EXPECT_EQ(recordFromJson(cloudText())->get("tcoin").toInt(), 900);
  EXPECT_EQ(sh().totalCoins, 900);
}

// The notice that slides in says what happened: "Signed in" at a brand-new folder's first
// sign-in, "Progress restored" only once a cloud record was taken, "Signed out" after a
// sign-out.
TEST_F(shellonline_cloud, the_notice_says_what_happened_signed_in_restored_or_signed_out) {
  start();
  ASSERT_TRUE(run->until([&] { return run->online().shown("RS_POP"); }, 20000));
  const auto words = [&] {
    std::string out;
    for (const char* t : {"txt1", "txtSignedIn", "txtSignedOut"})
      if (run->online().shown(std::string("RS_POP.") + t))
        out += (out.empty() ? "" : "|") + sh().clip<TextField>(std::string("RS_POP.") + t + ".t")->text();
    return out;
  };
  EXPECT_EQ(words(), "Signed in");
  signedInAndSettled();

  seedCloud(R"({"tcoin": 900, "levels_completed_totally": "9", "languge": "english"})");
  sh().CheckSnapShots();
  ASSERT_TRUE(run->until([&] { return run->online().shown("SYNC_POP"); }, 3000));
  ASSERT_TRUE(run->tap("SYNC_POP.LoadcloudSave"));
  ASSERT_TRUE(run->tap("SYNC_POP.alert.yes"));
  EXPECT_EQ(words(), "Progress restored");

  run->online().cloud.signout();
  ASSERT_TRUE(run->until([&] { return words() == "Signed out"; }, 3000)) << words();
}

// Signed in, the map's leaderboard button shows the leaderboard over the whole stage with the
// player's completed levels; its close button puts it away.
TEST_F(shellonline_cloud, the_leaderboard_button_shows_the_board_when_signed_in) {
  start();
  signedInAndSettled();
  ASSERT_GT(run->runToLabel("lang"), 0) << run->label();
  ASSERT_TRUE(run->tap("Titlecontinue"));
  ASSERT_GT(run->runToLabel("gameselection"), 0);
  if (run->online().shown("chapterpop")) {
    ASSERT_TRUE(run->tap("chapterpop.playbtn"));
  }
  ASSERT_TRUE(run->tap("titlemove.mcgameSelect1"));
  run->loop.advance(100);
  EXPECT_TRUE(run->services.games().isLeaderboardShowing());
  auto board = std::dynamic_pointer_cast<MovieClip>(run->stage->getChildByName("leaderboard"));
  ASSERT_TRUE(board);
  ASSERT_TRUE(board->visible());
  EXPECT_EQ(board->child<TextField>("row")->text(), "1. Levels: 0");
  EXPECT_FALSE(run->online().shown("loginpopup")) << "signed in: no sign-in popup";
  ASSERT_TRUE(run->tap(board->getChildByName("btnClose")));
  run->loop.advance(100);
  EXPECT_FALSE(board->visible());
  EXPECT_FALSE(run->services.games().isLeaderboardShowing());
}

// The player's own check finds the cloud's copy whatever its counts: the popup says a saved
// game was found, not that it is newer (both copies count the same levels here).
TEST_F(shellonline_cloud, the_players_check_of_an_equal_copy_says_found_not_newer) {
  start();
  signedInAndSettled();
  seedCloud(R"({"tcoin": 50, "levels_completed_totally": "0", "languge": "english"})");
  sh().CheckSnapShots();
  ASSERT_TRUE(run->until([&] { return run->online().shown("SYNC_POP"); }, 3000));
  EXPECT_EQ(sh().clip<TextField>("SYNC_POP.lvl_count")->text(),
            sh().clip<TextField>("SYNC_POP.lvl_count_local")->text());
  EXPECT_EQ(sh().clip<TextField>("SYNC_POP.cloud_alert.txt2.t")->text(),
            "Saved game found in the cloud");
}

TEST_F(shellonline_cloud, errors_and_conflicts_clear_the_marks_and_the_popup_has_an_end) {
  start();
  signedInAndSettled();
  // A failing upload.
  run->services.games().failNext(GamesOp::Save);
  sh().AutoSave();
  EXPECT_TRUE(sh().LoadAndSave);
  ASSERT_TRUE(run->until([&] { return idle(); }, 3000));
  EXPECT_FALSE(sh().isAutoCheck);
  // A conflict left on the account: the upload is abandoned, the marks cleared, the next works.
  run->services.games().injectConflict(kSaveGameName, {'{', '}'});
  sh().AutoSave();
  ASSERT_TRUE(run->until([&] { return idle(); }, 3000));
  sh().AutoSave();
  ASSERT_TRUE(run->until([&] { return idle(); }, 3000));
  // A failing load behind the retrieval popup gives its error form and its close button.
  run->services.games().failNext(GamesOp::ListSavedGames);
  sh().CheckSnapShots();
  ASSERT_TRUE(run->until([&] { return run->online().shown("RT_POP.btnClose"); }, 3000));
  EXPECT_TRUE(run->online().shown("RT_POP.txt2"));
  EXPECT_FALSE(run->online().shown("RT_POP.txt1"));
  EXPECT_TRUE(idle());
  ASSERT_TRUE(run->tap("RT_POP.btnClose"));
  EXPECT_FALSE(run->online().shown("RT_POP"));
  // A load refused while an upload runs ends the same way.
  sh().isSaving = true;
  sh().CheckSnapShots();
  EXPECT_TRUE(run->online().shown("RT_POP.btnClose"));
  sh().isSaving = false;
}

TEST_F(shellonline_cloud, the_probe_decides_within_three_seconds) {
  start();
  signedInAndSettled();
  const int before = run->online().cloud.uploads();
  sh().CheckNetBeforeSave();
  EXPECT_TRUE(sh().CloudMonitor->running());
  ASSERT_TRUE(
      run->until([&] { return run->online().cloud.uploads() == before + 1 && idle(); }, 2900));
  EXPECT_FALSE(sh().CloudMonitor->running());
  run->loop.advance(4000);  // the cancelled end step does not come back
  EXPECT_EQ(run->online().cloud.uploads(), before + 1);
}

TEST_F(shellonline_cloud, offline_the_probe_gives_up_after_three_seconds) {
  RunConfig c;
  c.shell.probeUrl = "http://127.0.0.1:9/";  // nothing listens there
  start(c);
  ASSERT_TRUE(run->until([&] { return sh().isConnectedToGames; }, 20000));
  run->loop.advance(3500);  // the first-sign-in check's probe gives up too
  EXPECT_FALSE(sh().CloudCheck1 && sh().isLoading);
  const int before = run->online().cloud.uploads();
  sh().CheckNetBeforeSave();
  EXPECT_TRUE(sh().CloudMonitor->running());
  run->until([] { return false; }, 2900);
  EXPECT_TRUE(sh().CloudMonitor->running());
  run->loop.advance(200);
  EXPECT_FALSE(sh().CloudMonitor->running());
  EXPECT_EQ(run->online().cloud.uploads(), before);
  EXPECT_FALSE(sh().LoadAndSave);
}

TEST_F(shellonline_cloud, signed_out_no_probe_starts) {
  RunConfig c;
  c.services.games.signInRefused = true;
  start(c);
  ASSERT_TRUE(run->until([&] { return sh().isSignInFailed; }, 20000));
  sh().CheckNetBeforeSave();
  EXPECT_FALSE(sh().CloudMonitor->running());
  sh().AutoSave();
  EXPECT_FALSE(sh().LoadAndSave);
}

TEST_F(shellonline_cloud, push_denied_is_recorded_and_secrets_stay_out_of_the_trace) {
  std::vector<std::string> lines;
  TraceSink previous = setTraceSink([&](TraceLevel, std::string_view tag, std::string_view msg) {
    lines.push_back(std::string(tag) + ": " + std::string(msg));
  });
  {
    RunConfig c;
    c.services.push.initialStatus = PushAuthorization::Denied;
    start(c);
    ASSERT_GT(run->runToLabel("lang"), 0);  // the game goes on
    EXPECT_TRUE(sh().isNotificationDenied);
    EXPECT_TRUE(run->storedRecord().get("isNotificationDenied").toBoolean());
    run->until([&] { return sh().isConnectedToGames; }, 5000);
    run->loop.advance(100);
  }
  run.reset();
  {
    RunConfig c;
    c.services.push.initialStatus = PushAuthorization::Authorised;
    start(c);
    ASSERT_GT(run->runToLabel("lang"), 0);
    ASSERT_TRUE(run->until([&] { return run->services.push().isRegistered(); }, 3000));
    run->loop.advance(100);
    const std::string token = run->services.push().token();
    const PlayerInfo player = run->services.games().player().value_or(PlayerInfo{});
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(player.id.empty());
    PushNotification n;
    n.kind = PushNotification::Kind::Selected;
    n.startedApp = true;
    ASSERT_TRUE(run->services.push().injectNotification(n));
    run->loop.advance(10);
    setTraceSink(previous);
    bool sawNotification = false;
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find(token), std::string::npos) << l;
      EXPECT_EQ(l.find(player.id), std::string::npos) << l;
      EXPECT_EQ(l.find(player.displayName), std::string::npos) << l;
      if (l.find("notification selected") != std::string::npos &&
          l.find("started the app") != std::string::npos)
        sawNotification = true;
    }
    EXPECT_TRUE(sawNotification);
  }
}

}  // namespace
}  // namespace lf::shell::online
