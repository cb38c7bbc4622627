// The shell object on its own screens: start values, what each start-up screen starts, the
// start button, the Back key and the app going to the background during the chain.
#include "shell/frame/shell.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/amf/amf3.h"
#include "platform/trace/trace.h"
#include "shell/frame/tests/shell_run.h"

namespace lf::shell {
namespace {

using testing::ShellRun;
using testing::TempFolder;

constexpr double kChainMs = 20000;

TEST(shellframe_state, a_first_run_holds_the_start_values) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  Shell& sh = *run.shell;
  EXPECT_EQ(sh.totalCoins, 50);
  EXPECT_EQ(sh.languge, "english");
  EXPECT_EQ(sh.str3, "");
  EXPECT_TRUE(sh.effectsoundoff);
  EXPECT_TRUE(sh.bgsoundoff);
  for (int n = 1; n <= 252; ++n) ASSERT_EQ(sh.L[n], 1) << n;
  for (size_t n = 1; n <= 256; ++n) ASSERT_TRUE(sh.FinarrShownHint->get(n).strictEquals(Value(0)));
  for (size_t n = 1; n <= 300; ++n) ASSERT_TRUE(sh.SpentCount->get(n).strictEquals(Value(0)));
  EXPECT_EQ(sh.offlinecount, 21);
  EXPECT_EQ(sh.RewardStance, 1u);
  EXPECT_EQ(sh.MoreCount, 10);
  EXPECT_EQ(sh.REQUIRED_SKIP_PUZZLE_COINS, 10);
  EXPECT_EQ(sh.REQUIRED_WALKTHROUGH_COINS, 75);
  EXPECT_EQ(sh.REQUIRED_VIDEO_PUZZLE_COINS, 5);
  EXPECT_EQ(engine::Host::REQUIRED_HINT_PUZZLE_COINS, 5);
  EXPECT_NE(Shell::VIDEO_PUZZLE_EARN_COINS, Shell::Hint1_PUZZLE_EARN_COINS);
  EXPECT_EQ(sh.morframe3, 3);
  EXPECT_EQ(sh.SaveFile, "Orvandel252SaveFile");  // the cloud save's name
  EXPECT_EQ(sh.nzoomID, "a");
  EXPECT_EQ(sh.GtaotalRtime, 86401);
  EXPECT_EQ(sh.architecture, "armv8");
  EXPECT_EQ(sh.arrWalkthroughUrl->length(), 203u);
  EXPECT_EQ(sh.glow.color, 0xFFFFFFu);
  EXPECT_EQ(sh.glow.strength, 30);
  EXPECT_EQ(sh.SessionNumber, 1u);
  EXPECT_EQ(sh.MyFrame, 1);
  EXPECT_TRUE(sh.ReadPrivacy);

  // The record on disk: the fresh record and the keys the chain set; no coins yet.
  Value rec = run.storedRecord();
  ASSERT_TRUE(rec.isObject());
  EXPECT_TRUE(rec.get("data").isObject());
  EXPECT_TRUE(rec.get("ReadPrivacy").toBoolean());
  EXPECT_EQ(rec.get("MyFrame").toInt(), 1);
  EXPECT_EQ(rec.get("SessionNumber").toInt(), 1);
  EXPECT_FALSE(rec.asObject()->has("tcoin"));
  // Written on "declaration" (the level map was never shown) and twice on "preloader".
  EXPECT_EQ(sh.mainWrites(), 3u);
}

TEST(shellframe_state, stored_values_restore_and_the_after_read_values_win) {
  TempFolder dir;
  {
    ShellRun first(dir.path());
    ASSERT_GT(first.runToLabel("lang", kChainMs), 0);
    Shell& sh = *first.shell;
    sh.sharedobj3->set("MoreCount", 4);
    sh.SpentCount->set(7, 20);
    sh.toRecord(sh.SpentCount);
    sh.sharedobj3->remove("hintvar");
    sh.languge = "danish";
    sh.toRecord(sh.languge);
    sh.str3 = "3";
    sh.toRecord(sh.str3);
    sh.isNotificationDenied = true;
    sh.toRecord(sh.isNotificationDenied);
    sh.updateCoins();
  }
  ShellRun second(dir.path());
  ASSERT_GT(second.runToLabel("preloader", kChainMs), 0);
  Shell& sh = *second.shell;
  EXPECT_EQ(sh.languge, "danish");
  EXPECT_EQ(sh.str3, "3");
  EXPECT_EQ(sh.MoreCount, 10);
  EXPECT_TRUE(sh.SpentCount->get(7).strictEquals(Value(0)));
  EXPECT_FALSE(sh.isNotificationDenied);
  EXPECT_FALSE(sh.hintvar);
  EXPECT_TRUE(sh.sharedobj3->get("hintvar").strictEquals(Value(false)))
      << "an absent default-back key is put into the record";
  // The record keeps the stored values until their setters write new ones.
  EXPECT_EQ(sh.sharedobj3->get("MoreCount").toInt(), 4);
  EXPECT_EQ(second.storedRecord().get("SpentCount").at(7).toInt(), 20);
}

TEST(shellframe_chain, each_screen_starts_its_services) {
  TempFolder dir;
  ShellRun run(dir.path());
  Shell& sh = *run.shell;
  EXPECT_TRUE(sh.rangeObject(0)) << "the range files are read on the splash screen";
  EXPECT_TRUE(run.services.lifecycle().immersive());
  ASSERT_GT(run.runToLabel("purchase", kChainMs), 0);
  ASSERT_TRUE(sh.myTimer);
  EXPECT_TRUE(sh.myTimer->running());
  EXPECT_EQ(sh.myTimer->delay(), 60000);
  EXPECT_EQ(sh.adShowCount, 10);
  EXPECT_EQ(run.soundBackend.played(), std::vector<std::string>{"Mainsound"});
  EXPECT_FALSE(sh.clip("pauseMc")->visible());
  EXPECT_FALSE(sh.clip("newReleaseButton")->visible()) << "first start";
  ASSERT_GT(run.runToLabel("ganalytics", kChainMs), 0);
  run.loop.advance(1);
  EXPECT_TRUE(run.services.games().isInitialised());
  EXPECT_EQ(sh.service, &run.services.games());
  ASSERT_GT(run.runToLabel("promote", kChainMs), 0);
  EXPECT_TRUE(run.services.push().isConfigured());
  EXPECT_EQ(run.services.push().promptCount(), 1) << "not yet determined: the player is asked";
  EXPECT_EQ(run.services.push().pushConfig().categories.at(0).id, "INVITE_CATEGORY");
  ASSERT_GT(run.runToLabel("preloader", kChainMs), 0);
  EXPECT_EQ(sh.consentInformation, &run.services.consent());
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  std::ifstream log(dir.path() / kAnalyticsLogName);
  std::string all((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(all.find("Player Entry"), std::string::npos);
}

TEST(shellframe_chain, notifications_denied_are_recorded_and_written_on_admob) {
  TempFolder dir;
  testing::RunOptions o;
  o.services.push.initialStatus = PushAuthorization::Denied;
  ShellRun run(dir.path(), o);
  ASSERT_GT(run.runToLabel("promote", kChainMs), 0);
  EXPECT_TRUE(run.shell->isNotificationDenied);
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  EXPECT_EQ(run.shell->mainWrites(), 4u);
  EXPECT_TRUE(run.storedRecord().get("isNotificationDenied").toBoolean());
}

TEST(shellframe_chain, the_new_release_button_shows_from_the_third_start) {
  TempFolder dir;
  for (uint32_t start = 1; start <= 3; ++start) {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("ganalytics", kChainMs), 0);
    EXPECT_EQ(run.shell->clip("newReleaseButton")->visible(), start == 3) << start;
    ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
    EXPECT_EQ(run.shell->SessionNumber, start);
    run.shell->updateCoins();  // as the level map does once it is reached: the record counts
  }
}

TEST(shellframe_chain, the_start_button_cuts_the_last_wait_short) {
  TempFolder dir;
  ShellRun run(dir.path());
  const double at = run.runToLabel("preloader", kChainMs);
  ASSERT_GT(at, 0);
  ASSERT_TRUE(run.press("Titlecontinue34"));
  EXPECT_EQ(run.label(), "lang");
  run.loop.advance(700);
  EXPECT_EQ(run.label(), "lang") << "the timer still fires; the shell stays";
}

TEST(shellframe_chain, with_a_confirmed_language_the_chain_ends_on_the_level_map) {
  TempFolder dir;
  {
    ShellRun first(dir.path());
    ASSERT_GT(first.runToLabel("lang", kChainMs), 0);
    first.shell->LangEnter = true;
    first.shell->persist(first.shell->LangEnter);
    first.shell->updateCoins();
  }
  ShellRun second(dir.path());
  const double at = second.runToLabel("preloader", kChainMs);
  ASSERT_GT(second.runToLabel("gameselection", kChainMs), 0);
  EXPECT_DOUBLE_EQ(second.loop.now() - at, 600);
  EXPECT_TRUE(second.shell->stvalue) << "the new-game promotion step ran before the move";
  EXPECT_TRUE(std::isfinite(second.shell->entry));
}

// The file's identity: each write of a stored file replaces it by a new one.
ino_t fileId(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A start writes the main record once before the first input: the chain's writes are held
// and go out together when it rests on its first screen (or at a press before that); later
// writes go out at once.
TEST(shellframe_chain, a_start_writes_the_main_record_once) {
  TempFolder dir;
  const std::filesystem::path record = dir.path() / "Orvandel51Games.conf";
  const std::filesystem::path backup = dir.path() / "Orvandel51Games.conf.bak";
  {
    ShellRun first(dir.path());
    ASSERT_GT(first.runToLabel("lang", kChainMs), 0);
    first.shell->LangEnter = true;
    first.shell->persist(first.shell->LangEnter);
    first.shell->updateCoins();
  }
  {
    ShellRun second(dir.path());
    const ino_t before = fileId(record);
    ASSERT_NE(before, 0u);
    const double at = second.runToLabel("preloader", kChainMs);
    ASSERT_GT(at, 0);
    EXPECT_EQ(fileId(record), before) << "nothing written on the way";
    ASSERT_GT(second.runToLabel("gameselection", kChainMs), 0);
    EXPECT_GT(second.shell->mainWrites(), 1u) << "the chain and the map ask for several writes";
    // Each write keeps the file it replaces as the backup: the first start's file is the
    // backup only when exactly one write went out.
    EXPECT_EQ(fileId(backup), before) << "one write";
    EXPECT_EQ(second.storedRecord().get("SessionNumber").toInt(), 2);
    const ino_t settled = fileId(record);
    second.loop.advance(5000);
    EXPECT_EQ(fileId(record), settled) << "the still map writes nothing more";
    second.shell->updateCoins();
    EXPECT_NE(fileId(record), settled) << "after the start, a write goes out at once";
  }
  // The app leaving during the chain sends the held writes out then.
  ShellRun third(dir.path());
  ASSERT_GT(third.runToLabel("admob", kChainMs), 0);
  third.shell->SessionNumber = 77;
  third.shell->persist(third.shell->SessionNumber);
  EXPECT_EQ(third.storedRecord().get("SessionNumber").toInt(), 2) << "held";
  third.services.lifecycle().signalDeactivate();
  third.loop.advance(0.5);
  EXPECT_EQ(third.storedRecord().get("SessionNumber").toInt(), 77);
}

// What going to the background does on each start-up screen.
TEST(shellframe_background, on_each_screen_of_the_chain) {
  struct Case {
    const char* screen;
    bool quits;
    bool popup;
    bool writes;  // the sound switches go into the record, which is written
  };
  const Case cases[] = {
      {"", true, false, false},  // the splash
      {"declaration", true, false, false},
      {"purchase", true, true, true},
      {"ganalytics", false, true, true},
      {"admob", false, true, true},
      {"promote", false, true, true},
      {"coremob", false, true, true},
      {"preloader", false, true, true},
      {"lang", false, true, true},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    ShellRun run(dir.path());
    if (*c.screen) {
      ASSERT_GT(run.runToLabel(c.screen, kChainMs), 0) << c.screen;
    }
    Shell& sh = *run.shell;
    const uint64_t writes = sh.mainWrites();
    const int frame = sh.currentFrame();
    run.services.lifecycle().signalDeactivate();
    run.loop.advance(0.5);
    EXPECT_TRUE(sh._isAppInBackground) << c.screen;
    EXPECT_EQ(run.quitRequested(), c.quits) << c.screen;
    EXPECT_EQ(sh.clip("popupMc")->visible(), c.popup) << c.screen;
    EXPECT_EQ(sh.mainWrites() > writes, c.writes) << c.screen;
    if (c.writes) {
      EXPECT_TRUE(run.storedRecord().get("effectsoundoff").isBool()) << c.screen;
      EXPECT_EQ(sh.mainWrites() - writes, frame >= 8 ? 2u : 1u) << c.screen;
    }
    EXPECT_TRUE(run.soundBackend.activeCount() == 0) << c.screen;
    if (c.quits) continue;
    // Back in front: the popup stays up, the chain goes on; its button brings the music back.
    run.services.lifecycle().signalActivate();
    run.loop.advance(0.5);
    EXPECT_FALSE(sh._isAppInBackground);
    EXPECT_TRUE(sh.clip("popupMc")->visible());
    ASSERT_GT(run.runToLabel("lang", kChainMs), 0) << c.screen;
    EXPECT_TRUE(sh.clip("popupMc")->visible()) << "the popup stays over the language page";
    ASSERT_TRUE(run.press("popupMc.continu"));
    EXPECT_FALSE(sh.clip("popupMc")->visible());
    EXPECT_EQ(run.soundBackend.activeCount(), 1u) << "the menu music plays again";
    // A second deactivation (an ad and the system both report one) is harmless.
    run.services.lifecycle().signalDeactivate();
    run.services.lifecycle().signalDeactivate();
    run.loop.advance(0.5);
    EXPECT_FALSE(run.quitRequested());
  }
}

// A first start that goes to the background (or is closed) before the level map leaves a
// record without coins: the next start reads it as no record, as a first start again, with
// nothing set aside and nothing reported as damage.
TEST(shellframe_background, a_first_start_left_before_the_map_starts_again_cleanly) {
  for (const char* screen : {"purchase", "admob", "preloader", "lang"}) {
    TempFolder dir;
    {
      ShellRun first(dir.path());
      ASSERT_GT(first.runToLabel(screen, kChainMs), 0) << screen;
      first.shell->languge = "danish";
      first.shell->toRecord(first.shell->languge);
      first.services.lifecycle().signalDeactivate();
      first.loop.advance(0.5);
      ASSERT_TRUE(first.storedRecord().isObject()) << screen;
    }
    std::vector<std::string> problems;
    TraceSink before = setTraceSink([&](TraceLevel level, std::string_view tag, std::string_view msg) {
      if (level >= TraceLevel::Warn) problems.push_back(std::string(tag) + ": " + std::string(msg));
    });
    {
      ShellRun second(dir.path());
      ASSERT_GT(second.runToLabel("lang", kChainMs), 0) << screen;
      EXPECT_EQ(second.shell->SessionNumber, 1u) << screen << ": a first start again";
      EXPECT_EQ(second.shell->languge, "english") << screen;
      EXPECT_EQ(second.storedRecord().get("SessionNumber").toInt(), 1) << screen;
    }
    setTraceSink(std::move(before));
    EXPECT_TRUE(problems.empty()) << screen << ": " << problems.front();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
          << screen << ": " << entry.path().filename();
  }
}

TEST(shellframe_backkey, toggles_the_exit_panel_from_the_title_screen_on) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("coremob", kChainMs), 0);
  EXPECT_TRUE(run.stage->backKey());
  run.loop.advance(0.5);
  EXPECT_TRUE(run.quitRequested()) << "before the title screen the platform's default quits";

  TempFolder dir2;
  ShellRun second(dir2.path());
  ASSERT_GT(second.runToLabel("lang", kChainMs), 0);
  Shell& sh = *second.shell;
  second.services.lifecycle().signalBackKey();
  second.loop.advance(0.5);
  EXPECT_FALSE(second.quitRequested());
  auto panel = sh.clip("exit_panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(panel->child("txt3")->currentFrameLabel(), "english");
  EXPECT_TRUE(panel->child("skipp")->visible()) << "no level is loaded";
  EXPECT_FALSE(panel->child("skip1")->visible());
  const int picture = panel->child("picture1")->currentFrame();
  EXPECT_GE(picture, 1);
  EXPECT_LE(picture, 8);
  // The stage's Back key (the window's Escape, a script's `back`) takes the same path.
  EXPECT_FALSE(second.stage->backKey()) << "the key press is consumed";
  EXPECT_FALSE(panel->visible());
  // The panel's back-inside button closes it; its exit button quits without a level.
  second.services.lifecycle().signalBackKey();
  second.loop.advance(0.5);
  ASSERT_TRUE(second.tap("exit_panel.enter_inside"));
  EXPECT_FALSE(panel->visible());
  second.services.lifecycle().signalBackKey();
  second.loop.advance(0.5);
  ASSERT_TRUE(second.tap("exit_panel.exit_btn"));
  second.loop.advance(0.5);
  EXPECT_TRUE(second.quitRequested());
}

// The exit panel's picture asks first, in a popup over the exit panel: its words and buttons
// are what the player sees, Yes opens the pictured app, and the exit panel stays open beneath.
TEST(shellframe_backkey, the_pictures_question_opens_over_the_exit_panel) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  Shell& sh = *run.shell;
  run.services.lifecycle().signalBackKey();
  run.loop.advance(0.5);
  auto panel = sh.clip("exit_panel");
  ASSERT_TRUE(panel->visible());
  sh.clip("exit_panel.picture1")->gotoAndStop(2);  // a picture of one of the maker's apps
  ASSERT_TRUE(run.tap("exit_panel.playbtn"));
  auto confirm = sh.clip("promoyes2");
  ASSERT_TRUE(confirm->visible());
  for (const char* path : {"promoyes2.txt", "promoyes2.yes", "promoyes2.no"}) {
    std::string why;
    EXPECT_TRUE(testing::drawnOnTop(*run.stage, *sh.find<DisplayObject>(path), &why)) << why;
  }
  ASSERT_TRUE(run.tap("promoyes2.yes"));
  EXPECT_FALSE(confirm->visible());
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(run.services.links().calls().size(), 1u);
}

TEST(shellframe_clips, the_consent_wait_hides_its_popup_after_its_last_frame) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  auto popup = run.shell->clip("consentrtpopup");
  auto pros = run.shell->clip("consentrtpopup.pros");
  popup->setVisible(true);
  pros->gotoAndPlay(2);
  const uint64_t start = run.loop.frameCount();
  while (popup->visible() && run.loop.frameCount() < start + 400) run.loop.advance(1);
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(run.loop.frameCount() - start, 116u);
  EXPECT_EQ(pros->currentFrame(), 1);
  EXPECT_FALSE(pros->isPlaying());
}

TEST(shellframe_host, the_sound_switches_flip_and_are_written) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang", kChainMs), 0);
  engine::Host& host = *run.shell;
  host.mutefun();
  EXPECT_FALSE(host.effectsoundoff);
  EXPECT_FALSE(run.storedRecord().get("effectsoundoff").toBoolean());
  host.bgmutefun();
  EXPECT_FALSE(run.storedRecord().get("bgsoundoff").toBoolean());
  run.soundBackend.clearEvents();
  host.Playsound("click");
  EXPECT_TRUE(run.soundBackend.played().empty()) << "effects are off";
  host.mutefun();
  host.Playsound("click");
  EXPECT_EQ(run.soundBackend.played(), std::vector<std::string>{"click"});
  EXPECT_TRUE(host.getClass("LangText"));
  EXPECT_EQ(host.pauseMc(), run.shell->clip("pauseMc"));
}

}  // namespace
}  // namespace lf::shell
