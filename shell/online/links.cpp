/*
 * Opens links out of the app and drives the developer clips. A caller leaves a code in the Shell's
 * promoval; yesfun2 turns that code into an address at once, while promoyes2fun first shows a
 * yes/no popup whose yes button leads to yesfun. Both routes end in open, where the dispatcher
 * hands the address to the link service. The two developer clips bind themselves to handlers here
 * when they are initialised.
 */
#include "shell/online/links.h"

#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/news.h"
#include "shell/online/online.h"
#include "shell/online/prompts.h"
#include "shell/online/social.h"

namespace lf::shell::online {

namespace {
constexpr const char* kTag = "links";
}  // namespace

LinkDispatcher::LinkDispatcher(Online& o) : o_(o), sh_(o.sh) {}

// Joins prefix and id with nothing between them and no encoding, so storeLink has to end exactly
// where the app id begins.
std::string LinkDispatcher::storePage(const std::string& appId) const {
  return sh_.services().config.storeLink + appId;
}

void LinkDispatcher::open(const std::string& url) {
  // An empty address leaves only a debug line, while a refused link is a warning. Neither outcome
  // is reported to the caller.
  if (url.empty()) {
    traceDebug(kTag, "no link to open");
    return;
  }
  if (!sh_.services().links.openUrl(url)) traceWarn(kTag, "the link was refused");
}

void LinkDispatcher::promoyesfun() { yesfun2(); }

// Codes 6 and 9 read their address from the Shell, so it must be set before the call; the other
// cases take theirs from the table. The id_Value check stands outside the switch and so also runs
// for a code without a case.
void LinkDispatcher::yesfun2() {
  sh_.stopSound();
  switch (sh_.promoval) {
    case 6:
      o_.show("promoyes", false);
      open(sh_._morestr1);
      break;
    case 9:
      o_.show("promoyes", false);
      open(sh_.PromoURL);
      break;
    // 43, 52 and 55: the store pages of three other apps, for the completion overlay's second
    // tile handler (armed by no screen); the new-release button sets 55 without dispatching.
    case 43:
      o_.show("promoyes", false);
      open(storePage(table.app43));
      break;
    case 52:
      o_.show("promoyes", false);
      open(storePage(table.app52));
      break;
    case 55:
      o_.show("promoyes", false);
      open(storePage(table.app55));
      break;
    // 77: the completion overlay's more-games handler (armed by no screen); 255: the level
    // map's more-games button.
    case 77:
    case 255:
      o_.show("promoyes", false);
      open(table.developerPage);
      break;
    default:
      break;
  }
  // The new-game link follows the player's install choice once, not every later dispatch.
  if (sh_.id_Value == 255) {
    sh_.id_Value = 0;
    o_.show("promoyes", false);
    open(sh_._urlString);
    o_.newGame.removePopup();
  }
}

void LinkDispatcher::exlink(int32_t n) {
  sh_.ClickSound();
  sh_.urlno = n;
  sh_.promoval = 9;
  sh_.promopos = true;
  promoyesfun();
}

void LinkDispatcher::promoyes2fun() {
  auto pop = sh_.clip("promoyes2");
  if (!pop) return;
  // promopos picks frame 1 or 2, so callers set it before opening the popup.
  pop->gotoAndStop(sh_.promopos ? 1 : 2);
  o_.toLanguage("promoyes2.txt");
  pop->setVisible(true);
  if (auto yes = pop->lookup("yes"))
    yes->addEventListener(ev::Click, this, &LinkDispatcher::yesfun);
  if (auto no = pop->lookup("no")) no->addEventListener(ev::Click, this, &LinkDispatcher::nofun);
}

void LinkDispatcher::yesfun() {
  sh_.ClickSound();
  if (sh_.promoval == 2) {
    o_.show("promoyes2", false);
    auto picture = sh_.clip("exit_panel.picture1");
    // The frame is read when yes is pressed, not when the popup opens. Frames 1 to 5 map to
    // entries 0 to 4, so frame 3 opens entry 2; frames 6 and 7 share entry 5. Frame 0, used when
    // the picture is missing, opens nothing.
    const int frame = picture ? picture->currentFrame() : 0;
    if (frame >= 1 && frame <= 5) {
      open(storePage(table.exitPictureApps[static_cast<size_t>(frame - 1)]));
    } else if (frame == 6 || frame == 7) {
      open(storePage(table.exitPictureApps[5]));
    }
  } else if (sh_.promoval == 12) {
    // The app's own store page, for a rating (the exit panel's picture sets 2, no caller 12).
    o_.show("promoyes2", false);
    open(sh_._urlStr);
  }
}

void LinkDispatcher::nofun() {
  sh_.ClickSound();
  o_.show("promoyes2", false);
}

void LinkDispatcher::onclickeeFF() {
  sh_.ClickSound();
  sh_.promoval = 2;
  sh_.promopos = true;
  promoyes2fun();
}

void LinkDispatcher::moregameclkfun() {
  sh_.ClickSound();
  sh_.promoval = 255;
  // With a value other than 255, yesfun2 does not follow a pending new-game link along with the
  // developer page.
  sh_.id_Value = 256;
  promoyesfun();
  sh_.services().analytics.logEvent("MOREGAME", {{"item_id", Value("level_selection")},
                                                 {"content_type", Value("MOREGAME_EVENT")}});
}

void LinkDispatcher::gotoserver() {
  if (!developerTools()) return;
  auto sw = sh_.clip("servmc");
  if (!sw) return;
  const std::string& cloud = sh_.services().config.contentServer;  // ends in '/'
  // Every base ends in '/': the download adds "Game", the number and the extension.
  switch (sw->currentFrame()) {
    case 1:
      sw->gotoAndStop(2);
      sh_.offlinecount = 0;
      sh_.server_path = table.localServer + "Farrowmere%20Escape/file/";
      break;
    case 2:
      sw->gotoAndStop(3);
      sh_.offlinecount = 0;
      sh_.server_path = cloud + "dummy_projects/dummy-farrowmere/";
      break;
    case 3:
      sw->gotoAndStop(1);
      sh_.offlinecount = 15;
      sh_.server_path = cloud + "farrowmere_assets/assets3/";
      break;
    default:
      break;
  }
}

void LinkDispatcher::makezeroFun() {
  if (!developerTools()) return;
  sh_.totalCoins = 0;
  sh_.updateCoins();
}

// ---- developer-only clips ----

namespace {
bool gDeveloperTools = kDeveloperBuild;

// Visibility and binding are decided once, when the clip is set up. The handlers test
// developerTools() again, so turning the tools off later also stops a clip that is already bound.
void developerOnly(MovieClip& clip, void (LinkDispatcher::*fn)()) {
  if (!gDeveloperTools) {
    clip.setVisible(false);
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
    return;
  }
  clip.on(ev::MouseDown, [fn](Event& e) {
    auto target = e.currentTarget();
    if (Shell* sh = shellOf(target.get())) (sh->online().links.*fn)();
  });
}
}  // namespace

bool developerTools() { return gDeveloperTools; }
void setDeveloperTools(bool on) { gDeveloperTools = on; }

void ServerSwitch::init() {
  developerOnly(*this, &LinkDispatcher::gotoserver);
  addFrameScript(1, [this] { stop(); });
}

void ZeroCoinsButton::init() { developerOnly(*this, &LinkDispatcher::makezeroFun); }

void linkOnlineClips(Library& library) {
  library.link<ServerSwitch>("ServerSwitch");
  library.link<ZeroCoinsButton>("ZeroCoinsButton");
  // Prompts.
  library.link<RatePrompt>("Symbol11copy10_256");
  library.link<ContactPrompt>("Symbol11copy4_269");
  library.link<UpdatePrompt>("Symbol14copy6_225");
  library.link<UpdateRewardPanel>("Symbol14copy3_253");
  library.link<UpdateAgainPanel>("Symbol40copy_592");
  library.link<WarningPopup>("Symbol129_232");
  // Panels to the maker.
  library.link<SocialFollowPanel>("Symbol1copy17_419");
  library.link<ContactPanel>("Symbol57_136");
  library.link<ContactRowPanel>("Tween1copy2_275");
  const std::pair<const char*, int> tiles[] = {
      {"Symbol2copy59_377", 1}, {"Symbol2copy60_380", 2}, {"Symbol2copy61_381", 3}};
  // The tiles share one class and differ by index, so each needs its own factory. The index is
  // copied into the lambda because the loop variable is gone when the factory runs later.
  for (const auto& [name, index] : tiles)
    library.link(name, [index = index] { return std::make_shared<StoreTile>(index); });
  library.link<NewsPanel>("Symbol57_291");
}

}  // namespace lf::shell::online
