/*
 * Drives a local push service through permission, registration, token refresh and incoming events,
 * and checks the callbacks it makes. The fixture turns each callback into a short string in one
 * shared list, so a test compares a whole sequence, order included. Answers are expected from the
 * loop, not from inside the call, so the tests run loop.advance(0) between an act and its check.
 * Where set-up itself causes events, the list is cleared before the part of interest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/local_push.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

// Later tests depend on these values: the second action's true is read back as `destructive`, and
// DELETE_IDENTIFIER is accepted as an action where UNKNOWN is refused.
PushConfig inviteConfig() {
  PushConfig c;
  c.categories = {
      {"INVITE_CATEGORY",
       {{"Accept", "ACCEPT_IDENTIFIER", false}, {"Delete", "DELETE_IDENTIFIER", true}}}};
  c.channels = {{"test_channel", "Test Channel"}};
  return c;
}

class services_push : public ::testing::Test {
 protected:
  // The lambdas capture the fixture, so it must outlive the push object. A push made inside a test
  // body meets this, as it is destroyed before the fixture.
  void attach(Push& p) {
    p.onAuthorizationChanged = [this](PushAuthorization a) {
      events.push_back(std::string("auth:") + pushAuthorizationName(a));
    };
    p.onRegistering = [this] { events.push_back("registering"); };
    p.onRegistered = [this](const std::string& t) {
      // Registration and refresh both overwrite this one field, so it holds the latest token; a
      // test that needs the earlier one copies it first.
      token = t;
      events.push_back("registered");
    };
    p.onTokenChanged = [this](const std::string& t) {
      token = t;
      events.push_back("tokenChanged");
    };
    p.onRegistrationFailed = [this](const std::string& m) { events.push_back("failed:" + m); };
    p.onNotification = [this](const PushNotification& n) {
      // A received notification with payload {} that did not start the app becomes
      // "notification:received:{}".
      events.push_back(std::string("notification:") +
                       (n.kind == PushNotification::Kind::Selected ? "selected" : "received") +
                       (n.startedApp ? ":started" : "") + ":" + n.payload);
    };
    p.onAction = [this](const PushAction& a) { events.push_back("action:" + a.actionId); };
    p.onGroupSelected = [this](const PushGroup& g) {
      // Only the number of payloads is kept: two payloads under the key "group" give
      // "group:group:2".
      events.push_back("group:" + g.groupKey + ":" + std::to_string(g.payloads.size()));
    };
  }

  Loop loop;
  test::TempDir dir;
  std::vector<std::string> events;
  std::string token;
};

TEST_F(services_push, the_prompt_answer_is_remembered_for_later_runs) {
  for (bool allow : {true, false}) {
    SCOPED_TRACE(allow ? "allowed" : "denied");
    // Each pass needs its own folder, or the answer kept by the allowed pass would already settle
    // the status in the denied one.
    test::TempDir state;
    events.clear();
    LocalPushConfig c;
    c.allowOnPrompt = allow;
    PushAuthorization expected = allow ? PushAuthorization::Authorised : PushAuthorization::Denied;
    {
      // The inner scope ends this object before the next one opens the same folder, so the next
      // can learn the answer only from what was stored.
      LocalPush push(loop, state.path(), c);
      attach(push);
      EXPECT_EQ(push.authorizationStatus(), PushAuthorization::NotDetermined);
      push.requestAuthorization();
      EXPECT_TRUE(events.empty()) << "answered inside the call";
      loop.advance(0);
      EXPECT_EQ(events,
                std::vector<std::string>{std::string("auth:") + pushAuthorizationName(expected)});
      EXPECT_EQ(push.authorizationStatus(), expected);
      EXPECT_EQ(push.promptCount(), 1);
    }
    LocalPush next(loop, state.path(), c);
    // Nothing is attached to this object; its status and a prompt count of zero are the evidence.
    EXPECT_EQ(next.authorizationStatus(), expected);
    next.requestAuthorization();  // settled: no second prompt
    EXPECT_EQ(next.promptCount(), 0);
  }
}

TEST_F(services_push, registration_needs_configuration_and_permission) {
  LocalPush push(loop, dir.path());
  attach(push);
  // Two attempts meet two different refusals: first there is no configuration, then there is one
  // but no permission. Each still reports "registering" before it fails.
  push.registerDevice();
  loop.advance(0);
  ASSERT_EQ(push.configure(inviteConfig()), true);
  push.registerDevice();
  loop.advance(0);
  EXPECT_EQ(events,
            (std::vector<std::string>{"registering", "failed:push is not configured", "registering",
                                      "failed:notifications are not authorised"}));
  EXPECT_TRUE(push.token().empty());

  // The same object goes on from here, so this also shows that earlier failures do not block a
  // later registration.
  events.clear();
  push.requestAuthorization();
  loop.advance(0);
  push.registerDevice();
  loop.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"auth:authorised", "registering", "registered"}));
  EXPECT_FALSE(token.empty());
  EXPECT_EQ(push.token(), token);
  EXPECT_EQ(push.pushConfig().categories.at(0).actions.at(1).destructive, true);
}

TEST_F(services_push, unsupported_push_does_nothing) {
  LocalPushConfig c;
  c.supported = false;
  LocalPush push(loop, {}, c);
  attach(push);
  EXPECT_FALSE(push.configure(inviteConfig()));
  push.requestAuthorization();
  // Without this turn of the loop, an answer that was merely queued would go unnoticed by the
  // check below.
  loop.advance(0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(push.promptCount(), 0);
}

TEST_F(services_push, incoming_events_reach_a_registered_device_only) {
  LocalPushConfig c;
  c.initialStatus = PushAuthorization::Authorised;
  LocalPush push(loop, {}, c);
  attach(push);
  // Neither configured nor registered yet, so the event is refused.
  EXPECT_FALSE(push.injectNotification({}));
  push.configure(inviteConfig());
  push.registerDevice();
  loop.advance(0);
  // Drops the registration events, so that the empty list expected below speaks of the injected
  // events alone.
  events.clear();

  PushNotification tapped;
  tapped.kind = PushNotification::Kind::Selected;
  tapped.startedApp = true;
  tapped.payload = R"({"k":1})";
  EXPECT_TRUE(push.injectNotification(tapped));
  EXPECT_TRUE(push.injectAction({"DELETE_IDENTIFIER", PushAppState::Background, false, "{}"}));
  EXPECT_FALSE(push.injectAction({"UNKNOWN", PushAppState::Active, false, "{}"}));
  EXPECT_TRUE(push.injectGroupSelected({"group", PushAppState::Inactive, false, {"{}", "{}"}}));
  // True from an inject call means accepted, not delivered: the callbacks wait for the loop and
  // then come in the order of injection, without the refused action.
  EXPECT_TRUE(events.empty());
  loop.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{R"(notification:selected:started:{"k":1})",
                                              "action:DELETE_IDENTIFIER", "group:group:2"}));
}

TEST_F(services_push, the_token_is_traced_only_redacted) {
  // Made before the push object, so that lines traced during its construction are recorded too.
  test::TraceRecorder traces;
  LocalPushConfig c;
  c.initialStatus = PushAuthorization::Authorised;
  LocalPush push(loop, {}, c);
  attach(push);
  push.configure(inviteConfig());
  push.registerDevice();
  loop.advance(0);
  std::string first = token;
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(push.refreshToken());
  loop.advance(0);
  EXPECT_EQ(events.back(), "tokenChanged");
  EXPECT_NE(token, first);
  for (const std::string& t : {first, token}) {
    EXPECT_FALSE(traces.anyContains(t));
    // The redacted form has to appear, so the test also fails when the token was not traced at
    // all.
    EXPECT_TRUE(traces.anyContains(redact(t)));
  }
}

}  // namespace
}  // namespace lf
