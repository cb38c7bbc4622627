// The push-notification service: categories and channels, the player's permission,
// registration (a device token) and incoming notifications.
//
// Events are delivered on the loop in a later turn, never inside the call that caused them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lf {

enum class PushAuthorization { NotDetermined, Denied, Authorised };
const char* pushAuthorizationName(PushAuthorization status);

struct PushCategoryAction {
  std::string title;
  std::string id;
  bool destructive = false;
};

struct PushCategory {
  std::string id;
  std::vector<PushCategoryAction> actions;
};

struct PushChannel {
  std::string id;
  std::string name;
};

struct PushConfig {
  bool sandbox = false;
  bool showWhileActive = true;  // notifications are shown also while the app is in front
  std::vector<PushCategory> categories;
  std::vector<PushChannel> channels;
};

enum class PushAppState { Active, Inactive, Background };

// A notification that arrived, or that the player selected.
struct PushNotification {
  enum class Kind { Received, Selected };
  Kind kind = Kind::Received;
  PushAppState appState = PushAppState::Active;
  bool startedApp = false;  // selecting it started the app
  std::string payload;      // the data, as JSON text
};

// An action of a category, chosen on a notification.
struct PushAction {
  std::string actionId;
  PushAppState appState = PushAppState::Active;
  bool startedApp = false;
  std::string payload;
};

// A group of notifications, selected together.
struct PushGroup {
  std::string groupKey;
  PushAppState appState = PushAppState::Active;
  bool startedApp = false;
  std::vector<std::string> payloads;
};

class Push {
 public:
  virtual ~Push() = default;
  virtual bool isSupported() const = 0;
  // Declares the categories and channels; false when push is not supported.
  virtual bool configure(const PushConfig& config) = 0;
  virtual PushAuthorization authorizationStatus() const = 0;
  // Asks the player (only while not determined); onAuthorizationChanged follows.
  virtual void requestAuthorization() = 0;
  // onRegistering, then onRegistered(token) or onRegistrationFailed. Needs configure() and
  // the permission.
  virtual void registerDevice() = 0;
  virtual const std::string& token() const = 0;  // empty until registered

  std::function<void(PushAuthorization)> onAuthorizationChanged;
  std::function<void()> onRegistering;
  std::function<void(const std::string& token)> onRegistered;
  std::function<void(const std::string& token)> onTokenChanged;
  std::function<void(const std::string& message)> onRegistrationFailed;
  std::function<void(const std::string& message)> onError;
  std::function<void(const PushNotification&)> onNotification;
  std::function<void(const PushAction&)> onAction;
  std::function<void(const PushGroup&)> onGroupSelected;
};

}  // namespace lf
