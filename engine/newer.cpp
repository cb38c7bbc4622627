#include "engine/newer.h"

#include "platform/sound/sound.h"

namespace lf::engine {

EngineOptions newerOptions() {
  EngineOptions o;
  o.tasks = {2};
  o.endLabel = "cong";
  o.endCheckAtStart = false;
  o.listSeenCloseUps = false;
  o.clockWritesSaved = false;
  o.levelsoundStopsAll = true;
  o.playsound1Switch = SwitchSource::Document;
  o.scrollRange = 310;
  o.scrollSound = ScrollSound::Own;
  o.progress = ProgressSteps{18};
  o.innerCloseName = "closeBtn";
  o.subCloseName.clear();
  o.hintGlowNeedsHolder = true;
  o.langButtonSound = "arrowsnd";
  o.startStopsSounds = false;
  o.musicInGetAccess = true;
  o.coinRefreshDelayMs = 50;
  o.inputOnBeforeTaskRules = true;
  // Navigation on click: `removel` leaves it bound.
  o.zoomOn = NavEvent::Click;
  return o;
}

namespace {
void deaf(const DisplayObjectPtr& o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
}
}  // namespace

void NewerGameMc::hideSkipWhenOver() {
  if (!tutorialOver()) return;
  if (auto skip = clip("tutorialskip")) skip->setVisible(false);
}

void NewerGameMc::tutorialskipfun(Event&) {
  if (auto panel = clip("tutorialskip_mc")) {
    panel->setVisible(true);
    panel->gotoAndStop(1);
  }
  playsound("ClickSnd1");
}

void NewerGameMc::MTxtFun(int n) { showMessage(n, 1500); }

void NewerGameMc::playsoundKK(std::string_view name) {
  stopAllSounds();
  levelsound();
  if (effectsOn(SwitchSource::Shell) && sounds()) sounds()->play(name, 0, options().effectVolume);
}

void NewerGameMc::playfn(Event& e) {
  playsound1("arrowsnd");
  GameMc::playfn(e);
}

void NewerGameMc::continuefun(Event&) {
  go("game");
  playsound1("arrowsnd");
}

void NewerGameMc::backfn(Event&) {
  go("game");
  playsound1("arrowsnd");
}

void NewerGameMc::gameFrame() {
  GameMc::gameFrame();
  if (auto t = clip("tutorial")) t->setVisible(true);
  if (auto panel = clip("tutorialskip_mc")) panel->setVisible(false);
  if (auto skip = clip("tutorialskip")) {
    skip->addEventListener(ev::MouseDown, this, &NewerGameMc::tutorialskipfun);
    auto card = clip("mcHintContainer");
    if ((card && card->visible()) || tutorialOver()) skip->setVisible(false);
  }
  GlowVisFalseFun();
  ShowEnter = false;
  backGoLabel.clear();
  DummyNo = 1;
  invDrag = false;
}

void NewerGameMc::startgame() {
  GameMc::startgame();
  ClassicState& d = state();
  if (d.flag("tut_new") && !d.flag("tut_Start")) {
    if (auto t = clip("tutorial")) {
      t->setVisible(true);
      t->gotoAndStop(3);
    }
  }
  hideSkipWhenOver();
}

void NewerGameMc::soundreset() {
  GameMc::soundreset();
  BghintFun_tut();
}

void NewerGameMc::OncompleteFunction1() {
  GameMc::OncompleteFunction1();
  BghintFun_tut();
}

void NewerGameMc::zoomFun(Event& e) {
  std::string name = e.targetName();
  auto hideMessage = [this] {
    if (auto m = clip("Mtxt")) m->setVisible(false);
  };
  if (name == "downbtn") {
    reomvFin = false;
    GlowVisFalseFun();
    go(backFrame);
    playsound("arrowsnd");
    hideMessage();
    hideSkipWhenOver();
    return;
  }
  if (name == options().innerCloseName) {
    reomvFin = false;
    GlowVisFalseFun();
    hideMessage();
    if (!lastobj.empty())
      if (auto s = lookup("mcContent.mcContainer." + lastobj)) s->setVisible(true);
    innerViewClosed(currentLabel());
    playsound("arrowsnd");
    go(lastFrame);
    hideSkipWhenOver();
    return;
  }
  if (name == "mcContent" || name == "mcUpLeft" || name == "mcDownRight") {
    playsound("arrowsnd");
    GlowVisFalseFun();
    BghintFun_tut();
    return;
  }
  if (zoomFunLevel(name)) return;
  auto alias = options().roomAliases.find(name);
  bool room = name == "main" || (name.rfind("main", 0) == 0 && name.size() > 4 &&
                                 name.find_first_not_of("0123456789", 4) == std::string::npos);
  if (alias != options().roomAliases.end() || room) {
    GlowVisFalseFun();
    playsound("arrowsnd");
    go(alias != options().roomAliases.end() ? alias->second : name);
    return;
  }
  if (name.find("zoom") != std::string::npos) {
    reomvFin = false;
    GlowVisFalseFun();
    go(name);
    playsound("arrowsnd");
  }
}

void NewerGameMc::downFun(Event& e) {
  if (clicked) return;  // a press while a drag is under way
  std::string before = currentLabel();
  GameMc::downFun(e);
  if (currentLabel() != before) BghintFun_tut();
}

void NewerGameMc::dropEnded(bool matched) {
  if (!matched) BghintFun_tut();
}

void NewerGameMc::HintCountFun1() {
  ShowEnter = invDrag = false;
  GameMc::HintCountFun1();
}

// The free scan: the first visible close-up not yet seen, or nothing at all.
void NewerGameMc::scanRoom(const RoomScan& scan) {
  if (int k = nextUnseenCloseUp(scan)) {
    HID = k;
    ComeId = 0;
    showHint();
  }
}

void NewerGameMc::ShowHintCheckzoom() {
  if (tutorialOver()) {
    showHint();
    return;
  }
  if (ComeId == 1)
    showHint();
  else if (ComeId == 2)
    DownVisible();
}

void NewerGameMc::showHint() {
  if (ShowEnter) return;  // one hint per request
  ShowEnter = true;
  GameMc::showHint();
}

std::string NewerGameMc::hintWayBackRoom() {
  backGoLabel = "main1";
  return backGoLabel;
}

void NewerGameMc::hintCardShown(MovieClip& card) {
  if (auto close = card.child("btnclose"))
    close->addEventListener(ev::MouseDown, static_cast<GameMc*>(this), &GameMc::hintclose);
}

void NewerGameMc::DownVisible() {
  showHintPath("DownHintpath_mc", currentLabel() == "iner1" ? 3 : 2, Glow::OnMark);
}

void NewerGameMc::DummyHandVis() {
  auto p = showHintPath("FreeZoomHintpath_mc", DummyNo, Glow::None);
  if (!p) return;
  std::weak_ptr<MovieClip> weak = p;
  Loop::current().callLater(20, guard([this, weak] {
                              if (auto path = weak.lock())
                                putGlow(hintGlow, path->child("mcHintVis"));
                            }));
}

void NewerGameMc::InvenHintVis() {
  auto p = clip("InvenHintpath_mc");
  if (p && p->currentFrame() == 8 && invDrag) {
    p->setVisible(true);
    deaf(p);
    GolwDISINV = true;
    reomvFin = false;
    std::string label = currentLabel();
    if (p->hasLabel(label)) p->gotoAndStop(label);
    GlowInventory();
    return;
  }
  GameMc::InvenHintVis();
}

void NewerGameMc::GlowInventory() {
  state().enablefalse();
  GameMc::GlowInventory();
}

void NewerGameMc::TYROncompleteFunction() {
  GameMc::TYROncompleteFunction();
  state().enabletrue();
}

void NewerGameMc::EarnFun1(Event&) {
  playsound("arrowsnd");
  if (tutorialOver()) GlowVisFalseFun();
  if (Host* h = host()) h->earnCoins(Host::JUST_EARN_COINS);
}

void NewerGameMc::pauseGame(Event&) {
  GlowVisFalseFun();
  pausevar = true;
  if (Host* h = host())
    if (auto overlay = h->pauseMc()) overlay->setVisible(true);
  stopAllSounds();
  callApp();
}

void NewerGameMc::ff(Event&) {
  if (Host* h = host()) h->MainMenu();
  playsound("ClickSnd1");
}

}  // namespace lf::engine
