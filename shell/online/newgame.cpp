/*
 * Fetches the new-game feed and decides whether to present its popup movie. A day check starts in
 * newgamepromotionHandler and runs through fetch, handleFeed, newGameSwfLoad and NewgameComplete;
 * the startup and exit checks enter at fetch. The player's answers and the reminder count live in
 * the Shell and are recorded, so they steer later checks. inFlight_ admits one day check at a
 * time, so every path of such a check has to reach endCheck.
 */
#include "shell/online/newgame.h"

#include <cmath>

#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {
constexpr const char* kTag = "newgame";

int32_t wholeNumber(const std::string& s) {
  const double n = textToNumber(s);
  // The fraction is cut off, so 4.9 becomes 4. NaN and infinity give 0, because casting them to an
  // integer is undefined.
  return std::isfinite(n) ? static_cast<int32_t>(n) : 0;
}
}  // namespace

// Takes milliseconds since the recorded entry: 0 gives "1ST", 90000000 (25 hours) "2ND" and
// 200000000 "2+". The handler compares these strings and the analytics items contain them, so a
// new spelling must be changed in both uses.
const char* dayBranch(double elapsed) {
  if (elapsed <= 86399000) return "1ST";  // also a clock set back
  if (elapsed >= 86400000 && elapsed <= 172799000) return "2ND";
  return "2+";
}

// Compares character by character, not by number: "09" is below "10", but "9" is not.
bool textBelow(const std::string& a, const std::string& b) { return a < b; }

NewGamePromotion::NewGamePromotion(Online& o)
    : popup(o, "newGamepromotionsize1new.lfm"),
      icon(o, "newGamepromotionsize1new-icon.lfm"),
      o_(o),
      sh_(o.sh) {}

void NewGamePromotion::log(const std::string& item) {
  sh_.services().analytics.logEvent("TITLE_MOREGAMES", {{"item_id", Value(item)}});
}

std::string NewGamePromotion::dayItem() const { return sh_.NewgameNameId + " " + dayText + "DAY "; }

void NewGamePromotion::fetch(Check check) {
  Http* http = sh_.services().http;
  if (!http) {
    endCheck();
    return;
  }
  // The answer may arrive after Online is gone, so the callbacks hold a weak pointer and do
  // nothing when it has expired.
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [w, check](const HttpResponse& r) {
    if (auto o = w.lock()) o->newGame.handleFeed(check, r.text());
  };
  h.onError = [w, check](const HttpError& e) {
    auto o = w.lock();
    if (!o) return;
    traceDebug(kTag, "the new-game feed did not arrive: " + e.message);
    if (check == Check::Exit) o->newGame.log("Failure");
    // Startup and exit checks never set inFlight_, so their failure must not end a day check that
    // is under way.
    if (check != Check::Startup && check != Check::Exit) o->newGame.endCheck();
  };
  request_ = http->get(o_.offersUrl("newGamePromotion.xml") + o_.cacheBuster(), std::move(h));
}

void NewGamePromotion::newGamePromotion1() { fetch(Check::Startup); }

void NewGamePromotion::bookkeeping() {
  // promoshowed is 1 while a popup waits for an answer and 2 once it is settled. This runs before
  // the fetch, so the show rules already count the missed answer: found in session 8, it sets
  // SessionCheckFull to 8 and raises remind_me by one.
  if (sh_.promoshowed != 1) return;
  // Presented and never answered: it counts as a reminder.
  sh_.promoshowed = 2;
  sh_.SessionCheckFull = static_cast<int32_t>(sh_.SessionNumber);
  sh_.remindLater = true;
  ++sh_.remind_me;
  for (const void* f :
       {static_cast<const void*>(&sh_.promoshowed), static_cast<const void*>(&sh_.SessionCheckFull),
        static_cast<const void*>(&sh_.remindLater), static_cast<const void*>(&sh_.remind_me)})
    if (const FieldDecl* d = sh_.fields().byAddress(f)) sh_.toRecordKey(d->key);
}

void NewGamePromotion::newgamepromotionHandler() {
  if (inFlight_) {
    traceDebug(kTag, "a new-game check is under way: this call is dropped");
    return;
  }
  const double now = sh_.services().loop.epochMs();
  // stvalue says that entry holds a start time. Once handleFeed clears it for a new announcement,
  // the next check starts the day count again.
  if (!sh_.stvalue) {
    sh_.stvalue = true;
    sh_.entry = now;
    sh_.toRecord(sh_.stvalue);
    sh_.toRecord(sh_.entry);
  }
  const double elapsed = std::floor(now - sh_.entry);
  dayText = dayBranch(elapsed);
  Check check = dayText == "1ST" ? Check::Day1 : dayText == "2ND" ? Check::Day2 : Check::Later;
  // Set before fetch, which can end the check at once when there is no Http.
  inFlight_ = true;
  bookkeeping();
  fetch(check);
}

void NewGamePromotion::newGamePromotion() {
  // The reset of a new announcement, on the values of the latest feed of this run.
  if (sh_.newGamelaunch == "YES" && textBelow(sh_.ChangeIdNewCheck, sh_.ChangeIdNewgame)) {
    sh_.dont_showN = false;
    sh_.remindLater = false;
    sh_.remind_me = 0;
    sh_.get_now = false;
    sh_.toRecord(sh_.dont_showN);
    sh_.toRecord(sh_.remindLater);
    sh_.toRecord(sh_.remind_me);
    sh_.toRecord(sh_.get_now);
  }
  fetch(Check::Exit);
}

void NewGamePromotion::handleFeed(Check check, std::string_view text) {
  XmlDocument doc = XmlDocument::parse(text);
  const bool scheduled = check == Check::Day1 || check == Check::Day2 || check == Check::Later;
  if (!doc.ok()) {
    if (scheduled) endCheck();
    return;
  }
  auto id = [&doc](const char* element) { return doc.child(element).attribute("id"); };
  // Step 1: the values.
  sh_.newGameXML = Value(XmlText{std::string(text), false});
  sh_.newGamelaunch = id("NewGameLaunch");
  sh_.newGamelaunchLink = id("NewGamelink");
  sh_.newGamelaunchLink1 = id("NewGamelink1");
  sh_.MaxsessionIdNewgame = wholeNumber(id("MaxsessionId"));
  // A startup check leaves the announcement's id and name alone; it only refreshes the general
  // values and perhaps the icon.
  if (check != Check::Startup) {
    sh_.ChangeIdNewgame = id("ChangeId");
    sh_.NewgameNameId = id("NewGameName");
  }
  if (check == Check::Startup || check == Check::Later || check == Check::Exit)
    sh_.PromoAirIDFullProm = id("PromoID");
  const bool launch = sh_.newGamelaunch == "YES";
  if (check == Check::Startup) {
    if (sh_.MyAirID != sh_.PromoAirIDFullProm && launch) loadIcon();
    return;
  }
  // Step 2: a newer popup movie.
  if (check != Check::Exit) {
    sh_.FullPromotionVersion = id(check == Check::Later ? "FarrowmereEscape" : "Quillhaven");
    if (sh_.FullPromotion < wholeNumber(sh_.FullPromotionVersion)) {
      // Clearing the flag keeps the outdated movie from being shown in steps 5 and 6. It returns
      // to 1 when the download succeeds, so the popup usually has to wait for a later check.
      sh_.PromotionDownloaded = 0;
      sh_.toRecord(sh_.PromotionDownloaded);
      downloadFullPromotionString();
    }
  }
  // Step 3: the gate.
  bool open = sh_.MyAirID != sh_.PromoAirIDFullProm;
  if (check == Check::Day1)
    open = open && (sh_.levels_completed_totally >= 3 || sh_.SessionNumber >= 3);
  if (!open) {
    if (scheduled) endCheck();
    return;
  }
  // Step 4: a new announcement resets the answers.
  if (launch && textBelow(sh_.ChangeIdNewCheck, sh_.ChangeIdNewgame)) {
    // This must read remind_me before it is zeroed below. Clearing stvalue restarts the day count
    // for a player who had already put off the earlier announcement.
    if (sh_.remind_me >= 1 && check != Check::Exit) {
      sh_.stvalue = false;
      sh_.entry = 0;
      sh_.toRecord(sh_.stvalue);
      sh_.toRecord(sh_.entry);
    }
    sh_.dont_showN = false;
    sh_.remindLater = false;
    sh_.remind_me = 0;
    sh_.get_now = false;
    sh_.toRecord(sh_.dont_showN);
    sh_.toRecord(sh_.remindLater);
    sh_.toRecord(sh_.remind_me);
    sh_.toRecord(sh_.get_now);
  }
  // Step 5: once per app version, on the first day.
  if (check == Check::Day1) {
    const double current = textToNumber(sh_.CurrentVer);
    if (std::isfinite(current) && sh_.lastVer < current && sh_.PromotionDownloaded == 1) {
      // The version is recorded before the load, so this show is not tried again for the same
      // version even if the popup is then held back. The answers dont_showN and remindLater are
      // not consulted here.
      sh_.lastVer = current;
      sh_.toRecord(sh_.lastVer);
      newGameSwfLoad();
    }
  }
  // Step 6: the show rules.
  const bool reminders = check == Check::Exit ? sh_.remind_me >= 5 : sh_.remind_me < 5;
  if (launch && !sh_.dont_showN && reminders && sh_.PromotionDownloaded == 1) {
    // With SessionCheckFull 8 and MaxsessionIdNewgame 2, the popup returns from session 11. The
    // sum is taken in 64 bits so that it cannot overflow.
    const int64_t wait = int64_t{sh_.SessionCheckFull} + sh_.MaxsessionIdNewgame + 1;
    if (!sh_.remindLater) {
      newGameSwfLoad();
    } else if (static_cast<int64_t>(sh_.SessionNumber) >= wait) {
      newGameSwfLoad();
      sh_.remindLater = false;
      sh_.toRecord(sh_.remindLater);
    }
  }
  // Step 7: the icon.
  if (launch) loadIcon();
  // When a load is pending, its callbacks end the check instead.
  if (scheduled && !showPending_) endCheck();
}

void NewGamePromotion::loadIcon() {
  std::weak_ptr<Online> w = o_.weak_from_this();
  icon.fetchAndLoad(sh_.NewgamePath, [w](const std::shared_ptr<movie::Loader>& l) {
    auto o = w.lock();
    if (!o) return;
    // graphicsLoaded1: the icon copy's classes, and its "newgame1".
    o->sh.sndAD1 = l->library();
    if (l->library() && l->library()->has("newgame1"))
      o->newGame.iconmc = l->library()->createObject("newgame1");
  });
}

void NewGamePromotion::downloadFullPromotionString() {
  std::weak_ptr<Online> w = o_.weak_from_this();
  popup.download(sh_.NewgamePath, [w](bool ok) {
    auto o = w.lock();
    if (!o || !ok) return;  // a failed download changes nothing
    Shell& sh = o->sh;
    // The version moves up only after a successful download. After a failure the stored number is
    // still lower than the feed's, so the next day check tries again.
    sh.FullPromotion = wholeNumber(sh.FullPromotionVersion);
    sh.PromotionDownloaded = 1;
    sh.toRecord(sh.FullPromotion);
    sh.toRecord(sh.PromotionDownloaded);
  });
}

void NewGamePromotion::newGameSwfLoad() {
  if (showPending_ || !popup.cached()) return;
  // Set before the load starts, so a second request in the same check, as when steps 5 and 6 both
  // apply, is dropped. Both callbacks clear it.
  showPending_ = true;
  std::weak_ptr<Online> w = o_.weak_from_this();
  popup.load(
      [w](const std::shared_ptr<movie::Loader>& l) {
        auto o = w.lock();
        if (!o) return;
        o->newGame.showPending_ = false;
        o->newGame.NewgameComplete(l);
        o->newGame.endCheck();
      },
      [w](bool) {
        auto o = w.lock();
        if (!o) return;
        o->newGame.showPending_ = false;
        o->newGame.endCheck();
      });
}

namespace {
// The hosted level's current label, found by level-number family.
std::string hostedLabel(Shell& sh) {
  // With no hosted clip the result is empty, which differs from "cong", so NewgameComplete treats
  // the level as in play.
  auto top = sh.MainRefMc;
  if (!top) return "";
  if (auto logic = std::dynamic_pointer_cast<MovieClip>(top->lookup("gameMc")))
    return logic->currentLabel();
  if (auto logic = std::dynamic_pointer_cast<MovieClip>(top->lookup("gamecontainer.gameMc")))
    return logic->currentLabel();
  return top->currentLabel();
}
}  // namespace

void NewGamePromotion::NewgameComplete(const std::shared_ptr<movie::Loader>& l) {
  // The announcement is marked as seen before the test for a level in play, so a popup held back
  // there does not trigger the reset of step 4 again.
  sh_.ChangeIdNewCheck = sh_.ChangeIdNewgame;
  sh_.NewgameNameIdChange = sh_.ChangeIdNewgame;
  sh_.toRecord(sh_.ChangeIdNewCheck);
  sh_.toRecord(sh_.NewgameNameIdChange);
  auto mc = l->content();
  if (!mc) return;
  if (sh_.currentFrameLabel() == "game page" && sh_.levelHosted() && hostedLabel(sh_) != "cong") {
    l->unloadAndStop();  // a level is in play: not now
    return;
  }
  log(dayItem() + "promotionshow");
  sh_.promoshowed = 1;
  sh_.toRecord(sh_.promoshowed);
  // The old popup has to be unloaded while popup.loader still refers to it.
  removePopup();
  popup.loader = l;
  if (auto ng = sh_.clip("NG")) ng->addChild(mc);
  for (const char* name : {"txt", "remind_mc", "close_mc", "dont_mc"})
    o_.toLanguage(mc->child(name));
  o_.toLanguage(find(mc, "newReleaseButton_mc.newReleaseButton"));
  if (auto b = mc->lookup("newReleaseButton_mc.newReleaseButton"))
    b->addEventListener(ev::Click, this, &NewGamePromotion::newgamenavigate);
  for (const char* name : {"remind_mc", "close_mc"})
    if (auto b = mc->lookup(name)) {
      b->addEventListener(ev::Click, this, &NewGamePromotion::remindFun);
      b->setVisible(false);
    }
  if (auto b = mc->lookup("dont_mc"))
    b->addEventListener(ev::Click, this, &NewGamePromotion::dontmcFun);
  if (auto intro = mc->child("newReleaseButton_mc")) {
    intro->addFrameScript(intro->totalFrames(), [this] { newReleaseButton_mcFun(); });
    intro->gotoAndPlay(2);
  }
  showNewsMark();
  log("sucess");
}

void NewGamePromotion::showNewsMark() {
  if (sh_.currentFrameLabel() == "gameselection" && !sh_.get_now && sh_.newGamelaunch == "YES")
    o_.show("Titlepanel.news_btn.exm", true);
}

void NewGamePromotion::newReleaseButton_mcFun() {
  auto mc = popup.loader ? popup.loader->content() : nullptr;
  if (!mc) return;
  if (auto intro = mc->child("newReleaseButton_mc")) intro->stop();
  // Both buttons lead to remindFun and stay hidden until the intro's last frame. With 4 reminders
  // the close button appears; pressing it makes 5, after which step 6 shows the popup only in the
  // exit check.
  const char* shown = sh_.remind_me >= 4 ? "close_mc" : "remind_mc";
  if (auto b = mc->child(shown)) {
    b->setVisible(true);
    o_.toLanguage(b);
  }
}

void NewGamePromotion::removePopup() {
  if (!popup.loader) return;
  auto l = popup.loader;
  // The member is cleared before unloading, so a repeated call finds nothing to remove.
  popup.loader.reset();
  l->unloadAndStop();
}

void NewGamePromotion::remindFun() {
  sh_.promoshowed = 2;
  sh_.SessionCheckFull = static_cast<int32_t>(sh_.SessionNumber);
  sh_.remindLater = true;
  removePopup();
  sh_.glitterFun();
  // Raised before the log call, so the first reminder is logged as 1.
  ++sh_.remind_me;
  sh_.toRecord(sh_.promoshowed);
  sh_.toRecord(sh_.SessionCheckFull);
  sh_.toRecord(sh_.remindLater);
  sh_.toRecord(sh_.remind_me);
  log(dayItem() + "remind_later " + std::to_string(sh_.remind_me));
  showNewsMark();
}

void NewGamePromotion::dontmcFun() {
  sh_.promoshowed = 2;
  // This blocks step 6 until an announcement with a higher ChangeId resets it.
  sh_.dont_showN = true;
  sh_.toRecord(sh_.promoshowed);
  sh_.toRecord(sh_.dont_showN);
  removePopup();
  sh_.glitterFun();
  log(dayItem() + "dont_show");
  showNewsMark();
}

void NewGamePromotion::newgamenavigate() {
  sh_.promoshowed = 2;
  sh_.ClickSound();
  sh_.dont_showN = true;
  sh_.get_now = true;
  // 255 makes the next LinkDispatcher::yesfun2 follow _urlString once. get_now keeps showNewsMark
  // from showing the mark, and dont_showN stops further reminders.
  sh_.id_Value = 255;
  sh_._urlString = sh_.NewURL = sh_.newGamelaunchLink;
  sh_.toRecord(sh_.promoshowed);
  sh_.toRecord(sh_.dont_showN);
  sh_.toRecord(sh_.get_now);
  if (!sh_.newGamelaunchLink.empty()) sh_.services().links.openUrl(sh_.newGamelaunchLink);
  removePopup();
  log(dayItem() + " installed remindme" + std::to_string(sh_.remind_me) + " time");
}

}  // namespace lf::shell::online
