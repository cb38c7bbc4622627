#include "shell/online/news.h"

#include <algorithm>

#include "shell/frame/shell.h"
#include "shell/online/online.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::online {

namespace {
constexpr double kDimmed = 0.3;

template <class C, class F>
void onPress(MovieClip& panel, std::string_view path, C* obj, F fn) {
  if (auto b = find<DisplayObject>(&panel, path)) b->addEventListener(ev::MouseDown, obj, fn);
}

// The app a bar shows at its counter (the counter held to the list).
const LinkTable::NewsApp* appAt(const std::vector<LinkTable::NewsApp>& apps, int32_t counter) {
  if (apps.empty()) return nullptr;
  const auto last = static_cast<int32_t>(apps.size());
  return &apps[static_cast<size_t>(std::clamp(counter, 1, last) - 1)];
}

// Opens the bar's app and logs the press.
void openBarApp(Shell& sh, const std::vector<LinkTable::NewsApp>& apps, int32_t counter) {
  const LinkTable::NewsApp* app = appAt(apps, counter);
  if (!app) return;
  sh.online().openLink(sh.online().links.storePage(app->appId));
  sh.logMoreGameNewsEvent(app->name);
}
}  // namespace

void NewsPanel::init() {
  addFrameScript(1, [this] { setUp(true); });
  addFrameScript(2, [this] { setUp(false); });
  // The children of frames 1 and 2 are not on frame 3: coming back builds them anew.
  addFrameScript(3, [this] { gotoAndStop(1); });
}

void NewsPanel::setUp(bool firstLayout) {
  if (firstLayout) stop();
  onPress(*this, "btnClose", this, &NewsPanel::btnCloseFun);
  Shell* sh = shellOf(this);
  if (!sh) return;
  Online& o = sh->online();
  if (firstLayout && sh->fpromonews2 >= kNewsBar2Apps) {
    gotoAndStop(2);  // the second layout's set-up does the rest
    return;
  }
  // The bars.
  if (auto m1 = find("gamebar1.m1")) m1->gotoAndStop(sh->fpromonews1);
  if (auto m1 = find("gamebar2.m1")) m1->gotoAndStop(sh->fpromonews2);
  onPress(*this, "gamebar1.N1", this, &NewsPanel::gamebar1Fun);
  onPress(*this, "gamebar2.N1", this, &NewsPanel::gamebar2Fun);
  // The update row.
  auto row = child<DisplayObject>("newupdate");
  auto text = find("newupdate.updtxt");
  auto button = find<DisplayObject>("newupdate.updatemc");
  if (row && text && button) {
    const bool update = versionBelow(sh->CurrentVer, sh->version1);
    row->setVisible(update || sh->fpromonews1 >= kNewsBar1Apps);
    text->gotoAndStop(update ? 2 : 1);
    o.toLanguage(text->find("txt"));
    if (update) {
      button->setAlpha(1);
      button->addEventListener(ev::MouseDown, this, &NewsPanel::updatenewversion);
    } else {
      button->setAlpha(kDimmed);
      button->removeEventListener(ev::MouseDown, this, &NewsPanel::updatenewversion);
    }
  }
  // The new game's bar, or else the contact row.
  auto bar = child<DisplayObject>("gamebar");
  if (const auto& icon = o.newGame.iconmc; icon && bar) {
    bar->setVisible(true);
    onPress(*this, "gamebar.N1", this, &NewsPanel::newgamenavigate);
    if (auto holder = find<DisplayObjectContainer>("gamebar.ic")) holder->addChild(icon);
  }
  if (!bar || !bar->visible()) {
    if (auto reach = child<DisplayObject>("reach")) reach->setVisible(true);
    if (auto via = find("reach.via")) bindContactRow(*via, o.makerLinks);
  }
}

void NewsPanel::gamebar1Fun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  openBarApp(*sh, sh->online().links.table.newsBar1, sh->fpromonews1);
  if (sh->fpromonews1 < kNewsBar1Apps) ++sh->fpromonews1;
  sh->toRecord(sh->fpromonews1);
  refresh();
}

void NewsPanel::gamebar2Fun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  openBarApp(*sh, sh->online().links.table.newsBar2, sh->fpromonews2);
  if (sh->fpromonews2 >= kNewsBar2Apps) {
    gotoAndStop(2);  // the second layout, for good
    return;
  }
  ++sh->fpromonews2;
  sh->toRecord(sh->fpromonews2);
  refresh();
}

void NewsPanel::newgamenavigate() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  sh->online().openLink(sh->newGamelaunchLink1);
  sh->logMoreGameTitlePage(sh->NewgameNameId);
  // Only the mark: the promotion's own answers are untouched, so it is back at the next entry.
  if (sh->currentFrameLabel() == "gameselection")
    sh->online().show("titlemove.Titlepanel.news_btn.exm", false);
  refresh();
}

void NewsPanel::updatenewversion() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  sh->hosting().RateMe();
}

void NewsPanel::btnCloseFun() { setVisible(false); }

}  // namespace lf::shell::online
