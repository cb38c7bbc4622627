// The template clips every level movie carries, whatever their symbol names in a movie:
//   - SharedPopup: the start screen's saved-game popup (`sharedPopup`): hidden at its frame 1;
//     its `btnPlay` starts a new game (reset, empty record filed, "inst"), its `btnContinue`
//     goes to "game";
//   - LevelEndAnimation: the classic engine's level-end animation on "finalAnimation": input off
//     and "end" at frame 2, "tick" at frame 21, at frame 48 it stops, input comes back and 10 ms
//     later the logic clip goes to "cong";
//   - LevelEndClip: the newer variant's clip on "cong": input off and "levelcomplete" at
//     frame 2, "clapping" at 8 (or the level's frame), "tik" at 21; at 48 it stops, input comes back and the next-level
//     button `next_level` shows; a press on it starts the next level (or level 1);
//   - WalkthroughButton: the walkthrough-video button (`faceFun`), with its price tag
//     `coin5.txt`; it writes the level's walkthrough link, or a link of its own where a movie
//     has several walkthrough buttons leading to different pages.
// A level links them to the symbol names of its own movie:
//   engine::linkTemplates(lib, {.popup = "sharedPopupMc", .endAnimation = "Symbol1copy74_297"});
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/display/display.h"
#include "platform/display/event.h"

namespace lf {
class Library;
}

namespace lf::engine {

class GameMc;

class SharedPopup : public MovieClip {
 public:
  void init() override;
  void onPlay(Event& e);
  void onContinue(Event& e);
};

class LevelEndAnimation : public MovieClip {
 public:
  void init() override;
};

class LevelEndClip : public MovieClip {
 public:
  // `toLevelOne`: the next-level button leads to level 1 (the last of the newer levels).
  explicit LevelEndClip(bool toLevelOne = false, int clapping = 8)
      : toLevelOne_(toLevelOne), clapping_(clapping) {}
  void init() override;
  void onNext(Event& e);

 private:
  bool toLevelOne_;
  int clapping_;
  bool ready_ = false;
};

class WalkthroughButton : public MovieClip {
 public:
  // `link`: the page this button writes; empty: the level's `skips.walkthroughLink` option.
  explicit WalkthroughButton(std::string link = {}) : link_(std::move(link)) {}
  void init() override;
  void faceFun(Event& e);
  // The link `faceFun` writes for level logic `mc`.
  const std::string& link(const GameMc& mc) const;

 private:
  std::string link_;
};

struct TemplateNames {
  std::string popup{};         // SharedPopup
  std::string endAnimation{};  // LevelEndAnimation
  std::string endClip{};       // LevelEndClip
  bool endClipToLevelOne = false;
  int endClipClapping = 8;  // the end clip's frame of "clapping"
  std::string walkthrough{};  // WalkthroughButton, with the level's link
  // Further walkthrough buttons, each with a link of its own: symbol -> link.
  std::map<std::string, std::string> walkthroughLinks{};
};

// Links the template classes to the given symbol names (empty names are skipped).
void linkTemplates(Library& lib, const TemplateNames& names);

}  // namespace lf::engine
