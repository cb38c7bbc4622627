// The tutorial's panels, the same in both engine variants. The logic clip holds three pieces:
// the tutorial panel ("tutorial"), the skip button ("tutorialskip") and the skip's confirmation
// ("tutorialskip_mc").
//
//   TutorialPanel      the tutorial panel: it has no pages, so its first frame ends the tutorial
//                      (`GameMc::endTutorial`) and hides it
//   TutorialSkipPanel  the confirmation: its Yes skips the tutorial (`GameMc::skipTutorial`),
//                      its No closes it; both click
//
// The logic clip binds the skip button (`GameMc::armTutorialSkip`): a press opens the
// confirmation; once the tutorial is over the button stays hidden.
#pragma once

#include <string>

#include "engine/objects.h"
#include "platform/movie/library.h"

namespace lf::engine {

struct TutorialRow {
  std::string panel{};        // the tutorial panel's symbol
  std::string skipPanel{};    // the confirmation's symbol
  std::string yes = "yesbtn";  // the confirmation's buttons
  std::string no = "nobtn";
  bool onClick = false;  // the buttons answer a click (press and release); else a press
};

class TutorialPanel : public ObjectClip {
 public:
  void init() override;
};

class TutorialSkipPanel : public ObjectClip {
 public:
  explicit TutorialSkipPanel(TutorialRow row) : row_(std::move(row)) {}
  void init() override;

 private:
  TutorialRow row_;
};

void linkTutorial(Library& lib, const TutorialRow& row);

// What the row names in the movie: both symbols and the confirmation's buttons.
MovieUses tutorialUses(const TutorialRow& row);

}  // namespace lf::engine
