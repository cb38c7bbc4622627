/*
 * Fetches the offers feed, takes from it the version announced for this device, and turns that
 * into an update prompt or a coin reward. A feed that parses runs straight through processXML,
 * processUpdateXML and rewardTest. The steps share two shell fields: version1, the announced
 * version, and IsUpdateClicked, which is set when the prompt goes up and cleared when the reward
 * is claimed.
 */
#include "shell/online/offers.h"

#include <cmath>

#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {
constexpr const char* kTag = "offers";
}

bool versionBelow(std::string_view installed, std::string_view announced) {
  // textToNumber also takes hex and "Infinity"; a version is a plain decimal number.
  auto decimal = [](std::string_view s) -> double {
    // A character outside this set makes the number NAN, and a comparison with NAN is false, so a
    // malformed version on either side raises no prompt.
    for (char c : s)
      if (!(c == '.' || c == ' ' || c == '\t' || (c >= '0' && c <= '9'))) return NAN;
    return textToNumber(s);
  };
  // The texts compare as numbers, not part by part: "1.10" is 1.1 and so is below "1.9".
  return decimal(installed) < decimal(announced);
}

OffersFeed::OffersFeed(Online& o) : o_(o), sh_(o.sh) {}

OffersFeed::~OffersFeed() { request_.cancel(); }

void OffersFeed::LoadExternalOffers() {
  Http* http = sh_.services().http;
  if (!http) return;
  // The answer can arrive after the shell is gone, so the handler holds a weak reference and drops
  // the text if the lock fails.
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [w](const HttpResponse& r) {
    if (auto o = w.lock()) o->offers.processXML(r.text());
  };
  h.onError = [](const HttpError& e) {
    traceDebug(kTag, "the offers feed did not arrive: " + e.message);  // ErrorExternalOffers
  };
  request_ = http->get(o_.offersUrl("SeasonalOfferXML.xml") + o_.cacheBuster(), std::move(h));
}

void OffersFeed::processXML(std::string_view text) {
  XmlDocument doc = XmlDocument::parse(text);
  if (!doc.ok()) {
    traceDebug(kTag, "the offers feed is no XML: " + doc.error());
    return;
  }
  ExternalOffersXML = doc;
  const char* node = sh_.architecture == "armv7" ? "farrowmerev7" : "farrowmerev8";
  processUpdateXML(doc.child(node).attribute("id"));
}

void OffersFeed::processUpdateXML(const std::string& announced) {
  sh_.version1 = announced;
  if (versionBelow(sh_.version, announced)) {
    o_.show("updatePop", true);
    o_.toLanguage("updatePop.txt1");
    o_.toLanguage("updatePop.txt2");
    if (auto b = sh_.clip("updatePop.goStoreBtn"))
      b->addEventListener(ev::Click, this, &OffersFeed::Func);
    if (auto b = sh_.clip("updatePop.closeBtn"))
      b->addEventListener(ev::Click, this, &OffersFeed::closeBtnFun);
    // Set as the prompt appears, whichever button is pressed afterwards. It is persisted because
    // the reward falls due in a later run, once the new version is installed.
    sh_.IsUpdateClicked = true;
    sh_.persist(sh_.IsUpdateClicked);
  }
  rewardTest();
}

void OffersFeed::rewardTest() {
  const bool onMap = sh_.currentFrameLabel() == "gameselection";
  // The empty test keeps two blank versions from counting as a match before a feed has announced
  // one. A reward due off the map stays due, since the flag is left set for the next call there.
  if (sh_.IsUpdateClicked && !sh_.version1.empty() && sh_.version1 == sh_.CurrentVer) {
    if (!onMap) return;
    o_.toLanguage("rewardPanel.rwd_txt");
    o_.toLanguage("rewardPanel.claim");
    if (auto b = sh_.clip("rewardPanel.claim"))
      b->addEventListener(ev::Click, this, &OffersFeed::ClaimBonus);
    o_.show("rewardPanel", true);
  } else if (onMap) {
    o_.show("rewardPanel", false);
  }
}

void OffersFeed::Func() {
  sh_.ClickSound();
  if (!sh_.services().links.openUrl(sh_._urlStr)) traceWarn(kTag, "the store link was refused");
}

void OffersFeed::closeBtnFun() {
  sh_.ClickSound();
  o_.show("updatePop", false);
}

void OffersFeed::ClaimBonus() {
  // Paid once: the flag is cleared with the coins, in the same record write.
  if (!sh_.IsUpdateClicked) return;
  sh_.ClickSound();
  sh_.totalCoins += kUpdateRewardCoins;
  o_.show("rewardPanel", false);
  sh_.IsUpdateClicked = false;
  // Must precede updateCoins, whose write carries the cleared flag along with the new total.
  sh_.toRecord(sh_.IsUpdateClicked);
  sh_.updateCoins();  // the record key tcoin, the write, every coin text on show
}

}  // namespace lf::shell::online
