// The application's life cycle: activate / deactivate, the Back key, quitting, the display
// mode requests and the app's version.
//
// The front-end (or a test) signals what the system reports; the handlers run on the loop in a
// later turn. Repeats are passed through as they come (an ad and the system can both report a
// deactivation): the handlers must tolerate them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/time/loop.h"

namespace lf {

// The Back key as the handler sees it. Unless the handler prevents it, the platform's default
// action follows: the app is asked to quit.
class BackKeyEvent {
 public:
  void preventDefault() { prevented_ = true; }
  bool defaultPrevented() const { return prevented_; }

 private:
  bool prevented_ = false;
};

class AppLifecycle {
 public:
  explicit AppLifecycle(Loop& loop, std::string appVersion = "1.0.0");
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  // ---- signalled by the front-end ----
  void signalActivate();
  void signalDeactivate();
  void signalBackKey();

  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void(BackKeyEvent&)> onBackKey;

  bool isActive() const;  // as last signalled (true at start)

  // ---- quitting ----
  // The app's handler that ends the run; requestQuit() (the game ending the app, or the Back
  // key's default action) calls it in a later turn.
  void setQuitHandler(std::function<void()> handler);
  void requestQuit();
  bool quitRequested() const;

  // ---- display mode (read by the front-end) ----
  void requestLandscape();
  int landscapeRequests() const;
  bool isImmersiveSupported() const;
  void setImmersiveSupported(bool supported);
  void setImmersive(bool on);  // ignored where not supported
  bool immersive() const;

  // ---- the app's version (a setting) ----
  const std::string& appVersion() const;
  void setAppVersion(std::string version);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace lf
