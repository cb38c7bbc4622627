// The analytics events of the whole system: one logger for each, with its name and parameters.
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
namespace p = analytics_param;
}  // namespace

// Goes through the service's own app-open call, so unlike the loggers below it passes no event
// name, only the value parameter.
void Shell::logPlayerEntryEvent() { svc_.analytics.appOpen({{p::kValue, Value("Player Entry")}}); }

// Pairs with logLevelEndEvent: both put the level under the same level-name parameter, so a start
// and an end match up only if callers pass the same string to both.
void Shell::logLevelStartEvent(const std::string& level) {
  svc_.analytics.logEvent("LEVEL_START",
                          {{p::kLevelName, Value(level)}, {p::kContentType, Value("LEVEL_STARTED")}});
}

void Shell::logLevelEndEvent(const std::string& level) {
  svc_.analytics.logEvent("LEVEL_END",
                          {{p::kLevelName, Value(level)}, {p::kContentType, Value("LEVEL_ENDED")}});
}

// Amount and level are joined into one item id, so coins "50" and level "12" give "50_in_L12".
// Neither string is checked: an empty level leaves "50_in_L".
void Shell::logSpendCoinsEvent(const std::string& coins, const std::string& level) {
  svc_.analytics.logEvent("COINS_SPENT", {{p::kItemId, Value(coins + "_in_L" + level)}});
}

// The language picker calls this on each accepted tap, after the choice is written to the record
// and before the continue button applies it. Tapping the same language twice therefore logs two
// events.
void Shell::logLanguageEvent(const std::string& language) {
  svc_.analytics.logEvent("LANGUAGE", {{p::kItemId, Value(language)},
                                       {p::kContentType, Value("LANGUAGE SELECTED")}});
}

// Shares the event name "RATE" with logRatingEvent_FULL; the content type tells the two apart.
void Shell::logRatingEvent(const std::string& item) {
  svc_.analytics.logEvent("RATE",
                          {{p::kItemId, Value(item)}, {p::kContentType, Value("RATING_EVENT")}});
}

void Shell::logRatingEvent_FULL() {
  svc_.analytics.logEvent(
      "RATE", {{p::kItemId, Value("FULLPROMOTION")}, {p::kContentType, Value("FULLPROMOTION")}});
}

void Shell::logNewReleaseEvent(const std::string& name) {
  svc_.analytics.logEvent("NEW_RELEASE",
                          {{p::kItemId, Value(name)}, {p::kContentType, Value("NEW_RELEASE")}});
}

// Sends the item id alone, with no content type, as logMoreGameChapterselectionPage does; the
// event name is what separates the two pages.
void Shell::logMoreGameTitlePage(const std::string& item) {
  svc_.analytics.logEvent("TITLE_MOREGAMES", {{p::kItemId, Value(item)}});
}

void Shell::logMoreGameEvent(const std::string& item) {
  svc_.analytics.logEvent("MOREGAME",
                          {{p::kItemId, Value(item)}, {p::kContentType, Value("MOREGAME_EVENT")}});
}

void Shell::logMoreGameCongEvent(const std::string& code) {
  svc_.analytics.logEvent(
      "MOREGAME_CONG", {{p::kItemId, Value(code)}, {p::kContentType, Value("MOREGAME_CONG_EVENT")}});
}

void Shell::logMoreGameNewsEvent(const std::string& code) {
  svc_.analytics.logEvent(
      "MOREGAME_NEWS", {{p::kItemId, Value(code)}, {p::kContentType, Value("MOREGAME_NEWS_EVENT")}});
}

void Shell::logMoreGameChapterselectionPage(const std::string& item) {
  svc_.analytics.logEvent("CHAPTER_MOREGAMES", {{p::kItemId, Value(item)}});
}

void Shell::logRewardVideoOpenedEvent(const std::string& item) {
  svc_.analytics.logEvent("REWARDED_AD_OPEN",
                          {{p::kItemId, Value(item)}, {p::kContentType, Value("REWARD_AD_OPEN")}});
}

// The request, success and failure loggers for interstitials send the same fixed item id, so the
// outcome is read from the event name or the content type.
void Shell::logFullVideoRequestEvent() {
  svc_.analytics.logEvent("INTERSTITIAL_AD-REQUEST",
                          {{p::kItemId, Value("INTERSTITIAL_AD")},
                           {p::kContentType, Value("INTERSTITIAL_AD_REQUEST")}});
}

void Shell::logFullVideoSuccessEvent() {
  svc_.analytics.logEvent("INTERSTITIAL_AD-SUCCESS",
                          {{p::kItemId, Value("INTERSTITIAL_AD")},
                           {p::kContentType, Value("INTERSTITIAL_AD_SUCCESS")}});
}

void Shell::logFullVideoRequestFailed() {
  svc_.analytics.logEvent("INTERSTITIAL_AD-FAIL",
                          {{p::kItemId, Value("INTERSTITIAL_AD")},
                           {p::kContentType, Value("INTERSTITIAL_AD_FAILED")}});
}

// The item comes from the caller here, while the three RI loggers below send fixed ids.
void Shell::LogRIPopPresentedEventOpened(const std::string& item) {
  svc_.analytics.logEvent("REWINS_AD_REWARD",
                          {{p::kItemId, Value(item)}, {p::kContentType, Value("REWINS_AD_REWARD")}});
}

void Shell::LogRIPopSkippedEvent() {
  svc_.analytics.logEvent("RI_SKIPPED", {{p::kItemId, Value("RI_SKIPPED")}});
}

// The item id is "RI_SHOWN", not the event name, so a filter on one does not match the other.
void Shell::LogRIPopPresentedEvent() {
  svc_.analytics.logEvent("RI_PRESENTED", {{p::kItemId, Value("RI_SHOWN")}});
}

void Shell::LogRIPopRewarded() {
  svc_.analytics.logEvent("RI_REWARDED", {{p::kItemId, Value("RI_REWARD")}});
}

// The id is fixed, whereas logRewardVideoOpenedEvent sends the caller's item, so an opening and
// its success cannot be matched by item id.
void Shell::logRewardVideoSuccessEvent() {
  svc_.analytics.logEvent("REWARDED_AD-SUCCESS", {{p::kItemId, Value("REWARD_AD")},
                                                  {p::kContentType, Value("REWARD_AD_SUCCESS")}});
}

void Shell::logRewardEvent() {
  svc_.analytics.logEvent("RewardCong", {{p::kItemId, Value("RewardCong")},
                                         {p::kContentType, Value("REWARD CONG EVENT")}});
}

}  // namespace lf::shell
