/*
 * Exercises the local ad and consent services on a hand-driven loop, so countdowns of seconds pass
 * without waiting. Handlers write each event as a short string into a list, and a test compares
 * the whole list, which checks order, count and absence at once. advance(0) delivers events that
 * are due without moving the clock, so checks placed before it see the state inside the call. The
 * ad tests share one initialised service and one log; the consent tests make their own services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/local_ads.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

// Records the events of one ad as short strings, in order.
struct AdLog {
  // The handlers capture this log's address, so it must stay in place and exist for as long as an
  // attached ad can deliver.
  std::vector<std::string> events;
  void attach(Ad& ad) {
    ad.onLoaded = [this] { events.push_back("loaded"); };
    ad.onFailedToLoad = [this](int code) {
      events.push_back("failedToLoad:" + std::to_string(code));
    };
    ad.onShown = [this] { events.push_back("shown"); };
    ad.onFailedToShow = [this](int code) {
      events.push_back("failedToShow:" + std::to_string(code));
    };
    ad.onDismissed = [this] { events.push_back("dismissed"); };
    ad.onReward = [this](const std::string& type, int amount) {
      events.push_back("reward:" + type + ":" + std::to_string(amount));
    };
  }
};

// Gives each test a service that is set up and initialised, with a 5 second interstitial
// countdown, a 15 second rewarded one and a reward of 5 coins.
class services_ads : public ::testing::Test {
 protected:
  LocalAdConfig config() {
    LocalAdConfig c;
    c.interstitialCountdownMs = 5000;
    c.rewardedCountdownMs = 15000;
    c.rewardType = "coins";
    c.rewardAmount = 5;
    return c;
  }
  // Returns an ad ready to show, with the shared log attached and emptied. The clear also removes
  // events of other ads, so call this before the events a test wants to compare.
  std::shared_ptr<Ad> loaded(AdKind kind) {
    std::shared_ptr<Ad> ad = kind == AdKind::Interstitial ? ads.createInterstitial("unit-i")
                             : kind == AdKind::Rewarded   ? ads.createRewarded("unit-r")
                                                        : ads.createRewardedInterstitial("unit-ri");
    log.attach(*ad);
    ad->load();
    loop.advance(0);
    EXPECT_TRUE(ad->isLoaded());
    log.events.clear();
    return ad;
  }

  // The loop is declared first because ads is constructed with it; it is also destroyed last,
  // after the service that refers to it.
  Loop loop;
  LocalAdService ads{loop, config()};
  AdLog log;

  void SetUp() override {
    ads.setUp();
    ads.initialise();
  }
};

TEST_F(services_ads, load_answers_on_a_later_turn) {
  auto ad = ads.createInterstitial("unit-i");
  log.attach(*ad);
  ad->load();
  EXPECT_TRUE(log.events.empty()) << "delivered inside load()";
  EXPECT_FALSE(ad->isLoaded());
  loop.advance(0);
  EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->isLoaded());
}

// Each case uses a fresh service, so a missing initialise() can be tested although the fixture's
// own service is initialised. The last two cases allow a fill, which shows that a bad unit id or
// an uninitialised service fails the load by itself.
TEST_F(services_ads, load_failures_carry_their_code) {
  struct Case {
    const char* what;
    bool initialise;
    std::string unit;
    bool fill;
    int code;
    int expected;
  };
  const Case cases[] = {
      {"no fill", true, "unit", false, ad_error::kNoFill, ad_error::kNoFill},
      {"network", true, "unit", false, ad_error::kNetwork, ad_error::kNetwork},
      {"empty unit id", true, "", true, 0, ad_error::kInvalidRequest},
      {"not initialised", false, "unit", true, 0, ad_error::kInternal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalAdService service(loop, config());
    if (c.initialise) service.initialise();
    // The fields are fill, load error code, show failure and show error code.
    service.setAnswers({c.fill, c.code, false, ad_error::kShowFailed});
    auto ad = service.createRewarded(c.unit);
    AdLog l;
    l.attach(*ad);
    ad->load();
    loop.advance(0);
    EXPECT_EQ(l.events, std::vector<std::string>{"failedToLoad:" + std::to_string(c.expected)});
    EXPECT_FALSE(ad->isLoaded());
  }
}

// Changing the answers of one kind must leave the others as they were: the interstitial still
// loads.
TEST_F(services_ads, answers_are_set_per_kind) {
  ads.setAnswers(AdKind::Rewarded, {false, ad_error::kNoFill, false, ad_error::kShowFailed});
  auto inter = ads.createInterstitial("i");
  auto rew = ads.createRewarded("r");
  inter->load();
  rew->load();
  loop.advance(0);
  EXPECT_TRUE(inter->isLoaded());
  EXPECT_FALSE(rew->isLoaded());
}

TEST_F(services_ads, show_failures) {
  auto ad = ads.createInterstitial("unit-i");
  log.attach(*ad);
  ad->show();  // nothing loaded
  loop.advance(0);
  EXPECT_EQ(log.events,
            std::vector<std::string>{"failedToShow:" + std::to_string(ad_error::kNotReady)});

  log.events.clear();
  // Loads succeed here and shows fail with 42, an arbitrary code that must reach the handler
  // unchanged.
  ads.setAnswers({true, ad_error::kNoFill, true, 42});
  ad->load();
  loop.advance(0);
  ad->show();
  loop.advance(0);
  // The load reports first, then the show fails with no "shown" in between.
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "failedToShow:42"}));
  EXPECT_FALSE(ad->isLoaded()) << "a failed show uses the ad up";
  EXPECT_FALSE(ads.currentAd().has_value());
}

TEST_F(services_ads, only_one_ad_on_screen) {
  auto first = loaded(AdKind::Interstitial);
  auto second = loaded(AdKind::Rewarded);
  // The second ad gets its own log, replacing the handlers set by loaded(), so the first ad's
  // "shown" cannot mix with the refusal.
  AdLog secondLog;
  secondLog.attach(*second);
  first->show();
  // Both calls happen before the loop turns: the first ad must hold the screen from its show() on,
  // not from the delivery of onShown.
  second->show();
  loop.advance(0);
  EXPECT_EQ(secondLog.events,
            std::vector<std::string>{"failedToShow:" + std::to_string(ad_error::kAlreadyShowing)});
  EXPECT_TRUE(second->isLoaded()) << "a refused show keeps the ad";
  EXPECT_EQ(ads.currentAd()->kind, AdKind::Interstitial);
}

TEST_F(services_ads, interstitial_closes_only_after_its_countdown) {
  auto ad = loaded(AdKind::Interstitial);
  ad->show();
  EXPECT_FALSE(ad->isLoaded()) << "an ad is shown once";
  // Read before the loop advances: the panel is there at once, while "shown" arrives only in the
  // next turn.
  auto onScreen = ads.currentAd();
  ASSERT_TRUE(onScreen.has_value());
  EXPECT_EQ(onScreen->unitId, "unit-i");
  EXPECT_DOUBLE_EQ(onScreen->remainingMs, 5000);
  EXPECT_FALSE(onScreen->closable);
  loop.advance(0);
  EXPECT_EQ(log.events, std::vector<std::string>{"shown"});

  // 2000 of 5000 ms leaves 3000; the advance after the refused close uses up exactly that, so the
  // button becomes active at the boundary itself.
  loop.advance(2000);
  EXPECT_DOUBLE_EQ(ads.currentAd()->remainingMs, 3000);
  EXPECT_FALSE(ads.close()) << "close button inactive during the countdown";
  loop.advance(3000);
  EXPECT_TRUE(ads.currentAd()->closable);
  EXPECT_DOUBLE_EQ(ads.currentAd()->remainingMs, 0);
  EXPECT_TRUE(ads.close());
  EXPECT_FALSE(ads.currentAd().has_value());
  loop.advance(0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"shown", "dismissed"}));
}

// Both rewarded kinds must behave alike, with the reward reported before the dismissal.
TEST_F(services_ads, rewarded_watched_to_the_end_pays_before_dismissal) {
  for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial}) {
    SCOPED_TRACE(adKindName(kind));
    log.events.clear();
    auto ad = loaded(kind);
    ad->show();
    // Exactly the countdown's length: reaching 15000 ms is enough to earn the reward.
    loop.advance(15000);
    EXPECT_TRUE(ads.currentAd()->rewardEarned);
    EXPECT_TRUE(ads.close());
    loop.advance(0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"shown", "reward:coins:5", "dismissed"}));
  }
}

TEST_F(services_ads, rewarded_closed_early_is_skipped_without_reward) {
  auto ad = loaded(AdKind::Rewarded);
  ad->show();
  // One millisecond short of the reward, yet the panel can already be closed.
  loop.advance(14999);
  EXPECT_TRUE(ads.currentAd()->closable);
  EXPECT_TRUE(ads.close());
  loop.advance(20000);  // the countdown must not pay after the ad is gone
  EXPECT_EQ(log.events, (std::vector<std::string>{"shown", "dismissed"}));

  log.events.clear();
  // The same object can be loaded again after its dismissal. Its handlers are still attached and
  // the log is not cleared after this load, so "loaded" is part of the expected list.
  ad->load();
  loop.advance(0);
  ad->show();
  // Skipped before any event was delivered: "shown" must still arrive, and before "dismissed".
  EXPECT_TRUE(ads.skip());
  loop.advance(20000);
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "shown", "dismissed"}));
}

TEST_F(services_ads, watch_to_end_pays_at_once_and_closes) {
  auto ad = loaded(AdKind::Rewarded);
  ad->show();
  // Only 100 of 15000 ms have passed, so the reward can come only from watchToEnd().
  loop.advance(100);
  EXPECT_TRUE(ads.watchToEnd());
  EXPECT_FALSE(ads.currentAd().has_value());
  loop.advance(0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"shown", "reward:coins:5", "dismissed"}));
  // Moves past the point where the original countdown would have ended, to catch a timer left
  // running.
  loop.advance(20000);
  EXPECT_EQ(log.events.size(), 3u) << "no second reward from the old countdown";
  // With no ad on screen, all three ways of leaving one report that nothing was done.
  EXPECT_FALSE(ads.close());
  EXPECT_FALSE(ads.watchToEnd());
  EXPECT_FALSE(ads.skip());
}

TEST_F(services_ads, interstitial_never_rewards) {
  auto ad = loaded(AdKind::Interstitial);
  ad->show();
  // Ending the countdown early works for an interstitial too, but produces no reward event.
  EXPECT_TRUE(ads.watchToEnd());
  loop.advance(0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"shown", "dismissed"}));
}

// Creation answers null for an unsupported kind, so callers have to check the pointer. Turning off
// the rewarded kinds leaves interstitials available; turning off the whole service removes them
// too.
TEST_F(services_ads, unsupported_kinds_give_no_object) {
  LocalAdConfig c = config();
  c.rewardedSupported = false;
  LocalAdService noRewarded(loop, c);
  EXPECT_TRUE(noRewarded.isSupported());
  EXPECT_NE(noRewarded.createInterstitial("i"), nullptr);
  EXPECT_EQ(noRewarded.createRewarded("r"), nullptr);
  EXPECT_EQ(noRewarded.createRewardedInterstitial("ri"), nullptr);
  c.supported = false;
  LocalAdService none(loop, c);
  EXPECT_FALSE(none.isSupported(AdKind::Interstitial));
  EXPECT_EQ(none.createInterstitial("i"), nullptr);
}

TEST_F(services_ads, handlers_may_rearm_themselves_and_dropped_ads_get_nothing) {
  auto ad = ads.createInterstitial("i");
  int loads = 0;
  ad->onLoaded = [&] {
    ++loads;
    // Clearing the member destroys the closure stored in it, yet the next line still uses a
    // captured reference. This works only if delivery runs a copy of the handler.
    ad->onLoaded = nullptr;  // the handler disarms itself while running
    ad->load();
  };
  ad->load();
  loop.advance(0);
  // Gives the load started inside the handler its own turn. It completes without a handler, so the
  // count stays at 1 while the ad ends up loaded.
  loop.advance(0);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ad->isLoaded());

  bool called = false;
  auto dropped = ads.createRewarded("r");
  dropped->onLoaded = [&] { called = true; };
  dropped->load();
  // Drops the test's reference while the load is pending; the handler must not run for an object
  // nobody holds.
  dropped.reset();
  loop.advance(0);
  EXPECT_FALSE(called);
}

TEST_F(services_ads, an_ad_on_screen_outlives_its_service_and_object) {
  auto ad = loaded(AdKind::Rewarded);
  {
    LocalAdService other(loop, config());
    other.initialise();
    auto o = other.createInterstitial("x");
    o->load();
    loop.advance(0);
    o->show();
  }  // service gone with its ad on screen: its pending tasks do nothing
  // Well past the other service's 5000 ms countdown, so a task it left on the loop would run here,
  // after its service is gone.
  loop.advance(20000);
  ad->show();
  ad.reset();  // the object goes while its ad is on screen
  // The service keeps the panel by itself; it does not need the caller's Ad object to show or to
  // close it.
  EXPECT_TRUE(ads.currentAd().has_value());
  EXPECT_TRUE(ads.skip());
  loop.advance(0);
}

TEST_F(services_ads, events_survive_the_owner_that_asked) {
  // A request made while a level's owner is current still settles after that level is
  // dropped: the ad must not stay "loading" for ever.
  auto ad = ads.createInterstitial("i");
  log.attach(*ad);
  OwnerId level = loop.newOwner("level");
  {
    Loop::OwnerScope scope(loop, level);
    ad->load();
  }
  // Dropped before the loop turns, so the load's answer is still pending at this moment.
  loop.dropOwner(level);
  loop.advance(0);
  EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->isLoaded());
}

// ---- consent ----

class services_consent : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  // Failure messages are left out of the log, so the tests do not depend on their wording.
  void attach(ConsentService& c) {
    c.onUpdated = [this](ConsentStatus s) {
      events.push_back(std::string("updated:") + consentStatusName(s));
    };
    c.onUpdateFailed = [this](const std::string&) { events.push_back("updateFailed"); };
    c.onFormLoaded = [this] { events.push_back("formLoaded"); };
    c.onFormFailedToLoad = [this](const std::string&) { events.push_back("formFailedToLoad"); };
    c.onFormDismissed = [this] { events.push_back("formDismissed"); };
  }
  Loop loop;
  test::TempDir dir;
};

TEST_F(services_consent, update_reports_the_configured_state) {
  for (ConsentStatus s : {ConsentStatus::Required, ConsentStatus::NotRequired,
                          ConsentStatus::Obtained, ConsentStatus::Unknown}) {
    SCOPED_TRACE(consentStatusName(s));
    events.clear();
    LocalConsentConfig c;
    c.status = s;
    // The empty state folder keeps the rounds apart: with a shared one, the consent obtained in
    // the third round would be remembered in the fourth, which expects Unknown.
    LocalConsentService consent(loop, {}, c);
    attach(consent);
    // The configured state is not visible until an update has reported it.
    EXPECT_EQ(consent.status(), ConsentStatus::Unknown);
    consent.requestUpdate();
    EXPECT_TRUE(events.empty());
    loop.advance(0);
    EXPECT_EQ(events, std::vector<std::string>{std::string("updated:") + consentStatusName(s)});
    EXPECT_EQ(consent.status(), s);
  }
}

TEST_F(services_consent, failed_update_leaves_the_state_unknown) {
  LocalConsentConfig c;
  // Differs from Unknown on purpose, so a failed update that applied the configured state anyway
  // would show.
  c.status = ConsentStatus::Required;
  c.updateFails = true;
  LocalConsentService consent(loop, {}, c);
  attach(consent);
  consent.requestUpdate();
  loop.advance(0);
  EXPECT_EQ(events, std::vector<std::string>{"updateFailed"});
  EXPECT_EQ(consent.status(), ConsentStatus::Unknown);
  // The configuration says a form exists, but without a successful update it is not reported.
  EXPECT_FALSE(consent.isFormAvailable());
}

TEST_F(services_consent, required_form_is_loaded_shown_and_dismissed_then_remembered) {
  LocalConsentConfig c;
  c.status = ConsentStatus::Required;
  {
    LocalConsentService consent(loop, dir.path(), c);
    attach(consent);
    consent.requestUpdate();
    loop.advance(0);
    ASSERT_TRUE(consent.isFormAvailable());
    // An available form is not yet a loaded one; showForm() needs a completed loadForm().
    EXPECT_FALSE(consent.showForm()) << "no form loaded yet";
    consent.loadForm();
    loop.advance(0);
    ASSERT_TRUE(consent.showForm());
    EXPECT_TRUE(consent.isFormShowing());
    EXPECT_TRUE(consent.dismissForm());
    // The first dismissal already took the form away, so the second finds nothing to close.
    EXPECT_FALSE(consent.dismissForm());
    loop.advance(0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"updated:required", "formLoaded", "formDismissed"}));
    EXPECT_EQ(consent.status(), ConsentStatus::Obtained);
  }
  // The next run: the consent given is remembered in the state folder.
  events.clear();
  // The configuration still says Required, so "obtained" can only come from what the first service
  // stored in the folder.
  LocalConsentService again(loop, dir.path(), c);
  attach(again);
  again.requestUpdate();
  loop.advance(0);
  EXPECT_EQ(events, std::vector<std::string>{"updated:obtained"});
}

// Whether no form exists or the form cannot be loaded, loadForm() answers with the same event and
// showForm() refuses.
TEST_F(services_consent, form_load_failures) {
  for (bool available : {false, true}) {
    SCOPED_TRACE(available ? "form fails to load" : "no form");
    events.clear();
    LocalConsentConfig c;
    c.status = ConsentStatus::Required;
    c.formAvailable = available;
    c.formLoadFails = true;
    LocalConsentService consent(loop, {}, c);
    attach(consent);
    consent.requestUpdate();
    loop.advance(0);
    // Availability comes from the update alone; a form that will fail to load still counts as
    // available.
    EXPECT_EQ(consent.isFormAvailable(), available);
    consent.loadForm();
    loop.advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"updated:required", "formFailedToLoad"}));
    EXPECT_FALSE(consent.showForm());
  }
}

}  // namespace
}  // namespace lf
