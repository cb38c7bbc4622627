// Local push: the permission prompt is answered by configuration and remembered across runs
// in the state folder ("push.json"); the token is made up at the first registration;
// notifications, actions and group selections are injected.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/push.h"
#include "platform/time/loop.h"

namespace lf {

struct LocalPushConfig {
  bool supported = true;
  // The permission when nothing is remembered yet.
  PushAuthorization initialStatus = PushAuthorization::NotDetermined;
  bool allowOnPrompt = true;  // the player's answer to the permission prompt
  bool registrationFails = false;
  double latencyMs = 0;
};

class LocalPush : public Push {
 public:
  // stateFolder empty: the permission is remembered for this object's life only.
  LocalPush(Loop& loop, std::filesystem::path stateFolder = {}, LocalPushConfig config = {});
  ~LocalPush() override;
  LocalPush(const LocalPush&) = delete;
  LocalPush& operator=(const LocalPush&) = delete;

  bool isSupported() const override;
  bool configure(const PushConfig& config) override;
  PushAuthorization authorizationStatus() const override;
  void requestAuthorization() override;
  void registerDevice() override;
  const std::string& token() const override;

  LocalPushConfig& config();
  bool isConfigured() const;
  const PushConfig& pushConfig() const;
  bool isRegistered() const;
  int promptCount() const;  // permission prompts shown to the player

  // Incoming events; false (and nothing delivered) when the device is not registered or,
  // for an action, when no configured category has that action.
  bool injectNotification(const PushNotification& notification);
  bool injectAction(const PushAction& action);
  bool injectGroupSelected(const PushGroup& group);
  // The platform replaces the token; onTokenChanged follows. False when not registered.
  bool refreshToken();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace lf
