/*
 * Steers the panels by frame scripts: arriving on a frame runs its script, which binds that
 * frame's controls, and a control's handler then moves the timeline on or calls the logic clip.
 * What has to outlast a panel goes into saved flags, since the clips themselves hold just their
 * `TutorialRow`. `linkTutorial` registers the factories that build the panels from a row, and
 * `tutorialUses` lists the names those scripts look up.
 */
#include "engine/tutorial.h"

#include "engine/game_mc.h"

namespace lf::engine {

namespace {
// The panel's text in the player's language.
void showLanguage(ObjectClip& panel) {
  if (GameMc* m = panel.logic())
    if (auto t = std::dynamic_pointer_cast<MovieClip>(panel.getChildByName("txt1")))
      t->gotoAndStop(m->language());
}
}  // namespace

void TutorialPanel::init() {
  // The early return also keeps `endPage`, 0 by default, from getting a script on a panel that has
  // no pages.
  if (row_.pages.empty()) {
    addFrameScript(1, [this] {
      stop();
      showLanguage(*this);
      setVisible(false);
      if (GameMc* m = logic()) m->endTutorial();
    });
    return;
  }
  // The offer: hidden once its pages were read or the tutorial is over.
  addFrameScript(1, [this] {
    stop();
    showLanguage(*this);
    for (bool yes : {true, false})
      if (auto b = getChildByName(yes ? row_.yes : row_.no)) {
        tappable(b);
        b->on(ev::MouseDown, [this, yes](Event&) { answer(yes); });
      }
    if (flag("tutopan") || flag("tutovar")) setVisible(false);
  });
  for (const TutorialPage& p : row_.pages) {
    addFrameScript(p.page, [this, p] {
      stop();
      if (GameMc* m = logic())
        if (auto t = std::dynamic_pointer_cast<MovieClip>(getChildByName(row_.text)))
          t->gotoAndStop(m->language());
      auto control = getChildByName(p.control);
      if (!control) return;
      tappable(control);
      control->on(ev::MouseDown, [this, p](Event&) {
        // Pages may share one control, which then carries a handler for each page visited. With
        // pages 2 and 3 on the same button, a press on 3 also reaches page 2's handler, which must
        // not turn the panel back to 3.
        if (currentFrame() != p.page) return;
        sound("ClickSnd1");
        if (p.next == row_.endPage) save("tutopan");
        gotoAndStop(p.next);
      });
    });
  }
  addFrameScript(row_.endPage, [this] {
    stop();
    endPages();
  });
}

void TutorialPanel::answer(bool yes) {
  GameMc* m = logic();
  // The buttons' handlers outlive the offer's frame, so a press that arrives after the panel has
  // turned is dropped here.
  if (!m || currentFrame() != 1) return;
  if (yes) {
    save("tutcheck_final", false);
    save("tut_new");
    hideHints();
    if (!row_.pages.empty()) gotoAndStop(row_.pages.front().page);
    return;
  }
  setVisible(false);
  m->endTutorial();
  hideHints();
  if (!flag("task_show")) m->FinishAll();
}

// The end of the pages: guided play begins.
void TutorialPanel::endPages() {
  GameMc* m = logic();
  if (!m) return;
  if (auto skip = m->getChildByName("tutorialskip")) skip->setVisible(!m->tutorialOver());
  setVisible(false);
  save("tutcheck_finalnew");
  // `FinishAll` runs even when the tutorial is already over; the hint needs both a set `task_show`
  // and a tutorial still running.
  if (!flag("task_show"))
    m->FinishAll();
  else if (!m->tutorialOver())
    m->BghintFun_tut();
}

void TutorialSkipPanel::init() {
  addFrameScript(1, [this] {
    stop();
    showLanguage(*this);
    const char* event = row_.onClick ? ev::Click : ev::MouseDown;
    if (auto yes = getChildByName(row_.yes)) {
      tappable(yes);
      yes->on(event, [this](Event&) {
        sound("ClickSnd1");
        setVisible(false);
        if (GameMc* m = logic()) m->skipTutorial();
      });
    }
    if (auto no = getChildByName(row_.no)) {
      tappable(no);
      no->on(event, [this](Event&) {
        sound("ClickSnd1");
        setVisible(false);
      });
    }
  });
}

// The factories capture the row by value, so the caller's row may go away before a panel is built.
void linkTutorial(Library& lib, const TutorialRow& row) {
  if (!row.panel.empty())
    lib.link(row.panel, [row] { return std::make_shared<TutorialPanel>(row); });
  if (!row.skipPanel.empty())
    lib.link(row.skipPanel, [row] { return std::make_shared<TutorialSkipPanel>(row); });
}

MovieUses tutorialUses(const TutorialRow& row) {
  MovieUses u;
  if (!row.panel.empty()) {
    u.symbols.push_back(row.panel);
    // A panel without pages never looks up its buttons, so only its symbol is required. Page
    // frames are passed as text: a page on frame 3 asks for its control at "3".
    if (!row.pages.empty()) {
      u.paths.push_back({row.panel, row.yes, "1"});
      u.paths.push_back({row.panel, row.no, "1"});
      for (const TutorialPage& p : row.pages)
        u.paths.push_back({row.panel, p.control, std::to_string(p.page)});
    }
  }
  if (!row.skipPanel.empty()) {
    u.symbols.push_back(row.skipPanel);
    u.paths.push_back({row.skipPanel, row.yes, {}});
    u.paths.push_back({row.skipPanel, row.no, {}});
  }
  return u;
}

}  // namespace lf::engine
