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
  addFrameScript(1, [this] {
    stop();
    showLanguage(*this);
    setVisible(false);
    if (GameMc* m = logic()) m->endTutorial();
  });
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

void linkTutorial(Library& lib, const TutorialRow& row) {
  if (!row.panel.empty()) lib.link<TutorialPanel>(row.panel);
  if (!row.skipPanel.empty())
    lib.link(row.skipPanel, [row] { return std::make_shared<TutorialSkipPanel>(row); });
}

MovieUses tutorialUses(const TutorialRow& row) {
  MovieUses u;
  if (!row.panel.empty()) u.symbols.push_back(row.panel);
  if (!row.skipPanel.empty()) {
    u.symbols.push_back(row.skipPanel);
    u.paths.push_back({row.skipPanel, row.yes, {}});
    u.paths.push_back({row.skipPanel, row.no, {}});
  }
  return u;
}

}  // namespace lf::engine
