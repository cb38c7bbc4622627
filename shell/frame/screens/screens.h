// The clips of the shell's screens that carry code of their own (the level map's pages, the
// loading clip of a shipped level, the help animation, the language pickers, the settings panel,
// the sign-in popup and the small popups), the tables the level-selection screen sets, and the
// helpers the screens share.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/movie/library.h"
#include "platform/value/value.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::screens {

// ---- the level map ----
inline constexpr int kMapPages = 16;
// The level numbers whose buttons a page shows, in the order the page marks them (page 1: 253 to
// 256, then 1 to 14; pages 2 to 14: 18 levels each; page 15: 249 to 252; page 16: none).
std::vector<int32_t> levelsOnPage(int page);
// The page that shows a level's button (0 for a number no page shows).
int pageOfLevel(int32_t level);
// The number a map button's name stands for: "L17" gives 17; a rest that is no number gives 0.
// Whether level N can be played here: its movie ships with the app, or a content server and
// the publisher key are set up and N is one of the numbers a server holds.
bool levelPlayable(const Shell& sh, int32_t level);
int32_t levelOfButton(std::string_view name);

// The map clip `TotalLevel`: each page it enters marks its buttons as never opened, opened or
// completed, lights the last chosen level, and sets the page arrows.
class LevelMap : public MovieClip {
 public:
  void markPage();

 protected:
  void init() override;
};

// ---- tables set on every entry of the level-selection screen ----
Value socialLevels();  // socARR: "", then the 54 levels after which the follow panel is offered
Value moreGameTags();  // CmoregamesArr: "", then 14 tags of the maker's other apps
Value moreGameLinks(const std::string& storeLink);  // NmoregamesArr: their store pages

// ---- clips of the level page and the help page ----
// `LoaderBar1`: waits on frame 1, plays to frame 72, then asks for the shipped level's load.
class ShippedLoader : public MovieClip {
 protected:
  void init() override;
};
// `playpanel`: the help animation; at its last frame the shell returns to the level map.
class HelpAnimation : public MovieClip {
 public:
  static constexpr int kLastFrame = 2178;

 protected:
  void init() override;
};

// ---- the two language pickers ----
class LanguagePicker : public MovieClip {
 public:
  // `panel`: the language panel of the level map and the level page; otherwise the first-run
  // picker of the language page.
  explicit LanguagePicker(bool panel) : panel_(panel) {}
  bool isPanel() const { return panel_; }
  void languageStart();
  void selectLanguageFun(Event& e);
  void resetFrames();
  void closeBTNFun();
  // The language names by button number; entry 0 is the empty text.
  std::vector<std::string> languages;

 protected:
  void init() override;

 private:
  bool panel_;
};

// ---- settings panel and sign-in popup ----
class SettingsPanel : public MovieClip {
 public:
  void sonundfun();  // both switches on the frames of the flags
  void effectfun(Event& e);
  void bgsfun(Event& e);
  void rate();
  void closfun();
  void languagfun();
  void playfun();
  void privacyfun();

 protected:
  void init() override;

 private:
  void setUp();
};

class SignInPopup : public MovieClip {
 public:
  void clbfun();

 protected:
  void init() override;
};

// ---- shell popups and small clips ----
// A popup that its close button hides; `hides`: hidden when its first frame is built;
// `sound`: the close button plays the click sound; `restarts`: its frame 2 goes back to frame 1.
struct PopupStyle {
  bool hides = true;
  bool sound = true;
  bool stops = false;
  bool resetsPros = false;
  bool hidesAlert = false;
  bool restarts = false;
  const char* closeButton = "btnClose";
};
class ClosePopup : public MovieClip {
 public:
  explicit ClosePopup(PopupStyle style) : style_(style) {}
  void closeFun();

 protected:
  void init() override;

 private:
  void setUp();
  PopupStyle style_;
};

// A prompt that waits hidden: frame 1 hides it (and stops it when `stops`); its other frames
// stop, and hide it too when `everyFrameHides`.
class HiddenPrompt : public MovieClip {
 public:
  explicit HiddenPrompt(bool stops, bool everyFrameHides = false)
      : stops_(stops), everyFrameHides_(everyFrameHides) {}

 protected:
  void init() override;

 private:
  bool stops_;
  bool everyFrameHides_;
};

// Plays from frame 2 to frame 100, then stops there and hides itself.
class OneShot : public MovieClip {
 protected:
  void init() override;
};

// The star row of the rating panel: its overlay lets taps through to the stars.
class StarRow : public MovieClip {
 protected:
  void init() override;
};

// Takes no taps itself; its contents do.
class TapThrough : public MovieClip {
 protected:
  void init() override;
};

// Plain art with one operation: asks its parent, the shell, to leave the running level.
class LeaveLevelArt : public MovieClip {
 public:
  void test();
};

// Links every class of the screens into the shell's library.
void linkScreens(Library& library);

// ---- helpers ----
// Sends a text clip (or a labelled button) to the frame of the shell's current language.
void toLanguage(const Shell& sh, const std::shared_ptr<MovieClip>& clip);
void toLanguage(const Shell& sh, std::string_view path);
void show(const Shell& sh, std::string_view path, bool visible);
bool shown(const Shell& sh, std::string_view path);
// Every language-bound clip below the shell (shown or not, the hosted level's included) takes
// the shell's current language: after a change no screen shows two languages at once.
void relabelAll(const Shell& sh);
// From then on every clip added below the shell (a screen's placements, a popup, a hosted
// level) takes the current language as it arrives. Called once, when the shell starts.
void keepOneLanguage(Shell& sh);
// The hosted level's texts that name an item show the name in the current language.
void relabelItemNames(Shell& sh);

}  // namespace lf::shell::screens
