// The external offers feed and the update prompt it feeds: the newest app version for the
// device's architecture, the prompt that offers the store page when the installed version is
// older, and the one-time reward of 50 coins once the announced version is installed.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/feeds.h"
#include "platform/net/http.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

inline constexpr int32_t kUpdateRewardCoins = 50;

// True when `installed` reads as a smaller decimal number than `announced` (blanks ignored,
// the empty text is 0, anything that is not one decimal number compares false).
bool versionBelow(std::string_view installed, std::string_view announced);

class OffersFeed {
 public:
  explicit OffersFeed(Online& o);
  ~OffersFeed();

  void LoadExternalOffers();
  void processXML(std::string_view text);
  // The update prompt's check, with the announced version.
  void processUpdateXML(const std::string& announced);
  // The reward test the level-selection screen repeats at each set-up.
  void rewardTest();
  void Func();         // the prompt's store button
  void closeBtnFun();  // the prompt's close button
  void ClaimBonus();   // the reward panel's claim button

  XmlDocument ExternalOffersXML;

 private:
  Online& o_;
  Shell& sh_;
  HttpRequest request_;
};

}  // namespace lf::shell::online
