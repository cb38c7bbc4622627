// The shell's online services: cloud saves and game services, push, the offers feed and the
// update prompt, the three promotions, the outbound-link dispatcher and the support mail.
//
// The Shell holds one Online (Shell::online(), made on first use); each service is a class
// that works on the shell's fields and clips through the Shell it is given. Service answers,
// downloads and delayed steps hold only a weak reference, so nothing runs into a shell that is
// gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display.h"
#include "platform/time/loop.h"
#include "shell/online/cloud.h"
#include "shell/online/links.h"
#include "shell/online/mail.h"
#include "shell/online/moregames.h"
#include "shell/online/newgame.h"
#include "shell/online/offers.h"
#include "shell/online/promotions.h"
#include "shell/online/social.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

// Developer tools of the level-selection screen (the server switch, the zero-coins button) are
// bound only in builds made for developers.
#ifdef NDEBUG
inline constexpr bool kDeveloperBuild = false;
#else
inline constexpr bool kDeveloperBuild = true;
#endif

class Online : public std::enable_shared_from_this<Online> {
 public:
  explicit Online(Shell& shell);
  ~Online();
  Online(const Online&) = delete;
  Online& operator=(const Online&) = delete;

  Shell& sh;
  CloudSaves cloud;
  LinkDispatcher links;
  SupportMail mail;
  OffersFeed offers;
  NewGamePromotion newGame;
  NewReleasePromotion newRelease;
  FullPromotion full;
  MoreGames moreGames;
  MakerLinks makerLinks;

  // ---- helpers for the services ----
  // fn runs `ms` later on the loop, while this Online (and so its shell) is alive.
  TaskId later(double ms, std::function<void()> fn);
  // A callback that runs fn only while this Online is alive.
  std::function<void()> guard(std::function<void()> fn);
  // Sends a text clip (or labelled button) to the frame of the current language.
  void toLanguage(std::string_view path) const;
  void toLanguage(const std::shared_ptr<MovieClip>& clip) const;
  void show(std::string_view path, bool visible) const;
  bool shown(std::string_view path) const;  // the clip exists and is visible
  // Hands a link to the platform's link opening; a link with no address is not opened.
  void openLink(const std::string& url) const;
  // Opens the support mail in the mail app (subject and body of the moment).
  void openMail() const;
  // A feed or movie address on the content server's promotion bucket.
  std::string offersUrl(std::string_view file) const;
  // The query that keeps caches out: "?" and a number that differs on every request and on
  // every start (taken from the wall clock and a random source).
  std::string cacheBuster() const;
};

}  // namespace lf::shell::online
