// The logic clip: construction, the start, instructions and game frames, the save record and
// scene navigation.
#include "engine/game_mc.h"

#include <algorithm>

#include "engine/document.h"
#include "engine/objects.h"
#include "platform/display/numbering.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/trace/trace.h"

namespace lf::engine {

namespace {
constexpr const char* kTag = "engine";
// The sound of the room arrows and hot spots.
constexpr const char* kNavSound = "arrowsnd";
// `startgame` runs this long after the game frame.
constexpr double kStartDelayMs = 5;

bool startsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(0, p.size()) == p;
}
}  // namespace

GameMc::GameMc(EngineOptions options) : options_(std::move(options)) {
  inventaryitemcount = options_.strip.slotCount;
  placed.assign(static_cast<size_t>(options_.strip.slotCount) + 2, false);
  invFrameHint = Array::make();
  sharedobj.clear = [this] { clean(); };
}

GameMc::~GameMc() {
  if (id != 0)
    if (auto* loop = Loop::currentOrNull()) loop->cancel(id);
}

LevelDocument* GameMc::document() const { return parentAs<LevelDocument>(); }

Host* GameMc::host() const {
  auto* doc = document();
  return doc ? doc->parentContainer : nullptr;
}

int GameMc::levelNumber() const {
  auto* doc = document();
  return doc ? doc->WalkThrough_url_no : 0;
}

std::string GameMc::language() const {
  auto* doc = document();
  return doc ? doc->languge : std::string("english");
}

void GameMc::init() {
  addFrameScript("start", [this] { startFrame(); });
  addFrameScript("inst", [this] { instFrame(); });
  addFrameScript("game", [this] { gameFrame(); });
  addFrameScript("cong", [this] { congFrame(); });
  if (scenes.empty()) return;
  int first = frameOf("game"), end = frameOf("finalAnimation");
  for (const auto& l : labels()) {
    if (l.frame <= first || (end > 0 && l.frame >= end) || l.name == "cong") continue;
    std::string label = l.name;
    addFrameScript(label, [this, label] { sceneStep(label); });
  }
}

void GameMc::sceneStep(const std::string& label) {
  const SceneRow* row = sceneRow(scenes, label);
  bool room = isRoomLabel(label);
  bool inner = false;
  for (const auto& [item, view] : options_.strip.innerViews) inner = inner || view == label;
  if (int from = innerViewsFrom(); from > 0) inner = inner || frameOf(label) >= from;
  CondReader reader = condReader();

  if (options_.scenes.clearsGlows) GlowVisFalseFun();
  skipp();
  bool stores = row && row->storesLabel ? *row->storesLabel : !inner;
  if (stores) {
    state().currentlabel.save(Value(label));
    if (!row || row->writesSaved) markSaved();
  }
  bool byClose = options_.scenes.closeUpsByClose;
  if (std::string back = backTargetOf(scenes, label, byClose); !back.empty()) setBackTarget(back);
  if (std::string close = closeTargetOf(scenes, label, byClose); !close.empty()) lastFrame = close;
  if (room || (inner && options_.scenes.innerHidesMessage))
    if (auto m = clip("Mtxt")) m->setVisible(false);
  // A message speaks of the view it was shown in: it does not stay up in the next one.
  if (const ShownMessage* shown = messageShown(); shown && shown->view != label)
    if (auto m = clip("Mtxt")) m->setVisible(false);
  if (row) {
    // Seen flags first: a room may hide a spot on the very showing that marks it done.
    for (const auto& f : row->seen) state().save(f, Value(true));
    // A picture of an item drawn before this showing marked the item taken goes now, not on
    // the next showing.
    if (!row->seen.empty())
      for (const auto& c : children())
        if (auto* p = dynamic_cast<Picture*>(c.get())) p->hideIfTaken();
    refreshSpots(label);
    if (row->backHint) {
      const BackHint& b = *row->backHint;
      bool done = std::all_of(b.doneFlags.begin(), b.doneFlags.end(),
                              [this](const std::string& f) { return state().flag(f); });
      auto button = lookup(done ? b.whenDone : b.otherwise);
      auto hint = clip("DownHintpath_mc");
      if (button && hint) hint->setPosition(button->x(), button->y());
    }
    for (const auto& st : row->states)
      if (auto c = std::dynamic_pointer_cast<MovieClip>(lookup(st.clip))) {
        auto shows = st.on.empty() ? c : std::dynamic_pointer_cast<MovieClip>(c->lookup(st.on));
        if (shows) showStateWords(c, *shows, st.frames, st.playing, condReader());
      }
    for (const auto& m : row->messages)
      if (engine::holds(m.when, reader)) {
        const double ms = m.ms > 0 ? m.ms : options_.scenes.messageMs;
        if (!m.words.empty())
          showWords(m.words, ms);
        else
          showMessage(m.frame, ms, m.when);
        break;
      }
  }
  sceneEntered(label);
  markOwnPanels();
  markDropPlaces();
}

void GameMc::markOwnPanels() {
  // The questions a level asks over its views are panels of their own: the start screen's
  // question holds a Continue that is not a second Continue of the start screen, and the
  // tutorial's two questions each hold their own Yes and No.
  for (const char* name : {"sharedPopup", "tutorial", "tutorialskip_mc"})
    if (auto panel = clip(name)) panel->setProp(kOwnNumberingProp, Value(true));
}

void GameMc::refreshSpots(const std::string& label) {
  const SceneRow* row = sceneRow(scenes, label);
  if (!row) return;
  CondReader reader = condReader();
  for (const auto& s : row->spots)
    if (s.hiddenWhen && engine::holds(*s.hiddenWhen, reader))
      if (auto spot = lookup(s.path())) spot->setVisible(false);
  for (const auto& m : row->marks)
    if (engine::holds(m.when, reader)) markHintSeen(m.index);
}

void GameMc::addScene(const std::string& label, std::function<void()> script) {
  addFrameScript(label, std::move(script));
}

void GameMc::roomScene(const std::string& label) {
  state().currentlabel.save(Value(label));
  markSaved();
}

void GameMc::closeUpScene(const std::string& label, const std::string& back) {
  roomScene(label);
  backFrame = back;
}

namespace {
// The text field the engine's own words are shown in, made in the message clip on first use.
constexpr const char* kWordsField = "engineWords";

// The children of the message clip's frame (its own words) shown or hidden, and the engine's
// field the other way round.
void showFrameWords(MovieClip& m, bool frameWords) {
  if (!m.getChildByName(kWordsField)) return;  // never shown in this clip: nothing to change
  for (const auto& c : m.children()) {
    if (!c) continue;
    if (c->name() == kWordsField)
      c->setVisible(!frameWords);
    else
      c->setVisible(frameWords && (!c->placement() || c->placement()->visible));
  }
}
}  // namespace

void GameMc::showMessage(int frame, double ms, std::optional<Cond> when) {
  auto m = clip("Mtxt");
  if (!m) return;
  shownMessage_ = {.frame = frame, .view = currentLabel(), .when = std::move(when)};
  m->setVisible(true);
  m->gotoAndStop(frame);
  showFrameWords(*m, true);
  // The message's words are a clip of language frames, or (level 19) a text field the words
  // translate as it is drawn.
  if (auto txt = std::dynamic_pointer_cast<MovieClip>(m->getChildByName("txt")))
    txt->gotoAndStop(language());
  hideMessageLater(m, ms, false);
}

void GameMc::hideMessageLater(const std::shared_ptr<MovieClip>& m, double ms, bool words) {
  const int shown = ++messageCount_->shown;
  const bool untilPress = ms < 0;
  messageCount_->wordsAt = words || untilPress ? shown : 0;
  // The same message shown again (a control tapped again while it still refuses) starts its
  // time anew: the earlier showing's timer leaves it standing.
  const std::string standing = std::to_string(shownMessage_.frame) + "\n" + shownMessage_.words;
  if (messageCount_->key != standing) messageCount_->sameFrom = shown;
  messageCount_->key = standing;
  std::weak_ptr<MovieClip> weak = m;
  std::weak_ptr<MessageCount> count = messageCount_;
  if (!untilPress) {
    Loop::current().callLater(ms, [weak, count, shown] {
      auto c = count.lock();
      if (!c || (c->wordsAt != 0 && shown < c->wordsAt)) return;  // the later one keeps its time
      if (shown < c->shown && shown >= c->sameFrom) return;        // shown again since
      if (auto mm = weak.lock()) mm->setVisible(false);
    });
    return;
  }
  // Kept until the next press: the stage hears every press (presses bubble up to it), and the
  // first one after this message hides it, unless a later message took its place meanwhile.
  // The press that showed it (a control that answers the press itself) reaches the stage after
  // it and does not count.
  Stage* st = stage();
  if (!st) return;
  const ListenerKey key{messageCount_.get(), "untilPress"};
  std::weak_ptr<DisplayObject> stageRef = st->self();
  const uint64_t presses = st->pressCount();
  st->removeEventListener(ev::MouseDown, key);  // the watch of an earlier one
  st->addEventListener(ev::MouseDown, key, [weak, count, shown, stageRef, key, presses](Event&) {
    auto s = std::dynamic_pointer_cast<Stage>(stageRef.lock());
    if (!s || s->pressCount() == presses) return;
    auto c = count.lock();
    auto mm = weak.lock();
    if (c && mm && c->shown == shown) mm->setVisible(false);
    s->removeEventListener(ev::MouseDown, key);
  });
}

void GameMc::showWords(const std::string& english, double ms) {
  auto m = clip("Mtxt");
  if (!m || english.empty()) return;
  auto field = std::dynamic_pointer_cast<TextField>(m->getChildByName(kWordsField));
  if (!field) {
    // As the levels' messages write theirs: one centred line across the clip.
    const Rect& art = m->placeholder();
    field = std::make_shared<TextField>();
    field->setName(kWordsField);
    field->setBox({art.x, art.y + 8, art.width > 0 ? art.width : 400, 24});
    field->setStyle({.text = "", .size = 16, .color = 0x000000, .align = TextAlign::Center});
    field->setSelectable(false);
    field->setMouseEnabled(false);
    m->addChild(field);
  }
  field->setText(english);
  showFrameWords(*m, false);
  shownMessage_ = {.frame = m->currentFrame(), .view = currentLabel(), .words = english};
  m->setVisible(true);
  hideMessageLater(m, ms, true);
}

void GameMc::refuse(int n) {
  if (n > 0)
    notice(n);
  else
    showWords(kNotYetWords);
}

const GameMc::ShownMessage* GameMc::messageShown() const {
  auto m = clip("Mtxt");
  if (!m || !m->visible() || shownMessage_.frame == 0 || m->currentFrame() != shownMessage_.frame)
    return nullptr;
  if (!shownMessage_.words.empty()) {
    auto field = m->getChildByName(kWordsField);
    if (!field || !field->visible()) return nullptr;
  }
  return &shownMessage_;
}

void GameMc::stateChanged() {
  const ShownMessage* shown = messageShown();
  if (shown && shown->when && !holds(*shown->when))
    if (auto m = clip("Mtxt")) m->setVisible(false);
}

CondReader GameMc::condReader() const {
  return CondReader{
      [this](std::string_view n) { return state().flag(n); },
      [this](std::string_view n) { return state().get(n).toInt(); },
      [this](std::string_view n) {
        auto m = clip(n);
        return m ? m->currentFrame() : 0;
      },
  };
}

bool GameMc::holds(const Cond& c) const { return engine::holds(c, condReader()); }

std::shared_ptr<MovieClip> GameMc::clip(std::string_view path) const {
  return std::dynamic_pointer_cast<MovieClip>(lookup(path));
}

std::shared_ptr<TextField> GameMc::textAt(std::string_view path) const {
  return std::dynamic_pointer_cast<TextField>(lookup(path));
}

void GameMc::hookPress(std::string_view path, void (GameMc::*fn)(Event&)) {
  if (auto o = lookup(path)) o->addEventListener(ev::MouseDown, this, fn);
}

void GameMc::hookClick(std::string_view path, void (GameMc::*fn)(Event&)) {
  if (auto o = lookup(path)) o->addEventListener(ev::Click, this, fn);
}

Point GameMc::positionIn(const DisplayObject& mover, const DisplayObject& target) {
  Point g = target.parent() ? target.parent()->localToGlobal({target.x(), target.y()})
                            : Point{target.x(), target.y()};
  return mover.parent() ? mover.parent()->globalToLocal(g) : g;
}

std::function<void()> GameMc::guard(std::function<void()> fn) {
  std::weak_ptr<DisplayObject> weak = self();
  return [weak, fn = std::move(fn)] {
    if (weak.lock()) fn();
  };
}

DisplayObjectPtr GameMc::getClass(std::string_view name) const {
  Host* h = host();
  return h ? h->getClass(name) : nullptr;
}

void GameMc::go(const std::string& label) {
  if (label.empty()) return;
  if (!hasLabel(label)) {
    traceWarn(kTag, describe() + ": no label '" + label + "'");
    return;
  }
  // A message speaks of the view it was shown in (also when the next is no scene of the rows,
  // the level's end).
  if (const ShownMessage* shown = messageShown(); shown && shown->view != label)
    if (auto m = clip("Mtxt")) m->setVisible(false);
  gotoAndStop(label);
  // An item the state says is used up leaves the strip whatever view its step played in (or
  // was left before it played), unless this is the inner view it is used in.
  applyUsedUp(UsedUpAt::Enter, label);
}

int GameMc::innerViewsFrom() const {
  return options_.nav.innerViewsFrom.empty() ? 0 : frameOf(options_.nav.innerViewsFrom);
}

bool GameMc::inInnerView() const {
  if (int from = innerViewsFrom(); from > 0) return currentFrame() >= from;
  return startsWith(currentLabel(), "iner");
}

bool GameMc::closeInnerViewOnBack() {
  if (!inInnerView() || pausevar || options_.nav.innerCloseName.empty()) return false;
  auto close = clip(options_.nav.innerCloseName);
  if (!close || !close->onStage() || !close->visible() || !close->mouseEnabled()) return false;
  for (auto* up = close->parent(); up; up = up->parent())
    if (!up->visible() || !up->mouseChildren()) return false;
  const Point at = close->localToGlobal({0, 0});
  for (const char* type : {ev::MouseDown, ev::MouseUp, ev::Click}) {
    Event e(type, true);
    e.stageX = at.x;
    e.stageY = at.y;
    close->dispatchEvent(e);
  }
  return true;
}

GameMc* logicOf(const DisplayObject* o) {
  for (const DisplayObject* p = o; p; p = p->parent())
    if (auto* mc = dynamic_cast<const GameMc*>(p)) return const_cast<GameMc*>(mc);
  return nullptr;
}

// ================================================================ save record

bool GameMc::hasSavedGame() const {
  const auto& rec = sharedobj.data;
  if (!rec) return false;
  const bool checkAlone = options_.save.check && options_.save.checkAlone;
  if (!checkAlone && rec->get(kSavedMarker.key).isUndefined()) return false;
  if (options_.save.check && rec->get(options_.save.check->key).isUndefined()) return false;
  return true;
}

void GameMc::markSaved() {
  state().writeKey(kSavedMarker.key, Value(kSavedMarker.value));
}

void GameMc::call() {
  LevelOwner asLevel(*this);
  bindSounds();
  hookClick("continuebtn", &GameMc::continuefun);
  sharedobj.data = document() ? document()->bbj : Object::make();
  if (!sharedobj.data) sharedobj.data = Object::make();
  auto cont = clip("continuebtn");
  if (!hasSavedGame()) {
    state().resets();
    sharedobj.data = Object::make();
    if (cont) cont->setVisible(false);
  } else {
    sharedfun();
    if (cont) cont->setVisible(true);
  }
}

void GameMc::sharedfun() {
  state().restoreAll(*sharedobj.data);
  if (!state().invFrameHint.get()) state().invFrameHint = Array::make();
  invFrameHint = state().invFrameHint.get();
}

void GameMc::clean() {
  sharedobj.data = Object::make();
  if (Host* h = host()) h->storeData1(sharedobj.data);
}

void GameMc::fun() {
  const auto& rec = sharedobj.data;
  if (!rec) return;
  Value v = rec->get("Dummy");
  if (v.isUndefined()) v = rec->get("langvar");
  if (v.isUndefined()) return;
  state().langvar = v.toNumber();
  lang();
}

void GameMc::playButtonSound(const std::string& name) {
  if (!name.empty()) playsound1(name);
}

void GameMc::playfn(Event&) {
  const ButtonSounds& sounds = options_.frames.buttonSounds;
  playButtonSound(sounds.play);
  if (hasSavedGame()) {
    if (auto popup = clip("sharedPopup")) {
      popup->setVisible(true);
      if (options_.frames.popupSetsLanguage)
        for (const char* name : {"lang1", "btnContinue", "btnPlay"})
          if (auto t = popup->child(name)) t->gotoAndStop(language());
    }
  } else {
    state().resets();
    clean();
    go("inst");
  }
  if (sounds.playClicksShell)
    if (Host* h = host()) h->ClickSoundFun();
}

void GameMc::continuefun(Event&) {
  go("game");
  playButtonSound(options_.frames.buttonSounds.continueGame);
}

void GameMc::playagnfn(Event&) {
  state().resets();
  clean();
  go("start");
}

void GameMc::backfn(Event&) {
  go("game");
  playButtonSound(options_.frames.buttonSounds.back);
}

// ================================================================ frames

void GameMc::startFrame() {
  stop();
  state().setStageIns(this);
  sharedobj.data = Object::make();
  state().bindRecord(&sharedobj);
  if (options_.sounds.startStopsSounds) {
    // Every sound but the level's music, which plays on where the hand-over started it.
    Host* h = host();
    if (SoundLibrary* lib = h ? h->soundLibrary() : nullptr)
      for (const auto& ch : lib->mixer().playing())
        if (ch != mySoundChanel) ch->stop();
  }
  if (auto cont = clip("continuebtn")) {
    cont->setButtonMode(true);
    cont->setVisible(false);
  }
  markOwnPanels();
  hookClick("continuebtn", &GameMc::continuefun);
  if (auto play = clip("playbtn")) play->setButtonMode(true);
  hookClick("playbtn", &GameMc::playfn);
  fun();
  if (!hasSavedGame()) {
    state().resets();
    if (auto cont = clip("continuebtn")) cont->setVisible(false);
  }
  invFrameHint = state().invFrameHint.get();
  if (auto lan = clip("lan_btn")) lan->setButtonMode(true);
  hookClick("lan_btn", &GameMc::lan_btnfn);
  state().setStageIns(this);
  sount = false;
  pausevar = false;
}

void GameMc::instFrame() {
  stop();
  if (auto back = clip("backbtn")) {
    back->setButtonMode(true);
    // It leads on into the level, so it reads as the way forward.
    back->setRole(Role::Button);
    back->setTitle("Play");
  }
  hookClick("backbtn", &GameMc::backfn);
  playButtonSound(options_.frames.buttonSounds.instFrame);
}

void GameMc::gameFrame() {
  // 1. task panel and progress bar
  if (auto panel = clip("taskcompl")) panel->setVisible(false);
  if (auto bar = clip("prog.lbar")) {
    bar->gotoAndStop(state().pcount.get());
    showProgressShare(*bar, progressShare(*bar));
  }
  stop();
  // What the rules of the view on screen take is marked as the game changes under them (a
  // holder that plays to where it waits, a flag another step sets).
  addEventListener(ev::EnterFrame, this, &GameMc::markDropPlaces);
  addEventListener(ev::EnterFrame, this, &GameMc::markStripArrows);
  // 3. strip and hint button: the strip shows its top
  nums = 0;
  if (auto container = lookup("mcContent.mcContainer")) container->setY(0);
  hookPress("hint_btn", &GameMc::BghintFun);
  ScrollbarContentExampleView();
  captionSlots();
  CCnum = 0;
  EnterTween = false;
  posXarray.clear();
  posYarray.clear();
  // 4. the start routine, after 5 ms
  Loop::current().callLater(kStartDelayMs, guard([this] { startgame(); }));
  // 5. music and the coin text
  if (options_.frames.gameFrameStartsMusic) levelsound();
  // The balance is written at once, so the bar never reads the movie's placeholder "0", and again
  // once the shell has settled what the level opened with.
  updateCoins();
  Loop::current().callLater(options_.frames.coinRefreshDelayMs, guard([this] { updateCoins(); }));
  // 6. hint state and tables
  DummyNo = ComeId = hintId = HID = zoomID = invDisNo = HitHHno = FHitHHno = GetFinNo = kMLL = 0;
  HEnterCom = reomvFin = reomvFin1 = GetFin = GolwDISINV = false;
  IMX = IMY = 0;
  jArr = {};
  backFrame1.clear();
  main1Arr = {""};
  main2Arr = {""};
  seeHintArr = {0};
  gameFrameLevel();
  for (const char* name : {"BGHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc", "coin5"})
    if (auto c = clip(name)) c->setVisible(false);
  if (auto free = clip("FreeZoomHintpath_mc")) {
    free->setVisible(false);
    free->gotoAndStop(1);
  }
  if (auto card = clip("mcHintContainer")) {
    card->setVisible(false);
    card->stop();
    if (auto close = card->child("btnclose"))
      close->addEventListener(ev::MouseDown, this, &GameMc::hintclose);
  }
  // The strip's probe areas only mark where its shown slots lie (hit-tested against them for
  // the inventory hint): a player sees nothing of them. Hidden, they keep their bounds.
  for (const char* name : {"mcContent.Hhit1", "mcContent.Hhit2", "mcContent.Hhit3", "mcContent.Hhit4"})
    if (auto h = lookup(name)) {
      h->setMouseEnabled(false);
      h->setVisible(false);
    }
  ShowEnter = false;
  // 7. the engine's references
  sount = true;
  state().setStageIns(this);
}

void GameMc::startgame() {
  ClassicState& d = state();
  const StartRoutine& start = options_.frames.start;
  if (start.clearsBackFrame) backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  d.bgsoundon = true;
  d.effctsound = true;
  if (auto card = clip("mcHintContainer"); card && start.hidesHintCard) {
    card->setVisible(false);
    card->gotoAndStop(1);
  }
  inventaryitemcount = options_.strip.slotCount;
  Host* h = host();
  if (auto mute = clip("btnMute")) mute->gotoAndStop(h && !h->effectsoundoff ? 2 : 1);
  if (auto music = clip("btnSound"); music && start.setsMusicButton)
    music->gotoAndStop(h && !h->bgsoundoff ? 2 : 1);
  interaction();
  hideinventary();
  innerWindowFunc();
  if (auto m = clip("Mtxt")) m->setVisible(false);
  hookPress(options_.tasks.buttonName, &GameMc::task_Fun);
  if (start.showsProgress) NProgresscheck1();
  if (options_.save.check) d.writeKey(options_.save.check->key, Value(options_.save.check->value));
  hintGlow = getClass("MHintani_mc");
  ghintGlow = getClass("MHintani_mc1");
  Hand_Mc1 = getClass("Hand_Mc");
  if (options_.nav.zoomOn == NavEvent::Press)
    addEventListener(ev::MouseDown, this, &GameMc::zoomFun);
  else
    addEventListener(ev::Click, this, &GameMc::zoomFun);
  go(d.currentlabel.text());
  if (start.clearsHints) GlowVisFalseFun();
  gameStarted();
  // The task panel for the first visit and for every task done but not yet shown. A game whose
  // tasks are all done is won: left with the last task's panel still open or during the level's
  // end, it goes on to the end with every task shown, and nothing is left to tap.
  const std::vector<int>& tasks = options_.tasks.list;
  const bool won = !tasks.empty() && std::all_of(tasks.begin(), tasks.end(),
                                                 [&d](int k) { return bool(d.task(k)); });
  if (won) {
    d.task_show.save(true);
    for (int k : tasks) d.taskShown(k).save(true);
    go(options_.tasks.endLabel);
    GroupObjShow();
    return;
  }
  bool open = !d.task_show && options_.tasks.opensAtFirstStart;
  for (int k : tasks)
    if (d.task(k) && !d.taskShown(k)) open = true;
  // Opened by itself, it goes at the player's next press off it, as a task's panel does, so
  // that it covers no view the player goes on to.
  if (open) {
    FinishAll();
    closeTasksAtNextPress();
  }
  GroupObjShow();
}

// ================================================================ navigation

void GameMc::zoomFun(Event& e) {
  std::string name = e.targetName();
  if (navigationBlocked(name)) return;
  if (navigateTo(name)) navigated(name);
}

bool GameMc::navigateTo(const std::string& name) {
  auto hideMessage = [this] {
    if (auto m = clip("Mtxt")) m->setVisible(false);
  };
  if (name == "downbtn") {
    if (options_.nav.backClearsScrollWait) reomvFin = false;
    playsound(options_.nav.backSound);
    GlowVisFalseFun();
    go(backFrame);
    hideMessage();
    return true;
  }
  if (!options_.nav.innerCloseName.empty() && name == options_.nav.innerCloseName) {
    if (options_.nav.closeClearsScrollWait) reomvFin = false;
    GlowVisFalseFun();
    int openedBy = 0;
    if (auto s = showOpenerSlot()) openedBy = s->currentFrame();
    playsound(options_.nav.backSound);
    std::string view = currentLabel();
    applyUsedUp(UsedUpAt::Close, view, openedBy);
    innerViewClosed(view);
    go(lastFrame);
    hideMessage();
    return true;
  }
  if (!options_.nav.subCloseName.empty() && name == options_.nav.subCloseName) {
    playsound(options_.nav.backSound);
    GlowVisFalseFun();
    go(options_.nav.subCloseTarget == SubViewTarget::PrevsFrame ? prevsFrame : lastFrame);
    return true;
  }
  if (options_.strip.names.count(name) > 0) {
    if (!options_.strip.tapSound.empty()) playsound(options_.strip.tapSound);
    GlowVisFalseFun();
    arrowStep(name);
    return true;
  }
  if (zoomFunLevel(name)) return false;  // the level's own row did it all
  auto alias = options_.nav.roomAliases.find(name);
  if (alias != options_.nav.roomAliases.end() || isRoomLabel(name)) {
    playsound(kNavSound);
    go(alias != options_.nav.roomAliases.end() ? alias->second : name);
    GlowVisFalseFun();
    return true;
  }
  if (options_.nav.extraSceneNames.count(name) > 0) {
    playsound(kNavSound);
    go(name);
    GlowVisFalseFun();
    return true;
  }
  if (!options_.nav.closeUpMarker.empty() && name.find(options_.nav.closeUpMarker) != std::string::npos) {
    if (options_.nav.closeUpHidesMessage) hideMessage();
    if (options_.nav.closeUpClearsFirst) GlowVisFalseFun();
    go(name);
    const std::string& sound =
        options_.nav.closeUpSound.empty() ? kNavSound : options_.nav.closeUpSound;
    if (options_.nav.closeUpSoundOwnChannel)
      playsound1(sound);
    else
      playsound(sound);
    if (!options_.nav.closeUpClearsFirst) GlowVisFalseFun();
    if (options_.hints.listSeenCloseUps) {
      for (size_t k = 1; k < main2Arr.size(); ++k) {
        if (main2Arr[k] != name) continue;
        HID = static_cast<int>(k);
        Host* h = host();
        if (!h) break;
        if (!h->SarrShownHint) h->SarrShownHint = Array::make();
        h->SarrShownHint->push(Value(std::to_string(h->ssst) + std::to_string(k)));
        if (h->sharedobj3) h->sharedobj3->set("SarrShownHint", Value(h->SarrShownHint));
        break;
      }
    }
    reomvFin = false;
    return true;
  }
  return false;
}

}  // namespace lf::engine
