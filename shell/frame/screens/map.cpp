// The level-selection screen (frame 9, "gameselection") and its paged level map.
#include <cctype>

#include "platform/trace/trace.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "platform/movie/loader/loader.h"
#include "shell/progress/hosting/levels.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "map";
}  // namespace

// ---- tables ----

namespace screens {

std::vector<int32_t> levelsOnPage(int page) {
  std::vector<int32_t> out;
  if (page == 1) {
    out = {253, 254, 255, 256};
    for (int32_t n = 1; n <= 14; ++n) out.push_back(n);
  } else if (page >= 2 && page <= 14) {
    const int32_t first = 15 + (page - 2) * 18;
    for (int32_t n = first; n < first + 18; ++n) out.push_back(n);
  } else if (page == 15) {
    out = {249, 250, 251, 252};
  }
  return out;
}

int pageOfLevel(int32_t level) {
  if (level >= 253 && level <= 256) return 1;
  if (level >= 1 && level <= 14) return 1;
  if (level >= 15 && level <= 248) return 2 + (level - 15) / 18;
  if (level >= 249 && level <= 252) return 15;
  return 0;
}

bool levelPlayable(const Shell& sh, int32_t level) {
  const movie::MovieHost* movies = sh.services().movies;
  if (!movies) return false;
  if (movies->shipped() && movies->shipped()->find(hosting::movieName(level))) return true;
  // A server and the key its level files are signed with: the numbers it holds can load.
  return hosting::isDownloaded(level, sh.offlinecount) && sh.services().http &&
         movies->publisherKey().has_value();
}

int32_t levelOfButton(std::string_view name) {
  if (name.size() < 2) return 0;
  return Value(std::string(name.substr(1))).toInt();
}

Value socialLevels() {
  ArrayPtr a = Array::make({""});
  for (int n = 4; n <= 148; n += 4) a->push(n);
  for (int n : {157, 163, 169, 176, 182, 188, 194, 201, 207, 208, 214, 221, 227, 233, 239, 245,
                252})
    a->push(n);
  return Value(a);
}

Value moreGameTags() {
  ArrayPtr a = Array::make({""});
  for (int k = 1; k <= 14; ++k) a->push("LFAPP" + std::to_string(k));
  return Value(a);
}

Value moreGameLinks(const std::string& storeLink) {
  ArrayPtr a = Array::make({""});
  for (int k = 1; k <= 14; ++k) a->push(storeLink + "com.lanternfold.app" + std::to_string(k));
  return Value(a);
}

// ---- the map clip ----

void LevelMap::init() {
  for (int page = 1; page <= kMapPages; ++page) addFrameScript(page, [this] { markPage(); });
}

void LevelMap::markPage() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  const int page = currentFrame();
  ObjectPtr done = sh->completedTable();
  for (int32_t n : levelsOnPage(page)) {
    auto button = child("L" + std::to_string(n));
    if (!button) continue;
    // The buttons of 253 to 256 carry their own art and no number.
    if (n <= 252)
      if (auto txt = button->getChildByName("Txt"))
        if (auto field = txt->as<TextField>()) field->setText(std::to_string(n));
    // A level that can be played neither from the app nor from a server is greyed and
    // locked; a tap still opens its page, which says it cannot be loaded.
    const bool playable = levelPlayable(*sh, n);
    button->setAlpha(playable ? 1.0 : 0.45);
    if (auto lock = button->getChildByName("lock")) lock->setVisible(!playable);
    auto state = button->child("Mc");
    if (!state) continue;
    state->gotoAndStop(1);
    if (sh->isWaitingTimeArr && sh->isWaitingTimeArr->contains(Value(n))) {
      state->gotoAndStop(2);
      state->clearFilters();
    }
    if (done && done->get("Game" + std::to_string(n)).strictEquals(Value(true))) {
      state->gotoAndStop(3);
      state->clearFilters();
    }
    if (n == sh->ssnum) state->setGlow(sh->glow);
  }
  if (page == kMapPages) toLanguage(*sh, find<MovieClip>("a.txt"));
  // Each page sets the arrows of the screen itself too.
  show(*sh, "titlemove.prevBtn", page != 1);
  show(*sh, "titlemove.nextBtn", page != kMapPages);
}

}  // namespace screens

// ---- the screen's set-up ----

void Shell::gameselectionScreen() {
  stop();
  // What the set-up consumes before the screen's start values reset it.
  const bool goOnToNext = nextFin;
  const bool goOnToFirst = startlevel;
  // 1. once per run: the gift flag
  if (!enterFFin) {
    newGift = true;
    persist(newGift);
  }
  enterFFin = true;
  // 3. the language panel waits hidden; its continue acts on the press here
  showClip("languagePanel", false);
  showClip("Titlecontinue5", false);
  if (auto cont = clip<DisplayObject>("Titlecontinue5"))
    cont->addEventListener(ev::MouseDown, this, &Shell::Titlecontinuefun15);
  // 4 to 6, 9: the balance, the gift box and the bonus box; the help panels reset
  fields().applyStart(Phase::GameSelection);
  levelMapCoins();
  // Clips made before the stored language was read show it from here on.
  screens::relabelAll(*this);
  // 7. the update reward
  if (IsUpdateClicked && version1 == CurrentVer) {
    screens::toLanguage(*this, "rewardPanel.rwd_txt");
    screens::toLanguage(*this, "rewardPanel.claim");
    showClip("rewardPanel", true);
  } else {
    showClip("rewardPanel", false);
  }
  // 8. every entry is a player entry
  logPlayerEntryEvent();
  // 10. once ever: the first entry writes the coin balance
  if (!IEntered) {
    IEntered = true;
    toRecord(IEntered);
    toRecord(totalCoins);
    MainStorage();
  }
  // 11.
  if (auto earn = clip<DisplayObject>("titlemove.earnbtn"))
    earn->addEventListener(ev::MouseDown, this, &Shell::onEarnFun);
  // 12.
  showClip("socialPopUps", false);
  socARR = screens::socialLevels().asArray();
  // 13. leaving a level with "next" passes straight on to the next level's page
  if (goOnToNext) {
    nextFin = false;
    MainStorage();
    nextFrame();
  } else if (goOnToFirst) {
    startlevel = false;
    MainStorage();
    nextFrame();
  }
  // 14. (the start values of this screen: urlstr, previewcheck, startlevel, previewcount)
  // 15.
  Calc_total_levels();
  // 16. the level map
  if (auto leaderboard = clip<DisplayObject>("titlemove.mcgameSelect1"))
    leaderboard->addEventListener(ev::Click, this, &Shell::showLeaderBoard);
  if (auto prev = clip<DisplayObject>("titlemove.prevBtn"))
    prev->addEventListener(ev::Click, this, &Shell::prevFun);
  if (auto next = clip<DisplayObject>("titlemove.nextBtn"))
    next->addEventListener(ev::Click, this, &Shell::nextFun);
  if (auto map = clip("titlemove.TotalLevel")) {
    map->gotoAndStop(Fframe);
    checkfun();
    map->addEventListener(ev::Click, this, &Shell::fun);
  }
  // 17.
  outerfalse();
  // 18. the consent button, once the consent step was answered
  if (consent_showed)
    if (auto consent = clip<DisplayObject>("settMC.test_btn")) {
      consent->setVisible(true);
      consent->addEventListener(ev::Click, this, &Shell::ShowFun);
    }
  // 19. settings and the effects switch
  if (auto settings = clip<DisplayObject>("titlemove.settingmc"))
    settings->addEventListener(ev::MouseDown, this, &Shell::settingmcfun);
  if (auto mute = clip<DisplayObject>("btnMute"))
    mute->addEventListener(ev::Click, this, &Shell::effectfun);
  sonundfun();
  // 20. more games
  moregame_mc = nullptr;
  if (library_ && library_->has("moreGames1")) {
    moregame_mc = getClass("moreGames1");
    if (moregame_mc) moregame_mc->setVisible(false);
  }
  CmoregamesArr = screens::moreGameTags().asArray();
  NmoregamesArr = screens::moreGameLinks(svc_.config.storeLink).asArray();
  if (auto more = clip<DisplayObject>("titlemove.morebtn"))
    more->addEventListener(ev::MouseDown, this, &Shell::moregameclkfun);
  sdinc = sdinck = 0;
  // 21. the chapter popup, on the run's first entry
  showClip("mgpanel", false);
  showClip("chapterpop", false);
  chapterfun();
  // 22.
  if (auto support = clip<DisplayObject>("titlemove.support"))
    support->addEventListener(ev::MouseDown, this, &Shell::ContactFun);
  showClip("privacy", false);
  showClip("bonus", true);
  // 24. the news mark and the news button
  if (!get_now && newGamelaunch == "YES") showClip("titlemove.Titlepanel.news_btn.exm", true);
  if (auto news = clip<DisplayObject>("titlemove.Titlepanel.news_btn"))
    news->addEventListener(ev::MouseDown, this, &Shell::news_btnFun);
  // 25.
  if (auto share = clip<DisplayObject>("titlemove.sharebtn"))
    share->addEventListener(ev::MouseDown, this, &Shell::shareGameFun);
  // 26.
  screens::toLanguage(*this, "titlemove.support");
  screens::toLanguage(*this, "titlemove.Titlepanel.news_btn.txt");
  checkNetworkAvailable();
}

// ---- the map's operations ----

void Shell::fun(Event& e) {
  outerfalse();
  auto map = clip("titlemove.TotalLevel");
  auto target = e.target();
  if (!target || target.get() == map.get()) return;
  const int32_t n = screens::levelOfButton(target->name());
  str = n;
  ssst = n;
  if (n != 0) {
    ssnum = n;
    persist(ssnum);
  }
  if (n > 256) return;
  if (!isWaitingTimeArr) isWaitingTimeArr = Array::make();
  if (!isWaitingTimeArr->contains(Value(n))) isWaitingTimeArr->push(n);
  persist(isWaitingTimeArr);
  if (n <= offlinecount || (n >= 253 && n <= 256)) urlstr = hosting::movieFile(n);
  if (n != 0) nextFrame();
  dummyLang = tables::dummyLangOf(languge);
}

void Shell::prevFun() {
  ClickSound();
  auto map = clip("titlemove.TotalLevel");
  if (!map) return;
  map->prevFrame();
  Fframe = map->currentFrame();
  persist(Fframe);
  checkfun();
}

void Shell::nextFun() {
  ClickSound();
  auto map = clip("titlemove.TotalLevel");
  if (!map) return;
  map->nextFrame();
  Fframe = map->currentFrame();
  persist(Fframe);
  checkfun();
}

void Shell::checkfun() {
  auto map = clip("titlemove.TotalLevel");
  if (!map) return;
  showClip("titlemove.prevBtn", map->currentFrame() != 1);
  showClip("titlemove.nextBtn", map->currentFrame() != screens::kMapPages);
}

void Shell::Calc_total_levels() {
  ObjectPtr done = completedTable();
  int32_t count = 0;
  for (int n = 1; n <= 256; ++n)
    if (done && done->get("Game" + std::to_string(n)).strictEquals(Value(true))) ++count;
  levels_completed_totally = count;
}

void Shell::helplayfun() {
  gotoAndStop(12);
  if (auto help = clip("playpanel")) help->gotoAndPlay(2);
  traceDebug(kTag, "the help page");
}

void Shell::onEarnFun() {
  ClickSound();
  earnCoins(0);
}

}  // namespace lf::shell
