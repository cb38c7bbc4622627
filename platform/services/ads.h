// The ad service (interstitial, rewarded and rewarded-interstitial ads) and the consent service
// that must be settled before any ad is requested.
//
// Every event is delivered on the loop in a later turn, never inside the call that caused it.
// Handlers are plain function members: set one to listen, clear it to stop; a handler may
// clear or replace itself while it runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lf {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial };
const char* adKindName(AdKind kind);

// Error codes carried by failedToLoad / failedToShow.
namespace ad_error {
inline constexpr int kInternal = 0;        // the service is not ready (not initialised, ...)
inline constexpr int kInvalidRequest = 1;  // bad ad unit id
inline constexpr int kNetwork = 2;         // no connection
inline constexpr int kNoFill = 3;          // no ad to serve
inline constexpr int kNotReady = 4;        // show() without a loaded ad
inline constexpr int kAlreadyShowing = 5;  // show() while another ad is on screen
inline constexpr int kShowFailed = 6;      // the ad could not be presented
}  // namespace ad_error

// One ad object, made for one ad unit id. An ad is used once: show() consumes the loaded ad,
// and the next one needs another load().
class Ad {
 public:
  virtual ~Ad() = default;
  virtual AdKind kind() const = 0;
  virtual const std::string& unitId() const = 0;

  virtual void load() = 0;  // with a default request; ignored while a load is running
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  std::function<void()> onLoaded;
  std::function<void(int code)> onFailedToLoad;
  std::function<void()> onShown;
  std::function<void(int code)> onFailedToShow;
  std::function<void()> onDismissed;
  // Rewarded kinds only: the player watched long enough to earn the reward. Comes before
  // onDismissed; an ad dismissed without it pays nothing.
  std::function<void(const std::string& type, int amount)> onReward;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isSupported() const = 0;             // any ads on this device
  virtual bool isSupported(AdKind kind) const = 0;  // this kind of ad
  // Chooses the ad network that serves the app's units (before consent is settled).
  virtual void setUp() = 0;
  // Starts the service; loads made before it fail with ad_error::kInternal.
  virtual void initialise() = 0;
  virtual bool isInitialised() const = 0;
  // nullptr when the kind is not supported.
  virtual std::shared_ptr<Ad> createInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<Ad> createRewarded(const std::string& unitId) = 0;
  virtual std::shared_ptr<Ad> createRewardedInterstitial(const std::string& unitId) = 0;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* consentStatusName(ConsentStatus status);

// Options of a consent update; default-constructed is the default request.
struct ConsentRequestParams {};

class ConsentService {
 public:
  virtual ~ConsentService() = default;

  // Asks for the current consent state: onUpdated (then status() holds it) or onUpdateFailed.
  virtual void requestUpdate(const ConsentRequestParams& params = {}) = 0;
  virtual ConsentStatus status() const = 0;
  virtual bool isFormAvailable() const = 0;  // known after a successful update

  virtual void loadForm() = 0;  // onFormLoaded or onFormFailedToLoad
  // Shows the loaded form; onFormDismissed when the player closes it. False without a form.
  virtual bool showForm() = 0;

  std::function<void(ConsentStatus)> onUpdated;
  std::function<void(const std::string& message)> onUpdateFailed;
  std::function<void()> onFormLoaded;
  std::function<void(const std::string& message)> onFormFailedToLoad;
  std::function<void()> onFormDismissed;
};

}  // namespace lf
