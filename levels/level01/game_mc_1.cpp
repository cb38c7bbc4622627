/*
 * Runs level 1 on top of the engine's GameMc: the constructor hands over options and rule tables,
 * and init ties each scene label to a handler that saves the label and sets up the view. startgame
 * goes to the saved label, so resuming a game passes through the same handlers as walking into a
 * room. The tutorial is woven through navigation, drags and scenes: each calls HintCountFun1 at
 * its own points, while closecheck holds the player in a close-up and ComeId suppresses some of
 * those calls.
 */
#include "levels/level01/game_mc_1.h"

#include "engine/document.h"
#include "levels/level01/hints.h"
#include "levels/level01/items.h"
#include "levels/level01/rules.h"
#include "levels/level01/scenes.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::level01 {

namespace {

constexpr double kMessageMs = 3500;
constexpr const char* kClick = "ClickSnd1";
constexpr const char* kNav = "arrowsnd";

// The inner-view test of the strip: by letters, as the level's labels allow.
bool looksInner(const std::string& l) {
  // One matching letter in its place is enough: "iner1" passes on its first, while "main1" and
  // "zoom4" match in none of the four places. A new label has to be checked against all four.
  return (l.size() > 0 && l[0] == 'i') || (l.size() > 1 && l[1] == 'n') ||
         (l.size() > 2 && l[2] == 'e') || (l.size() > 3 && l[3] == 'r');
}

}  // namespace

// ================================================================ options

engine::EngineOptions GameMc_1::levelOptions() {
  engine::EngineOptions o;
  o.LastFNo = kEmptySlotFrame;
  // startgame copies this into inventaryitemcount, which bounds the slot loop in removel.
  o.slotCount = 30;
  o.scrollRange = 280;
  o.scrollSound = engine::ScrollSound::None;
  o.scrollClearsGlows = false;
  o.landingGrows = false;
  o.pickupAdvancesProgress = false;  // the bar advances when the item lands
  o.inputOnBeforeTaskRules = true;   // the end of a pick-up turns input on first
  o.hoverLabelPath = "txtobjMc.txtObject";
  o.taskButtonName = "task";
  o.gameFrameStartsMusic = false;  // the music starts at the hand-over and from its button
  // downFun writes out the same item frames and labels, so a change here has to be made there too.
  o.innerViews = {{2, "iner1"}, {4, "iner2"}};
  o.zoomOn = engine::NavEvent::Press;
  o.innerCloseName = "closeBtn";  // closes an inner view
  o.subCloseName = "closeBtn1";
  o.subCloseTarget = engine::SubViewTarget::PrevsFrame;
  o.extraSceneNames = {"main"};
  o.musicSwitch = engine::SwitchSource::Document;
  o.playsound1Switch = engine::SwitchSource::Document;
  o.musicVolume = 0.5;
  o.musicInGetAccess = true;
  o.startStopsSounds = false;
  o.progress = engine::ProgressSteps{kProgressStep};
  o.progressFrameOffset = 0;
  o.progressFullFlag = "key_hit2";
  o.coinRefreshDelayMs = 50;
  o.unhookHintDuringHand = true;
  o.hintButtonWhen = engine::all(engine::T("tutovar"));  // the tutorial gives its hints itself
  o.freeHintsWhen = engine::all(engine::F("tutovar"));
  o.walkthroughLink = "https://video.lanternfold.example/watch?v=level1-walkthrough";
  o.handPaths = {
      {"zoom4", {3}, 9},    {"zoom4", {18}, 10},
      {"iner1", {}, 11},    {"zoom8", {6}, 12},
      {"zoom10", {7}, 13},  {"zoom10", {10}, 14},
      {"zoom12", {}, 15},   {"zoom13", {}, 16},
      {"zoom17", {}, 17},   {"zoom22", {5, 8, 14, 15}, 18},
      {"zoom24", {16}, 19}, {"zoom27", {17}, 20},
  };
  return o;
}

GameMc_1::GameMc_1() : GameMcOf<Data_1>(levelOptions()) {
  useRules = useRuleRows();
  // Only the address is taken, so the book must outlive this clip.
  hintLists = &hintListBook();
  roomScans = roomScanRows();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("tvremote_taken1"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().checkvariables(4, "ball_taken"); };
}

// ================================================================ frames

void GameMc_1::init() {
  GameMc::init();
  for (const Room& r : rooms()) {
    std::string label(r.label);
    // The label is captured by value because the loop's string is gone by the time the scene is
    // entered.
    addScene(label, [this, label] { roomFrame(label); });
  }
  for (int k = 1; k <= kCloseupCount; ++k) {
    std::string label = "zoom" + std::to_string(k);
    addScene(label, [this, label] { closeupFrame(label); });
  }
  addScene(std::string(kLabel51), [this] {
    data().currentlabel.save(Value(std::string(kLabel51)));
    markSaved();
  });
  // Entering this view is one of the two ways out of the lock closeupFrame sets; zoom18 is the
  // other. Here the lock is dropped whether or not the tutorial runs.
  addScene("iner2", [this] {
    data().Clue[1].save(true);
    if (tutorialRuns()) HintCountFun1();
    closecheck = false;
  });
}

// The label saved here is where startgame resumes. main1 is the one room that does not call
// markSaved. Parts named by the room's script but not present are passed over, and backFrame is
// left as the last close-up set it.
void GameMc_1::roomFrame(const std::string& label) {
  Data_1& d = data();
  d.currentlabel.save(Value(label));
  if (label != "main1") markSaved();
  if (label == "main4") d.enabletrue();
  RoomView view = roomScript(label, condReader());
  for (const auto& [name, shown] : view.shown)
    if (auto part = getChildByName(name)) part->setVisible(shown);
  if (d.tutovar)
    if (auto skip = getChildByName("tutorialskip")) skip->setVisible(false);
  // Zero means the room shows no hand. Otherwise DummyHandVis also puts ComeId back to 0.
  if (view.hand != 0) {
    DummyNo = view.hand;
    DummyHandVis();
  }
}

// Sets backFrame anew for each close-up, so a label added to the level needs an entry that
// backTarget can find.
void GameMc_1::closeupFrame(const std::string& label) {
  Data_1& d = data();
  d.currentlabel.save(Value(label));
  markSaved();
  backFrame = std::string(backTarget(label));
  // In these five close-ups the tutorial locks downbtn and closeBtn through closecheck, which
  // navigationBlocked reads. The player gets out by reaching iner2 or zoom18.
  if (tutorialRuns() && (label == "zoom1" || label == "zoom2" || label == "zoom3" ||
                         label == "zoom14" || label == "zoom15"))
    closecheck = true;
  if (label == "zoom18") {
    d.Clue[5].save(true);
    if (tutorialRuns()) {
      HintCountFun1();
      closecheck = false;
    }
  }
}

void GameMc_1::instFrame() {
  GameMc::instFrame();
  playsound1(kClick);
}

void GameMc_1::backfn(Event&) {
  go("game");
  playsound1(kClick);
}

void GameMc_1::playfn(Event& e) {
  GameMc::playfn(e);
  if (engine::Host* h = host()) h->ClickSoundFun();
}

void GameMc_1::gameFrame() {
  GameMc::gameFrame();
  Data_1& d = data();
  d.bgsoundon = true;
  d.effctsound = true;
  if (auto panel = getChildByName("tutorial")) panel->setVisible(!hasSavedGame());
  playsound1(kClick);
  closecheck = false;
  mccheck = false;
  // Both switches are needed: turning off the mouse for a container does not turn it off for its
  // children. The second exists only on containers, hence the cast.
  if (auto down = getChildByName("DownHintpath_mc")) {
    down->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(down))
      c->setMouseChildren(false);
  }
  if (auto no = std::dynamic_pointer_cast<MovieClip>(getChildByName("Hintnot_mc"))) {
    no->gotoAndStop(1);
    no->setVisible(false);
  }
  if (auto skip = getChildByName("tutorialskip")) {
    skip->addEventListener(ev::MouseDown, this, &GameMc_1::tutorialskipfun);
    if (d.tutovar) skip->setVisible(false);
  }
}

void GameMc_1::gameFrameLevel() {
  // Emptied first, so that running this again does not append the tables twice.
  strInventoryObject.clear();
  for (const NameTable& t : nameTables()) strInventoryObject.emplace_back(t.begin(), t.end());
  std::vector<int> order;
  // Entry 0 is skipped. From each other entry the first four characters are dropped and the rest
  // is read as a number, so "abcd12" would give 12. An entry shorter than four characters, or
  // without a number after them, throws.
  for (size_t k = 1; k < hintOrder().size(); ++k)
    order.push_back(std::stoi(std::string(hintOrder()[k].substr(4))));
  setHintOrder(order, static_cast<int>(order.size()));
}

void GameMc_1::startgame() {
  Data_1& d = data();
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  inventaryitemcount = options().slotCount;
  engine::Host* h = host();
  // Frame 2 needs a host whose effects are on; without a host the button shows frame 1.
  if (auto mute = clip("btnMute")) mute->gotoAndStop(h && !h->effectsoundoff ? 2 : 1);
  for (const char* name : {"tutorial", "tutorialskip", "tutorialskip_mc"}) {
    auto part = getChildByName(name);
    if (!part) continue;
    // While the tutorial runs, the "tutorial" panel is left as gameFrame set it, and only the skip
    // button and its popup are touched. Afterwards all three are hidden.
    if (tutorialRuns()) {
      if (std::string(name) == "tutorialskip") part->setVisible(true);
      if (std::string(name) == "tutorialskip_mc") part->setVisible(false);
    } else {
      part->setVisible(false);
    }
  }
  hookPress(options().taskButtonName, &GameMc::task_Fun);
  interaction();
  hideinventary();
  innerWindowFunc();
  hintGlow = getClass("MHintani_mc");
  ghintGlow = getClass("MHintani_mc1");
  Hand_Mc1 = getClass("Hand_Mc");
  addEventListener(ev::MouseDown, static_cast<engine::GameMc*>(this), &GameMc::zoomFun);
  // Runs the saved scene's handler, so the resets above must come before it: a close-up fills
  // backFrame, which would otherwise be cleared again.
  go(d.currentlabel.text());
  if (tutorialRuns() && d.tutopan) HintCountFun1();
  // The task window opens if it has not been shown yet, or if a task was done without being shown.
  // With task 2 done and taskShown(2) false it opens even though task_show is set.
  bool open = !d.task_show;
  for (int k = 1; k <= 3; ++k)
    if (d.task(k) && !d.taskShown(k)) open = true;
  if (open) FinishAll();
  hideMessage();
}

void GameMc_1::congFrame() {
  GameMc::congFrame();  // score, sounds, reset, record emptied, buttons, completion reported
  removel();
  clean();
}

void GameMc_1::ff(Event&) {
  auto keep = self();  // the shell unloads the level inside MainMenu
  if (engine::Host* h = host()) h->MainMenu();
  // Still a member call after MainMenu, so `keep` has to last until here.
  playsound(kClick);
}

// ================================================================ navigation

void GameMc_1::hideMessage() {
  if (auto m = getChildByName("Mtxt")) m->setVisible(false);
}

void GameMc_1::message(int frame) {
  // Rooms show no messages; only other views do.
  if (isRoom(currentLabel())) return;
  showMessage(frame, kMessageMs);
}

bool GameMc_1::navigationBlocked(const std::string& name) {
  // closeBtn1 is not held by the lock. The tutorial is not asked about here, so closecheck must be
  // cleared for these buttons to work again.
  if ((name == "downbtn" || name == "closeBtn") && closecheck) return true;
  // While the tutorial runs, the second room opens once the drawer is open and its key taken.
  return name == "main2" && tutorialRuns() && !(data().open[2] && data().key_taken1);
}

void GameMc_1::navigated(const std::string& name) {
  // Scrolling returns early, so a move calls HintCountFun1 at most once here. Only the scroll
  // branch respects ComeId 4.
  bool scroll = name == "mcContainer" || name == "mcDownRight" || name == "mcUpLeft";
  if (scroll) {
    if (tutorialRuns() && ComeId != 4) HintCountFun1();
    playsound(kNav);
    hideMessage();
    return;
  }
  if (isRoom(name)) hideMessage();
  if (tutorialRuns()) HintCountFun1();
}

bool GameMc_1::zoomFunLevel(const std::string& name) {
  // True tells the caller the press was dealt with here.
  if (name != "cong") return false;
  removel();
  clean();
  go("cong");
  return true;
}

void GameMc_1::innerViewClosed(const std::string&) {
  if (data().maize_taken2) visiblefalse(2);
}

// Starts a drag, or opens an inner view for the items on frames 2 and 4. Glows are cleared even
// when the press is then ignored because another is under way.
void GameMc_1::downFun(Event& e) {
  GlowVisFalseFun();
  if (clicked) return;
  auto s = e.currentTargetAs<MovieClip>();
  if (!s) return;
  globalMc = s;
  clicked = true;
  // Moves the pressed slot to the top of its container, so it is drawn over the others while
  // dragged.
  if (auto* container = s->parent())
    container->setChildIndex(s.get(), container->numChildren() - 1);
  int item = s->currentFrame();
  if (item == 2 || item == 4) {
    std::string here = currentLabel();
    // With an inner view already open, nothing more happens. lastFrame therefore never takes an
    // inner label here: item 4 pressed in zoom4 stores "zoom4", and item 2 pressed next in iner2
    // leaves it so.
    if (looksInner(here)) return;
    lastFrame = here;
    s->setVisible(false);
    lastobj = s->name();
    reomvFin = false;
    go(item == 2 ? "iner1" : "iner2");
    return;
  }
  s->startDrag();
}

void GameMc_1::innerWindowFunc() {
  if (data().maize_taken2) visiblefalse(2);
}

// ================================================================ strip, pick-up, use

void GameMc_1::OncompleteFunction(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                                  const std::string& namestring) {
  // With slot number 0 or no such slot, nothing is shown, but the completion steps below still
  // run.
  if (auto s = slotNo > 0 ? slot(slotNo) : nullptr) {
    placed[static_cast<size_t>(slotNo)] = true;
    s->setVisible(true);
    s->gotoAndStop(num);
  }
  OncompleteFunction1();  // sees the state before the new item's flag
  // The rest, and the second run of the completion step once the flag is set.
  GameMc::OncompleteFunction(slotNo, num, std::move(fly), namestring);
}

// Runs twice for a pick-up, before and after the item's flag is set, so whatever is added here
// must bear repeating.
void GameMc_1::OncompleteFunction1() {
  data().enabletrue();
  NProgresscheck();
  GameMc::OncompleteFunction1();  // input on (again), then the task rules
}

void GameMc_1::upFun(Event& e) {
  // Read before the base handler, which may change it. A release with no press before it must not
  // move the tutorial on.
  bool wasDragging = clicked;
  GameMc::upFun(e);
  if (!wasDragging) return;
  if (tutorialRuns() && ComeId != 4 && currentLabel() != "zoom13") HintCountFun1();
}

void GameMc_1::removel() {
  // Has to come first: hooks added before it would be removed with the rest.
  GameMc::removel();
  // Level 1 keeps the slots' hover hooks.
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s) continue;
    s->addEventListener(ev::MouseOver, static_cast<engine::GameMc*>(this), &GameMc::mouseOver);
    s->addEventListener(ev::MouseOut, static_cast<engine::GameMc*>(this), &GameMc::mouseOut);
  }
}

// ================================================================ hints

void GameMc_1::BghintFun(Event&) {
  // The tutorial gives its own hints, so the button does nothing until it is over.
  if (tutorialRuns()) return;
  playsound(kClick);
  if (engine::Host* h = host()) {
    h->hintvar = false;
    // Keeps the stored copy in step with the host's, when there is one.
    if (h->sharedobj3) h->sharedobj3->set("hintvar", Value(false));
  }
  HintCountFun1();
}

void GameMc_1::DummyHandVis() {
  // Clears a 4 left from before, which would keep scrolling and releases from calling
  // HintCountFun1.
  ComeId = 0;
  GameMc::DummyHandVis();
}

void GameMc_1::tutorialskipfun(Event&) {
  if (auto popup = clip("tutorialskip_mc")) {
    popup->setVisible(true);
    // The popup is hidden and shown again rather than rebuilt, so it is put back to its first
    // frame.
    popup->gotoAndStop(1);
  }
  playsound(kClick);
}

}  // namespace lf::level01
