// Downloaded levels: fetched from the content server with progress, checked, stored, their
// version raised from the version list, loaded and handed over; the next level fetched in the
// background; stored files reused, refused when altered, and removed when outdated.
#include <gtest/gtest.h>

#include "engine/common_ui.h"
#include "engine/document.h"
#include "engine/game_mc.h"
#include "tests/shell_hosting/suite.h"

namespace lf::shell::hostingtest {
namespace {

class shellhosting_download : public ServedSuite {};

engine::LevelDocument* docOf(HostingRun& run) {
  return dynamic_cast<engine::LevelDocument*>(run.sh().MainRefMc.get());
}

// The start-up chain has run and the version list has arrived.
void startWithList(HostingRun& run) {
  ASSERT_TRUE(run.toMap());
  ASSERT_TRUE(run.waitNet([&] { return !run.hosting().listedVersions().empty(); }));
}

TEST_F(shellhosting_download, a_missing_level_is_downloaded_checked_stored_and_loaded) {
  TempFolder dir;
  HostingRun run(dir.path(), served());
  startWithList(run);
  Shell& sh = run.sh();
  EXPECT_EQ(sh.L[30], 1);
  std::vector<int> frames;
  run.openLevel(30);
  auto bar = sh.clip("LoaderBar");
  ASSERT_TRUE(bar && bar->visible());
  EXPECT_FALSE(sh.clip<DisplayObject>("LoaderBar1")->visible());
  EXPECT_TRUE(run.hosting().downloading());
  ASSERT_TRUE(run.waitNet([&] {
    if (frames.empty() || frames.back() != bar->currentFrame()) frames.push_back(bar->currentFrame());
    return run.stored(30);
  }));
  EXPECT_EQ(frames.back(), 100) << "the bar ends full";
  ASSERT_TRUE(run.waitHosted(30));

  // Handed over with the shell, the options and the language; bound to the shell's record.
  auto* doc = docOf(run);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->parentContainer, static_cast<engine::Host*>(&sh));
  EXPECT_EQ(doc->languge, "english");
  EXPECT_EQ(doc->WalkThrough_url_no, 30);
  EXPECT_EQ(doc->bbj, sh.gameRecord(30));
  // The listed version is now the installed one, in the shell and in the record.
  EXPECT_EQ(sh.L[30], 3);
  EXPECT_EQ(sh.sharedobj3->get("L30").toInt(), 3);
  EXPECT_TRUE(sh.isWaitingTimeArr->contains(Value(30)));
  EXPECT_EQ(eventsNamed(dir.path(), "LEVEL_START", "level_name", "30"), 1);

  // Level 31 comes in the background, with its own version.
  ASSERT_TRUE(run.waitNet([&] { return run.stored(31); }));
  EXPECT_EQ(sh.L[31], 2);
  EXPECT_EQ(sh.nssst, 31);
  EXPECT_EQ(sh.ssst, 30) << "the fetch leaves the current level alone";
  EXPECT_EQ(run.levelLabel(), "start");
}

TEST_F(shellhosting_download, a_stored_level_loads_without_the_network) {
  TempFolder dir;
  {
    Storage s(dir.path());
    ASSERT_TRUE(s.writeBytes("Game40.lfm", bundleBytes(40)));
  }
  ASSERT_TRUE(server->setFault(levelPath(40), "status:500"));
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(40);
  EXPECT_FALSE(run.hosting().downloading());
  ASSERT_TRUE(run.waitHosted(40));
  EXPECT_TRUE(run.sh().isWaitingTimeArr->contains(Value(40)));
}

TEST_F(shellhosting_download, an_altered_stored_file_is_refused_deleted_and_fetched_again) {
  TempFolder dir;
  {
    std::vector<uint8_t> b = bundleBytes(40);
    b[b.size() / 2] ^= 0x40;
    Storage s(dir.path());
    ASSERT_TRUE(s.writeBytes("Game40.lfm", b));
  }
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(40);
  ASSERT_TRUE(run.waitRetry());
  EXPECT_FALSE(run.stored(40)) << "a refused file does not stay";
  EXPECT_EQ(run.sh().clip("MC1")->numChildren(), 0);
  ASSERT_TRUE(run.tap("refresBtn"));
  EXPECT_FALSE(run.retryShown());
  ASSERT_TRUE(run.waitHosted(40));
  EXPECT_TRUE(run.stored(40));
}

// A stored file signed with the publisher key whose movie cannot be built is deleted, and the
// page offers the retry and home as for a failed download; the retry then fetches a good one.
TEST_F(shellhosting_download, a_signed_stored_file_that_does_not_load_is_deleted_and_retried) {
  const char* descriptions[] = {
      R"({"movie": "M", "root": "A", "symbols": {"A": {"placements": [{"symbol": "B",
          "scale": 1e309}]}}})",
      R"({"movie":"M","root":"A","symbols":{"A":{"placements":[{"name":"a","symbol":"A"}]}}})",
  };
  std::string error;
  const auto key = movie::readSecretKeyFile(LF_TEST_SIGNING_KEY, &error);
  ASSERT_TRUE(key) << error;
  for (const char* description : descriptions) {
    SCOPED_TRACE(description);
    TempFolder dir;
    {
      movie::OpenedBundle b = movie::openBundle(bundleBytes(40), key->publicKey());
      ASSERT_TRUE(b) << b.error;
      b.contents.description = description;
      Storage s(dir.path());
      ASSERT_TRUE(s.writeBytes("Game40.lfm", movie::packBundle(b.contents, *key)));
    }
    HostingRun run(dir.path(), served());
    ASSERT_TRUE(run.toMap());
    TraceCapture trace;
    run.openLevel(40);
    ASSERT_TRUE(run.waitRetry());
    EXPECT_TRUE(run.sh().clip<DisplayObject>("Homebtn")->visible());
    EXPECT_TRUE(trace.contains("its movie description is broken"));
    EXPECT_FALSE(run.stored(40)) << "the file that does not load does not stay";
    ASSERT_TRUE(run.tap("refresBtn"));
    ASSERT_TRUE(run.waitHosted(40));
    EXPECT_TRUE(run.stored(40));
  }
}

TEST_F(shellhosting_download, the_version_list_removes_outdated_files_only) {
  TempFolder dir;
  {
    Storage s(dir.path());
    for (int n : {30, 31, 40}) ASSERT_TRUE(s.writeBytes("Game" + std::to_string(n) + ".lfm",
                                                        bundleBytes(n)));
  }
  {
    HostingRun run(dir.path(), served());
    startWithList(run);
    // Listed 3 and 2 against the installed 1: gone. Listed 1 for level 40: kept.
    EXPECT_FALSE(run.stored(30));
    EXPECT_FALSE(run.stored(31));
    EXPECT_TRUE(run.stored(40));
    EXPECT_EQ(run.sh().L[30], 1) << "a deletion leaves the installed version";
    run.openLevel(30);
    ASSERT_TRUE(run.waitHosted(30));
    EXPECT_EQ(run.sh().L[30], 3);
    run.sh().MainStorage();  // the next write of the record carries the version
  }
  HostingRun later(dir.path(), served());
  startWithList(later);
  EXPECT_TRUE(later.stored(30)) << "the new file is current";
  EXPECT_EQ(later.sh().L[30], 3);
}

TEST_F(shellhosting_download, without_a_publisher_key_nothing_is_downloaded) {
  TempFolder dir;
  TraceCapture trace;
  RunOptions o = served();
  o.publisherKey = "";
  HostingRun run(dir.path(), o);
  ASSERT_TRUE(run.toMap());
  run.openLevel(30);
  EXPECT_TRUE(run.retryShown());
  EXPECT_FALSE(run.hosting().downloading());
  EXPECT_TRUE(trace.contains("no publisher key is set"));
  run.waitNet([] { return false; }, 300);
  EXPECT_FALSE(run.stored(30));
}

TEST_F(shellhosting_download, home_during_a_download_drops_it_and_keeps_no_file) {
  TempFolder dir;
  ASSERT_TRUE(server->setFault(levelPath(40), "stall:1500"));
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(40);
  run.loop.advance(1700);
  ASSERT_TRUE(run.hosting().downloading());
  ASSERT_TRUE(run.tap("Homebtn"));
  EXPECT_FALSE(run.hosting().downloading());
  run.loop.advance(300);
  EXPECT_EQ(run.label(), "gameselection");
  // The stalled answer arrives later and changes nothing.
  run.waitNet([] { return false; }, 2500);
  EXPECT_FALSE(run.stored(40));
  EXPECT_EQ(run.sh().clip("MC1"), nullptr);
}

TEST_F(shellhosting_download, home_on_a_loaded_downloaded_level_deletes_its_file) {
  TempFolder dir;
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(40);
  ASSERT_TRUE(run.waitHosted(40));
  ASSERT_TRUE(run.stored(40));
  run.loop.advance(1700);
  // The loaded level covers the page's controls: its tap lands on the level, and the home
  // button's own handler still deletes the downloaded file.
  EXPECT_FALSE(run.tap("Homebtn"));
  EXPECT_TRUE(run.stored(40));
  run.sh().homebtn_fun();
  EXPECT_FALSE(run.stored(40));
  run.loop.advance(300);
  EXPECT_EQ(run.label(), "gameselection");
}

// Sent to the background while the pause overlay stands on its second frame: level 122 files its
// record all the same and only its pausing waits; a level of the first family does neither.
TEST_F(shellhosting_download, level_122_files_its_record_when_the_overlay_holds_the_pause) {
  struct Case {
    int level;
    const char* band;
    bool filed;
  };
  for (const Case c : {Case{122, "File101to125.conf", true}, Case{40, "File21to40.conf", false}}) {
    SCOPED_TRACE(c.level);
    TempFolder dir;
    HostingRun run(dir.path(), served());
    ASSERT_TRUE(run.toMap());
    run.openLevel(c.level);
    ASSERT_TRUE(run.waitHosted(c.level));
    ASSERT_TRUE(run.playIntoRoom());
    ASSERT_TRUE(run.tapLevel("gameMc.lampbtn"));
    run.sh().pauseMc()->gotoAndStop(2);
    run.sh().deActivate();
    const std::string key = "Game" + std::to_string(c.level);
    EXPECT_EQ(run.storedFile(c.band).get(key).get("lamp_on").toBoolean(), c.filed);
    EXPECT_FALSE(run.hosting().driver()->pausevar) << "the pausing waits for the overlay";
  }
}

TEST_F(shellhosting_download, a_common_interface_level_gets_its_number_and_the_bridge) {
  TempFolder dir;
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.sh().totalCoins = 73;
  run.openLevel(180);
  ASSERT_TRUE(run.waitHosted(180));
  auto* doc = docOf(run);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->languge, "180") << "the level number in place of the language";
  auto bridge = engine::CommonCode::getInstance();
  EXPECT_EQ(bridge->rootAccess, static_cast<engine::Host*>(&run.sh()));
  EXPECT_TRUE(bridge->isMobilePlatform);
  EXPECT_EQ(bridge->coins, 73);
  EXPECT_EQ(bridge->gems, 73);
  EXPECT_EQ(run.sh().walkNO, 180);
}

// The common interface's web pages open through the shell's link opener, as its own links do:
// the walkthrough page of a level that reaches the bridge before any common-interface level has
// filled it, then the four pages of a common-interface level's buttons.
TEST_F(shellhosting_download, the_bridges_web_pages_open_through_the_shells_link_opener) {
  auto bridge = engine::CommonCode::getInstance();
  bridge->isMobilePlatform = false;  // as at the start of a run
  bridge->rootAccess = nullptr;
  auto opened = [](HostingRun& run) {
    std::vector<std::string> urls;
    for (const LinkCall& c : run.services.links().calls()) urls.push_back(c.url);
    run.services.links().clearCalls();
    return urls;
  };
  struct Case {
    int level;
    std::vector<const char*> buttons;
    const char* page;
  };
  const Case cases[] = {
      {40, {"walkpagebtn"}, "https://www.example.com/lanternfold/walkthrough"},
      {180,
       {"feedbackbtn", "moregamebtn", "othergamebtn", "moreactionbtn"},
       "https://www.example.com/lanternfold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TempFolder dir;
    HostingRun run(dir.path(), served());
    ASSERT_TRUE(run.toMap());
    run.openLevel(c.level);
    ASSERT_TRUE(run.waitHosted(c.level));
    ASSERT_TRUE(run.playIntoRoom());
    opened(run);
    for (const char* button : c.buttons) {
      ASSERT_TRUE(run.tapLevel(std::string("gameMc.") + button)) << button;
      EXPECT_EQ(opened(run), std::vector<std::string>{c.page}) << button;
    }
  }
}

TEST_F(shellhosting_download, the_retry_of_a_shipped_number_goes_through_the_download) {
  // Level 17 is not in the package; the retry fetches it, checks it, stores it and loads it.
  TempFolder dir;
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(17);
  ASSERT_TRUE(run.waitRetry());
  EXPECT_FALSE(run.stored(17));
  ASSERT_TRUE(run.tap("refresBtn"));
  ASSERT_TRUE(run.waitHosted(17));
  EXPECT_TRUE(run.stored(17));
  auto* doc = docOf(run);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->WalkThrough_url_no, 17);
  EXPECT_EQ(run.sh().clearLevelArray->get(17).toInt(), 17) << "completes as a shipped level";
}

}  // namespace
}  // namespace lf::shell::hostingtest
