// The play clock, pause, sounds, the progress bar, the task panel and the level end.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "engine/document.h"
#include "engine/game_mc.h"
#include "engine/tutorial.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/sound/effects.h"
#include "platform/trace/trace.h"

namespace lf::engine {

namespace {
constexpr double kEffectMs = 1000;  // length of a library sound that names none
constexpr double kWrongCodeMs = 600;

std::string twoDigits(int v) {
  std::string s = Value(v).toString();
  return s.size() == 1 ? "0" + s : s;
}
}  // namespace

// ================================================================ sounds

void GameMc::bindSounds() {
  if (sounds_) return;
  Host* h = host();
  SoundLibrary* shellSounds = h ? h->soundLibrary() : nullptr;
  if (!shellSounds) return;
  sounds_ = std::make_unique<SoundLibrary>(shellSounds->mixer(), shellSounds);
  // The level movie's own sounds: the sound symbols of its description.
  if (auto lib = std::dynamic_pointer_cast<Library>(symbolSource()))
    if (const auto& movie = lib->movie())
      for (const auto& [name, info] : movie->symbols)
        if (info && info->kind == SymbolKind::Sound) sounds_->add(name, kEffectMs);
  if (options_.sounds.music) sounds_->addMusic("bgSound", *options_.sounds.music, options_.sounds.musicVolume);
  // The engine's own effects.
  if (!sounds_->has(kWrongCodeSound)) sounds_->add(std::string(kWrongCodeSound), kWrongCodeMs);
}

void GameMc::stopAllSounds() {
  Host* h = host();
  if (SoundLibrary* lib = h ? h->soundLibrary() : nullptr) lib->mixer().stopAll();
}

bool GameMc::effectsOn(SwitchSource from) const {
  if (from == SwitchSource::Document) {
    auto* doc = document();
    return doc && doc->effectsoundoff;
  }
  Host* h = host();
  return h && h->effectsoundoff;
}

void GameMc::playsound(std::string_view name) {
  if (!effectsOn(SwitchSource::Shell)) return;
  if (options_.sounds.arrowIsShellClick && name == "arrowsnd") {
    if (Host* h = host()) h->ClickSoundFun();
    return;
  }
  bindSounds();
  if (!sounds_) return;
  if (options_.sounds.effectCutsPrevious) stopSound();
  mySoundChanel1 = sounds_->play(name, 0, kEffectVolume);
}

void GameMc::playsound1(std::string_view name) {
  if (!effectsOn(options_.sounds.playsound1Switch)) return;
  bindSounds();
  if (sounds_) sounds_->play(name, 0, kEffectVolume);
}

void GameMc::stopSound() {
  if (mySoundChanel1) mySoundChanel1->stop();
}

void GameMc::glowsound() {
  if (options_.sounds.glowSoundsOwnChannel)
    playsound1("glSound");
  else
    playsound("glSound");
}

void GameMc::glowsound1() {
  if (options_.sounds.glowSoundsOwnChannel)
    playsound1("glSound1");
  else
    playsound("glSound1");
}

void GameMc::levelsound() {
  LevelOwner asLevel(*this);
  Host* h = host();
  auto* doc = document();
  bool on = options_.sounds.musicSwitch == SwitchSource::Document ? (doc && doc->bgsoundoff)
                                                           : (h && h->bgsoundoff);
  if (!on) {
    if (mySoundChanel) mySoundChanel->stop();
    return;
  }
  bindSounds();
  if (!sounds_) return;
  bool playing = mySoundChanel && mySoundChanel->isPlaying();
  if (options_.sounds.levelsoundStopsAll) {
    // Every other sound stops; the music loop itself is never started twice.
    for (const auto& ch : sounds_->mixer().playing())
      if (ch != mySoundChanel || !playing) ch->stop();
  }
  if (playing) return;
  mySoundChanel = sounds_->play("bgSound", INT_MAX, options_.sounds.musicVolume);
}

// ================================================================ clock and buttons

void GameMc::interaction() {
  restartClock();
  // A level whose second marker alone tells a saved game reads the first for the clock only.
  bool saved = hasSavedGame();
  if (options_.save.check && options_.save.checkAlone)
    saved = sharedobj.data && !sharedobj.data->get(kSavedMarker.key).isUndefined();
  if (!saved)
    if (auto t = textAt("timeText")) t->setText("0:0");
  if (auto mute = clip("btnMute")) {
    mute->setButtonMode(true);
    mute->addEventListener(ev::Click, this, &GameMc::soundActions);
  }
  hookPress("pausebut", &GameMc::pauseGame);
  hookClick("btnSound", &GameMc::bgsoundActions);
  hookPress("earnbtn1", &GameMc::EarnFun1);
  if (options_.clock.pauseStyle == PauseStyle::OwnClip)
    if (auto own = clip("pauseMc")) {
      // The way back from the level's own pause clip: a press on it while it shows frame 2.
      std::weak_ptr<DisplayObject> weak = self();
      own->on(ev::MouseDown, [weak, this](Event&) {
        if (!weak.lock()) return;
        auto p = clip("pauseMc");
        if (!p || p->currentFrame() == 1) return;
        p->gotoAndStop(1);
        soundreset();
      });
    }
}

void GameMc::restartClock() {
  LevelOwner asLevel(*this);
  if (id != 0) Loop::current().cancel(id);
  id = Loop::current().setInterval(1000, guard([this] { timerfun(); }));
}

void GameMc::timerfun() {
  LevelOwner asLevel(*this);
  if (pausevar) return;
  if (options_.clock.stopsAtCong && currentLabel() == "cong") return;
  ClassicState& d = state();
  d.timeCount.save(d.timeCount + 1);
  if (options_.clock.writesSaved) markSaved();
  int t = d.timeCount;
  int seconds = t % 60;
  int minutes = t / 60;
  if (options_.clock.callsTimerFun) timerFun(minutes, seconds);
  sec = twoDigits(seconds);
  min = twoDigits(minutes);
  if (auto text = textAt("timeText")) text->setText(min + ":" + sec);
}

void GameMc::pauseGame(Event&) {
  pausevar = true;
  if (options_.clock.pauseStyle == PauseStyle::OwnClip) {
    if (auto own = clip("pauseMc")) {
      own->setVisible(true);
      own->gotoAndStop(2);
    }
  } else if (Host* h = host()) {
    if (auto overlay = h->pauseMc()) overlay->setVisible(true);
  }
  stopAllSounds();
  GlowVisFalseFun();
  callApp();
  playsound(kClickSound);
}

void GameMc::pauseFun() { pausevar = true; }

void GameMc::resumeFun() { soundreset(); }

void GameMc::soundreset() {
  LevelOwner asLevel(*this);
  pausevar = false;
  if (sount) {
    if (options_.clock.pauseStyle == PauseStyle::OwnClip) {
      auto own = clip("pauseMc");
      if (own && own->visible() && own->currentFrame() != 1) pausevar = true;
    } else if (Host* h = host()) {
      auto overlay = h->pauseMc();
      if (overlay && overlay->visible()) pausevar = true;
    }
  }
  auto* doc = document();
  if (doc && doc->bgsoundoff) levelsound();
}

void GameMc::soundActions(Event&) {
  if (options_.sounds.buttonsClearHints) GlowVisFalseFun();
  if (auto mute = clip("btnMute")) mute->gotoAndStop(mute->currentFrame() == 1 ? 2 : 1);
  BghintFun_tut();  // the tutorial's mark back, while it runs
  if (Host* h = host()) h->mutefun();
  playsound(kClickSound);
}

void GameMc::bgsoundActions(Event&) {
  auto music = clip("btnSound");
  auto* doc = document();
  if (music && doc) {
    if (music->currentFrame() == 1) {
      stopAllSounds();
      doc->bgsoundoff = false;
      music->gotoAndStop(2);
    } else {
      doc->bgsoundoff = true;
      music->gotoAndStop(1);
    }
  }
  if (options_.sounds.buttonsClearHints) GlowVisFalseFun();
  BghintFun_tut();
  if (Host* h = host()) h->bgmutefun();
  levelsound();
  playsound(kClickSound);
}

void GameMc::removel() {
  stopAllSounds();
  if (id != 0) Loop::current().cancel(id);
  id = 0;
  removeEventListener(ev::EnterFrame, this, &GameMc::markDropPlaces);
  removeEventListener(ev::EnterFrame, this, &GameMc::markStripArrows);
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s) continue;
    s->removeEventListener(ev::MouseDown, this, &GameMc::downFun);
    if (options_.frames.removelKeepsSlotHover) continue;
    s->removeEventListener(ev::MouseOver, this, &GameMc::mouseOver);
    s->removeEventListener(ev::MouseOut, this, &GameMc::mouseOut);
  }
  if (auto mute = lookup("btnMute"))
    mute->removeEventListener(ev::Click, this, &GameMc::soundActions);
  if (auto pause = lookup("pausebut"))
    pause->removeEventListener(ev::MouseDown, this, &GameMc::pauseGame);
  removeEventListener(ev::MouseLeave, this, &GameMc::upFun1);
  removeEventListener(ev::MouseUp, this, &GameMc::upFun);
  // Only a navigation bound on press is taken off; one bound on click stays.
  removeEventListener(ev::MouseDown, this, &GameMc::zoomFun);
}

void GameMc::attachInputHandlers() {
  LevelOwner asLevel(*this);
  addEventListener(ev::Click, this, &GameMc::zoomFun);
  addEventListener(ev::EnterFrame, this, &GameMc::markDropPlaces);
  addEventListener(ev::EnterFrame, this, &GameMc::markStripArrows);
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s) continue;
    s->addEventListener(ev::MouseDown, this, &GameMc::downFun);
    s->addEventListener(ev::MouseOver, this, &GameMc::mouseOver);
    s->addEventListener(ev::MouseOut, this, &GameMc::mouseOut);
  }
  if (auto mute = lookup("btnMute")) mute->addEventListener(ev::Click, this, &GameMc::soundActions);
  hookPress("pausebut", &GameMc::pauseGame);
  addEventListener(ev::MouseLeave, this, &GameMc::upFun1);
  addEventListener(ev::MouseUp, this, &GameMc::upFun);
}

void GameMc::EarnFun1(Event&) {
  const ButtonSound& sound = options_.frames.earnButtonSound;
  const std::string name = sound.name.empty() ? kClickSound : sound.name;
  if (sound.first) playsound(name);
  GlowVisFalseFun();
  if (Host* h = host()) h->earnCoins(Host::JUST_EARN_COINS);
  if (!sound.first) playsound(name);
}

void GameMc::lan_btnfn(Event&) {
  if (Host* h = host()) h->main_langfun();
  playsound1(options_.sounds.langButtonSound);
}

// ================================================================ progress and tasks

void GameMc::NProgresscheck() {
  ClassicState& d = state();
  const ProgressOptions& p = options_.progress;
  if (p.fullCount > 0 && !p.fullFlag.empty() && d.flag(p.fullFlag))
    d.pcount.save(p.fullCount);
  else
    d.pcount.save(d.pcount + p.steps.at(d.pcount));
  progressUnrecorded_ = false;
  NProgresscheck1();
}

void GameMc::progressStepPending() {
  ClassicState& d = state();
  d.pcount = d.pcount + options_.progress.steps.at(d.pcount);
  progressUnrecorded_ = true;
  NProgresscheck1();
}

void GameMc::recordProgress() {
  if (!progressUnrecorded_) return;
  progressUnrecorded_ = false;
  state().pcount.write();
}

void GameMc::holdStep(const std::string& name, std::function<void()> finish) {
  heldSteps_[name] = std::move(finish);
}

void GameMc::finishStep(const std::string& name) {
  auto it = heldSteps_.find(name);
  if (it == heldSteps_.end()) return;
  std::function<void()> finish = std::move(it->second);
  heldSteps_.erase(it);
  if (finish) finish();
}

void GameMc::settleSteps() {
  if (heldSteps_.empty()) return;
  auto keep = self();  // a step's end may navigate
  settling_ = true;
  // A step finished may hold another (a landing that starts a run): those are finished too.
  for (int round = 0; !heldSteps_.empty() && round < 16; ++round)
    finishStep(heldSteps_.begin()->first);
  settling_ = false;
}

void GameMc::NProgresscheck1() {
  auto bar = clip("prog.lbar");
  if (!bar) return;
  if (!options_.progress.fullFlag.empty() && state().flag(options_.progress.fullFlag)) {
    bar->gotoAndStop(bar->totalFrames());
    showProgressShare(*bar, 1);
    return;
  }
  bar->gotoAndStop(state().pcount + options_.progress.frameOffset);
  showProgressShare(*bar, progressShare(*bar));
}

double GameMc::progressShare(const MovieClip& bar) {
  const int end = options_.progress.end > 0 ? options_.progress.end : bar.totalFrames() - 1;
  return end > 0 ? static_cast<double>(state().pcount) / end : 1;
}

void GameMc::showProgressShare(MovieClip& bar, double share) {
  // The bar is drawn as a bar filled to the level's share done, not as a count of frames: the
  // frame's step text goes, so that the bar draws its fill (a clip whose only parts show
  // nothing draws no box of its own).
  std::vector<DisplayObjectPtr> texts;
  for (const auto& c : bar.children())
    if (c->asText()) texts.push_back(c);
  for (const auto& t : texts) bar.removeChild(t);
  // An empty bar keeps a sliver of width: a clip scaled to nothing has no inverse to test
  // presses with. It takes no presses either way.
  bar.setMouseEnabled(false);
  bar.setScaleX(std::clamp(share, 0.001, 1.0));
}

void GameMc::FinishAll() {
  ClassicState& d = state();
  GlowVisFalseFun();
  auto panel = clip("taskcompl");
  if (!panel) return;
  // Opened now, it stands until its close unless the caller has it go at the next press again:
  // a close due from an earlier opening by itself (the press that answers the tutorial, which
  // opens the panel on purpose) must not take it away.
  if (Stage* st = stage()) st->removeEventListener(ev::MouseDown, ListenerKey{this, "tasksUntilPress"});
  panel->setVisible(true);
  for (int k = 1; k <= 3; ++k) {
    if (auto tick = panel->find("Mission" + std::to_string(k) + ".a1")) tick->gotoAndStop(1);
    // A level with fewer tasks hides the spare row: its tick box and its line of words.
    if (options_.tasks.hiddenMissions.count(k) > 0)
      for (const std::string& part : {"Mission" + std::to_string(k), "txt.task" + std::to_string(k)})
        if (auto row = panel->lookup(part)) row->setVisible(false);
  }
  auto button = std::dynamic_pointer_cast<MovieClip>(panel->lookup("mpan.Tbtn"));
  bool last = !options_.tasks.list.empty() && d.task(options_.tasks.list.back());
  if (button) {
    if (!d.task_show || !options_.tasks.buttonRemembersClose)
      button->gotoAndStop(1);
    else if (!last)
      button->gotoAndStop(2);
  }
  std::string lang = language();
  for (const char* name : {"txt", "txt1", "mpan.Tbtn.txt"})
    if (auto t = std::dynamic_pointer_cast<MovieClip>(panel->lookup(name))) t->gotoAndStop(lang);
  if (auto close = panel->lookup("btclose")) {
    close->addEventListener(ev::MouseDown, this, &GameMc::taskclose_Fun);
    close->setTitle("Close");
  }
  if (options_.tasks.panelTurnsInputOn) d.enabletrue();
  for (size_t i = 0; i < options_.tasks.list.size(); ++i) {
    int k = options_.tasks.list[i];
    if (!d.task(k)) continue;
    if (auto tick = std::dynamic_pointer_cast<MovieClip>(
            panel->lookup("Mission" + std::to_string(k) + ".a1")))
      tick->gotoAndStop(2);
    if (!button) continue;
    if (i + 1 == options_.tasks.list.size() && options_.tasks.buttonShowsDone) {
      button->gotoAndStop(3);
    } else {
      button->gotoAndStop(2);
      if (auto t = std::dynamic_pointer_cast<MovieClip>(button->lookup("txt")))
        t->gotoAndStop(lang);
    }
  }
  if (button) showTaskState(*button);
  showTaskLines(*panel);
  // A line drawn anew (its words on another language's frame) is written again.
  panel->addEventListener(ev::Added, this, &GameMc::taskLineAdded);
}

void GameMc::taskLineAdded(Event& e) {
  auto panel = clip("taskcompl");
  const DisplayObjectPtr added = e.target();
  if (panel && added && added->asText()) showTaskLines(*panel);
}

void GameMc::showTaskLines(MovieClip& panel) {
  // The tick box alone is a shade: the line's own words say that the task is done, after the
  // mark "✓" (the shell's words translate the words after it as the words alone).
  const std::string done = "\u2713 ";
  std::function<void(DisplayObject&, bool)> write = [&](DisplayObject& o, bool ticked) {
    if (TextField* field = o.asText()) {
      const std::string& words = field->text();
      const bool marked = words.starts_with(done);
      if (ticked && !marked && !words.empty()) field->setText(done + words);
      if (!ticked && marked) field->setText(words.substr(done.size()));
      return;
    }
    if (auto box = o.asContainer())
      for (const auto& c : box->children()) write(*c, ticked);
  };
  for (int k = 1; k <= 3; ++k) {
    const bool ticked = std::find(options_.tasks.list.begin(), options_.tasks.list.end(), k) !=
                            options_.tasks.list.end() &&
                        state().task(k);
    // A task's words: a text field of the panel, or a clip of them per language in `txt`.
    for (const std::string& path : {"txt.task" + std::to_string(k), "task" + std::to_string(k)})
      if (auto line = panel.lookup(path)) write(*line, ticked);
  }
}

void GameMc::showTaskState(MovieClip& button) {
  // The panel's button is the tasks' state, not a control: its words say which.
  // A button that never shows its done frame still says so once every task is done.
  static const char* const kStates[] = {"New tasks", "Tasks in progress", "All tasks done"};
  ClassicState& d = state();
  const bool allDone = !options_.tasks.list.empty() &&
                       std::all_of(options_.tasks.list.begin(), options_.tasks.list.end(),
                                   [&d](int k) { return bool(d.task(k)); });
  // Its done frame (shown once the last task of the list is done) reads "in progress" while an
  // earlier task is still open.
  const int frame = allDone ? 3 : std::clamp(button.currentFrame(), 1, 2);
  if (auto words = std::dynamic_pointer_cast<MovieClip>(button.lookup("txt")))
    for (const auto& c : words->children())
      if (TextField* field = c->asText()) field->setText(kStates[frame - 1]);
}

void GameMc::task_Fun(Event&) {
  GlowVisFalseFun();
  FinishAll();
}

void GameMc::taskclose_Fun(Event&) {
  if (!options_.tasks.closeSound.empty()) playsound(options_.tasks.closeSound);
  closeTaskPanel();
}

void GameMc::closeTaskPanel() {
  ClassicState& d = state();
  if (auto panel = clip("taskcompl")) panel->setVisible(false);
  d.task_show.save(true);
  bool allDone = !options_.tasks.list.empty();
  for (int k : options_.tasks.list) {
    if (d.task(k))
      d.taskShown(k).save(true);
    else
      allDone = false;
  }
  if (allDone && d.taskShown(options_.tasks.list.back()))
    go(options_.tasks.endLabel);
  else
    BghintFun_tut();  // the tutorial's next step, while it runs
}

void GameMc::completeTask(int k) {
  state().task(k).save(true);
  FinishAll();
  closeTasksAtNextPress();
}

void GameMc::closeTasksAtNextPress() {
  Stage* st = stage();
  auto panel = clip("taskcompl");
  if (!st || !panel || !panel->visible()) return;
  const std::vector<int>& tasks = options_.tasks.list;
  ClassicState& d = state();
  if (!tasks.empty() && std::all_of(tasks.begin(), tasks.end(), [&d](int k) { return bool(d.task(k)); }))
    return;
  // The press that finished the task (a control answering it itself) reaches the stage after
  // this and does not count.
  const ListenerKey key{this, "tasksUntilPress"};
  const uint64_t presses = st->pressCount();
  std::weak_ptr<DisplayObject> stageRef = st->self();
  std::weak_ptr<MovieClip> weakPanel = panel;
  std::weak_ptr<DisplayObject> logic = self();
  st->removeEventListener(ev::MouseDown, key);
  st->addEventListener(ev::MouseDown, key, [this, stageRef, weakPanel, logic, key, presses](Event& e) {
    auto s = std::dynamic_pointer_cast<Stage>(stageRef.lock());
    if (!s || s->pressCount() == presses) return;
    s->removeEventListener(ev::MouseDown, key);
    auto p = weakPanel.lock();
    if (!logic.lock() || !p || !p->visible()) return;
    // The press itself may have done the last task (the panel shown again says every task is
    // done): that panel stays until its close, which ends the level.
    const std::vector<int>& all = options_.tasks.list;
    ClassicState& done = this->state();
    if (!all.empty() && std::all_of(all.begin(), all.end(), [&done](int k) { return bool(done.task(k)); }))
      return;
    // A press on the panel is the player's answer to it (its close, say).
    for (DisplayObject* t = e.target().get(); t; t = t->parent())
      if (t == p.get()) return;
    // While the tutorial's pages stand, the press turns them; their end shows the task panel.
    for (const auto& c : children())
      if (c && c->visible() && dynamic_cast<const TutorialPanel*>(c.get())) return;
    closeTaskPanel();
  });
}

void GameMc::finishLevel() {
  removel();
  const int last = options_.tasks.list.empty() ? 3 : options_.tasks.list.back();
  if (!state().task(last)) completeTask(last);
}

std::string GameMc::scoreText(int timeCount) {
  // 100000 / 0 is Infinity in the script's arithmetic: the text is "Infinity", never a fault.
  double v = 1000.0 + 100000.0 / static_cast<double>(timeCount);
  return Value::number(std::floor(v + 0.5)).toString();
}

void GameMc::congFrame() {
  stop();
  // The level is over: its clock never runs on past this frame.
  if (id != 0) Loop::current().cancel(id);
  id = 0;
  if (auto s = textAt("score"))
    s->setText(scoreText(std::max<int>(state().timeCount, options_.clock.scoreLeastSeconds)));
  stopAllSounds();
  state().resets();
  clean();
  hookClick("playagnbtn", &GameMc::playagnfn);
  sount = false;
  checkRFun();
  shared_object();
  hookClick("MainMeneumc", &GameMc::ff);
  if (options_.frames.congRemovesInput) {
    removel();
    clean();
  }
}

void GameMc::shared_object() {
  if (Host* h = host()) h->shared_object(levelNumber());
}

void GameMc::ff(Event&) {
  auto keep = self();  // the shell unloads the level inside MainMenu
  if (Host* h = host()) h->MainMenu();
  if (!options_.frames.buttonSounds.menu.empty()) playsound(options_.frames.buttonSounds.menu);
}

void GameMc::checkRFun() {
  if (Host* h = host()) h->checkRFun();
}

void GameMc::rFun() {
  if (Host* h = host()) h->rFun();
}

}  // namespace lf::engine
