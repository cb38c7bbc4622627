// Coins, paid help and ads: the shell's coin balance and its counters, the coin shop panel, the
// gift and bonus boxes, the level reward panel, the coin-charged help panels a level asks for
// (puzzle skip, walkthrough, puzzle video, scene/zoom hint, clue-card hint), the interstitial
// ads on the 60 s ad clock, the rewarded videos and the consent step that gates the ads.
//
// The Shell owns one Economy (Shell::economy()) and forwards its coin, help and ad operations to
// it; the state lives in the Shell's declared fields (totalCoins, selectedState, the shown-hint
// lists, the ad counters ...), so the record reader and writers see it as they see every field.
// Operations keep the names the rest of the game calls them by.
//
// Every handler, delayed call and ad request the economy arms belongs to the shell's loop
// owner, so a level that is unloaded takes none of them along; the answers to a level (the
// callbacks it handed over) run under the level's owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/services/ads.h"

namespace lf {
class LocalAdService;
class LocalConsentService;
}  // namespace lf

namespace lf {
class LocalGameServices;
}

namespace lf::shell {

class Shell;

// A child by instance path below `parent`, of type T; null (quietly) when any step is missing.
template <class T = MovieClip, class C>
std::shared_ptr<T> partOf(const std::shared_ptr<C>& parent, std::string_view path) {
  return parent ? std::dynamic_pointer_cast<T>(parent->lookup(path)) : nullptr;
}

// Prices by level number: the skip price and the puzzle-video price of the tier table.
int32_t skipPriceFor(int32_t level);
int32_t videoPriceFor(int32_t level);
// The id a scene or close-up hint is remembered by: the level number followed by the hint
// number, with no separator ("4" and 3501 give "43501").
std::string hintId(int32_t level, int32_t hintNumber);

class Economy : public std::enable_shared_from_this<Economy> {
 public:
  explicit Economy(Shell& shell);
  ~Economy();
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // ---- coins and their display ----
  // The counters on show get the balance: the coin shop's text (level map and level page), the
  // level map's counter, the hosted level's counters (not on its start, inst, game or cong
  // labels) and the level-complete overlay's. Shell::updateCoins stores the balance first.
  void refreshCoinTexts();
  void CoinFun();  // the level map's counter `coinTxt`
  void CalculateCoinsSpent(int32_t price);
  void walkthroughchanges();  // the skip and puzzle-video prices of the current level

  // ---- the coin shop panel ----
  void earnCoins(int32_t earnState);
  void showCoinsPanel(bool show);
  void earnCoinsActivity(Event& e);
  // After every gain and when the shop closes: stores and shows the balance, closes the shop
  // when the help panel that sent the player there can now be paid, and brings that panel back.
  void checkYouHaveEnoughCoins();

  // ---- puzzle skip ----
  void deductSkipPuzzleCoinsAsk(int32_t kind, int32_t puzzle);
  void nofun1();
  void yesfun1();
  void deductSkipPuzzleCoins(engine::HelpCallback done);
  // Whether a panel of paid help or the coin shop shows over the level.
  bool panelShown() const;
  void mcSkipPuzzleAction(Event& e);
  void deductCoins();
  void updatePanel();
  void updateCoinsSkipPuzzle();

  // ---- walkthrough and puzzle videos ----
  void deductWalkthroughCoins(int32_t level);
  void mcWalkthroughAction(Event& e);
  void deductCoinsWalkthrough();
  void updateCoinsWalkthrough();
  void updateWalkthroughPanel();
  void gotoWalkthroughPage();
  void funWalkthorughAction();
  void deductskipvideoCoins(int32_t level, int32_t video);
  void skipvideocontainerAction(Event& e);
  void btnCloseFunAction();
  void deductCoinsskipvideo();
  void updateCoinsskipvideo();
  void updateskipvideoPanel();
  void gotoskipvideoPage();

  // ---- scene and zoom hints ----
  void deductHint1PuzzleCoins(engine::HelpCallback done, int32_t level, int32_t hintNumber,
                              int32_t kind);
  void mcHint11PuzzleAction(Event& e);
  void btnClose1Fun1();
  void Hint1deductCoins();
  void reduceHint1();
  void updateCoinsHint1Puzzle();
  void updateCoinsHint1Rewarded();

  // ---- clue-card hints ----
  void deductHintPuzzleCoins(engine::HelpCallback done);
  void mcHintPuzzleAction(Event& e);
  void btnClose1Fun2();
  void HintdeductCoins();
  void updateCoinsHintPuzzle();

  // ---- daily gift and bonus box ----
  // The economy's part of the level map's set-up: the gift, and the bonus box when a claim was
  // left pending.
  void levelMapShown();
  void InitDailyBonus();
  void CheckGiftAvailability();
  void DailyGift();
  void FinboxFun();
  void ClaimYourGift1();
  void DoubleUp1();
  void newcoingetfun2();
  void getCoinFromGiftBox(int32_t coins);
  void AddBonusCoins();
  void PlayClapSound();

  // ---- level reward panel ----
  void reward_Fun();
  void newclaimrewardfun();
  void doublerewardFun();
  void newrewarDouble();
  void rewardAfterClaim();
  void clmFuna();
  // A claim under way (its coins in flight) is credited now, with the amount it was claimed
  // for: the app is leaving, and its animation may not end.
  void settleRewardClaim();
  // Every level whose reward panel was opened and never claimed (the game left before the
  // claim) is credited the plain reward now, once; true when one was.
  bool creditUnclaimedRewards();

  // ---- interstitial ads and the ad clock ----
  void ShowTimeBasedAds();
  void call_popUp();
  void call_ads_10_min();
  void ads_count_variable_Reset();
  void InitInterstitials();
  void LoadInterstitials();
  void ShowInterstitials();
  void onConnection(bool available);

  // ---- rewarded videos ----
  void displayIncentivizedAd();
  void ShowRewarded();
  void InitRewarded();
  void LoadRewarded();
  void doWatchVideoAction();
  void WatchVideoSuccess();

  // ---- consent and the ad service's start ----
  void consentInformation_checked();
  void adintialize();
  void ShowFun();
  void formDismissedHandler();

  // ---- the new-release button ----
  void ReleasedGame();

  // The full-stage ad, consent and leaderboard panels drawn for the local ad, consent and game
  // services (a real provider draws its own): clips of the shell's library ("AdScreen",
  // "ConsentForm", "LeaderboardScreen") put on the stage above everything, named "adScreen",
  // "consentForm" and "leaderboard".
  void bindServicePanels();
  const std::shared_ptr<MovieClip>& adScreen() const { return adScreen_; }
  const std::shared_ptr<MovieClip>& consentForm() const { return consentForm_; }
  void adScreenClosed();     // the ad panel's close button
  void consentFormClosed();  // the consent panel's close button
  void leaderboardClosed();  // the leaderboard panel's close button

 private:
  template <class T = MovieClip>
  std::shared_ptr<T> clip(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(root_->lookup(path));
  }
  std::shared_ptr<TextField> text(std::string_view path) const;
  // A part of the level map: inside its panel `titlemove`, or on the shell itself.
  template <class T = MovieClip>
  std::shared_ptr<T> mapPart(std::string_view path) const {
    if (auto o = std::dynamic_pointer_cast<T>(root_->lookup("titlemove." + std::string(path))))
      return o;
    return std::dynamic_pointer_cast<T>(root_->lookup(path));
  }
  bool visible(std::string_view path) const;
  void show(std::string_view path, bool on) const;
  void toLanguage(const std::shared_ptr<MovieClip>& textClip) const;
  void toLanguage(std::string_view path) const;
  void setNumber(std::string_view path, double n) const;
  bool onLevelScreens() const;  // the level map or the level page

  // Handlers bound under the shell's loop owner, keyed by the member so a repeat has no effect.
  void bind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)(Event&));
  void bind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)());
  void unbind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)(Event&));
  void unbind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)());
  // `ms` later, under the shell's owner, while the economy lives.
  void later(double ms, void (Economy::*fn)());
  void laterDo(double ms, std::function<void(Economy&)> fn);
  // Runs a level's callback with the hosted level's loop owner current, and forgets it first,
  // so one request is answered once.
  void answer(engine::HelpCallback& cb, bool result);

  // The hosted level's logic clip (`gameMc`, or `gamecontainer.gameMc` for its family).
  std::shared_ptr<MovieClip> levelLogic() const;
  void writeLevelMainCoinText(bool rewriteRecord);
  void toggleBox(const std::shared_ptr<MovieClip>& box, bool& flag);
  void setPanelTexts(const std::shared_ptr<MovieClip>& panel, int view, int32_t price);
  std::string linkOf(const ArrayPtr& table, int32_t level, int32_t video) const;
  bool walkthroughPaid() const;
  bool videoPaid(int32_t video) const;
  // The paid record of the current level's walkthrough, of its video `videoId1` (into the
  // record, not yet the file).
  void markWalkthroughPaid();
  void markVideoPaid();
  // A paid skip is noted in `arrSkipPuzzles` until the level's record holding its result is
  // filed; a request of a skip noted there is carried out free.
  std::string owedSkipId() const;
  bool skipOwed(const std::string& id) const;
  void grantSkip(const std::string& owed);

  // Clip scripts (the coin clips, the bonus box, the reward panel), attached before each use.
  void prepareBonusBox();
  void prepareRewardPanel();

  // Ads.
  void attachInterstitial();
  void attachRewarded();
  void logEvent(std::string_view name, std::string_view item, std::string_view contentType);
  void spinnerDone();
  void syncServicePanels();

  Shell& sh_;
  DisplayObjectContainer* root_;  // the shell as the container its clips are found in
  std::weak_ptr<Economy> weak() { return weak_from_this(); }

  // One open request per help panel: a charge or an answer happens only while it is open, so a
  // second tap or a late re-check can never charge twice.
  bool skipOpen_ = false;
  bool walkOpen_ = false;
  bool videoOpen_ = false;
  bool hint1Open_ = false;
  bool hintOpen_ = false;
  // The coin shop was opened by a help panel that waits to be brought back after a gain.
  bool helpWaiting_ = false;
  // The bonus box's claim has paid; a later pay-out of the same opening does nothing.
  bool giftPaid_ = false;
  int frameHandler_ = 0;
  std::shared_ptr<MovieClip> adScreen_, consentForm_, leaderboard_;
  bool adOnScreen_ = false;
  LocalAdService* localAds_ = nullptr;
  LocalConsentService* localConsent_ = nullptr;
  LocalGameServices* localGames_ = nullptr;
};

}  // namespace lf::shell
