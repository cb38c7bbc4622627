/*
 * Simulates an ad network and a consent form inside the process, with outcomes taken from
 * configuration. Ads and the service that made them share one Core, whose showing slot lets a
 * single ad be on screen at a time. A load decides its result at the call and reports it on a
 * later loop turn; a show fills the slot and starts a countdown, and close(), watchToEnd() or
 * skip() empty it through Core::dismiss(). Consent runs separately, as update, form load, form
 * show and dismissal in that order, and an obtained answer is kept in a small JSON file when a
 * folder is given.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/detail/delivery.h"
#include "platform/services/local_ads.h"
#include "platform/trace/trace.h"

namespace lf {

using services_detail::Delivery;
using services_detail::fire;

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::RewardedInterstitial:
      return "rewarded-interstitial";
  }
  // Reached only by a value cast from outside the enum; the switch has no default, so compilers
  // that check enum switches can point out a newly added kind.
  return "?";
}

const char* consentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "unknown";
    case ConsentStatus::Required:
      return "required";
    case ConsentStatus::NotRequired:
      return "not-required";
    case ConsentStatus::Obtained:
      return "obtained";
  }
  return "?";
}

namespace {

constexpr const char* kAdTag = "ads";
constexpr const char* kConsentTag = "consent";

// The enum value is the position in Core::answers, which has three slots for the three kinds; a
// further kind needs a larger array.
size_t indexOf(AdKind kind) { return static_cast<size_t>(kind); }
bool isRewardedKind(AdKind kind) { return kind != AdKind::Interstitial; }

class LocalAd;

}  // namespace

// Owned jointly by the service and its ads, so an ad that outlives the service still finds its
// answers and delivery queue. The way back, from showing to the ad, is a weak pointer, which keeps
// the two from holding each other alive.
struct LocalAdService::Core {
  // Members are built in declaration order: delivery reads c.latencyMs before config takes c by
  // move. Declaring config ahead of delivery would make it read a moved-from object.
  Core(Loop& loop, LocalAdConfig c) : delivery(loop, c.latencyMs), config(std::move(c)) {
    answers.fill(config.answers);
  }

  // The ad on screen. Kind and unit id are copied because the game may drop its Ad while it shows;
  // the slot then stays filled and can still be closed, but there is no object left to receive
  // events. endTask is 0 once the countdown has ended.
  struct Showing {
    std::weak_ptr<LocalAd> ad;
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    double endsAt = 0;
    bool ended = false;
    bool rewardEarned = false;
    TaskId endTask = 0;
  };

  double now() const { return delivery.loop().now(); }
  void endCountdown();
  void dismiss();

  Delivery delivery;
  LocalAdConfig config;
  std::array<AdAnswers, 3> answers;
  bool setUp = false;
  bool initialised = false;
  std::optional<Showing> showing;
};

namespace {

class LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
 public:
  using Core = LocalAdService::Core;
  LocalAd(std::shared_ptr<Core> core, AdKind kind, std::string unitId)
      : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)) {}

  AdKind kind() const override { return kind_; }
  const std::string& unitId() const override { return unitId_; }
  bool isLoaded() const override { return loaded_; }

  // Starts a load whose outcome is fixed now and delivered later, so answers changed in between
  // affect the next load only. A load also gives up an ad that was already loaded, and isLoaded()
  // stays false until the new result arrives.
  void load() override {
    if (loading_) {
      traceDebug(kAdTag, std::string(adKindName(kind_)) + " load already running");
      return;
    }
    loading_ = true;
    loaded_ = false;
    // -1 stands for success. It cannot be 0, because ad_error::kInternal is 0 and is a real
    // failure.
    int code = -1;
    if (!core_->initialised) {
      code = ad_error::kInternal;
      traceWarn(kAdTag, "load before the ad service was initialised");
    } else if (unitId_.empty()) {
      code = ad_error::kInvalidRequest;
    } else if (!core_->answers[indexOf(kind_)].fill) {
      code = core_->answers[indexOf(kind_)].loadErrorCode;
    }
    std::weak_ptr<LocalAd> self = weak_from_this();
    // The task holds the ad weakly: if the game releases it before the result arrives, the load
    // ends silently. The flags are settled before the handler fires, so a handler may call show()
    // or load() again straight away.
    core_->delivery.later([self, code] {
      auto ad = self.lock();
      if (!ad) return;
      ad->loading_ = false;
      if (code < 0) {
        ad->loaded_ = true;
        traceDebug(kAdTag, std::string(adKindName(ad->kind_)) + " loaded");
        fire(ad->onLoaded);
      } else {
        traceInfo(kAdTag, std::string(adKindName(ad->kind_)) + " failed to load, code " +
                              std::to_string(code));
        fire(ad->onFailedToLoad, code);
      }
    });
  }

  void show() override {
    // The busy check comes before the loaded flag is cleared, so an ad refused because another one
    // is on screen stays loaded and can be shown afterwards. A configured show failure comes after
    // it and does use up the ad.
    if (core_->showing) return failShow(ad_error::kAlreadyShowing);
    if (!loaded_) return failShow(ad_error::kNotReady);
    loaded_ = false;  // an ad is shown once
    const AdAnswers& answers = core_->answers[indexOf(kind_)];
    if (answers.showFails) return failShow(answers.showErrorCode);

    double countdown = isRewardedKind(kind_) ? core_->config.rewardedCountdownMs
                                             : core_->config.interstitialCountdownMs;
    // A negative configured countdown counts as zero, so the end task is due at once.
    countdown = std::max(0.0, countdown);
    Core::Showing s;
    s.ad = weak_from_this();
    s.kind = kind_;
    s.unitId = unitId_;
    s.endsAt = core_->now() + countdown;
    core_->showing = std::move(s);
    // A raw pointer is enough here: the task runs through core's own delivery, which turns pending
    // tasks into no-ops when it is destroyed along with core.
    Core* core = core_.get();
    core_->showing->endTask = core_->delivery.after(countdown, [core] { core->endCountdown(); });
    traceDebug(kAdTag, std::string(adKindName(kind_)) + " shown");
    std::weak_ptr<LocalAd> self = weak_from_this();
    core_->delivery.later([self] {
      if (auto ad = self.lock()) fire(ad->onShown);
    });
  }

 private:
  void failShow(int code) {
    traceInfo(kAdTag,
              std::string(adKindName(kind_)) + " failed to show, code " + std::to_string(code));
    std::weak_ptr<LocalAd> self = weak_from_this();
    core_->delivery.later([self, code] {
      if (auto ad = self.lock()) fire(ad->onFailedToShow, code);
    });
  }

  std::shared_ptr<Core> core_;
  AdKind kind_;
  std::string unitId_;
  bool loading_ = false;
  bool loaded_ = false;
};

}  // namespace

// Marks the countdown as over but leaves the ad on screen until dismiss(). An interstitial merely
// becomes closable; the rewarded kinds earn their reward here. The ended check keeps the reward
// from being paid twice for one showing.
void LocalAdService::Core::endCountdown() {
  if (!showing || showing->ended) return;
  showing->ended = true;
  showing->endTask = 0;
  if (!isRewardedKind(showing->kind)) return;
  showing->rewardEarned = true;
  std::weak_ptr<LocalAd> weak = showing->ad;
  // The reward is copied into the task, as the showing slot may be empty by the time the event is
  // delivered.
  std::string type = config.rewardType;
  int amount = config.rewardAmount;
  traceDebug(kAdTag, "reward earned");
  delivery.later([weak, type, amount] {
    if (auto ad = weak.lock()) fire(ad->onReward, type, amount);
  });
}

// The single way off the screen. A countdown still running is cancelled first, since its task
// would otherwise act on whichever ad fills the slot next.
void LocalAdService::Core::dismiss() {
  if (!showing) return;
  if (showing->endTask != 0) delivery.loop().cancel(showing->endTask);
  std::weak_ptr<LocalAd> weak = showing->ad;
  traceDebug(kAdTag, std::string(adKindName(showing->kind)) +
                         (showing->rewardEarned || !isRewardedKind(showing->kind)
                              ? " dismissed"
                              : " dismissed without reward"));
  // The slot is emptied before onDismissed is queued, so that handler can show another loaded ad
  // without meeting kAlreadyShowing.
  showing.reset();
  delivery.later([weak] {
    if (auto ad = weak.lock()) fire(ad->onDismissed);
  });
}

LocalAdService::LocalAdService(Loop& loop, LocalAdConfig config)
    : core_(std::make_shared<Core>(loop, std::move(config))) {}

LocalAdService::~LocalAdService() = default;

bool LocalAdService::isSupported() const { return core_->config.supported; }

bool LocalAdService::isSupported(AdKind kind) const {
  if (!core_->config.supported) return false;
  return !isRewardedKind(kind) || core_->config.rewardedSupported;
}

void LocalAdService::setUp() { core_->setUp = true; }

// Works without setUp(), which is merely traced. Loads read this flag when they are called, so one
// started earlier still fails with kInternal.
void LocalAdService::initialise() {
  if (!core_->setUp) traceDebug(kAdTag, "initialised without a network set-up");
  core_->initialised = true;
}

bool LocalAdService::isInitialised() const { return core_->initialised; }

std::shared_ptr<Ad> LocalAdService::createInterstitial(const std::string& unitId) {
  if (!isSupported(AdKind::Interstitial)) return nullptr;
  return std::make_shared<LocalAd>(core_, AdKind::Interstitial, unitId);
}

std::shared_ptr<Ad> LocalAdService::createRewarded(const std::string& unitId) {
  if (!isSupported(AdKind::Rewarded)) return nullptr;
  return std::make_shared<LocalAd>(core_, AdKind::Rewarded, unitId);
}

std::shared_ptr<Ad> LocalAdService::createRewardedInterstitial(const std::string& unitId) {
  if (!isSupported(AdKind::RewardedInterstitial)) return nullptr;
  return std::make_shared<LocalAd>(core_, AdKind::RewardedInterstitial, unitId);
}

void LocalAdService::setAnswers(const AdAnswers& answers) { core_->answers.fill(answers); }

void LocalAdService::setAnswers(AdKind kind, const AdAnswers& answers) {
  core_->answers[indexOf(kind)] = answers;
}

AdAnswers LocalAdService::answers(AdKind kind) const { return core_->answers[indexOf(kind)]; }

std::optional<AdOnScreen> LocalAdService::currentAd() const {
  if (!core_->showing) return std::nullopt;
  const Core::Showing& s = *core_->showing;
  AdOnScreen out;
  out.kind = s.kind;
  out.unitId = s.unitId;
  // An interstitial shown at loop time 2000 with a 5000 ms countdown has endsAt 7000, so at 4500
  // this gives 2500. The clamp covers the moment after 7000 when the end task has not run yet:
  // remaining is 0 though closable is still false.
  out.remainingMs = s.ended ? 0 : std::max(0.0, s.endsAt - core_->now());
  out.closable = s.ended || isRewardedKind(s.kind);
  out.rewardEarned = s.rewardEarned;
  return out;
}

// Acts as the player's close button: an interstitial refuses until its countdown has ended, while
// a rewarded ad can be closed early at the price of the reward.
bool LocalAdService::close() {
  if (!core_->showing) return false;
  if (!isRewardedKind(core_->showing->kind) && !core_->showing->ended) return false;
  core_->dismiss();
  return true;
}

// Ends the countdown now instead of waiting for it. The timer is cancelled before endCountdown()
// is called by hand, and onReward is queued ahead of onDismissed.
bool LocalAdService::watchToEnd() {
  if (!core_->showing) return false;
  if (!core_->showing->ended) {
    if (core_->showing->endTask != 0) core_->delivery.loop().cancel(core_->showing->endTask);
    core_->showing->endTask = 0;
    core_->endCountdown();
  }
  core_->dismiss();
  return true;
}

// Removes the ad whatever its countdown says; a rewarded ad skipped before the end pays nothing.
bool LocalAdService::skip() {
  if (!core_->showing) return false;
  core_->dismiss();
  return true;
}

// ---- consent ----

struct LocalConsentService::State {
  State(Loop& loop, std::filesystem::path folder, LocalConsentConfig c)
      : delivery(loop, c.latencyMs), stateFolder(std::move(folder)), config(std::move(c)) {}

  std::filesystem::path stateFile() const { return stateFolder / "consent.json"; }

  void loadRemembered() {
    if (stateFolder.empty()) return;
    auto text = services_detail::readFile(stateFile());
    if (!text) return;
    // With exceptions turned off, unparsable text gives a discarded value that is not an object,
    // so a damaged file reads as no remembered consent.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object() && j.value("obtained", false)) rememberedObtained = true;
  }

  // The flag is set before the write, so the answer holds for this session even without a folder
  // or when the file cannot be written.
  void remember() {
    rememberedObtained = true;
    if (stateFolder.empty()) return;
    nlohmann::json j = {{"obtained", true}};
    if (!services_detail::writeFileAtomic(stateFile(), j.dump()))
      traceWarn(kConsentTag, "could not write the consent state file");
  }

  Delivery delivery;
  std::filesystem::path stateFolder;
  LocalConsentConfig config;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  bool formLoading = false;
  bool formLoaded = false;
  bool formShowing = false;
  bool rememberedObtained = false;
};

LocalConsentService::LocalConsentService(Loop& loop, std::filesystem::path stateFolder,
                                         LocalConsentConfig config)
    : s_(std::make_unique<State>(loop, std::move(stateFolder), std::move(config))) {
  s_->loadRemembered();
}

LocalConsentService::~LocalConsentService() = default;

void LocalConsentService::requestUpdate(const ConsentRequestParams&) {
  // All inputs are read at the call, so later config changes do not alter a request under way. A
  // remembered answer takes precedence over the configured status. The task may use this and s
  // because destroying the service also destroys s->delivery, which disarms it.
  State* s = s_.get();
  bool fails = s->config.updateFails;
  ConsentStatus reported = s->rememberedObtained ? ConsentStatus::Obtained : s->config.status;
  bool form = s->config.formAvailable;
  s->delivery.later([this, s, fails, reported, form] {
    if (fails) {
      traceInfo(kConsentTag, "consent update failed");
      fire(onUpdateFailed, std::string("consent update failed: no connection"));
      return;
    }
    s->status = reported;
    s->formAvailable = form;
    traceDebug(kConsentTag, std::string("consent state ") + consentStatusName(reported));
    fire(onUpdated, reported);
  });
}

ConsentStatus LocalConsentService::status() const { return s_->status; }

bool LocalConsentService::isFormAvailable() const { return s_->formAvailable; }

void LocalConsentService::loadForm() {
  State* s = s_.get();
  if (s->formLoading) return;
  s->formLoading = true;
  std::string error;
  // Availability is known only after a successful update has been delivered, so a form requested
  // before that fails even if the config offers one.
  if (!s->formAvailable) {
    error = "no consent form available";
  } else if (s->config.formLoadFails) {
    error = "the consent form failed to load";
  }
  s->delivery.later([this, s, error] {
    s->formLoading = false;
    if (!error.empty()) {
      traceInfo(kConsentTag, error);
      fire(onFormFailedToLoad, error);
      return;
    }
    s->formLoaded = true;
    fire(onFormLoaded);
  });
}

bool LocalConsentService::showForm() {
  if (!s_->formLoaded || s_->formShowing) return false;
  s_->formLoaded = false;  // a loaded form is shown once
  s_->formShowing = true;
  return true;
}

LocalConsentConfig& LocalConsentService::config() { return s_->config; }

bool LocalConsentService::isFormShowing() const { return s_->formShowing; }

// Plays the player's answer from config.answer and closes the form. The new status is readable at
// once, ahead of the onFormDismissed event; an answer other than Obtained writes nothing and
// leaves an earlier remembered consent in place.
bool LocalConsentService::dismissForm() {
  State* s = s_.get();
  if (!s->formShowing) return false;
  s->formShowing = false;
  s->status = s->config.answer;
  if (s->status == ConsentStatus::Obtained) s->remember();
  traceDebug(kConsentTag,
             std::string("consent form dismissed, state ") + consentStatusName(s->status));
  s->delivery.later([this] { fire(onFormDismissed); });
  return true;
}

}  // namespace lf
