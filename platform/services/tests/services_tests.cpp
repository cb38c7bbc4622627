/*
 * Builds all services from one config and checks them together: first that the settings reach the
 * services they are meant for, then that no trace message carries the push token or the player's
 * identity. Both tests run headless in a temporary folder and share one loop, which is advanced
 * after asynchronous steps. Games are initialised, then signed in, with a turn of the loop after
 * each, before saved games or the player are used.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/services.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

class services_aggregate : public ::testing::Test {
 protected:
  Loop loop;
  test::TempDir dir;
};

TEST_F(services_aggregate, one_config_makes_every_service) {
  ServicesConfig c;
  c.storageFolder = dir / "storage";
  c.headless = true;
  c.appVersion = "3.1.4";
  c.consent.status = ConsentStatus::Required;
  // With no fill, the load below has to end in the failure callback with kNoFill.
  c.ads.answers.fill = false;
  Services services(loop, c);

  // Interfaces as the game sees them.
  AdService& ads = services.ads();
  ConsentService& consent = services.consent();
  Analytics& analytics = services.analytics();
  GameServices& games = services.games();
  Links& links = services.links();

  EXPECT_FALSE(services.links().launches()) << "headless launches no opener";
  EXPECT_TRUE(links.openUrl("https://example.com"));
  EXPECT_EQ(services.lifecycle().appVersion(), "3.1.4");

  // Stays empty until the callback runs, and an empty optional equals no status, so a callback
  // that never came fails the check.
  std::optional<ConsentStatus> state;
  consent.onUpdated = [&](ConsentStatus s) { state = s; };
  consent.requestUpdate();
  ads.initialise();
  auto ad = ads.createInterstitial("unit");
  std::optional<int> failed;
  ad->onFailedToLoad = [&](int code) { failed = code; };
  ad->load();
  loop.advance(0);
  EXPECT_EQ(state, ConsentStatus::Required);
  EXPECT_EQ(failed, ad_error::kNoFill);

  analytics.logEvent("E", {{analytics_param::kItemId, "x"}});
  // The loop is not advanced after logEvent, so the event must already be readable from the folder
  // when the call returns.
  ASSERT_EQ(readAnalyticsLog(c.storageFolder).size(), 1u);

  games.initialise(true);
  loop.advance(0);
  games.signIn(true);
  loop.advance(0);
  std::optional<SavedGameStatus> opened;
  games.openSavedGame("slot", true, ConflictPolicy::Manual,
                      [&](const SavedGameOpenResult& r) { opened = r.status; });
  loop.advance(0);
  EXPECT_EQ(opened, SavedGameStatus::Ok);
  EXPECT_TRUE(std::filesystem::exists(c.storageFolder / "cloud" / "slot.sav"))
      << "the cloud folder defaults to storage/cloud";
}

TEST_F(services_aggregate, no_trace_line_shows_a_token_or_the_player) {
  // Installed before the services are made, so their construction is covered as well.
  test::TraceRecorder traces;
  ServicesConfig c;
  c.storageFolder = dir / "storage";
  c.cloudFolder = dir / "elsewhere";
  c.headless = true;
  c.games.defaultPlayer = {"pid-4711-secret", "Hidden Person", "hp"};
  c.push.initialStatus = PushAuthorization::Authorised;
  Services services(loop, c);

  services.games().initialise(true);
  loop.advance(0);
  services.games().signIn(true);
  loop.advance(0);
  services.games().loadPlayer();
  services.push().configure({});
  services.push().registerDevice();
  loop.advance(0);
  services.push().refreshToken();
  services.analytics().logEvent("E");
  services.links().share("Download now", "https://example.com/app");
  loop.advance(0);

  // These checks keep the search below meaningful: without a signed-in player and a token there
  // would be nothing to leak. An empty token would also be "found" at position 0 of every message.
  ASSERT_TRUE(services.games().isSignedIn());
  EXPECT_TRUE(std::filesystem::exists(c.cloudFolder / "player.json"));
  const std::string token = services.push().token();
  ASSERT_FALSE(token.empty());
  for (const auto& line : traces.lines()) {
    for (const std::string& secret :
         {token, std::string("pid-4711-secret"), std::string("Hidden Person")}) {
      EXPECT_EQ(line.msg.find(secret), std::string::npos) << line.tag << ": " << line.msg;
    }
  }
}

}  // namespace
}  // namespace lf
