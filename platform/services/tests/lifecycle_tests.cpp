/*
 * Checks how platform signals reach the app: a signal returns at once, and the handlers run on a
 * later loop turn in the order of the signals. The fixture turns each handler call into a word in
 * events, so a test advances the loop and compares the whole sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/lifecycle.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

class services_lifecycle : public ::testing::Test {
 protected:
  services_lifecycle() {
    app.onActivate = [this] { events.push_back("activate"); };
    app.onDeactivate = [this] { events.push_back("deactivate"); };
    app.setQuitHandler([this] { events.push_back("quit"); });
  }
  // Declared before app, whose initialiser takes it.
  Loop loop;
  AppLifecycle app{loop};
  std::vector<std::string> events;
};

TEST_F(services_lifecycle, repeats_are_passed_through_in_order_on_a_later_turn) {
  app.signalDeactivate();
  app.signalDeactivate();  // an ad and the system both report it
  // The state changes at once, even though the handlers still wait for the loop.
  EXPECT_FALSE(app.isActive());
  EXPECT_TRUE(events.empty()) << "handlers ran inside the signal";
  app.signalActivate();
  loop.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "deactivate", "activate"}));
  EXPECT_TRUE(app.isActive());
}

TEST_F(services_lifecycle, back_key_quits_unless_the_handler_prevents_it) {
  app.signalBackKey();  // no handler: the platform's default
  // Advances twice so that a quit requested while the key is being handled gets a turn of its own.
  loop.advance(0);
  loop.advance(0);
  EXPECT_EQ(events, std::vector<std::string>{"quit"});

  events.clear();
  int backs = 0;
  app.onBackKey = [&](BackKeyEvent& e) {
    ++backs;
    e.preventDefault();
  };
  app.signalBackKey();
  app.signalBackKey();
  loop.advance(0);
  loop.advance(0);
  EXPECT_EQ(backs, 2);
  EXPECT_TRUE(events.empty());

  // This handler sees the key but does not prevent the default, so the quit follows again.
  app.onBackKey = [&](BackKeyEvent&) { ++backs; };
  app.signalBackKey();
  loop.advance(0);
  loop.advance(0);
  EXPECT_EQ(backs, 3);
  EXPECT_EQ(events, std::vector<std::string>{"quit"});
}

TEST_F(services_lifecycle, quit_request_reaches_the_app_later) {
  app.requestQuit();
  EXPECT_TRUE(app.quitRequested());
  EXPECT_TRUE(events.empty());
  loop.advance(0);
  EXPECT_EQ(events, std::vector<std::string>{"quit"});

  test::TraceRecorder traces;
  // With no quit handler set, the request ends in a single warning.
  AppLifecycle bare(loop);
  bare.requestQuit();
  loop.advance(0);
  EXPECT_EQ(traces.count(TraceLevel::Warn, "lifecycle"), 1);
}

TEST_F(services_lifecycle, display_requests_and_version) {
  EXPECT_EQ(app.appVersion(), "1.0.0");
  app.setAppVersion("2.3.1");
  EXPECT_EQ(app.appVersion(), "2.3.1");
  EXPECT_EQ(AppLifecycle(loop, "4.0").appVersion(), "4.0");

  app.requestLandscape();
  app.requestLandscape();
  // Repeated requests are counted, not merged.
  EXPECT_EQ(app.landscapeRequests(), 2);

  app.setImmersive(true);
  EXPECT_TRUE(app.immersive());
  // Withdrawing support also ends the immersive mode that was on.
  app.setImmersiveSupported(false);
  EXPECT_FALSE(app.immersive());
  app.setImmersive(true);
  EXPECT_FALSE(app.immersive()) << "ignored where not supported";
}

}  // namespace
}  // namespace lf
