// The new-game promotion: a feed says whether the maker announces a new game; the popup movie is
// cached once per version, and a schedule of days, reminders and app launches decides when it
// shows. It shows only on the shell's own screens (a level's "cong" frame counts as one).
//
// The scheduler runs one check at a time: a call while a check waits for its feed or its movie
// is ignored, so two callers close together (the title's start button and the level map's
// timer) give one popup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/feeds.h"
#include "platform/net/http.h"
#include "shell/online/promotions.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

inline constexpr double kDayMs = 86400000;

// The schedule branch for an elapsed time: "1ST", "2ND" or "2+".
const char* dayBranch(double elapsedMs);

// a < b compared character by character, as the feed's change ids are.
bool textBelow(const std::string& a, const std::string& b);

class NewGamePromotion {
 public:
  enum class Check { Startup, Day1, Day2, Later, Exit };

  explicit NewGamePromotion(Online& o);

  void newGamePromotion1();        // the start-up fetch (icon and links)
  void newgamepromotionHandler();  // the day scheduler
  void newGamePromotion();         // the exit check, after leaving a level
  void handleFeed(Check check, std::string_view text);
  void downloadFullPromotionString();
  void newGameSwfLoad();
  void NewgameComplete(const std::shared_ptr<movie::Loader>& l);
  void newReleaseButton_mcFun();
  void remindFun();
  void dontmcFun();
  void newgamenavigate();
  // Takes the popup off the screen (after an answer, or by the link dispatcher).
  void removePopup();
  bool checkInFlight() const { return inFlight_; }

  std::string dayText;  // `day` of the latest check
  // The new game's icon (class "newgame1" of the icon copy), once loaded in this run.
  std::shared_ptr<DisplayObject> iconmc;
  PromoMovie popup;
  PromoMovie icon;

 private:
  void fetch(Check check);
  void bookkeeping();
  void log(const std::string& item);
  std::string dayItem() const;
  void loadIcon();
  void showNewsMark();
  void endCheck() { inFlight_ = false; }

  Online& o_;
  Shell& sh_;
  HttpRequest request_;
  bool inFlight_ = false;
  bool showPending_ = false;
};

}  // namespace lf::shell::online
