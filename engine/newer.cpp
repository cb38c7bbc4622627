/*
 * Builds the option set of this engine variant and overrides the GameMc steps that behave
 * differently under it. Most overrides run the base step and add work before or after it, so the
 * side on which the base call stands matters. Hint requests pass through scanRoom or
 * ShowHintCheckzoom, which use HID and ComeId to choose between showHint, DownVisible and no hint.
 * invDrag and backGoLabel carry hint state between calls until gameFrame resets them.
 */
#include "engine/newer.h"

#include "platform/sound/sound.h"

namespace lf::engine {

// Starts from the EngineOptions defaults, so a field not assigned here keeps its default. The
// result is a plain value that a level can adjust before passing it to the constructor.
EngineOptions newerOptions() {
  EngineOptions o;
  o.tasks.list = {2};
  o.tasks.endLabel = "cong";
  o.hints.listSeenCloseUps = false;
  o.clock.writesSaved = false;
  o.sounds.levelsoundStopsAll = true;
  o.sounds.playsound1Switch = SwitchSource::Document;
  o.strip.scrollRange = 310;
  o.strip.scrollSound = ScrollSound::Own;
  o.progress.steps = ProgressSteps{18};
  o.nav.innerCloseName = "closeBtn";
  o.nav.subCloseName.clear();
  o.hints.glowNeedsHolder = true;
  o.hints.handTurnsInputOff = true;
  o.hints.tutorialLimitsKinds = true;
  o.sounds.langButtonSound = "arrowsnd";
  o.sounds.startStopsSounds = false;
  o.frames.coinRefreshDelayMs = 50;
  o.pickUp.inputOnBeforeTaskRules = true;
  o.frames.buttonSounds.play = "arrowsnd";
  o.frames.buttonSounds.continueGame = "arrowsnd";
  o.frames.buttonSounds.back = "arrowsnd";
  o.frames.buttonSounds.menu = "ClickSnd1";
  // Navigation on click: `removel` leaves it bound.
  o.nav.zoomOn = NavEvent::Click;
  o.nav.roomAliases = {{"bmain2", "main2"}, {"zoom60", "zoom60"}};
  o.strip.names = {"mcContent", "mcUpLeft", "mcDownRight"};
  o.strip.tapSound = "arrowsnd";
  o.nav.closeUpHidesMessage = false;
  o.nav.backClearsScrollWait = true;
  o.nav.closeClearsScrollWait = true;
  o.strip.pressWhileHeldIgnored = true;
  o.hints.onePerRequest = true;
  o.hints.pointerGlowDelayMs = 20;
  return o;
}

namespace {
// Accepts null. Only a container has children to switch off, hence the cast.
void deaf(const DisplayObjectPtr& o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
}
}  // namespace

void NewerGameMc::MTxtFun(int n) { showMessage(n, 1500); }

// The order matters: the effect starts last, since stopAllSounds would cut it off.
void NewerGameMc::playsoundKK(std::string_view name) {
  stopAllSounds();
  levelsound();
  if (effectsOn(SwitchSource::Shell) && sounds()) sounds()->play(name, 0, kEffectVolume);
}

void NewerGameMc::gameFrame() {
  GameMc::gameFrame();
  // The tutorial panel shows while the tutorial runs (its first frame may have ended it).
  if (auto t = clip("tutorial")) t->setVisible(!tutorialOver());
  armTutorialSkip();
  // Runs after armTutorialSkip, so a visible hint card has the last word on the skip button.
  if (auto card = clip("mcHintContainer"); card && card->visible())
    if (auto skip = clip("tutorialskip")) skip->setVisible(false);
  GlowVisFalseFun();
  backGoLabel.clear();
  DummyNo = 1;
  invDrag = false;
}

void NewerGameMc::startgame() {
  GameMc::startgame();
  ClassicState& d = state();
  // Frame 3 is shown only when `tut_new` is set and `tut_Start` is not.
  if (d.flag("tut_new") && !d.flag("tut_Start")) {
    if (auto t = clip("tutorial")) {
      t->setVisible(true);
      t->gotoAndStop(3);
    }
  }
  hideTutorialSkipWhenOver();
}

void NewerGameMc::soundreset() {
  GameMc::soundreset();
  BghintFun_tut();
}

void NewerGameMc::pickUpEnded() { BghintFun_tut(); }

void NewerGameMc::navigated(const std::string& name) {
  if (name == "downbtn" || name == options().nav.innerCloseName) hideTutorialSkipWhenOver();
  if (options().strip.names.count(name) > 0) BghintFun_tut();
}

void NewerGameMc::innerViewOpened(const std::string&) { BghintFun_tut(); }

void NewerGameMc::dropEnded(bool matched) {
  if (!matched) BghintFun_tut();
}

void NewerGameMc::HintCountFun1() {
  invDrag = false;
  GameMc::HintCountFun1();
}

// The free scan: the first visible close-up not yet seen, or nothing at all.
void NewerGameMc::scanRoom(const RoomScan& scan) {
  // A result of 0 means no close-up is left, and HID and ComeId then stay as they were.
  if (int k = nextUnseenCloseUp(scan)) {
    HID = k;
    ComeId = 0;
    showHint();
  }
}

void NewerGameMc::ShowHintCheckzoom() {
  if (!options().hints.tutorialLimitsKinds || tutorialOver()) {
    showHint();
    return;
  }
  // While the tutorial limits hints, ComeId 1 shows the hint and 2 marks the way back; any other
  // value, such as the 0 set by scanRoom, shows nothing.
  if (ComeId == 1)
    showHint();
  else if (ComeId == 2)
    DownVisible();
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
  int frame = currentLabel() == "iner1" ? options().hints.backMarkInnerFrame : 2;
  glowOnBackButton(showHintPath("DownHintpath_mc", frame, Glow::OnMark));
}

void NewerGameMc::InvenHintVis() {
  auto p = clip("InvenHintpath_mc");
  // Only a path clip standing on frame 8 during a drag is handled here. If it lacks the current
  // view's label it stays on frame 8.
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
  // Paired with TYROncompleteFunction, which turns input back on under the same option; changing
  // one side alone could leave input off.
  if (options().hints.handTurnsInputOff) state().enablefalse();
  GameMc::GlowInventory();
}

void NewerGameMc::TYROncompleteFunction() {
  GameMc::TYROncompleteFunction();
  if (options().hints.handTurnsInputOff) state().enabletrue();
}

void NewerGameMc::EarnFun1(Event&) {
  playsound("arrowsnd");
  if (tutorialOver()) GlowVisFalseFun();
  if (Host* h = host()) h->earnCoins(Host::JUST_EARN_COINS);
}

void NewerGameMc::pauseGame(Event&) {
  const std::string& click = options().clock.pauseSound;
  // Marks survive a pause only if the option keeps them and the tutorial is still running.
  // Otherwise they are cleared once: before the pause when no click sound is named, after
  // stopAllSounds when one is.
  const bool clearsMarks = !options().clock.pauseKeepsTutorialMarks || tutorialOver();
  if (click.empty() && clearsMarks) GlowVisFalseFun();
  pausevar = true;
  if (Host* h = host())
    if (auto overlay = h->pauseMc()) overlay->setVisible(true);
  stopAllSounds();
  if (!click.empty() && clearsMarks) GlowVisFalseFun();
  callApp();
  // After the stop, so that the click is heard.
  if (!click.empty()) playsound(click);
}

}  // namespace lf::engine
