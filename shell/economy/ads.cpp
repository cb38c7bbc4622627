// Ads: the consent step that gates the ad service, interstitials on the 60 s ad clock with
// their announcement popup, rewarded videos and what a watched one pays, and the full-stage
// panels that stand for the ad and consent screens of the local services.
#include <cmath>
#include <optional>

#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/services/analytics.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_game_services.h"
#include "platform/trace/trace.h"
#include "shell/economy/economy.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
// Starts the ad service after the consent step, then runs interstitials and rewarded videos
// through callbacks set on ad objects the Shell holds. Consent leads to adintialize, which
// creates, wires and loads both ads. The ad clock drives ShowTimeBasedAds, call_popUp and, after a
// delay, ShowInterstitials; a player's request goes through displayIncentivizedAd to ShowRewarded,
// and the reward through WatchVideoSuccess to the coin check. When a show must wait for a load, a
// Shell flag remembers it and onLoaded acts on it. For the local services, a frame handler copies
// their state onto panels.
constexpr const char* kTag = "economy";
constexpr int kFirstAdTicks = 5;
// The popup stands this long before the ad: call_popUp arms call_ads_10_min with it.
constexpr double kAnnounceMs = 2000;
}  // namespace

// An empty content type is left out, so the event then carries the item id alone.
void Economy::logEvent(std::string_view name, std::string_view item, std::string_view contentType) {
  AnalyticsParams p{{analytics_param::kItemId, Value(std::string(item))}};
  if (!contentType.empty())
    p.push_back({analytics_param::kContentType, Value(std::string(contentType))});
  sh_.services().analytics.logEvent(name, p);
}

// ================================================================ consent

void Economy::consentInformation_checked() {
  ConsentService* c = sh_.consentInformation;
  if (!c) return;
  // The callbacks hold a weak reference and lock it on arrival, so a late answer does nothing once
  // the economy is gone, and a pending one does not keep it alive.
  auto w = weak();
  c->onUpdated = [w](ConsentStatus status) {
    auto e = w.lock();
    if (!e) return;
    Shell& s = e->sh_;
    traceDebug(kTag, std::string("consent: ") + consentStatusName(status));
    if (status == ConsentStatus::Obtained) {
      // Stored in the record because a failed rewarded load opens `adspanel` only when this flag
      // is set.
      s.consent_showed = true;
      s.toRecord(s.consent_showed);
    }
    if (status == ConsentStatus::Required && s.consentInformation &&
        s.consentInformation->isFormAvailable()) {
      ConsentService* ci = s.consentInformation;
      ci->onFormLoaded = [w] {
        auto e2 = w.lock();
        if (!e2 || !e2->sh_.consentInformation) return;
        ConsentService* ci2 = e2->sh_.consentInformation;
        ci2->onFormLoaded = nullptr;
        ci2->onFormFailedToLoad = nullptr;
        ci2->onFormDismissed = [w] {
          if (auto e3 = w.lock()) e3->formDismissedHandler();
        };
        ci2->showForm();
      };
      // Without a form the ad service is not started in this run.
      ci->onFormFailedToLoad = [](const std::string& why) {
        traceInfo(kTag, "consent form failed to load: " + why);
      };
      Loop::OwnerScope scope(s.services().loop, s.owner());
      ci->loadForm();
      return;
    }
    // Also reached for Required when no form is available.
    e->adintialize();
  };
  c->onUpdateFailed = [w](const std::string& why) {
    auto e = w.lock();
    if (!e) return;
    traceInfo(kTag, "consent update failed: " + why);
    e->adintialize();
  };
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  // Requested last: both handlers are already set, so an answer given during the call itself still
  // finds them.
  c->requestUpdate(sh_.params);
}

// Both ways to the form, the consent check and ShowFun, end here. If the ads were already started,
// adintialize returns at once, and the consent is still stored and `adspanel` still closed.
void Economy::formDismissedHandler() {
  if (ConsentService* c = sh_.consentInformation) c->onFormDismissed = nullptr;
  adintialize();
  sh_.consent_showed = true;
  sh_.toRecord(sh_.consent_showed);
  if (visible("adspanel")) show("adspanel", false);
}

void Economy::adintialize() {
  // Set before anything is created, so a second route through consent cannot start the service
  // again or replace the two ads.
  if (sh_.s) return;
  sh_.s = true;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  sh_.services().ads.initialise();
  InitInterstitials();
  InitRewarded();
}

// Shows the popup while the form loads and swaps it for the form on arrival. The service set's own
// consent service stands in when the Shell holds none.
void Economy::ShowFun() {
  ConsentService* c = sh_.consentInformation ? sh_.consentInformation : &sh_.services().consent;
  if (auto popup = clip("consentrtpopup")) {
    popup->setVisible(true);
    if (auto pros = partOf<MovieClip>(popup, "pros")) pros->gotoAndPlay(2);
  }
  traceDebug(kTag, std::string("consent form available: ") + (c->isFormAvailable() ? "yes" : "no"));
  auto w = weak();
  c->onFormLoaded = [w, c] {
    auto e = w.lock();
    if (!e) return;
    if (e->visible("consentrtpopup")) e->show("consentrtpopup", false);
    c->onFormLoaded = nullptr;
    c->onFormFailedToLoad = nullptr;
    c->onFormDismissed = [w] {
      if (auto e2 = w.lock()) e2->formDismissedHandler();
    };
    c->showForm();
  };
  c->onFormFailedToLoad = [](const std::string&) {};
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  c->loadForm();
}

// ================================================================ interstitials

void Economy::InitInterstitials() {
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  sh_.interstitial = sh_.services().ads.createInterstitial(sh_.videoads);
  // No ad object leaves sh_.interstitial null, which the load, show and popup steps each test for.
  // The handlers are attached before the first load so that its result is not missed.
  if (!sh_.interstitial) return;
  attachInterstitial();
  LoadInterstitials();
}

void Economy::attachInterstitial() {
  Ad& ad = *sh_.interstitial;
  auto w = weak();
  ad.onLoaded = [w] {  // I_loadedHandler
    auto e = w.lock();
    // adloaded means that an announced ad is still due, not that one is loaded. call_ads_10_min
    // sets it; a load that finishes without it just leaves the ad ready for the next announcement.
    if (!e || !e->sh_.adloaded) return;
    e->sh_.adloaded = false;
    e->ShowInterstitials();
  };
  ad.onFailedToLoad = [w](int code) {  // I_errorHandler
    auto e = w.lock();
    if (!e) return;
    traceInfo(kTag, "interstitial failed to load, code " + std::to_string(code));
    e->logEvent("INTERSTITIAL_AD-FAIL", "INTERSTITIAL_AD", "INTERSTITIAL_AD_FAILED");
    // Puts away an announcement that may still be up, since no ad follows it now.
    e->ads_count_variable_Reset();
  };
  ad.onShown = [w] {  // I_openedHandler
    auto e = w.lock();
    if (!e) return;
    e->logEvent("INTERSTITIAL_AD-SUCCESS", "INTERSTITIAL_AD", "INTERSTITIAL_AD_SUCCESS");
    e->sh_.deActivate();
  };
  ad.onFailedToShow = [](int code) {  // I_leftApplicationHandler
    traceInfo(kTag, "interstitial failed to show, code " + std::to_string(code));
  };
  ad.onDismissed = [w] {  // I_closedHandler
    auto e = w.lock();
    if (!e) return;
    e->ads_count_variable_Reset();
    e->sh_.continueFun();
    e->LoadInterstitials();
  };
}

void Economy::LoadInterstitials() {
  if (!sh_.interstitial) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  sh_.interstitial->load();
  logEvent("INTERSTITIAL_AD-REQUEST", "INTERSTITIAL_AD", "INTERSTITIAL_AD_REQUEST");
}

// Shows a loaded ad or starts a load. In the second case adloaded keeps its value, so after an
// announcement onLoaded comes back here and the ad shows then.
void Economy::ShowInterstitials() {
  if (!sh_.services().ads.isSupported() || !sh_.interstitial) return;
  if (sh_.interstitial->isLoaded()) {
    sh_.adloaded = false;
    Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
    sh_.interstitial->show();
  } else {
    LoadInterstitials();
  }
}

void Economy::ShowTimeBasedAds() {
  // Ticks in the background do not count towards the next ad.
  if (sh_._isAppInBackground) return;
  ++sh_.ads_count;
  // init_ad_Show_Count is 0 until the first announcement, and until then five ticks are enough:
  // ads_count going from 4 to 5 calls call_popUp. If nothing could be announced the count is not
  // zeroed, so the next tick, at 6, tries again.
  if (sh_.init_ad_Show_Count == 0) {
    if (sh_.ads_count >= kFirstAdTicks) call_popUp();
  } else if (sh_.ads_count >= sh_.adShowCount) {
    call_popUp();
  }
}

void Economy::call_popUp() {
  if (!sh_.services().ads.isSupported() || !sh_.interstitial) return;
  // Nothing is announced without an ad in hand. The load starts now, and with ads_count still past
  // its threshold a later tick finds the result.
  if (!sh_.interstitial->isLoaded()) {
    LoadInterstitials();
    return;
  }
  auto popup = sh_.AdpopMc ? sh_.AdpopMc : clip("PopMc");
  // Outside a hosted level the popup is put away but the counters stay, so the next tick with a
  // level hosted can announce.
  if (!sh_.levelHosted()) {
    ads_count_variable_Reset();
    return;
  }
  sh_.init_ad_Show_Count = 1;
  sh_.ads_count = 0;
  if (popup) {
    popup->gotoAndStop(1);
    if (auto pros = partOf<MovieClip>(popup, "pros")) pros->play();
    toLanguage(partOf<MovieClip>(popup, "txt1"));
    toLanguage(partOf<MovieClip>(popup, "txt2"));
    popup->setVisible(true);
  }
  later(kAnnounceMs, &Economy::call_ads_10_min);
}

void Economy::call_ads_10_min() {
  sh_.adloaded = true;
  ShowInterstitials();
}

// Hides the popup and parks it on frame 3; ads_count itself is not touched here. call_popUp zeroes
// it when it announces.
void Economy::ads_count_variable_Reset() {
  auto popup = sh_.AdpopMc ? sh_.AdpopMc : clip("PopMc");
  if (!popup) return;
  popup->gotoAndStop(3);
  popup->setVisible(false);
}

// Acts on the return of a connection, not on each report. A loss sets isNetworkFailed; the first
// success after it loads an interstitial if none is ready and clears the flag, and further
// successes return early.
void Economy::onConnection(bool available) {
  if (!available) {
    sh_.isNetworkFailed = true;
    return;
  }
  if (!sh_.isNetworkFailed) return;
  if (sh_.services().ads.isSupported() && sh_.interstitial && !sh_.interstitial->isLoaded())
    LoadInterstitials();
  sh_.isNetworkFailed = false;
}

// ================================================================ rewarded videos

void Economy::InitRewarded() {
  if (!sh_.services().ads.isSupported(AdKind::Rewarded)) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  sh_.rewardedVideoAd = sh_.services().ads.createRewarded(sh_.Rewaredvideoads);
  if (!sh_.rewardedVideoAd) return;
  attachRewarded();
  LoadRewarded();
}

void Economy::spinnerDone() {
  if (!onLevelScreens()) return;
  if (auto pros = clip("mcEarnCoins.pros1")) {
    pros->setVisible(false);
    pros->gotoAndStop(1);
  }
}

void Economy::attachRewarded() {
  Ad& ad = *sh_.rewardedVideoAd;
  auto w = weak();
  ad.onLoaded = [w] {  // R_loadedHandler
    auto e = w.lock();
    // Set by ShowRewarded when the player asked before a video was ready. Without it the loaded
    // video is kept for a later request.
    if (!e || !e->sh_.IWantToSeeVideoNow) return;
    Shell& s = e->sh_;
    if (s.rewardedVideoAd && s.rewardedVideoAd->isLoaded()) {
      Loop::OwnerScope scope(s.services().loop, s.owner());
      s.rewardedVideoAd->show();
    }
    s.IWantToSeeVideoNow = false;
  };
  ad.onFailedToLoad = [w](int code) {  // R_errorHandler
    auto e = w.lock();
    if (!e) return;
    Shell& s = e->sh_;
    traceInfo(kTag, "rewarded video failed to load, code " + std::to_string(code));
    // `adspanel` opens only for a failure that follows a player's click. Clearing the flag keeps
    // one click from opening it twice.
    if (s.consent_showed && s.rewardbtnclk) {
      e->show("adspanel", true);
      s.rewardbtnclk = false;
    }
    e->spinnerDone();
  };
  ad.onShown = [w] {  // R_openedHandler
    auto e = w.lock();
    if (!e) return;
    e->spinnerDone();
    const char* type = "REWARD_AD_OPEN";
    if (e->visible("BonusBox")) e->logEvent("REWARDED_AD_OPEN", "NoDaily_gift", type);
    if (e->visible("reward_cong")) e->logEvent("REWARDED_AD_OPEN", "NoDaily_gift", type);
    if (e->visible("mcHintPuzzleContainer"))
      e->logEvent("REWARDED_AD_OPEN", "NoCoinPop_Hint", type);
    e->logEvent("REWARDED_AD_OPEN",
                e->visible("mcSkipPuzzleContainer") ? "NoCoinPop_Skip" : "Shop_MC", type);
    e->sh_.deActivate();
  };
  // The reward's type and amount are ignored; WatchVideoSuccess decides the payment from the
  // panels on screen.
  ad.onReward = [w](const std::string&, int) {  // rewardHandler
    if (auto e = w.lock()) e->doWatchVideoAction();
  };
  ad.onDismissed = [w] {  // R_closedHandler
    auto e = w.lock();
    if (!e) return;
    if (e->visible("adspanel")) e->show("adspanel", false);
    e->spinnerDone();
    e->sh_.continueFun();
    // Fetches the next video straight away, so a later request can show it without waiting.
    e->LoadRewarded();
  };
}

void Economy::LoadRewarded() {
  if (!sh_.rewardedVideoAd) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  sh_.rewardedVideoAd->load();
}

// rewardbtnclk goes up before the ad is asked for, so onFailedToLoad knows a player is waiting for
// the result.
void Economy::displayIncentivizedAd() {
  sh_.rewardbtnclk = true;
  if (onLevelScreens()) {
    if (auto pros = clip("mcEarnCoins.pros1")) {
      pros->setVisible(true);
      pros->gotoAndPlay(2);
    }
  }
  ShowRewarded();
}

void Economy::ShowRewarded() {
  const std::shared_ptr<Ad>& ad = sh_.rewardedVideoAd;
  if (!ad) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  if (ad->isLoaded()) {
    ad->show();
  } else {
    // Raised before the load starts, so onLoaded shows the video even if the load finishes within
    // the call.
    sh_.IWantToSeeVideoNow = true;
    LoadRewarded();
  }
}

void Economy::doWatchVideoAction() { WatchVideoSuccess(); }

void Economy::WatchVideoSuccess() {
  Shell& s = sh_;
  // The order of the cases decides who is paid. A hint panel open without the coin shop takes the
  // plain coins even if `reward_cong` or `BonusBox` is visible too.
  if (visible("mcHint11PuzzleContainer") && !visible("mcEarnCoins")) {
    s.totalCoins += Shell::WATCH_VIDEO_COINS;
  } else if (visible("reward_cong") && s.Reward_ADS) {
    s.REWARD_COINS = 10;
    // Used up here: another reward fails this test and moves on to the later cases unless the flag
    // is set again.
    s.Reward_ADS = false;
    newrewarDouble();
    s.Playsound("boxsound");
  } else if (visible("BonusBox") && s.Addon_ADS) {
    s.Addon_ADS = false;
    newcoingetfun2();
  } else {
    s.totalCoins += Shell::WATCH_VIDEO_COINS;
  }
  // Comes after the payment in every case, so the coin shop and a waiting help panel are judged by
  // the new balance.
  checkYouHaveEnoughCoins();
  s.CheckNetBeforeSave();
}

// ================================================================ the new-release button

void Economy::ReleasedGame() {
  sh_.ClickSound();
  if (sh_.isXmlComplete) {
    sh_.promoval = 9;
  } else {
    sh_.PromoGameName = sh_.services().config.newReleaseFallback;
    sh_.promoval = 55;
  }
  if (sh_.currentFrame() >= 4) logEvent("NEW_RELEASE", sh_.PromoGameName, "NEW_RELEASE");
}

// ================================================================ the ad and consent screens

// The local services keep their ad and consent form as state; these panels show it over the
// whole stage, and their close buttons are the player's answer. An ad's screen leaving brings
// the app back to the front, as the system reports when a provider's ad activity closes.
void Economy::bindServicePanels() {
  // A non-zero frameHandler_ means the panels are already bound, so a repeat call adds no second
  // handler. Without any local service there is nothing to draw.
  if (frameHandler_ != 0 || (!localAds_ && !localConsent_ && !localGames_)) return;
  Loop& loop = sh_.services().loop;
  auto w = weak();
  frameHandler_ = loop.addFrameHandler(
      FramePhase::Late,
      [w] {
        if (auto e = w.lock()) e->syncServicePanels();
      },
      sh_.owner());
  syncServicePanels();
}

// Closes the ad through its service, then syncs at once so the panel does not stay up until the
// next frame.
void Economy::adScreenClosed() {
  if (localAds_) localAds_->close();
  syncServicePanels();
}

void Economy::consentFormClosed() {
  if (localConsent_) localConsent_->dismissForm();
  syncServicePanels();
}

void Economy::leaderboardClosed() {
  if (localGames_) localGames_->closeLeaderboard();
  syncServicePanels();
}

void Economy::syncServicePanels() {
  // The panels go on the stage once the shell is there, on top of whatever it shows.
  if (!adScreen_ && sh_.stage() && sh_.library()) {
    Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
    // Each panel starts hidden with its close button bound. A symbol the library lacks gives null,
    // which the code below tests for.
    auto make = [this](const char* symbol, const char* name, void (Economy::*onClose)()) {
      auto panel = sh_.library()->create(symbol);
      if (!panel) return panel;
      panel->setName(name);
      panel->setVisible(false);
      sh_.stage()->addChild(panel);
      bind(partOf<DisplayObject>(panel, "btnClose"), ev::Click, onClose);
      return panel;
    };
    adScreen_ = make("AdScreen", "adScreen", &Economy::adScreenClosed);
    consentForm_ = make("ConsentForm", "consentForm", &Economy::consentFormClosed);
    leaderboard_ = make("LeaderboardScreen", "leaderboard", &Economy::leaderboardClosed);
  }
  std::optional<AdOnScreen> ad = localAds_ ? localAds_->currentAd() : std::nullopt;
  if (adScreen_) {
    adScreen_->setVisible(ad.has_value());
    if (ad) {
      if (auto t = partOf<TextField>(adScreen_, "adTitle"))
        t->setText(ad->kind == AdKind::Interstitial ? "Advertisement" : "Rewarded video");
      if (auto t = partOf<TextField>(adScreen_, "countdown")) {
        // Rounded up so that a started second still counts: 4200 ms left reads 5, and the text
        // goes blank only when no time is left.
        const int secs = static_cast<int>(std::ceil(ad->remainingMs / 1000));
        t->setText(secs > 0 ? std::to_string(secs) : "");
      }
      if (auto b = partOf<DisplayObject>(adScreen_, "btnClose")) b->setVisible(ad->closable);
    }
  }
  // adOnScreen_ still holds the previous sync's state here, so the signal goes out once, on the
  // change from an ad to none. Updating it before this test would lose that change.
  if (adOnScreen_ && !ad) sh_.services().lifecycle.signalActivate();
  adOnScreen_ = ad.has_value();
  if (consentForm_) consentForm_->setVisible(localConsent_ && localConsent_->isFormShowing());
  const bool board = localGames_ && localGames_->isLeaderboardShowing();
  // Works on changes only, so the row is written when the board opens and keeps that number while
  // it stays up.
  if (leaderboard_ && board != leaderboard_->visible()) {
    leaderboard_->setVisible(board);
    // The player's own row: the completed levels the board was given.
    if (auto t = partOf<TextField>(leaderboard_, "row"); t && board && sh_.stage())
      t->setText("1. " + sh_.stage()->translate("Levels") + ": " +
                 std::to_string(sh_.levels_completed_totally));
  }
}

}  // namespace lf::shell
