/*
 * Runs three ways to the maker's other apps: a panel that shows a different page of tiles at each
 * opening, the chapter popup and the news button. The panel's page comes from the Shell's
 * MoreCount, which is recorded so that the rotation can continue, and moreGamesTiles says which
 * tiles to bind on it. A tile press finds its link and analytics tag by the number in the tile's
 * name.
 */
#include "shell/online/moregames.h"

#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {
constexpr int32_t kStates = 10;
constexpr const char* kTilePrefix = "Get_mc";
}  // namespace

// The numbers are the suffixes of the panel's Get_mc children and do not follow the state: state 3
// has tile 13 and state 4 has tile 3. An unknown state gives an empty list, so no tile is bound.
std::vector<int> moreGamesTiles(int32_t state) {
  switch (state) {
    case 1:
      return {1};
    case 2:
      return {2};
    case 3:
      return {13};
    case 4:
      return {3};
    case 5:
      return {4};
    case 6:
      return {5, 6};
    case 7:
      return {7, 8, 9, 10};
    case 8:
      return {11};
    case 9:
      return {12};
    case 10:
      return {14};
    default:
      return {};
  }
}

MoreGames::MoreGames(Online& o) : o_(o), sh_(o.sh) {}

// ---- the more-games panel ----

void MoreGames::moregamesvisibleFun() {
  auto panel = std::dynamic_pointer_cast<MovieClip>(sh_.moregame_mc);
  auto holder = sh_.clip<DisplayObjectContainer>("nmoremc");
  if (!panel || !holder) return;
  // The rotation runs 1..10; a state from anywhere else starts it where a run starts.
  if (sh_.MoreCount < 1 || sh_.MoreCount > kStates) sh_.MoreCount = kStates;
  holder->addChild(panel);
  panel->gotoAndStop(sh_.MoreCount);
  o_.toLanguage(panel->child("txt1"));
  if (auto close = panel->child<DisplayObject>("btclose"))
    close->addEventListener(ev::MouseDown, this, &MoreGames::closeFun);
  for (int tile : moreGamesTiles(sh_.MoreCount)) {
    auto t = panel->child(kTilePrefix + std::to_string(tile));
    if (!t) continue;
    o_.toLanguage(t->child("txt"));
    t->addEventListener(ev::MouseDown, this, &MoreGames::Get_mcFun);
  }
  sh_.toRecord(sh_.MoreCount);
  holder->setVisible(true);
  panel->setVisible(true);
  // On return MoreCount names the next page: showing 4 leaves 5, and showing 10 leaves 1.
  sh_.MoreCount = sh_.MoreCount + 1 > kStates ? 1 : sh_.MoreCount + 1;
  sh_.toRecord(sh_.MoreCount);
}

void MoreGames::Get_mcFun(Event& e) {
  sh_.ClickSound();
  auto tile = e.currentTarget();
  if (!tile || tile->name().rfind(kTilePrefix, 0) != 0) return;
  const double n = stringToNumber(tile->name().substr(std::string_view(kTilePrefix).size()));
  // The negated range also rejects NaN, which must not reach the cast below. Get_mc13 gives 13,
  // which indexes both arrays without a shift.
  if (!(n >= 1 && n <= 14)) return;
  const auto index = static_cast<size_t>(n);
  sdinc = sh_.NmoregamesArr ? sh_.NmoregamesArr->get(index).toString() : "";
  sdinck = sh_.CmoregamesArr ? sh_.CmoregamesArr->get(index).toString() : "";
  o_.openLink(sdinc);
  sh_.logMoreGameEvent(sdinck);
}

void MoreGames::closeFun() {
  // The local pointer keeps the panel alive while it is removed; moregamesvisibleFun adds it to
  // its holder again.
  if (auto panel = sh_.moregame_mc) {
    panel->setVisible(false);
    panel->removeFromParent();
  }
  sh_.ClickSound();
}

// ---- the chapter popup ----

void MoreGames::chapterfun() {
  auto pop = sh_.clip("chapterpop");
  if (!pop) return;
  // Only the first call makes the popup visible; later calls still refresh its texts and coin
  // count.
  if (!sh_.chaptershow) {
    sh_.chaptershow = true;
    pop->setVisible(true);
  }
  for (const char* name : {"txt1", "txt2"}) o_.toLanguage(pop->child(name));
  for (const char* name : {"playbtn.txt", "gpbtn.txt"}) {
    auto caption = find(pop, name);
    o_.toLanguage(caption);
    // A press on a caption reaches its button.
    if (caption) caption->setMouseEnabled(false);
  }
  if (auto b = pop->child<DisplayObject>("playbtn"))
    b->addEventListener(ev::MouseDown, this, &MoreGames::gotolevels);
  if (auto b = pop->child<DisplayObject>("gpbtn"))
    b->addEventListener(ev::MouseDown, this, &MoreGames::gotomgame);
  if (auto coins = pop->child<TextField>("coinTxt")) coins->setText(std::to_string(sh_.totalCoins));
}

void MoreGames::gotolevels() {
  o_.show("chapterpop", false);
  o_.show("mgpanel", false);
}

void MoreGames::gotomgame() {
  const LinkTable& t = o_.links.table;
  o_.openLink(o_.links.storePage(t.chapterApp));
  sh_.logMoreGameChapterselectionPage(t.chapterItem);
}

// ---- the news button ----

void MoreGames::news_btnFun() {
  auto panel = sh_.clip("news_panel");
  if (!panel) return;
  panel->setVisible(true);
  // Its frame 3 sends it back to frame 1, so the panel is set up afresh.
  panel->gotoAndStop(3);
}

}  // namespace lf::shell::online
