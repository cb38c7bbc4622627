// The shell: the host application's main clip, a 13-frame timeline of screens, and the one owner
// of all shell state for the whole run.
//
// Frames 1..8 are the start-up chain (the splash, then "declaration", "purchase", "ganalytics",
// "admob", "promote", "coremob", "preloader"), each starting one group of services and moving on
// by a one-shot timer; the chain ends on "lang" while no language was confirmed, else on
// "gameselection". Frame 9 is the level map, 10 the level page, 11 the language page, 12 the help
// page, 13 an empty page.
//
// Every field is declared once in fields.cpp with its record key, kind, start value, phase and
// persistence; the fields a level reads live in engine::Host, the level-and-progress fields in
// Progress. Methods keep the names the rest of the game calls them by.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "platform/display/display.h"
#include "platform/movie/library.h"
#include "platform/net/reachability.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/lifecycle.h"
#include "platform/services/links.h"
#include "platform/services/push.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "shell/progress/progress.h"

namespace lf::movie {
class Loader;
class MovieHost;
}

namespace lf::shell {

namespace hosting {
class Hosting;
}
namespace online {
class Online;
}
class Economy;

// Settings of the deployment; every one is a default the front-end may override.
struct ShellConfig {
  std::string contentServer = "http://127.0.0.1:8080/";  // base address, ending in '/'
  std::string probeUrl;  // what the network monitors probe; empty: the content server
  std::string packageId = "com.lanternfold.escape";
  std::string storeLink = "https://store.example/apps/details?id=";  // + package id
  std::string walkthroughSite = "https://walkthrough.lanternfold.example/";
  std::string leaderboardId = "lanternfold-levels";
  // Ad units of the maker's ad account.
  std::string interstitialUnit = "lanternfold-interstitial";
  std::string rewardedUnit = "lanternfold-rewarded";
  std::string rewardedInterstitialUnit = "lanternfold-rewarded-interstitial";
  std::string bannerUnit = "lanternfold-banner";
  // The app the new-release button names while no new-release feed has been read.
  std::string newReleaseFallback = "Lanternfold Harbour";
  // A level download that receives nothing for this long (real time) is given up.
  int downloadStallMs = 30000;
};

// The platform services the shell starts and talks to. All must outlive the shell.
struct ShellServices {
  Loop& loop;
  Storage& storage;
  AdService& ads;
  ConsentService& consent;
  Analytics& analytics;
  GameServices& games;
  Push& push;
  Links& links;
  AppLifecycle& lifecycle;
  Http* http = nullptr;            // none: network monitors and feeds are not started
  SoundLibrary* sounds = nullptr;  // none: the shell is silent
  ShellConfig config;
  // Loads level movies (shipped registry, storage folder, publisher key); none: no level loads.
  movie::MovieHost* movies = nullptr;
};

class Shell final : public MovieClip, public Progress {
 public:
  explicit Shell(ShellServices services);
  ~Shell() override;

  static constexpr int kFrames = 13;

  const ShellServices& services() const { return svc_; }
  // The shell's own class space (its movie's library), for getClass and the placed clips.
  void setLibrary(std::shared_ptr<Library> library) { library_ = std::move(library); }
  const std::shared_ptr<Library>& library() const { return library_; }

  // A child clip by instance path ("popupMc.continu"); null and a trace line when missing.
  template <class T = MovieClip>
  std::shared_ptr<T> clip(std::string_view path) const {
    return find<T>(path);
  }
  // A level movie is in the level holder MC1.
  bool levelHosted() const;

  // ---- start-up chain: the set-up scripts of the screens ----
  void splashScreen();       // frame 1
  void declarationScreen();  // frame 2
  void purchaseScreen();     // frame 3
  void ganalyticsScreen();   // frame 4
  void admobScreen();        // frame 5
  void promoteScreen();      // frame 6
  void coremobScreen();      // frame 7
  void preloaderScreen();    // frame 8

  // ---- app life cycle ----
  void deActivate();
  void Activate();
  void continueFun();
  void startFFun();
  void buttonPressed(BackKeyEvent& e);
  void onStageKey(Event& e);  // the stage's key-down: the Back key goes to buttonPressed
  void quitFun22();
  void Enter_in();
  void notify(std::string_view text);

  // ---- sounds ----
  void Playsound(std::string_view soundClass) override;
  void ClickSound();
  void ClickSoundFun() override { ClickSound(); }
  void gamesound1();
  void stopSound();
  void stopAllSounds();

  // ---- small shell steps used by the chain ----
  void outerfalse();
  void outertrue();
  void langh();
  void InitAdverts();
  void InitAdIronSource() {}
  void updateCoins();

  // ---- services whose handling belongs to later parts of the shell ----
  // Each is started from the chain at its step; the body does the first call through the
  // platform interface (or nothing where the step is a feed or a movie), and the handlers are
  // filled in by the module that owns the service.
  void levelVersionCheckFun();                          // level version list
  void onConnection(const ReachabilityStatus& status);  // network monitor
  void ShowTimeBasedAds();                              // 60 s ad timer tick
  void ReleasedGame();                                  // new-release button
  void resetpause();                                    // pause overlay tap
  void CheckPlayGamesServices();                        // game services and cloud saves
  void authorisationChangedHandler(PushAuthorization status);
  void bindPushHandlers();            // push registration and notification handlers
  void LoadExternalOffers();          // external offers feed
  void consentInformation_checked();  // consent check and ad start
  void ContactDetails();              // support-mail texts
  void loadCommonUi();                // the common user-interface movie
  void newGamePromotion1();           // new-game promotion feed
  void newgamepromotionHandler();
  void logPlayerEntryEvent();
  void onclickeeFF();          // exit panel's play button
  void ShowFun();              // consent form from the no-ad panel
  void gameselectionScreen();  // frame 9 set-up
  void gamePageScreen();       // frame 10 set-up
  void langScreen();           // frame 11 set-up
  void helpScreen();           // frame 12 set-up
  void pauseHostedLevel();     // the level's side of deActivate
  bool closeLevelViewOnBack();  // the Back key closed an item's view of the hosted level
  void resumeHostedLevel();    // the level's side of continueFun
  void refreshCoinTexts();

  // ---- coins, paid help and ads (shell/economy) ----
  Economy& economy();            // made on first use
  void levelMapCoins();          // the level map's gift, bonus box and help panels, on entry
  void CoinFun();                // the level map's coin counter
  void InitDailyBonus();         // the gift button and the next gift's coins
  void DailyGift();              // a gift button's tap
  void walkthroughchanges();     // the skip and puzzle-video prices of level ssst
  void reward_Fun();             // the level reward panel after a first completion
  void displayIncentivizedAd();  // a rewarded video for coins
  void checkYouHaveEnoughCoins();
  void CalculateCoinsSpent(int32_t price);

  // ---- online services (shell/online): cloud saves, push, feeds, promotions, links, mail ----
  online::Online& online();  // made on first use
  void CheckNetBeforeSave();      // probe, then an automatic cloud save
  void CheckNetBeforeAutoSave();  // probe, then the first-sign-in check
  void AutoSave();                // a cloud save without a probe
  void submitScore();
  void login();                  // sign-in buttons
  void CheckSnapShots();         // settings: load the cloud copy
  void SwitchBetweenAccounts();  // settings: sign out / in
  void showLeaderBoard();        // level map: leaderboard button
  void promoyesfun();            // dispatches the pending link code (promoval)
  void exlink(int32_t n);
  void moregameclkfun();    // level map: more-games button
  void newGamePromotion();  // the new-game check after leaving a level by the exit panel
  void processUpdateXML(const std::string& announced);  // the update prompt's check
  void chapterfun();           // level map set-up: the chapter popup, on the run's first entry
  void news_btnFun();          // level map: the news button opens the news panel afresh
  void moregamesvisibleFun();  // shows the more-games panel's next page

  // ---- level hosting (shell/progress/hosting): finding, loading, handing over, leaving ----
  hosting::Hosting& hosting();  // made on first use
  void newLevelLoader();        // the level page's new level loader, on every entry
  void CheckFileValidate();     // the level page: finds, downloads or loads level ssst
  void Llod();                  // LoaderBar1's last frame: loads the shipped movie
  void homebtn_fun();           // the level page's home button (tap)
  void refFun1();               // the level page's retry button (tap)
  void DeleteFile(int32_t level);
  void DeleteFileCheck(int32_t level);
  // The language panel's continue while a level is open: the level shows again and is handed
  // the new language (getAccess once more).
  void levelLanguageChanged();
  void gamesoundcong();  // the completion music loop
  void Ratingfun1();     // opens the app's store listing
  void onclickNextprew1() override;
  void onclickNextLevel1() override;
  void onclickNextFun() override;
  void levelSkip_Main() override;
  void rateusFun() override;

  // ---- screens (shell/frame/screens): level map, level page, language, privacy, settings,
  // sounds, analytics, exit panel ----
  void emptyScreen();  // frame 13 set-up
  void fun(Event& e);  // a tap on the level map
  void prevFun();
  void nextFun();
  void checkfun();  // the page arrows for the page shown
  void Calc_total_levels();
  void helplayfun();  // the help page, its animation from frame 2
  void onEarnFun();
  void AchieveFun17() {}
  void checkNetworkAvailable() {}
  void skipfun();  // the help page's skip button
  void Titlecontinuefun1();    // the language page's continue
  void Titlecontinuefun15();   // the language panel's continue, on the press: full apply
  void Titlecontinuefun151();  // the same button's tap: light apply
  void ShowPrivacyPop();
  void AddPrivacyPopListeners();
  void LangChange();
  void NextPage();
  void PrevPage();
  void NxtComplete();
  void PrevComplete();
  void ClsPopup();
  void removeListeners();
  void PrivacyCtFun();
  void settingmcfun();  // opens the settings panel
  void setting_fun() { settingmcfun(); }
  void sonundfun();  // the level map's effects switch on the frame of the flag
  void effectfun();  // the level map's effects switch
  void giftSound();
  void giftsound() { giftSound(); }
  void soundOff();       // stops every sound
  void soundreset();     // resumes a level of the common user-interface family
  void robgamesound();   // every sound off, then the hosted level's music
  void sndgraphicsLoaded();
  void exitVisible();
  void quitFun2();
  void glitterFun();
  void glitterFun1();
  void glitterFun2();
  // Analytics: one logger per event of the system.
  void logLevelStartEvent(const std::string& level);
  void logLevelEndEvent(const std::string& level);
  void logSpendCoinsEvent(const std::string& coins, const std::string& level);
  void logLanguageEvent(const std::string& language);
  void logRatingEvent(const std::string& item);
  void logRatingEvent_FULL();
  void logNewReleaseEvent(const std::string& name);
  void logMoreGameTitlePage(const std::string& item);
  void logMoreGameEvent(const std::string& item);
  void logMoreGameCongEvent(const std::string& code);
  void logMoreGameNewsEvent(const std::string& code);
  void logMoreGameChapterselectionPage(const std::string& item);
  void logRewardVideoOpenedEvent(const std::string& item);
  void logFullVideoRequestEvent();
  void logFullVideoSuccessEvent();
  void logFullVideoRequestFailed();
  void LogRIPopPresentedEventOpened(const std::string& item);
  void LogRIPopSkippedEvent();
  void LogRIPopPresentedEvent();
  void LogRIPopRewarded();
  void logRewardVideoSuccessEvent();
  void logRewardEvent();
  void logLoginEvent() {}
  void logGiftOpenEvent() {}
  void logRewardVideoRequestEvent() {}
  DisplayObjectPtr moregame_mc;            // the more-games panel's content, made on the map
  std::shared_ptr<MovieClip> glitter_mc;   // the latest glitter
  std::shared_ptr<movie::Loader> sndloader;  // the common user-interface movie's loader
  bool pauseOverlayBeforeBackground = false;  // the pause overlay was up when play was put aside

  // ---- engine::Host ----
  void responseFun() override {}
  SoundLibrary* soundLibrary() override { return svc_.sounds; }
  DisplayObjectPtr getClass(std::string_view className) override;
  void mutefun() override;
  void bgmutefun() override;
  std::shared_ptr<MovieClip> pauseMc() override;
  bool panelCovers() override;
  void main_langfun() override;
  void shared_object(int32_t level) override;
  void MainMenu() override;
  void checkRFun() override {}
  void rFun() override;
  void ContactFun() override;
  void shareGameFun() override;
  void earnCoins(int32_t earnState) override;
  void deductHint1PuzzleCoins(engine::HelpCallback done, int32_t level, int32_t hintNumber,
                              int32_t kind) override;
  void deductHintPuzzleCoins(int32_t kind, const Value& unused, engine::HelpCallback done) override;
  void deductSkipPuzzleCoinsAsk(int32_t kind, int32_t puzzle, engine::HelpCallback unused) override;
  void deductSkipPuzzleCoins(int32_t kind, const Value& unused, engine::HelpCallback done) override;
  void deductskipvideoCoins(int32_t level, int32_t video) override;
  void deductWalkthroughCoins(int32_t level) override;

  // ---- constants ----
  static constexpr int32_t SKIP_PUZZLE_EARN_COINS = 1;
  static constexpr int32_t ENABLE_WALKTHROUGH_COINS = 5;
  static constexpr int32_t HINT_PUZZLE_EARN_COINS = 7;
  static constexpr int32_t walkthrough_Selection = 8;
  static constexpr int32_t skippuz_Selection = 9;
  static constexpr int32_t hint_Selection = 10;
  static constexpr int32_t VIDEO_PUZZLE_EARN_COINS = 12;  // a code no other earn state uses
  static constexpr int32_t Hint1_PUZZLE_EARN_COINS = 11;
  static constexpr int32_t WATCH_VIDEO_COINS = 5;
  static constexpr int32_t FB_SHARE_COINS = 20;
  static constexpr int32_t TWITTER_SHARE_COINS = 50;
  static constexpr int32_t GOOGLE_PLUS_SHARE_COINS = 50;
  std::string Lead_ID;

  // ---- language ----
  std::string dummyLang;
  bool LangEnter = false;
  std::string Langstr;
  std::string Language;
  ArrayPtr LanguageArray;
  ArrayPtr LanguageArrayP;

  // ---- sound ----
  bool effctsound = false;
  bool bgsoundon = false;
  SoundChannelPtr mySoundChanel;   // menu music
  SoundChannelPtr mySoundChanel1;  // the latest effect
  SoundChannelPtr mySoundChanel2;  // the completion loop

  // ---- coins and prices ----
  double TotalHintCount = NaN;
  double TotalSkipCount = NaN;
  double TotalWalkCount = NaN;
  int32_t REWARD_COINS = 0;
  int32_t selectedState = 0;
  ArrayPtr SpentCount;

  // ---- help already paid for ----
  ArrayPtr RSarrShownHint;
  bool dontshow_skipvar = false;
  bool dontshow_videovar = false;
  ArrayPtr arrWalkthroughEnabled;
  ArrayPtr arrPuzzleEnabled;
  ArrayPtr arrSkipPuzzles;
  ArrayPtr arrRewInstEnabled;
  bool Infinityhint = false, Infinitywalk = false, Infinityskip = false;
  bool hintvideo_C = false, puzhint_C = false, puzhintvideo_C = false, puzvideo_C = false;
  engine::HelpCallback funSuccess, HintfunSuccess, Hint1funSuccess;
  bool isEnoughCoinAvaiable = false, isEnoughCoinAvaiable1 = false;
  bool isEnoughCoinAvaiable_Walkthrough = false, isEnoughCoinAvaiable_skipvideo = false;
  bool isHintEnoughCoinAvaiable = false, isHint1EnoughCoinAvaiable = false;
  int32_t videoId1 = 0, Puzzdr = 0, HpuzzNo = 0, BZoomID = 0, walkthorughNum = 0, gameIdNum = 0;
  bool hintCHeck = false;

  // ---- gift box, bonus box and rewards ----
  double GtotalReduce = NaN;
  double GtaotalRtime = NaN;
  double GsaveTime = NaN;
  bool GofferTimeFinish = false;
  bool GofferTimeEnter = false;
  bool isGiftBoxAvaiable = false;
  uint32_t RewardStance = 0;
  ArrayPtr BonusRewards;
  double RandomBonus = NaN;
  ArrayPtr bonusArrNew, coinArrtheas, coinArrtheasFinal;
  int32_t stNew = 0, set1 = 0;
  ArrayPtr setNewArra;
  int32_t rewardcount = 0;
  int32_t TIME = 0;
  int32_t watchvideo = 0;
  bool Addon_ADS = false, IBoughtCoins = false;
  bool isFacebookAvaiable = false, isTwitterAvaiable = false, isGoogleAvaiable = false;
  bool socVarA = false, socVarB = false, socVarC = false, socVarD = false;
  bool isPlayerRewarded = false, isPlayerRewarded2 = false;
  int32_t isPlayFailed = 0;
  bool rewarddisplay = false;
  int32_t rewclosecount = 0, rewwatchadcount = 0;
  bool Reward_ADS = false, AD_REWARD = false;
  int32_t RewardValue = 0;
  std::string nzoomID;
  bool giftBox = false;
  int32_t ADDREWARD_VAR = 0, EntryGameNo = 0;
  double LastClickProm = NaN;
  bool Entry1 = false, NotRated = false;

  // ---- ads, network and consent ----
  std::unique_ptr<Timer> myTimer;
  int32_t timeCount = 0, ads_count = 0, init_ad_Show_Count = 0, adShowCount = 0;
  std::shared_ptr<MovieClip> AdpopMc;
  std::shared_ptr<Ad> interstitial, rewardedVideoAd, rewardedAd, adView;
  std::string videoads, Rewaredvideoads, RewaredInterstitialAd, banerads;
  bool IWantToSeeVideoNow = false, rewardbtnclk = false, isBannerAdLoaded = false;
  bool adloaded = false, InterstialAdFailed = false, ad_delivered = false;
  std::unique_ptr<Reachability> monitor, CloudMonitor, CloudMonitor2;
  bool isNetworkFailed = false, BannerAdFailed = false, _isAppInBackground = false;
  uint32_t DelayDrive = 0, DelayDrive2 = 0;
  bool consent_showed = false;
  ConsentService* consentInformation = nullptr;
  ConsentRequestParams params;
  bool s = false;  // once-only guard of the ad initialisation
  std::string _urlStr;

  // ---- cloud saves, game services, analytics, push ----
  GameServices* service = nullptr;
  bool isConnectedToGames = false, ConnectGames = false, isSignInFailed = false;
  bool MailSignIn = false, logcheck = false;
  std::string SaveFile;
  SavedGame savedGame;
  ObjectPtr sharedobj4, sharedobj2;
  bool LoadAndSave = false, isSaving = false, isLoading = false;
  int32_t oncecheck = 0, CloudOrLocal = 0, CloudCoinCount = 0, CloudLevelCount = 0;
  bool CloudCheck1 = false;
  bool isAutoCheck = false, cloudchecknew = false, RT_POPVAR = false, ST_POPVAR = false,
       LOAD_POPVAR = false;
  uint32_t SaveDrive = 0;
  bool LeaderBoardPrompt = false;
  bool success = false;
  Value options;
  Push* FCMservice = nullptr;
  bool isNotificationDenied = false;
  std::string descriptor, ns, CurrentVer, version, MyAirID;
  std::string MyOS, MyManufacturer, MyModel, MyMess, GameName, subj, MySpecs;

  // ---- promotions, offers and updates ----
  std::string PromoFilePath, PromoURL, ChangeID, CurChange;
  Value PromoData;
  int32_t LastShownPromo = 0, PromoRange = 0;
  std::string PromoGameName, PromoAirID;
  bool isXmlComplete = false;
  Value PromoteXML;
  std::string PromoFilePathFull, PromoURLFull, ChangeIDFull, CurChangeFull;
  Value PromoDataFull;
  int32_t LastClickPromFull = 0;
  bool isFullXmlComplete = false;
  int32_t FullPromotion = 0, PromNumFull = 0, myNum = 0;
  Value PromoteXMLFull;
  std::string NewgamePath, newGamelaunch, newGamelaunchLink, newGamelaunchLink1, NewURL;
  std::string ChangeIdNewgame, NewgameNameId, NewgameNameIdChange, PromoAirIDFullProm;
  std::string ChangeIdNewCheck;
  bool get_now = false, dont_showN = false, remindLater = false, stvalue = false;
  int32_t remind_me = 0, SessionCheckFull = 0, PromotionDownloaded = 0;
  int32_t promoshowed = 0, promoshowed1 = 0;
  double entry = NaN;
  int32_t MaxsessionIdNewgame = 0, day = 0;
  Value newGameXML;
  std::string FullPromotionVersion;
  bool newgameswf = false;
  int32_t id_Value = 0;
  Value ExternalOffersXML;
  std::string architecture;
  double lastVer = NaN;
  std::string version1;
  bool IsUpdateClicked = false, Updateagain = false;
  int32_t saveUpdategame = 0, fpromonews1 = 0, fpromonews2 = 0;
  std::shared_ptr<Library> sndAD;   // the class space getClass looks in first
  std::shared_ptr<Library> sndAD1;  // the class space of the new-game promotion movie
  Value commonObj;
  int32_t MoreCount = 0, morframe1 = 0, morframe2 = 0, morframe3 = 0, morframe4 = 0;
  int32_t promoval = 0;
  bool promopos = false;
  std::string _urlString, url2, url_mG;
  int32_t urlno = 0;
  ArrayPtr CmoregamesArr, NmoregamesArr, moreArr, GmoregamesArr, morgam, socARR;
  int32_t sdinc = 0, sdinck = 0;
  std::string _morestr1, _morestr2;
  int32_t starRating = 0;
  bool Rate_Now = false, stararete = false;

  // ---- other screen state ----
  uint32_t SessionNumber = 0;
  bool IEntered = false, newGift = false, FirstVisit = false, enterFFin = false;
  bool ReadPrivacy = false, dontshow_Confirm = false, chaptershow = false;
  GlowFilter glow;                                // highlight of the level tiles
  int32_t str = 0;                                // level number read from a tapped map button
  bool socA = false, socB = false, socC = false;  // social links opened (written only)

  // The shell's panels: the clips that open over a screen. The one opened last lies on top of
  // the others (a panel opened from another one covers it; the first stays open beneath).
  static bool isPanel(std::string_view instance);
  // Holders whose panel opens by receiving its content (the new-game popup).
  static bool isPanelHolder(std::string_view instance);

 protected:
  void init() override;
  // A panel that is shown goes on top of every other clip of the shell.
  void childShown(DisplayObject& child) override;
  int shellFrame() const override { return currentFrame(); }
  void finishRetrieve() override;
  void tellUnsaved(const std::string& why) override;
  void firstStartLeftEarly() override;

 private:
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  void declareFields();
  // A one-shot timer of the chain: `ms` later, the shell moves to `label` and stays there.
  void moveLater(double ms, std::string label);
  // Runs fn later on the loop while the shell is alive.
  void later(double ms, std::function<void(Shell&)> fn);
  std::weak_ptr<Shell> weakSelf();
  // The held writes of the main record go out at the stage's next press or Back key.
  void releaseAtInput();
  void raisePanel(DisplayObject& child);
  void onAdded(Event& e);  // a holder's content arrives: its panel opens
  void sendToLanguage(const std::shared_ptr<MovieClip>& textClip) const;
  void showClip(std::string_view path, bool visible) const;

  ShellServices svc_;
  std::shared_ptr<Library> library_;
  std::shared_ptr<hosting::Hosting> hosting_;
  std::shared_ptr<online::Online> online_;
  std::shared_ptr<Economy> economy_;
};

// The Shell that holds `o` (its nearest Shell ancestor, or itself); null when none.
Shell* shellOf(const DisplayObject* o);

}  // namespace lf::shell
