// The logic clip (`GameMc_<N>`): the level engine every level runs on. One labelled timeline
// holds the level's screens: "start", "inst", "game" (the engine's set-up), the rooms "main<K>",
// the close-ups "zoom<K>", the inner item views "iner<K>", "finalAnimation" and "cong".
//
// Every operation carries the name the level content calls it by. A level changes behaviour
// through its EngineOptions (options.h), its tables (item-use rules, hint chains, item names,
// hint order, filled in its game frame hook) and the virtual operations below, which are the
// named hooks (engine/README.md lists them); the others are the engine's alone.
//
// Time: every delayed call, interval and tween the engine starts is armed with the loop owner
// current in the handler or frame script that starts it, which is the level movie's owner; the
// movie's unload drops them all.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conditions.h"
#include "engine/hint_lists.h"
#include "engine/languages.h"
#include "engine/host.h"
#include "engine/options.h"
#include "engine/scenes.h"
#include "engine/state.h"
#include "engine/hint_lists.h"
#include "engine/tables.h"
#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"

namespace lf::engine {

class LevelDocument;

// What a control says, where its level has no notice of its own, when it refuses a tap or its
// right answer because a step it waits for (a clue seen, an item used, another lock opened) is
// not done: true of every such step.
inline constexpr const char* kNotYetWords = "Something else must be done first.";
// How long the words of an item a step used up stand (GameMc::useUp).
inline constexpr double kUsedUpWordsMs = 4000;

// Makes the loop owner of a level object current for a scope: the operations the shell calls on
// a level (from its own handlers) arm their timers, listeners and tweens for the level.
class LevelOwner {
 public:
  explicit LevelOwner(const DisplayObject& o) : scope_(Loop::current(), o.owner()) {}

 private:
  Loop::OwnerScope scope_;
};

// A callback for the shell's answer (a charge, a question) that runs `fn` as the level, and does
// nothing once the level object `self` is gone.
HelpCallback guarded1(const std::shared_ptr<DisplayObject>& self, std::function<void(bool)> fn);

// The 25 language names are engine/languages.h's kLanguages (table K of the item names is
// language K).

class GameMc : public MovieClip {
 public:
  explicit GameMc(EngineOptions options = {});
  ~GameMc() override;

  // The level's state class (`Data_<N>`).
  virtual ClassicState& state() = 0;
  const ClassicState& state() const { return const_cast<GameMc*>(this)->state(); }
  const EngineOptions& options() const { return options_; }
  EngineOptions& options() { return options_; }

  // The document class this clip is placed on, and the shell it was handed (`Mc_root`).
  LevelDocument* document() const;
  Host* host() const;
  int levelNumber() const;       // the document's `WalkThrough_url_no`
  std::string language() const;  // the document's `languge`

  void init() override;

  // ================================================================ save record
  RecordHolder sharedobj;
  virtual void call();
  virtual void sharedfun();
  void clean();
  void fun();
  virtual void lang() {}
  bool hasSavedGame() const;  // the record carries the marker(s)
  void markSaved();           // writes the marker
  void playfn(Event& e);
  void continuefun(Event& e);
  void playagnfn(Event& e);
  void backfn(Event& e);

  // ================================================================ frames
  // The scripts of "start", "inst", "game" and "cong". A level that adds to one overrides it and
  // calls the engine's.
  void startFrame();
  void instFrame();
  virtual void gameFrame();
  virtual void congFrame();
  // The level's part of the game frame: item names, hint order, seen marks.
  virtual void gameFrameLevel() {}
  // The level's scene rows (engine/scenes.h), set by its constructor: every label between
  // "game" and "finalAnimation" runs `sceneStep` on entry.
  SceneRows scenes;
  void sceneStep(const std::string& label);
  // The hot spots of `label` hidden and its hint marks set as the state has them now, as its
  // scene step does on entry: for a view whose own clip finished what one of its close-ups
  // holds (a lock drawn again in its room).
  void refreshSpots(const std::string& label);
  // Hook of the scene step: what the level does after the rows for `label`.
  virtual void sceneEntered(const std::string& label) { (void)label; }
  // A scene script for `label` in place of the scene step (level content; runs each time the
  // clip enters it).
  void addScene(const std::string& label, std::function<void()> script);
  // The common head of room and close-up scripts: resume point, marker, back target.
  void roomScene(const std::string& label);
  void closeUpScene(const std::string& label, const std::string& back);
  // Shows frame `frame` of `Mtxt` for `ms` (kUntilPress: until the player's next press), in the
  // view on screen: entering another view hides it, and a message shown on entry while `when`
  // holds goes as soon as `when` stops holding.
  static constexpr double kUntilPress = -1;
  void showMessage(int frame, double ms, std::optional<Cond> when = std::nullopt);
  // The message on screen: its frame, the view it was shown in and the condition it stands by
  // (none for a notice of a tap); nullptr when `Mtxt` shows none.
  struct ShownMessage {
    int frame = 0;
    std::string view{};
    std::optional<Cond> when{};
    std::string words{};  // the engine's own words shown in place of a frame's (showWords)
  };
  const ShownMessage* messageShown() const;
  // A saved field changed: a message whose condition no longer holds goes.
  void stateChanged();
  // Hook: the notice `n` an object asks for (a lock whose clue is not seen yet); by default
  // frame n of `Mtxt` until the player's next press, so that it is still there for a player who
  // looks after the tap.
  virtual void notice(int n) { showMessage(n, kUntilPress); }
  // Shows `english`, a text every level shares (engine/words.tsv, drawn in the player's
  // language), in the message clip for `ms` as the notice of a tap (by default until the next
  // press), in place of the words of the frame it stands on; it goes with its view as any
  // message does.
  void showWords(const std::string& english, double ms = kUntilPress);
  // The notice `n` of the level (GameMc::notice), or with 0 the engine's `kNotYetWords`: what a
  // control says when it takes a tap, or holds its right answer, while what it waits for does
  // not hold.
  void refuse(int n);
  // A table condition on this level: its flags and counters, and frames of its clips.
  bool holds(const Cond& c) const;
  // What conditions read of this level: its flags, counters and clips' frames.
  CondReader condReader() const;

  // ================================================================ inventory strip
  int inventaryitemcount = 30;
  std::vector<bool> placed;  // placed[K]: slot K holds an item (1-based; one spare past the end)
  std::vector<double> posXarray, posYarray;  // home of slot K at index K
  ArrayPtr invFrameHint;
  int CCnum = 0;
  bool EnterTween = false;
  double nums = 0;
  std::shared_ptr<MovieClip> mcObj;
  // Item names: table 0 is the base table, 1..25 one per language number.
  std::vector<std::vector<std::string>> strInventoryObject;
  // Fills strInventoryObject from the level's items.tsv (engine/item_names.h); a malformed file
  // leaves every name empty and says why in the trace.
  void setItemNames(std::string_view tsv);

  std::shared_ptr<MovieClip> slot(int k) const;     // mcContent.mcContainer.i<k>
  int slotNumber(const DisplayObject& slot) const;  // its name without the "i", 0 if none
  // The slot of the item whose inner view is open (hidden while the view shows the item).
  bool isHiddenOpener(const DisplayObject& slot) const;
  // The slot the open inner view was opened from (`lastobj`), shown again unless it holds no
  // item any more (its item used up in the view and the strip closed up over it).
  std::shared_ptr<MovieClip> showOpenerSlot();
  std::string itemName(int frame) const;            // in the table of the shell's language
  // The name a slot holding item `frame` reads now (`StripOptions::readsAs`).
  std::string slotItemName(int frame) const;
  // Captions for the placeholder drawing: an item's name in the shell's language, written on a
  // room object that offers it; each slot shows the name of the item it holds.
  MovieClip::CaptionFn itemCaption(int item);
  void captionSlots();

  // `step`: whether this pick-up takes a progress step (unset: `pickUp.advancesProgress`).
  // `pieces`: how many pieces of a group item it takes at once (a bunch), added to the count.
  void clickFunction(int Num, const std::string& namestring, std::optional<bool> step = {},
                     int pieces = 1);
  void OncompleteFunction3(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                                   const std::string& namestring);
  void OncompleteFunction(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                          const std::string& namestring, int pieces = 1);
  void TweenAgain(int num, std::shared_ptr<MovieClip> fly, const std::string& namestring,
                  int pieces = 1);
  void nameFlyingItem(MovieClip& fly) const;
  void OncompleteFunction2(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                           const std::string& namestring, int pieces = 1);
  // The end of every pick-up: the task rules (`taskRules`), then input back on (input first
  // with `pickUp.inputOnBeforeTaskRules`), the group counters, the used-up rows `atPickUp`, then the
  // hook `pickUpEnded`.
  virtual void OncompleteFunction1();
  virtual void pickUpEnded() {}
  int checkEmpyplace1() const;
  int checkEmpyplace() const;
  int checkGroupplace(int frame);
  void Goreverse();
  void SetFrame();
  void rearrange();
  void restore();
  void hideinventary();
  // Slot `k` from its record `inven<k>` (with `strip.slotRecords`); false when the record holds
  // no item the slot can show.
  bool restoreSlotFromRecord(int k, MovieClip& s);
  void ScrollbarContentExampleView();
  void update(double position);
  // A tap on the scroll bar's arrow (-1 up, +1 down): the window moves by a whole step of slots
  // from where it rests, however fast the taps come, and stays at either end.
  void barArrow(int direction);
  // Moves the strip to its resting place y (in 0.5 s) and puts the bar's thumb where it rests.
  void scrollStripTo(double y);
  // What every move of the strip by the bar does besides the move: the hint marks cleared, the
  // arrow sound.
  void stripScrollEffects();
  // How far the bar's travel moves the strip: its height less the window's.
  double stripRange() const;
  // The strip's arrows are drawn dimmed at the end they cannot scroll past (run on every frame).
  void markStripArrows();
  // The strip's arrow steps (`StripOptions::arrowStep`): the arrow `name` scrolls the strip, or
  // nothing when it is not an arrow or the strip is at that end.
  void arrowStep(const std::string& name);
  void update1(double y);  // scrolls the strip to y
  void OncompleteFunctionend();
  // The strip's window (three slots, engine/inventory.cpp): the strip rests at `nums`, where slot
  // viewFirst() starts the window. viewPlace(k) is slot k's place in the window (1 for the
  // first), 0 when it lies outside; what is drawn, what takes taps and what the item hint
  // counts as visible all follow it. A strip whose slots 1 and 2 do not stand one below the
  // other has no window: every slot shows, and a slot's place is the mark `Hhit<m>` over it.
  double slotPitch() const;
  int viewFirst() const;
  int viewPlace(int k) const;
  // The nearest resting place of the strip to y: a whole number of slots from the top, never
  // past the window that ends on the last slot.
  double restingY(double y) const;
  // Draws the slots in the window and leaves out the others.
  void showStripWindow();
  virtual void mouseOver(Event& e);
  void mouseOut(Event& e);
  void visiblefalse(int frame);
  // A step uses the item up: it leaves the strip (visiblefalse) and, when it was there, the
  // words say so (empty: nothing is said). A step shown again (a view entered once solved)
  // finds it gone and says nothing.
  void useUp(int frame, const std::string& words);
  void visiblefalse1(int frame);
  void visibletrue(int frame);
  // Group items: the counters into the slots' `txt`; one piece used (the slot leaves at 0).
  void GroupObjShow();
  void Hitfun(int frame);
  bool isGroupItem(int frame) const { return options_.strip.groupItems.count(frame) > 0; }
  Int* groupCounter(int frame);
  // Hook: after a restore, removes the items used up inside inner views; by default the
  // `EngineOptions::usedUp` rows.
  virtual void innerWindowFunc();
  // The used-up rows that apply now (`when`: start, close of `view`, end of a pick-up).
  enum class UsedUpAt { Start, Close, PickUp, Enter };
  void applyUsedUp(UsedUpAt when, const std::string& view = {}, int openedBy = 0);

  // ================================================================ drag and use
  bool clicked = false;
  std::shared_ptr<MovieClip> globalMc;
  // A press on an item that has a view of its own: a release that leaves the finger within
  // `kViewTapReach` stage pixels of the press opens the view (a tap); one that moved further
  // was a drag and drops the item as any other.
  static constexpr double kViewTapReach = 8;
  bool pressOpensView = false;
  Point viewPressAt{};
  std::string lastobj1, lastobj, lastFrame;
  // Tested in order by `upFun` on the game as the drop found it; each one that fits runs.
  std::vector<UseRule> useRules;

  void downFun(Event& e);
  void upFun1(Event& e);
  void upFun(Event& e);
  // Opens the view of the item the slot shows (a tap on it in the strip), hiding the slot.
  void openItemView(const std::shared_ptr<MovieClip>& s, const std::string& view);
  // The rules part of `upFun` for one drop; true when a rule matched.
  virtual bool applyUseRules(const std::shared_ptr<MovieClip>& dragged, int item, int slotNo);
  // Hook: a drop has ended (`matched`: a use rule took it); by default the group counters.
  virtual void dropEnded(bool matched);
  // The first free place of first..last of a rule's place set (0: none).
  int freePlace(const PlaceSet& set) const;
  // The area a drop of the rule's item on view `here` must touch for the rule to take it, while
  // the rule takes its item there as the game stands now; nullptr when it does not. (`when`,
  // which may read the item being dragged, is tested by the drop alone.)
  DisplayObjectPtr openDropArea(const UseRule& rule, const std::string& here);
  // Marks every place a use rule of the view on screen targets: its area carries the drop role
  // and its caption (its own title, the rule's `mark`, or the title of a target marked in the
  // movie as a whole) while the rule takes an item there; a spent place loses the role. Run on
  // every frame, on entering a view and after every drop.
  void markDropPlaces();
  // Marks the level's question panels as numbering their own buttons.
  void markOwnPanels();
  // The places whose rules have taken an item that shows in the caption (`UseRule::showsItem`)
  // read the item's name.
  void showPlacedItems();
  // Gives the strip's slots whose item opens a view of its own on a press the look role.
  void markStripViews();

  // ================================================================ navigation
  std::string backFrame, prevsFrame;
  // Where the back arrow ("downbtn") leads from the view shown now.
  const std::string& backTarget() const { return backFrame; }
  void setBackTarget(std::string label) { backFrame = std::move(label); }
  bool sount = false;
  virtual void startgame();
  // Hook: the start routine has gone to the saved scene; the task panel comes next.
  virtual void gameStarted() {}
  void zoomFun(Event& e);
  // The engine's navigation rows for a tapped name; true when one of them navigated.
  bool navigateTo(const std::string& name);
  // Hooks around the navigation: a name the level refuses now (nothing happens), and what the
  // level does after the engine navigated (`name` as tapped).
  virtual bool navigationBlocked(const std::string& name) {
    (void)name;
    return false;
  }
  virtual void navigated(const std::string& name) { (void)name; }
  // The level's rows of the navigation, tried before the engine's; true when handled.
  virtual bool zoomFunLevel(const std::string& name) {
    (void)name;
    return false;
  }
  // Hooks around an inner view: opened from an item of the strip, and closing (after the
  // engine's used-up rows for it).
  virtual void innerViewOpened(const std::string& view) { (void)view; }
  virtual void innerViewClosed(const std::string& view) { (void)view; }
  void go(const std::string& label);  // gotoAndStop, quiet for unknown labels
  bool inInnerView() const;
  // The Back key while an item's view is open: the view's close button is pressed as a tap
  // presses it (down, up, click). True when it was: the key is spent. False outside an item's
  // view, while input is off or the close button is not shown.
  bool closeInnerViewOnBack();
  // The first frame of the inner views (`nav.innerViewsFrom`); 0: they are told by label.
  int innerViewsFrom() const;

  // ================================================================ clock, pause, sounds
  TaskId id = 0;
  bool pausevar = false;
  std::string sec, min;
  SoundChannelPtr mySoundChanel;   // the music
  SoundChannelPtr mySoundChanel1;  // the last effect of `playsound`

  void interaction();
  void timerfun();
  virtual void timerFun(int minutes, int seconds) {
    (void)minutes;
    (void)seconds;
  }
  virtual void callApp() {}
  virtual void pauseGame(Event& e);
  void pauseFun();
  void resumeFun();
  virtual void soundreset();
  void levelsound();
  void soundActions(Event& e);
  void bgsoundActions(Event& e);
  void playsound(std::string_view name);
  void playsound1(std::string_view name);
  void stopSound();
  void glowsound();
  void glowsound1();
  void removel();
  virtual void EarnFun1(Event& e);
  void lan_btnfn(Event& e);
  // What the shell does for a level when the app comes back (continue): a new 1000 ms clock,
  // and the input handlers `removel` took off (navigation on taps).
  void restartClock();
  void attachInputHandlers();
  void stopAllSounds();
  SoundLibrary* sounds() const { return sounds_.get(); }

  // ================================================================ progress, tasks, end
  void NProgresscheck();
  void NProgresscheck1();
  // A progress step whose done flag is saved later (a pick-up in flight, a door that opens on):
  // the bar moves at once, the record takes the step with the next flag saved through
  // `recordProgress`, so a quit in between counts the step again, and only once, after the
  // continue.
  void progressStepPending();
  void recordProgress();
  // A step that an animation sets at its end (an item's flight to the strip, a video, an opening
  // run) is held while the animation runs: `holdStep` keeps how to finish it under a name of the
  // caller's; the animation's end finishes it with `finishStep` (nothing when it was finished
  // already). An ordinary quit (the app to the background, which every way of ending the game
  // passes through) calls `settleSteps` before the record is written: each held step is
  // finished at once, as if its animation had ended, and the animation's own end then does
  // nothing.
  void holdStep(const std::string& name, std::function<void()> finish);
  bool stepHeld(const std::string& name) const { return heldSteps_.count(name) > 0; }
  void finishStep(const std::string& name);
  void settleSteps();
  // True while `settleSteps` finishes the held steps (what they start must end at once).
  bool settling() const { return settling_; }
  void FinishAll();
  // Draws the progress bar `bar` filled to `share` (0..1) of its width.
  void showProgressShare(MovieClip& bar, double share);
  // The level's share done by its progress count (1 at the level's end).
  double progressShare(const MovieClip& bar);
  // Writes the task panel button's state ("New tasks" ...) by its frame.
  void showTaskState(MovieClip& button);
  // Writes each task line of the panel with its state: a done task's words begin with "✓ ".
  void showTaskLines(MovieClip& panel);
  void taskLineAdded(Event& e);
  void task_Fun(Event& e);
  void taskclose_Fun(Event& e);
  // Task rules after a pick-up: task K is set when its condition holds (level content).
  std::map<int, std::function<bool(GameMc&)>> taskRules;
  void completeTask(int k);  // sets and saves task K and opens the panel
  // The task panel, opened by itself as a task is done, goes at the player's next press that
  // is not on the panel (as if closed), so that a tap or drop made then reaches what lies under
  // it. A panel that says every task is done stays until it is closed: its close ends the level.
  void closeTasksAtNextPress();
  // What the panel's close does, without its sound.
  void closeTaskPanel();
  // The exit reached: input handlers off (`removel`), then the last task (task 3), once, with
  // its panel.
  void finishLevel();
  void shared_object();
  void ff(Event& e);
  void checkRFun();
  void rFun();
  // The text of the score: 1000 + 100000 / seconds, to the nearest whole number ("Infinity" at 0).
  static std::string scoreText(int timeCount);

  // ================================================================ hints
  int ComeId = 0, HID = 0, zoomID = 0, hintId = 0, invDisNo = 0, DummyNo = 0;
  bool ShowEnter = false;  // a hint was shown for this request (`hints.onePerRequest`)
  std::string backFrame1;
  bool HEnterCom = false;
  bool GetFin = false;
  int GetFinNo = 0, FHitHHno = 0, HitHHno = 0, kMLL = 0;
  int mchitcheck = 0;  // the last slot found on the strip's fourth area (`Hhit4`)
  std::array<int, 4> jArr{};
  bool reomvFin = false, reomvFin1 = false, GolwDISINV = false;
  double IMX = 0, IMY = 0;
  // The inventory hint's pointer while it travels, and the stage point its middle travels to.
  std::weak_ptr<DisplayObject> handSpot_;
  Point handLanding_{};
  std::optional<Point> downHome_;  // where the movie puts the back button's glow
  std::vector<std::string> main1Arr, main2Arr;  // entry 0 unused
  std::vector<int> seeHintArr;                  // entry 0 unused
  DisplayObjectPtr hintGlow, ghintGlow, Hand_Mc1;
  // The level's room scans (read by the default `HintCountFun1`).
  std::vector<RoomScan> roomScans;
  // A level whose rules are lists per view (hint_lists.h) sets them here; the default
  // `HintCountFun1` then takes the first row of the current view's list that holds.
  const HintLists* hintLists = nullptr;

  // Sets the hint-order tables from the close-up numbers (entry 0 is added); `seeCount` is the
  // length of `seeHintArr` after entry 0.
  void setHintOrder(const std::vector<int>& closeUps, int seeCount);
  // The same from the close-ups' labels in hint order, entry 0 empty ({"", "zoom8", "zoom3"}):
  // the number each label ends in.
  void setHintOrder(std::span<const std::string_view> closeUps, int seeCount);
  // Marks hint-order entry `index` seen, so that the room scans pass over it, or unseen again
  // (out of range: nothing).
  void markHintSeen(int index, bool seen = true);
  // The start of every request: the glows cleared, nothing shown for it yet.
  void startHintRequest();
  // Shows the room path of hint-order entry `index` at once.
  void showRoomHint(int index);
  // The last hint shown was a text card (it stays until its own close button).
  bool lastHintWasCard() const { return ComeId == 4; }
  // The room the last hint pointed the player to, when it was a room pointer ("" otherwise).
  std::string_view pointedRoom() const {
    return ComeId == 2 ? std::string_view(backFrame1) : std::string_view();
  }
  // The item the last inventory hint showed (0: none since the level opened).
  int inventoryHintItem() const { return invDisNo; }
  virtual void BghintFun(Event& e);
  virtual void HintCountFun1();
  virtual void conditionCheck();
  // The room scan; true when it chose a close-up (shown, or charged and waiting).
  bool runRoomScan(const RoomScan& scan);
  // The scene hint of hint-order index `index`: shown at once when its id is listed as shown,
  // else charged first (only on a press of the hint button).
  void sceneHint(int index);
  // The first hint-order index of the scan whose opener clip is visible and not yet seen; 0: none.
  int nextUnseenCloseUp(const RoomScan& scan) const;
  // A room's scan once none of its explicit steps applies: `runRoomScan`, else its fallback.
  virtual void scanRoom(const RoomScan& scan);
  // The list form of a hint request: the first row of `label`'s list that holds; false when
  // none does (the room scans and chains come next).
  bool listHint(const HintLists& lists, const std::string& label);
  // One picked row of a list shown: its opener, its parts, its room, its end.
  void showListRow(const HintPick& pick);
  // The first hint-order index from `first` to `last` whose hot spot (a child of `holder`, or of
  // the logic clip) shows and is not marked seen; 0: none.
  int openSpot(int first, int last, std::string_view holder) const;
  // What the hint lists read of the level now: its conditions and the strip's items.
  HintReader hintReader() const;
  // Shows or hides the parts named in `names` (separated by spaces).
  void showParts(std::string_view names, bool shown);
  void endHint(const HintEnd& end);
  // A hint the level offers by itself, as a view shows (a room that points at an item once the
  // player is stuck without it): ended as a press of the hint button ends it, its charge asked
  // through the shell's panel.
  void offerHint(const HintEnd& end);
  void GlowVisFalseFun();
  virtual void showHint();
  // Hooks of `showHint`: the room a way-back hint goes to (the slot of the open inner view's
  // item shown again first), a hint card once shown (the message hidden), the inventory hint
  // once shown (the room path hidden).
  virtual std::string hintWayBackRoom();
  virtual void hintCardShown(MovieClip& card);
  virtual void hintInventoryShown();
  void BGHintGlow();
  virtual void DummyHandVis();
  virtual void DownVisible();
  // Moves the back-button hint's path clip so that its glow lies on the view's way back.
  void glowOnBackButton(const std::shared_ptr<MovieClip>& path);
  void InventoryDisplay();
  // The inventory hint's display for the slot holding `item` (the strip scrolled, or the scroll
  // arrow that leads to it lit).
  void showInventoryHint(int item) {
    invDisNo = item;
    InventoryDisplay();
  }
  virtual void InvenHintVis();
  virtual void GlowInventory();
  virtual void TYROncompleteFunction();
  void hintclose(Event& e);
  // The clip an item dropped now in this view would be used on, by the level's use rules (the
  // rule's hit area when it names one); nullptr when no rule of the view takes the item now.
  DisplayObjectPtr useTargetOf(int item);
  // The moving pointer of the inventory hint while it travels to its target; nullptr when none
  // shows (the pointer is hidden as it arrives).
  DisplayObjectPtr inventoryHintPointer() const;
  // Where the inventory hint's pointer ends its travel: the stage point its middle arrives at;
  // nothing when no pointer travels.
  std::optional<Point> inventoryHintLanding() const;
  // What the hint on the screen points with: the inventory hint's pointer, else the mark of the
  // room path or of the free pointer, else the back button's glow; nullptr when no hint points.
  DisplayObjectPtr hintMarker() const;

  // ================================================================ the tutorial (tutorial.h)
  // Over once `tutovar` is set.
  bool tutorialOver() const { return state().flag("tutovar"); }
  // The tutorial ends: `tutovar` saved, the skip button hidden, then `tutorialEnded(false)`.
  void endTutorial();
  // The Yes of the skip's confirmation: the tutorial ends, `tut_new` is cleared, its panel and
  // skip button hide and the hint marks clear, then `tutorialEnded(true)`.
  void skipTutorial();
  // The confirmation closed; a press on "tutorialskip" opens it; once the tutorial is over the
  // button hides.
  void armTutorialSkip();
  void hideTutorialSkipWhenOver();
  void tutorialskipfun(Event& e);
  // Hook: the tutorial's next step marked, after most player actions (empty by default; the
  // newer variant calls it, and so do the paged tutorial panel and a level's objects).
  virtual void BghintFun_tut() {}
  // Hook: what else the level does as its tutorial ends (skipped: by the skip's Yes).
  virtual void tutorialEnded(bool skipped) { (void)skipped; }

  // ================================================================ paid help
  double startX = 0, startY = 0;
  virtual void ShowHintCheckzoom();
  // Whether the card, shown on `frame`, draws something a player reads besides its close button
  // (words, a number, a mark, a titled part); a card that would not is neither charged nor
  // shown (traced). A card missing, or off the stage, shows nothing.
  bool cardShowsSomething(const DisplayObjectPtr& card, int frame);
  void funHintCallBackFunction(bool paid);
  void coinfunction();
  void updateCoins();
  void roll1fun1(Event& e);
  void roll1fun2(Event& e);
  void roll1puzfun1(bool paid = true);
  void roll1puzfun2(bool paid = true);
  bool checkvariables(int count, std::string_view prefix) const {
    return state().checkvariables(count, prefix);
  }
  // The puzzle skips (`skips.puzzles`). `skipp` shows or hides the skip and video buttons of
  // the current view by their rows' flags and writes the prices; the scene step calls it on
  // entry, a board or game when it is solved.
  void skipp();
  // A press on the skip button: the shell's question first (`asksFirst`), a skip paid before carried out
  // at once, else the charge.
  void skipfun(Event& e);
  // A press on the video button: the video link written into the shell's table, then its charge.
  void add_video1(Event& e);
  // The shell's Yes to its skip question for puzzle `puzzle` (`skipcoinfun<n>`): the charge.
  virtual void skipcoinfun(int puzzle);
  // The shell's answer to a skip's charge: input on; paid, the puzzle is solved.
  void skipPaid(int puzzle, bool paid);
  // Asked by the shell as the player confirms a skip's charge: false once the puzzle being
  // charged was solved meanwhile (a game under the panel), so nothing is charged.
  virtual bool skipWanted() const;
  // The skip row of the shell's number `puzzle`, of the view `view`; nullptr when none.
  const PuzzleSkip* skipRow(int puzzle) const;
  const PuzzleSkip* skipOfView(std::string_view view) const;
  // Whether the game holds still: paused, or a panel of the shell covers it. A level's game that
  // runs by the frame does nothing meanwhile.
  bool playHeld();
  // A new instance of a library symbol through the shell.
  DisplayObjectPtr getClass(std::string_view name) const;

 protected:
  // Children by name on the current frame: quiet when missing (nullptr).
  std::shared_ptr<MovieClip> clip(std::string_view path) const;
  std::shared_ptr<TextField> textAt(std::string_view path) const;
  void hookPress(std::string_view path, void (GameMc::*fn)(Event&));
  void hookClick(std::string_view path, void (GameMc::*fn)(Event&));
  // The position of `target` in the coordinates of `mover`'s parent.
  static Point positionIn(const DisplayObject& mover, const DisplayObject& target);
  void putGlow(const DisplayObjectPtr& glow, const std::shared_ptr<MovieClip>& holder);
  // Shows a hint path clip (on `frame` unless 0), its glow on the clip itself or on its mark
  // `mcHintVis`, and plays the glow sound; nullptr when the clip is missing.
  enum class Glow { None, OnPath, OnMark };
  std::shared_ptr<MovieClip> showHintPath(std::string_view name, int frame, Glow glow);
  // A drop on a rule of places: the next place filled, the item counted down, the set
  // finished once all its places are filled.
  // `used`: the dropped item has already left the strip (or counted a piece down) in this
  // drop; the place is filled all the same.
  void fillPlace(const UseRule& rule, const std::shared_ptr<MovieClip>& dragged, int item,
                 int slotNo, bool& used);
  void finishPlaces(const UseRule& rule);
  // The target of a rule that fits a drop of `item` in view `here`, tested on the game as it
  // stands now; nullptr when it does not fit.
  // The dragged item, let go where the pointer is now, lands on `area` of `target`: it overlaps
  // the area, and what takes a press at the pointer (the dragged item aside) is a part of the
  // target or not drawn over the area (an open panel over the room takes the drop, as it takes
  // a tap there).
  bool dropReaches(const MovieClip& dragged, const DisplayObject& area,
                   const DisplayObject& target) const;

 public:
  // An item let go with the pointer at `p` (the stage's point; `dragged`, the item itself, is
  // looked through) lands on `area` of `target`: what would take the press there is a part of
  // the target or not drawn over the area. Clips that stand over no drop
  // (`standsOverDrops` false) are looked through.
  bool releaseReaches(const DisplayObject& area, const DisplayObject& target, Point p,
                      const DisplayObject* dragged = nullptr) const;

 protected:
  // The item is dropped on the rule's target, in its view, before the rule can take it.
  bool dropTooEarly(const UseRule& rule, const MovieClip& dragged, int item, const std::string& here);
  std::shared_ptr<MovieClip> fitsDrop(const UseRule& rule, const MovieClip& dragged, int item,
                                      const std::string& here);
  // What a fitting rule does to its target; the item leaves the strip only while `used` is
  // false (then set).
  void runUseRule(const UseRule& rule, const std::shared_ptr<MovieClip>& target,
                  const std::shared_ptr<MovieClip>& dragged, int item, int slotNo, bool& used);
  // Wraps a delayed call or completion so that it does nothing once this clip is gone.
  std::function<void()> guard(std::function<void()> fn);
  // A button sound of `ButtonSounds` through `playsound1` (nothing when empty).
  void playButtonSound(const std::string& name);
  // Ensures the level's sound library exists once the shell is known.
  void bindSounds();
  bool effectsOn(SwitchSource from) const;
  std::string labelNow() const { return currentLabel(); }
  bool shownId(const ArrayPtr& list, const std::string& hintKey) const;
  // True while a press of the hint button is being answered (traced when not).
  bool mayAskCharge() const;

 private:
  EngineOptions options_;
  std::map<std::string, std::function<void()>> scenes_;
  std::unique_ptr<SoundLibrary> sounds_;
  TaskId messageTask_ = 0;
  ShownMessage shownMessage_{};
  // The messages shown, counted, and the count at which a message that keeps its own time was
  // shown (the engine's words, or a notice kept until the next press; 0: none stands). A
  // message's timer hides the clip when its time is up, also over a later message of a frame,
  // but never over such a message shown after it.
  struct MessageCount {
    int shown = 0;
    int wordsAt = 0;
    int sameFrom = 0;   // the count at which the message standing was first shown in a row
    std::string key{};  // the message standing (its frame and words)
  };
  std::shared_ptr<MessageCount> messageCount_ = std::make_shared<MessageCount>();
  void hideMessageLater(const std::shared_ptr<MovieClip>& m, double ms, bool words);
  bool hintRequest_ = false;
  bool progressUnrecorded_ = false;  // pcount holds a step its record key does not yet
  std::map<std::string, std::function<void()>> heldSteps_;  // holdStep's steps by name
  bool settling_ = false;
  int chargedSkip_ = 0;              // the skip whose charge the shell has open (its number)
  void carryOutSkip(const PuzzleSkip& row, bool charged);
};

// A logic clip whose state class is `Data`.
template <class Data>
class GameMcOf : public GameMc {
 public:
  explicit GameMcOf(EngineOptions options = {}) : GameMc(std::move(options)) {}
  Data& data() { return data_; }
  const Data& data() const { return data_; }
  ClassicState& state() override { return data_; }

 private:
  Data data_;
};

// The nearest logic clip above `o` (itself included); nullptr when none. Object clips of a level
// reach the engine this way.
GameMc* logicOf(const DisplayObject* o);
// The object stands between a drop and the place under it: it is a control or a titled thing
// (a role, a title, a caption, a hand cursor or a press handler of its own), or a panel that
// holds one. A plain untitled box is not, nor are words printed over a place (a tap on them
// does nothing either).
bool standsOverDrops(const DisplayObject& o);
template <class T>
T* logicAs(const DisplayObject* o) {
  return dynamic_cast<T*>(logicOf(o));
}

}  // namespace lf::engine
