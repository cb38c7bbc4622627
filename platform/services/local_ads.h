// Local ad and consent services: no network, answers set by configuration.
//
// An ad that is shown becomes the "current ad": a full-stage placeholder panel with a countdown
// and a close button, which the front-end draws from currentAd() and whose buttons call
// close() / skip() (tests call them, or watchToEnd(), directly). The countdown runs on the loop
// clock. The consent form is a panel of the same kind, closed with dismissForm().
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ads.h"
#include "platform/time/loop.h"

namespace lf {

// How loads and shows of one kind of ad are answered.
struct AdAnswers {
  bool fill = true;                       // loads succeed
  int loadErrorCode = ad_error::kNoFill;  // the code of a failed load
  bool showFails = false;                 // show() of a loaded ad fails
  int showErrorCode = ad_error::kShowFailed;
};

struct LocalAdConfig {
  bool supported = true;
  bool rewardedSupported = true;          // both rewarded kinds
  AdAnswers answers;                      // for every kind until setAnswers(kind, ...) changes one
  double latencyMs = 0;                   // delay of every event (0: the next turn)
  double interstitialCountdownMs = 5000;  // the close button is active after this
  double rewardedCountdownMs = 15000;     // watching this long earns the reward
  std::string rewardType = "coins";
  int rewardAmount = 1;
};

// What the ad panel shows.
struct AdOnScreen {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  double remainingMs = 0;  // countdown left
  bool closable = false;   // the close button is active
  bool rewardEarned = false;
};

class LocalAdService : public AdService {
 public:
  explicit LocalAdService(Loop& loop, LocalAdConfig config = {});
  ~LocalAdService() override;
  LocalAdService(const LocalAdService&) = delete;
  LocalAdService& operator=(const LocalAdService&) = delete;

  bool isSupported() const override;
  bool isSupported(AdKind kind) const override;
  void setUp() override;
  void initialise() override;
  bool isInitialised() const override;
  std::shared_ptr<Ad> createInterstitial(const std::string& unitId) override;
  std::shared_ptr<Ad> createRewarded(const std::string& unitId) override;
  std::shared_ptr<Ad> createRewardedInterstitial(const std::string& unitId) override;

  // Answers for later load() and show() calls.
  void setAnswers(const AdAnswers& answers);  // every kind
  void setAnswers(AdKind kind, const AdAnswers& answers);
  AdAnswers answers(AdKind kind) const;

  // The ad on screen, if any.
  std::optional<AdOnScreen> currentAd() const;
  // The panel's close button. An interstitial closes once its countdown is over; a rewarded
  // kind closes at any time, and before the end of its countdown it pays nothing (skipped).
  // False when nothing was closed.
  bool close();
  // Lets the countdown run out now (a rewarded kind earns its reward), then closes the ad.
  bool watchToEnd();
  // Leaves the ad at once, without any reward not yet earned.
  bool skip();

  struct Core;  // the implementation, shared with the ad objects it made

 private:
  std::shared_ptr<Core> core_;
};

struct LocalConsentConfig {
  ConsentStatus status = ConsentStatus::NotRequired;  // what an update reports
  bool updateFails = false;                           // updates fail (no network)
  bool formAvailable = true;
  bool formLoadFails = false;
  ConsentStatus answer = ConsentStatus::Obtained;  // the state once the player closes the form
  double latencyMs = 0;
};

class LocalConsentService : public ConsentService {
 public:
  // stateFolder: where consent once obtained is remembered across runs (file "consent.json");
  // empty: remembered for this object's life only. Once obtained, updates report Obtained.
  explicit LocalConsentService(Loop& loop, std::filesystem::path stateFolder = {},
                               LocalConsentConfig config = {});
  ~LocalConsentService() override;
  LocalConsentService(const LocalConsentService&) = delete;
  LocalConsentService& operator=(const LocalConsentService&) = delete;

  void requestUpdate(const ConsentRequestParams& params = {}) override;
  ConsentStatus status() const override;
  bool isFormAvailable() const override;
  void loadForm() override;
  bool showForm() override;

  // The answers; changes apply to later calls.
  LocalConsentConfig& config();
  // The consent form on screen, and its close button (the player's choice is config().answer).
  bool isFormShowing() const;
  bool dismissForm();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace lf
