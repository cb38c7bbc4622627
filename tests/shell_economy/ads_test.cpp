// Ads end to end: the consent step that starts the ad service, the interstitial on the ad clock
// with its announcement, the ad pausing the level and play going on after it, rewarded videos
// and what they pay, and the no-ad panel.
#include <gtest/gtest.h>

#include "tests/shell_economy/economy_run.h"

namespace lf::shell::econtest {
namespace {

// Advances in one-second steps until the ad clock has ticked `tick` times.
void runToTick(ShellRun& run, int tick) {
  // The count is read before any time passes, so a tick already reached returns at once and the
  // calls in a test must name rising ticks. The clock has to be running, since the loop ends only
  // through its count.
  Shell& sh = *run.shell;
  while (sh.myTimer->currentCount() < tick) run.loop.advance(1000);
}

// The first announcement needs five counted ticks and each later one ten: the count starts over at
// tick 5, so the second falls on 5 + 10 = 15. Ticks 4 and 14 are checked as the last quiet ones
// before each.
TEST(shelleconomy_e2e_ads, announced_at_tick_5_then_every_10_and_the_level_pauses_for_it) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  ASSERT_TRUE(sh.interstitial);  // consent not required: the ad service started
  auto level = hostLevel(run, 7);
  ASSERT_TRUE(level);
  auto popup = sh.clip("PopMc");
  ASSERT_TRUE(popup);
  for (int tick = 1; tick <= 4; ++tick) {
    runToTick(run, tick);
    EXPECT_FALSE(popup->visible()) << "tick " << tick;
  }
  runToTick(run, 5);
  EXPECT_TRUE(popup->visible());
  EXPECT_EQ(popup->currentFrame(), 1);
  // Back at zero with the announcement itself, not when the ad closes, so the time the ad spends
  // on screen counts towards the next ten ticks.
  EXPECT_EQ(sh.ads_count, 0);
  // Two seconds later the ad is on screen; the level is paused under it.
  auto screen = adScreen(run);
  ASSERT_TRUE(screen);
  // The ad's screen exists from the start and is only hidden, so the tests wait for its visibility
  // and not for its creation.
  EXPECT_FALSE(screen->visible());
  // The 2500 ms limit leaves half a second over the two seconds between announcement and ad.
  ASSERT_TRUE(waitFor(
      run, [&] { return screen->visible(); }, 2500));
  run.loop.advance(100);
  EXPECT_TRUE(sh._isAppInBackground);
  EXPECT_TRUE(shown(run, "popupMc"));
  EXPECT_TRUE(level->logic->pausevar);
  // Its close button works once the countdown is over.
  auto close = screen->getChildByName("btnClose");
  EXPECT_FALSE(close->visible());
  run.loop.advance(5000);
  ASSERT_TRUE(tapObject(run, close));
  // The tap only starts the closing. The background flag drops some turns later, and the checks
  // below hold only after that.
  ASSERT_TRUE(waitFor(run, [&] { return !sh._isAppInBackground; }));
  EXPECT_FALSE(screen->visible());
  EXPECT_FALSE(popup->visible());
  EXPECT_FALSE(shown(run, "popupMc"));
  EXPECT_FALSE(level->logic->pausevar);
  // The next one ten ticks later, not before.
  runToTick(run, 14);
  EXPECT_FALSE(popup->visible());
  runToTick(run, 15);
  EXPECT_TRUE(popup->visible());
  std::vector<std::string> events = loggedEvents(run);
  EXPECT_NE(std::find(events.begin(), events.end(), "INTERSTITIAL_AD-SUCCESS"), events.end());
  // One request belongs to the ad just shown, so a second proves that another was asked for.
  // Further ones are allowed.
  EXPECT_GE(std::count(events.begin(), events.end(), "INTERSTITIAL_AD-REQUEST"), 2);
}

// Six ticks pass on the map, one more than the first announcement needs, and the count is neither
// reset nor capped. With a level in place tick 7 announces, so passing the threshold is enough and
// it need not be met exactly.
TEST(shelleconomy_e2e_ads, ticks_on_the_level_map_wait_for_a_level) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  runToTick(run, 6);
  EXPECT_FALSE(sh.clip("PopMc")->visible());
  EXPECT_EQ(sh.ads_count, 6);  // kept until an ad can be announced
  // The result must be kept although nothing reads it: it owns the log that the level's clip
  // points to.
  auto level = hostLevel(run, 3);
  runToTick(run, 7);
  EXPECT_TRUE(sh.clip("PopMc")->visible());
}

// The clock runs on in the background, but its ticks are not added. Ticks 1 and 2 count, 3 and 4
// are skipped, and tick 5 brings ads_count to 3, so clock and count differ from then on.
TEST(shelleconomy_e2e_ads, a_tick_in_the_background_is_not_counted) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  runToTick(run, 2);
  run.services.lifecycle().signalDeactivate();
  runToTick(run, 4);
  EXPECT_EQ(sh.ads_count, 2);
  run.services.lifecycle().signalActivate();
  runToTick(run, 5);
  EXPECT_EQ(sh.ads_count, 3);
}

TEST(shelleconomy_e2e_consent, without_consent_no_ad_object_exists_until_the_form_is_closed) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  testing::RunOptions o;
  // Service options have to be set before the run is constructed, because it takes them in its
  // constructor.
  o.services.consent.status = ConsentStatus::Required;
  ShellRun run(dir.path(), o);
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  auto form = consentForm(run);
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->visible());
  EXPECT_FALSE(sh.interstitial);
  EXPECT_FALSE(sh.rewardedVideoAd);
  // A level is in place and five ticks have passed, which would announce an ad in a run with
  // consent. The missing ad object is thus the only thing holding it back.
  auto level = hostLevel(run, 5);
  runToTick(run, 5);
  EXPECT_FALSE(sh.clip("PopMc")->visible());
  EXPECT_FALSE(sh.interstitial);
  // The player closes the form: the ad service starts and the record keeps the answer.
  ASSERT_TRUE(tapObject(run, form->getChildByName("btnClose")));
  ASSERT_TRUE(waitFor(run, [&] { return sh.interstitial != nullptr; }));
  EXPECT_FALSE(form->visible());
  EXPECT_TRUE(sh.consent_showed);
  // Saving explicitly before reading the record keeps the check independent of when the shell
  // would next save by itself.
  sh.MainStorage();
  EXPECT_TRUE(run.storedRecord().get("consent_showed").toBoolean());
  // The ticks counted meanwhile stand: the next tick announces.
  runToTick(run, 6);
  EXPECT_TRUE(sh.clip("PopMc")->visible());
}

TEST(shelleconomy_e2e_consent, a_form_that_fails_to_load_leaves_the_run_without_ads) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  testing::RunOptions o;
  o.services.consent.status = ConsentStatus::Required;
  o.services.consent.formLoadFails = true;
  ShellRun run(dir.path(), o);
  ASSERT_TRUE(runToMap(run));
  EXPECT_FALSE(run.shell->interstitial);
  EXPECT_FALSE(consentForm(run)->visible());
}

// The ads start in both cases, but only a successful update marks consent as shown: fails = true
// leaves consent_showed false, fails = false sets it. The folder is new in each round, so the
// first record cannot influence the second.
TEST(shelleconomy_e2e_consent, a_failed_update_or_an_obtained_consent_starts_the_ads) {
  for (bool fails : {true, false}) {
    TempFolder dir;
    writeRecord(dir.path(), 50);
    testing::RunOptions o;
    o.services.consent.status = ConsentStatus::Obtained;
    o.services.consent.updateFails = fails;
    ShellRun run(dir.path(), o);
    ASSERT_TRUE(runToMap(run));
    EXPECT_TRUE(run.shell->interstitial) << fails;
    EXPECT_TRUE(run.shell->rewardedVideoAd) << fails;
    EXPECT_EQ(run.shell->consent_showed, !fails);
  }
}

TEST(shelleconomy_e2e_consent, the_consent_button_reopens_the_form_without_a_second_ad_start) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  // Holding the pointer keeps the first ad alive, so a second one could not reuse its address and
  // pass the comparison at the end.
  std::shared_ptr<Ad> first = sh.interstitial;
  ASSERT_TRUE(first);
  EXPECT_FALSE(sh.consent_showed);
  // No ad load has failed here, so the panel is opened by hand to reach its button.
  sh.clip("adspanel")->setVisible(true);
  ASSERT_TRUE(run.tap("adspanel.test_btn"));
  EXPECT_TRUE(shown(run, "consentrtpopup"));
  auto form = consentForm(run);
  ASSERT_TRUE(waitFor(run, [&] { return form->visible(); }));
  EXPECT_FALSE(shown(run, "consentrtpopup"));
  ASSERT_TRUE(tapObject(run, form->getChildByName("btnClose")));
  run.loop.advance(100);
  EXPECT_FALSE(form->visible());
  EXPECT_TRUE(sh.consent_showed);
  EXPECT_FALSE(shown(run, "adspanel"));
  EXPECT_EQ(sh.interstitial, first);
}

TEST(shelleconomy_e2e_ads, the_network_coming_back_requests_a_missing_interstitial) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  testing::RunOptions o;
  // Without fill no interstitial gets loaded, which leaves one missing for the returning network
  // to request.
  o.services.ads.answers.fill = false;
  ShellRun run(dir.path(), o);
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  // Reads the whole log anew at each call. The test compares with the count taken before, so
  // requests made during the start do not matter.
  auto requests = [&run] {
    auto e = loggedEvents(run);
    return std::count(e.begin(), e.end(), "INTERSTITIAL_AD-REQUEST");
  };
  const auto before = requests();
  // Only a return after a loss requests an ad: the first report adds nothing, the loss sets
  // isNetworkFailed, and the next return adds exactly one request and clears the flag.
  sh.onConnection(ReachabilityStatus{true});  // no loss yet: nothing
  EXPECT_EQ(requests(), before);
  sh.onConnection(ReachabilityStatus{false});
  EXPECT_TRUE(sh.isNetworkFailed);
  sh.onConnection(ReachabilityStatus{true});
  EXPECT_EQ(requests(), before + 1);
  EXPECT_FALSE(sh.isNetworkFailed);
}

TEST(shelleconomy_e2e_ads, the_new_release_button_names_the_fallback_app_from_frame_4_on) {
  TempFolder dir;
  writeRecord(dir.path(), 50, {{"SessionNumber", Value(3)}});
  ShellRun run(dir.path());
  // runToLabel answers with a negative number when the label is not reached, so zero counts as
  // success.
  ASSERT_GE(run.runToLabel("ganalytics"), 0);
  ASSERT_TRUE(run.tap("newReleaseButton"));
  EXPECT_EQ(run.shell->promoval, 55);
  EXPECT_EQ(run.shell->PromoGameName, run.shell->services().config.newReleaseFallback);
  // Comparing whole lists also proves that the tap was logged exactly once.
  EXPECT_EQ(loggedItems(run, "NEW_RELEASE"),
            std::vector<std::string>{run.shell->services().config.newReleaseFallback});
}

// The payment is checked in each place that holds it: 50 + 5 = 55 in the shell, in the stored
// record and in the shop's text. A second video, closed early, must leave the 55 alone.
TEST(shelleconomy_e2e_rewarded, a_video_from_the_map_shop_pays_5_and_shows_it_everywhere) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  sh.earnCoins(engine::Host::JUST_EARN_COINS);
  ASSERT_TRUE(shown(run, "mcEarnCoins"));
  EXPECT_EQ(text(run, "mcEarnCoins.txtCoins"), "50");
  ASSERT_TRUE(run.tap("mcEarnCoins.mcWatchVideo"));
  // Visible from the tap on, and gone again once the video has been watched.
  EXPECT_TRUE(shown(run, "mcEarnCoins.pros1"));
  ASSERT_TRUE(watchRewarded(run));
  EXPECT_EQ(sh.totalCoins, 55);
  EXPECT_EQ(storedCoins(run), 55);
  EXPECT_EQ(text(run, "mcEarnCoins.txtCoins"), "55");
  EXPECT_FALSE(shown(run, "mcEarnCoins.pros1"));
  EXPECT_EQ(loggedItems(run, "REWARDED_AD_OPEN"), std::vector<std::string>{"Shop_MC"});
  // Closing the video before its end pays nothing.
  ASSERT_TRUE(run.tap("mcEarnCoins.mcWatchVideo"));
  auto screen = adScreen(run);
  ASSERT_TRUE(waitFor(run, [&] { return screen->visible(); }));
  // Three seconds is well short of the 15 that watchRewarded lets pass before it closes the video.
  run.loop.advance(3000);
  ASSERT_TRUE(tapObject(run, screen->getChildByName("btnClose")));
  ASSERT_TRUE(waitFor(run, [&] { return !screen->visible(); }));
  // Half a second more gives a wrongly made payment time to arrive, so the unchanged 55 means
  // something.
  run.loop.advance(500);
  EXPECT_EQ(sh.totalCoins, 55);
  ASSERT_TRUE(run.tap("mcEarnCoins.btnClose"));
  EXPECT_FALSE(shown(run, "mcEarnCoins"));
}

// The same failed load runs twice: with consent_showed false the panel stays away, with true it
// appears. In both cases the waiting sign goes and the coins stay at 50.
TEST(shelleconomy_e2e_rewarded, a_failed_load_shows_the_no_ad_panel_once_consent_was_given) {
  for (bool consented : {false, true}) {
    TempFolder dir;
    // The extra entry is already in the record when the run starts, so consent counts as given in
    // an earlier session.
    writeRecord(dir.path(), 50, {{"consent_showed", Value(consented)}});
    testing::RunOptions o;
    o.services.ads.answers.fill = false;
    ShellRun run(dir.path(), o);
    ASSERT_TRUE(runToMap(run));
    Shell& sh = *run.shell;
    sh.earnCoins(engine::Host::JUST_EARN_COINS);
    ASSERT_TRUE(run.tap("mcEarnCoins.mcWatchVideo"));
    run.loop.advance(200);
    EXPECT_EQ(shown(run, "adspanel"), consented) << consented;
    EXPECT_FALSE(shown(run, "mcEarnCoins.pros1"));
    EXPECT_EQ(sh.totalCoins, 50);
  }
}

}  // namespace
}  // namespace lf::shell::econtest
