// The common user-interface movie ("Orvandel_CommonUi"): a small library movie the shell loads
// once at start-up into its own class space. It carries the user-interface pieces of the
// downloaded levels 152 to 252 (top bar, settings and pause panels, continue popup, buttons, a
// horizontal scroll bar), the hint glow and hand art every level creates by class name, and the
// bridge `CommonCode` through which those levels reach the shell.
//
// The shell registers the movie (description and link function) and joins its library to its
// class space; before a level of 152 to 252 starts it fills the bridge (`rootAccess`,
// `isMobilePlatform`, the coin balance, the language, the sound switches). Before that, the
// bridge's operations take their stand-alone branch: help is granted at once and the home
// buttons do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/value/value.h"

namespace lf {
class Library;
class Links;
}  // namespace lf

namespace lf::engine {

inline constexpr const char* kCommonUiMovie = "Orvandel_CommonUi";

// The movie's description (JSON text), its compact form (platform/movie/image.h, what the game
// reads) and the function that links its classes.
const char* commonUiDescription();
std::string_view commonUiImage();
void linkCommonUi(Library& lib);

class CommonCode : public MovieClip {
 public:
  // The one bridge of the run, made on first use.
  static std::shared_ptr<CommonCode> getInstance();

  bool isMobilePlatform = false;
  Host* rootAccess = nullptr;
  bool common_var = false;
  bool pausevar = false;
  bool effctsound = true;
  bool bgsoundon = true;
  std::string Language = "english";
  std::string Langstr;
  bool dontshow_hintvar = false;
  bool dontshow_videovar = false;
  bool dontshow_skipvar = false;
  bool Tutorialvar4 = false;
  int32_t REQUIRED_SKIP_PUZZLE_COINS = 25;
  int32_t REQUIRED_HINT_PUZZLE_COINS = 5;
  int32_t REQUIRED_VIDEO_PUZZLE_COINS = 10;
  int32_t coins = 0;
  int32_t gems = 0;
  ObjectPtr objTween;
  ObjectPtr objData = Object::make();
  // Where the web-page operations open their pages (the desktop opener, set by the app).
  Links* links = nullptr;
  std::string webPage = "https://www.example.com/lanternfold";
  std::string walkthroughPage = "https://www.example.com/lanternfold/walkthrough";

  // A tween of `clip` over `seconds` with the options in `objTween` (keys "x", "y", "scaleX",
  // "scaleY", "alpha").
  void funTween(const DisplayObjectPtr& clip, double seconds, const Value& unused = {});
  void getAccess() {}
  void sound_ON();
  void funHome(Event* e = nullptr);
  void funHome1(Event* e = nullptr);
  void earnvisible(Event* e = nullptr);
  void earnvisible1(Event* e = nullptr);
  void LevelSkip();
  void funRateUs();
  void funFeedBack(Event* e = nullptr);
  void funMoregame(Event* e = nullptr);
  void funOtherGame(Event* e = nullptr);
  void funMoreBtnAction(Event* e = nullptr);
  void funWalkThrough(Event* e = nullptr);
  void funpausegame() { pausevar = false; }
  void Menupausegame() { pausevar = true; }
  void funsoundActions(Event* e = nullptr) {
    (void)e;
    pausevar = false;
  }
  void skipThisPuzzle(HelpCallback done);
  void skipThisLevel(int32_t number, HelpCallback done);
  void videoThisPuzzle(int32_t a, int32_t b);
  void skipThisHint(int32_t a, int32_t b, HelpCallback done);

 private:
  bool mobile() const { return isMobilePlatform && rootAccess != nullptr; }
  void openPage(const std::string& url);
};

}  // namespace lf::engine
