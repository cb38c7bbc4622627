// Every shell field outside the level-and-progress group (declared by Progress), grouped by the
// screen or service that owns it. A row gives the record key, the field, the start value and
// {mark, restore rule, phase}; the reader, the writers and the start values all come from here.
#include <limits>
#include <utility>

#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"

namespace lf::shell {

namespace {
// Passed to the table as a function and not as a ready value. Each call makes a new array, so the
// many list fields that name it need not start from one common list.
Value emptyList() { return Value(Array::make()); }
Value emptyObject() { return Value(Object::make()); }
// Start value of sharedobj4, whose readers must allow for null; sharedobj2 starts as an empty
// object instead.
Value nothing() { return Value::null(); }
// Start value of entry. NaN is unequal to every number and to itself, so == cannot detect it;
// std::isnan can.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// Binds record keys to members, row by row. The quoted key is what a record holds, so changing it
// cuts the field off from records already written, while the C++ member can be renamed freely;
// "tcoin", for one, fills totalCoins. The phase decides when a start value is applied, and that
// matters as much as the value: with AfterRead it replaces what the record gave, and with
// GameSelection it comes back on each visit of the level map.
void Shell::declareFields() {
  using enum Mark;
  using R_ = Restore;
  using Ph = Phase;
  // An alias for the Shell's own table, so the rows below register with this Shell and not with a
  // copy.
  FieldTable& t = fields();
  // Several start values are built from the configuration while this function runs, so svc_ must
  // be filled in before the call.
  const ShellConfig& cfg = svc_.config;

  // ---- language ----
  t.text("languge", languge, "english", {P, R_::StartupOnly});
  t.text("str3", str3, "", {P, R_::StartupOnly});
  t.text("dummyLang", dummyLang, "english", {R, R_::StartupOnly});
  t.flag("LangEnter", LangEnter, false, {P});
  t.text("Langstr", Langstr, "");
  t.text("Language", Language, "english");
  t.list("LanguageArray", LanguageArray, tables::LanguageArray);
  // Unlike LanguageArray above, this list names a phase of its own, AfterRead, and so gets its
  // start value once the record has been read.
  t.list("LanguageArrayP", LanguageArrayP, tables::LanguageArrayP, {None, R_::None, Ph::AfterRead});

  // ---- sound ----
  t.flag("effectsoundoff", effectsoundoff, true, {P, R_::StartupOnly});
  t.flag("bgsoundoff", bgsoundoff, true, {P, R_::StartupOnly});
  t.flag("effctsound", effctsound, true, {W});
  t.flag("bgsoundon", bgsoundon, true, {W});

  // ---- coins and prices ----
  t.integer("tcoin", totalCoins, 50, {P, R_::Always, Ph::Declaration, "totalCoins"});
  t.real("TotalHintCount", TotalHintCount, 0);
  t.real("TotalSkipCount", TotalSkipCount, 0);
  t.real("TotalWalkCount", TotalWalkCount, 0);
  // The start price agrees with skipPriceFor() at levels 1 and 5. At level 6 that function already
  // gives 20 and at level 26 it gives 25, so this value does not hold for every level.
  t.integer("REQUIRED_SKIP_PUZZLE_COINS", REQUIRED_SKIP_PUZZLE_COINS, 10);
  t.integer("REQUIRED_WALKTHROUGH_COINS", REQUIRED_WALKTHROUGH_COINS, 75);
  t.integer("REQUIRED_VIDEO_PUZZLE_COINS", REQUIRED_VIDEO_PUZZLE_COINS, 5);
  t.integer("REWARD_COINS", REWARD_COINS, 5);
  t.integer("selectedState", selectedState, 0);
  // Coins spent per level since the level was last completed: the start value wins each run.
  t.list("SpentCount", SpentCount, tables::SpentCount, {P, R_::Auto, Ph::AfterRead});
  t.text("Lead_ID", Lead_ID, cfg.leaderboardId);

  // ---- help already paid for ----
  t.list("SarrShownHint", SarrShownHint, emptyList, {P, R_::DefaultBack});
  t.list("ZSarrShownHint", ZSarrShownHint, emptyList, {P, R_::DefaultBack});
  // Has no restore rule of its own, while SarrShownHint and ZSarrShownHint both name DefaultBack.
  // The three lists look alike but are not restored under the same rule.
  t.list("RSarrShownHint", RSarrShownHint, emptyList, {P});
  t.flag("hintvar", hintvar, false, {P, R_::DefaultBack});
  // The three dontshow flags for hint, skip and video share the Always rule with the coin total,
  // where most saved rows leave the rule out.
  t.flag("dontshow_hintvar", dontshow_hintvar, false, {P, R_::Always});
  t.flag("dontshow_skipvar", dontshow_skipvar, false, {P, R_::Always});
  t.flag("dontshow_videovar", dontshow_videovar, false, {P, R_::Always});
  // This list and arrRewInstEnabled are the two rows with the Migrated rule; a change to that rule
  // touches both.
  t.list("arrWalkthroughEnabled", arrWalkthroughEnabled, emptyList, {P, R_::Migrated});
  // Made when a puzzle video is first paid for, or read from the record that holds it.
  t.list("arrPuzzleEnabled", arrPuzzleEnabled, tables::arrPuzzleEnabled, {P, R_::Auto, Ph::FirstUse});
  t.list("arrSkipPuzzles", arrSkipPuzzles, emptyList, {P, R_::DefaultBack});
  t.list("arrRewInstEnabled", arrRewInstEnabled, emptyList, {P, R_::Migrated});
  // The table takes a maker without arguments, but this list needs the site's address. The lambda
  // keeps its own copy of the text, so it does not depend on the local name cfg once this function
  // has returned.
  t.list("arrWalkthroughUrl", arrWalkthroughUrl,
         [site = cfg.walkthroughSite] { return tables::arrWalkthroughUrl(site); });
  // Puzzle-video links by level, written by the level as it offers one; never saved.
  t.list("arrskipvideoUrl", arrskipvideoUrl, emptyList);
  t.flag("Infinityhint", Infinityhint, false, {P});
  t.flag("Infinitywalk", Infinitywalk, false, {P});
  t.flag("Infinityskip", Infinityskip, false, {P});
  t.flag("hintvideo_C", hintvideo_C, false, {P});
  t.flag("puzhint_C", puzhint_C, false, {P});
  t.flag("puzhintvideo_C", puzhintvideo_C, false, {P});
  // Carries mark W, while the three similar flags above it carry P.
  t.flag("puzvideo_C", puzvideo_C, false, {W});
  // The help panels' working values, reset on every visit of the level map.
  const std::pair<const char*, bool*> panelFlags[] = {
      {"isEnoughCoinAvaiable", &isEnoughCoinAvaiable},
      {"isEnoughCoinAvaiable1", &isEnoughCoinAvaiable1},
      {"isEnoughCoinAvaiable_Walkthrough", &isEnoughCoinAvaiable_Walkthrough},
      {"isEnoughCoinAvaiable_skipvideo", &isEnoughCoinAvaiable_skipvideo},
      {"isHintEnoughCoinAvaiable", &isHintEnoughCoinAvaiable},
      {"isHint1EnoughCoinAvaiable", &isHint1EnoughCoinAvaiable},
      {"hintCHeck", &hintCHeck}};
  // The array only saves repeating the options and is gone when the function returns. It holds
  // pointers to the Shell's members, so *f is the member itself and the table is bound to that,
  // not to an array element. The keys are string literals and live as long as the program.
  for (auto [key, f] : panelFlags) t.flag(key, *f, false, {None, R_::None, Ph::GameSelection});
  // This row and the five after it share the phase of the panel flags, so a number left by one
  // level does not carry over a visit to the level map.
  t.integer("videoId1", videoId1, 0, {None, R_::None, Ph::GameSelection});
  t.integer("Puzzdr", Puzzdr, 0, {None, R_::None, Ph::GameSelection});
  t.integer("HpuzzNo", HpuzzNo, 0, {None, R_::None, Ph::GameSelection});
  t.integer("BZoomID", BZoomID, 0, {None, R_::None, Ph::GameSelection});
  t.integer("walkthorughNum", walkthorughNum, 0, {None, R_::None, Ph::GameSelection});
  t.integer("gameIdNum", gameIdNum, 0, {None, R_::None, Ph::GameSelection});

  // ---- gift box, bonus box and rewards ----
  t.real("GtotalReduce", GtotalReduce, 86401);
  // Must start at the same number as GtotalReduce. The two are separate literals, so a change to
  // one has to be made in both.
  t.real("GtaotalRtime", GtaotalRtime, 86401, {R, R_::StartupOnly});  // = GtotalReduce
  t.real("GsaveTime", GsaveTime, 0, {R, R_::StartupOnly});
  t.flag("GofferTimeFinish", GofferTimeFinish, true, {P});
  t.flag("GofferTimeEnter", GofferTimeEnter, false, {R, R_::StartupOnly});
  t.flag("isGiftBoxAvaiable", isGiftBoxAvaiable, false, {P});
  t.uinteger("RewardStance", RewardStance, 1, {P});
  // The list and RandomBonus below have the same phase, so both are set afresh on a visit to the
  // level map, with no pick left over from an earlier list.
  t.list("BonusRewards", BonusRewards, tables::BonusRewards, {None, R_::None, Ph::GameSelection});
  t.real("RandomBonus", RandomBonus, 0, {None, R_::None, Ph::GameSelection});
  t.list("bonusArrNew", bonusArrNew, tables::bonusArrNew);
  t.list("coinArrtheas", coinArrtheas, tables::coinArrtheas);
  t.list("coinArrtheasFinal", coinArrtheasFinal, tables::coinArrtheasFinal);
  t.integer("stNew", stNew, 0);
  t.integer("set1", set1, 0, {None, R_::None, Ph::Creation});
  t.list("setNewArra", setNewArra, tables::setNewArra, {P});
  t.integer("rewardcount", rewardcount, 0, {P});
  // Goes back to 5 on each visit of the level map, so a count that was under way does not continue
  // from there.
  t.integer("TIME", TIME, 5, {None, R_::None, Ph::GameSelection});
  t.integer("watchvideo", watchvideo, 0, {P});
  t.flag("Addon_ADS", Addon_ADS, false);
  t.flag("IBoughtCoins", IBoughtCoins, false);
  t.flag("isFacebookAvaiable", isFacebookAvaiable, true, {P});
  t.flag("isTwitterAvaiable", isTwitterAvaiable, true, {W});
  t.flag("isGoogleAvaiable", isGoogleAvaiable, true, {W});
  t.flag("socVarA", socVarA, false, {P, R_::DefaultBack});
  t.flag("socVarB", socVarB, false, {P, R_::DefaultBack});
  t.flag("socVarC", socVarC, false, {P, R_::DefaultBack});
  t.flag("socVarD", socVarD, false, {P, R_::DefaultBack});
  t.flag("isPlayerRewarded", isPlayerRewarded, false);
  t.flag("isPlayerRewarded2", isPlayerRewarded2, false);
  t.integer("isPlayFailed", isPlayFailed, 0);
  t.flag("rewarddisplay", rewarddisplay, false, {P});
  t.integer("rewclosecount", rewclosecount, 0, {P});
  // Marked R, while its neighbour rewclosecount is marked P; the two counters are not treated
  // alike in the record.
  t.integer("rewwatchadcount", rewwatchadcount, 0, {R});
  // This row and the three after it wait for the Ganalytics phase, unlike the reward flags above,
  // so code that runs earlier should not count on their start values.
  t.flag("Reward_ADS", Reward_ADS, false, {None, R_::None, Ph::Ganalytics});
  t.flag("AD_REWARD", AD_REWARD, false, {None, R_::None, Ph::Ganalytics});
  t.integer("RewardValue", RewardValue, 0, {None, R_::None, Ph::Ganalytics});
  t.text("nzoomID", nzoomID, "a", {None, R_::None, Ph::Ganalytics});
  t.flag("giftBox", giftBox, false, {R});
  t.integer("ADDREWARD_VAR", ADDREWARD_VAR, 0, {R});
  t.integer("EntryGameNo", EntryGameNo, 0, {R});
  t.real("LastClickProm", LastClickProm, 0, {R});
  t.flag("Entry1", Entry1, false, {R});
  t.flag("NotRated", NotRated, false, {R});

  // ---- ads, network and consent ----
  t.integer("timeCount", timeCount, 60000, {None, R_::None, Ph::Purchase});
  t.integer("ads_count", ads_count, 0, {None, R_::None, Ph::Purchase});
  t.integer("init_ad_Show_Count", init_ad_Show_Count, 0, {None, R_::None, Ph::Purchase});
  t.integer("adShowCount", adShowCount, 10, {None, R_::None, Ph::Purchase});
  // The unit ids for ads come from ShellConfig. ShellApp::start() sets nothing but contentServer
  // in the config it passes on, so it does not choose them.
  t.text("videoads", videoads, cfg.interstitialUnit, {None, R_::None, Ph::Purchase});
  t.text("Rewaredvideoads", Rewaredvideoads, cfg.rewardedUnit, {None, R_::None, Ph::Purchase});
  t.text("RewaredInterstitialAd", RewaredInterstitialAd, cfg.rewardedInterstitialUnit,
         {None, R_::None, Ph::Purchase});
  t.text("banerads", banerads, cfg.bannerUnit, {None, R_::None, Ph::Purchase});
  t.flag("IWantToSeeVideoNow", IWantToSeeVideoNow, false, {None, R_::None, Ph::Purchase});
  t.flag("InterstialAdFailed", InterstialAdFailed, false, {None, R_::None, Ph::Purchase});
  t.flag("ad_delivered", ad_delivered, false, {None, R_::None, Ph::Purchase});
  t.flag("rewardbtnclk", rewardbtnclk, false, {None, R_::None, Ph::Purchase});
  t.flag("isBannerAdLoaded", isBannerAdLoaded, false, {None, R_::None, Ph::Purchase});
  // The one row with the GamePage phase; the ad flags above it get their start values in the
  // Purchase phase.
  t.flag("adloaded", adloaded, false, {None, R_::None, Ph::GamePage});
  t.flag("isNetworkFailed", isNetworkFailed, false, {None, R_::None, Ph::Frame1});
  t.flag("BannerAdFailed", BannerAdFailed, false, {None, R_::None, Ph::Frame1});
  t.flag("_isAppInBackground", _isAppInBackground, false, {None, R_::None, Ph::Frame1});
  t.uinteger("DelayDrive", DelayDrive, 0, {None, R_::None, Ph::Creation});
  t.uinteger("DelayDrive2", DelayDrive2, 0, {None, R_::None, Ph::Creation});
  t.flag("consent_showed", consent_showed, false, {P});
  t.flag("s", s, false, {None, R_::None, Ph::Coremob});
  // Joined without a separator, so storeLink has to end exactly where the package id is to begin.
  t.text("_urlStr", _urlStr, cfg.storeLink + cfg.packageId, {None, R_::None, Ph::Purchase});

  // ---- cloud saves, game services, analytics, push ----
  t.flag("isConnectedToGames", isConnectedToGames, false, {None, R_::None, Ph::Ganalytics});
  t.flag("ConnectGames", ConnectGames, false, {R, R_::Auto, Ph::Ganalytics});
  t.flag("isSignInFailed", isSignInFailed, false, {None, R_::None, Ph::Ganalytics});
  t.flag("MailSignIn", MailSignIn, false, {None, R_::None, Ph::Ganalytics});
  t.flag("logcheck", logcheck, false, {None, R_::None, Ph::Ganalytics});
  t.text("SaveFile", SaveFile, "Orvandel252SaveFile", {None, R_::None, Ph::Ganalytics});
  t.object("sharedobj4", sharedobj4, nothing, {None, R_::None, Ph::Ganalytics});
  t.object("sharedobj2", sharedobj2, emptyObject, {None, R_::None, Ph::Ganalytics});
  t.flag("LoadAndSave", LoadAndSave, false, {None, R_::None, Ph::Ganalytics});
  t.flag("isSaving", isSaving, false, {None, R_::None, Ph::Ganalytics});
  t.flag("isLoading", isLoading, false, {None, R_::None, Ph::Ganalytics});
  t.integer("oncecheck", oncecheck, 1, {None, R_::None, Ph::Ganalytics});
  t.integer("CloudOrLocal", CloudOrLocal, 0, {None, R_::None, Ph::Ganalytics});
  t.integer("CloudCoinCount", CloudCoinCount, 0, {None, R_::None, Ph::Ganalytics});
  t.integer("CloudLevelCount", CloudLevelCount, 0, {None, R_::None, Ph::Ganalytics});
  // Carries P, while most cloud fields around it are working values with mark None or no options
  // at all.
  t.flag("CloudCheck1", CloudCheck1, false, {P});
  t.flag("isAutoCheck", isAutoCheck, false);
  t.flag("cloudchecknew", cloudchecknew, false);
  t.flag("RT_POPVAR", RT_POPVAR, false);
  t.flag("ST_POPVAR", ST_POPVAR, false);
  t.flag("LOAD_POPVAR", LOAD_POPVAR, false);
  t.uinteger("SaveDrive", SaveDrive, 0);
  t.flag("LeaderBoardPrompt", LeaderBoardPrompt, false, {P});
  // Asked again every run: the start value wins over the record's.
  t.flag("isNotificationDenied", isNotificationDenied, false, {P, R_::Auto, Ph::AfterRead});
  // Takes the app's version from the same call as the version field below. That one is set in the
  // Coremob phase and this one is not, so the two are not interchangeable early in a run.
  t.text("CurrentVer", CurrentVer, svc_.lifecycle.appVersion());
  t.text("MyAirID", MyAirID, cfg.packageId);
  t.text("version", version, svc_.lifecycle.appVersion(), {None, R_::None, Ph::Coremob});
  // The support mail's texts, emptied on "coremob".
  const std::pair<const char*, std::string*> mailTexts[] = {
      {"MyOS", &MyOS},         {"MyManufacturer", &MyManufacturer},
      {"MyModel", &MyModel},   {"MyMess", &MyMess},
      {"GameName", &GameName}, {"subj", &subj},
      {"MySpecs", &MySpecs}};
  // Works like the panelFlags loop: the pointers lead to the Shell's own strings, and one set of
  // options serves all seven texts.
  for (auto [key, f] : mailTexts) t.text(key, *f, "", {None, R_::None, Ph::Coremob});

  // ---- promotions, offers and updates ----
  const std::string offers = cfg.contentServer + "externaloffers/multipleoffers/";
  // contentServer is expected to end in a slash, since "assets/" follows directly;
  // ShellApp::start() adds one to a server name given without it. The path ends in "?", so a query
  // can be appended as it stands.
  t.text("PromoFilePath", PromoFilePath, cfg.contentServer + "assets/NewlyReleased-Land.lfm?");
  t.text("PromoURL", PromoURL, "");
  t.text("ChangeID", ChangeID, "");
  t.text("CurChange", CurChange, "1", {P});
  t.integer("LastShownPromo", LastShownPromo, 0, {P});
  t.integer("PromoRange", PromoRange, 6, {None, R_::None, Ph::AfterRead});
  t.text("PromoGameName", PromoGameName, "", {None, R_::None, Ph::AfterRead});
  t.text("PromoAirID", PromoAirID, "", {None, R_::None, Ph::AfterRead});
  t.flag("isXmlComplete", isXmlComplete, false);
  // Built from offers, which already includes contentServer and the folder, so only the file name
  // is added. NewgamePath below is made in the same way.
  t.text("PromoFilePathFull", PromoFilePathFull, offers + "NewlyReleased-FULL.lfm?");
  t.text("PromoURLFull", PromoURLFull, "");
  t.text("ChangeIDFull", ChangeIDFull, "");
  t.text("CurChangeFull", CurChangeFull, "1", {P});
  t.integer("LastClickPromFull", LastClickPromFull, 0, {P});
  t.flag("isFullXmlComplete", isFullXmlComplete, false);
  t.integer("FullPromotion", FullPromotion, 0, {P});
  t.text("NewgamePath", NewgamePath, offers + "newGamepromotionsize1new.lfm?");
  t.text("newGamelaunch", newGamelaunch, "");
  t.text("newGamelaunchLink", newGamelaunchLink, "");
  t.text("newGamelaunchLink1", newGamelaunchLink1, "");
  t.text("NewURL", NewURL, "");
  t.text("ChangeIdNewgame", ChangeIdNewgame, "");
  t.text("NewgameNameId", NewgameNameId, "", {R});
  // This text is marked W and NewgameNameId above is marked R, under two different keys: a value
  // put in one does not appear in the other through this table.
  t.text("NewgameNameIdChange", NewgameNameIdChange, "", {W});
  t.text("PromoAirIDFullProm", PromoAirIDFullProm, "");
  t.text("ChangeIdNewCheck", ChangeIdNewCheck, "", {P});
  t.flag("get_now", get_now, false, {P});
  t.flag("dont_showN", dont_showN, false, {P});
  t.flag("remindLater", remindLater, false, {P});
  t.flag("stvalue", stvalue, false, {P});
  t.integer("remind_me", remind_me, 0, {P});
  t.integer("SessionCheckFull", SessionCheckFull, 0, {P});
  t.integer("PromotionDownloaded", PromotionDownloaded, 0, {P});
  t.integer("promoshowed", promoshowed, 0, {P});
  t.integer("promoshowed1", promoshowed1, 0, {P});
  t.real("entry", entry, kNaN, {P});
  t.text("FullPromotionVersion", FullPromotionVersion, "", {None, R_::None, Ph::Coremob});
  t.flag("newgameswf", newgameswf, false, {None, R_::None, Ph::Coremob});
  t.integer("id_Value", id_Value, 0, {None, R_::None, Ph::Coremob});
  t.text("architecture", architecture, "armv8");
  t.real("lastVer", lastVer, 0, {P});
  t.flag("IsUpdateClicked", IsUpdateClicked, false, {P});
  t.flag("Updateagain", Updateagain, false, {P});
  t.integer("saveUpdategame", saveUpdategame, 0, {P});
  t.integer("fpromonews1", fpromonews1, 1, {P});
  t.integer("fpromonews2", fpromonews2, 1, {P});
  // The more-games panel frame: reset every run.
  t.integer("MoreCount", MoreCount, 10, {P, R_::Auto, Ph::AfterRead});
  // The four frame numbers start at 1, 2, 3 and 4, so no two are equal at first. They name no
  // AfterRead phase, unlike MoreCount, whose start value replaces the saved one.
  t.integer("morframe1", morframe1, 1, {P});
  t.integer("morframe2", morframe2, 2, {P});
  t.integer("morframe3", morframe3, 3, {P});
  t.integer("morframe4", morframe4, 4, {P});
  t.integer("promoval", promoval, 0);
  t.flag("promopos", promopos, false);
  t.text("_urlString", _urlString, "");
  // This text and _morestr2 are the two rows set in the Preloader phase.
  t.text("_morestr1", _morestr1, "", {None, R_::None, Ph::Preloader});
  t.text("_morestr2", _morestr2, "", {None, R_::None, Ph::Preloader});
  t.integer("starRating", starRating, 0, {P});
  t.flag("Rate_Now", Rate_Now, false, {P});
  t.flag("stararete", stararete, false, {P});

  // ---- other screen state ----
  t.uinteger("SessionNumber", SessionNumber, 0, {P});
  t.flag("IEntered", IEntered, false, {P});
  t.flag("newGift", newGift, false, {P});
  t.flag("FirstVisit", FirstVisit, false);
  t.flag("enterFFin", enterFFin, false);
  t.flag("ReadPrivacy", ReadPrivacy, false, {P});
  t.flag("dontshow_Confirm", dontshow_Confirm, false, {P});
  t.flag("chaptershow", chaptershow, false, {None, R_::None, Ph::Creation});
  // socA, socB and socC are fields apart from socVarA to socVarD above: other keys, mark W in
  // place of P, and a start value applied in the Creation phase.
  t.flag("socA", socA, false, {W, R_::None, Ph::Creation});
  t.flag("socB", socB, false, {W, R_::None, Ph::Creation});
  t.flag("socC", socC, false, {W, R_::None, Ph::Creation});
  // Tables the level-selection screen sets on every entry.
  t.list("socARR", socARR, screens::socialLevels, {None, R_::None, Ph::GameSelection});
  // The function itself is passed, without a call, so the table can ask for the list again on each
  // entry to the screen.
  t.list("CmoregamesArr", CmoregamesArr, screens::moreGameTags, {None, R_::None, Ph::GameSelection});
  // moreGameLinks() needs the store link, so a lambda wraps it and holds a copy of that text. The
  // list can then be made anew on each entry without reaching back to cfg.
  t.list("NmoregamesArr", NmoregamesArr,
         [link = cfg.storeLink] { return screens::moreGameLinks(link); },
         {None, R_::None, Ph::GameSelection});
}

}  // namespace lf::shell
