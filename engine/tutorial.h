// The tutorial's panels, the same in both engine variants. The logic clip holds three pieces:
// the tutorial panel ("tutorial"), the skip button ("tutorialskip") and the skip's confirmation
// ("tutorialskip_mc").
//
//   TutorialPanel      the tutorial panel. Without pages its first frame ends the tutorial
//                      (`GameMc::endTutorial`) and hides it. With pages (`TutorialRow::pages`)
//                      it is the offer and its pages:
//                        Offer   (page 1) Yes turns to the first page (`tut_new`), No ends the
//                                tutorial and opens the task panel if it was never closed;
//                        Pages   each page's control turns to the next page of the table; the
//                                last sets `tutopan`;
//                        Guided  the end page hides the panel, shows the skip button and sets
//                                `tutcheck_finalnew`; the task panel opens if it was never
//                                closed, else the first step is marked (`BghintFun_tut`);
//                        Over    `tutovar`: the panel stays hidden.
//                      Every control answers the press; the page controls click.
//   TutorialSkipPanel  the confirmation: its Yes skips the tutorial (`GameMc::skipTutorial`),
//                      its No closes it; both click
//
// The logic clip binds the skip button (`GameMc::armTutorialSkip`): a press opens the
// confirmation; once the tutorial is over the button stays hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/objects.h"
#include "platform/movie/library.h"

namespace lf::engine {

// One page of a paged tutorial panel: its frame, the control that turns it, the page it turns
// to.
struct TutorialPage {
  int page = 0;
  std::string control{};
  int next = 0;
};

struct TutorialRow {
  std::string panel{};        // the tutorial panel's symbol
  std::string skipPanel{};    // the confirmation's symbol
  std::string yes = "yesbtn";  // the confirmation's buttons
  std::string no = "nobtn";
  bool onClick = false;  // the buttons answer a click (press and release); else a press
  // A paged panel: its pages in the order they show (empty: the panel has no pages). Page 1 is
  // the offer with `yes` and `no`; the last page turns to `endPage`, which is never seen. The
  // level's state declares the flag `tutcheck_finalnew` that the end page sets.
  std::vector<TutorialPage> pages{};
  int endPage = 0;
  std::string text = "txt2";  // a page's text child, shown in the player's language
};

class TutorialPanel : public ObjectClip {
 public:
  TutorialPanel() = default;
  explicit TutorialPanel(TutorialRow row) : row_(std::move(row)) {}
  void init() override;

 private:
  void answer(bool yes);
  void endPages();
  TutorialRow row_;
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
