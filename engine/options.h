// The engine's named options: what a level's copy of the engine changes by a value rather than
// by overriding an operation. Every default is the reference level's (level 4's) value; a level
// sets only what differs, in its own folder:
//
//   engine::EngineOptions opts() {
//     engine::EngineOptions o;
//     o.progress.steps = {3, {{50, 2}}};   // 3 below 50, then 2
//     o.nav.zoomOn = engine::NavEvent::Click;
//     return o;
//   }
//
// Tables of level data (inner views, group items, hand paths, room aliases) also live here, so
// that the engine's generic operations read them instead of each level writing its own copy of
// the operation.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/conditions.h"
#include "platform/sound/music.h"

namespace lf::engine {

// The input event a handler is hooked to.
enum class NavEvent {
  Press,  // mouse down
  Click,  // press and release on the same object
};

// Where a sound switch is read: the shell's own switch, or the copy the document class took in
// `getAccess`.
enum class SwitchSource { Shell, Document };

// Where the strip scroll plays "arrowsnd".
enum class ScrollSound { Shell, Own, None };

// How the pause button pauses.
enum class PauseStyle {
  ShellOverlay,  // the shell's pause overlay `pauseMc`; tapping it resumes
  OwnClip,       // the logic clip's own `pauseMc` on its frame 2; a press on it resumes
};

// Where the "closeBtn1"-like button of a sub-view returns.
enum class SubViewTarget { PrevsFrame, LastFrame };

// Progress step of one `NProgresscheck`: `step` while `pcount` is below the first threshold
// that applies, then that threshold's step ("3 below 50, then 2" is {3, {{50, 2}}}). With
// `inclusive`, a threshold applies once pcount is above it ("3 up to 75, then 5").
struct ProgressSteps {
  double step = 4;
  std::vector<std::pair<int, double>> thresholds{};
  bool inclusive = false;

  double at(int pcount) const {
    double s = step;
    for (const auto& [limit, next] : thresholds)
      if (inclusive ? pcount > limit : pcount >= limit) s = next;
    return s;
  }
  bool operator==(const ProgressSteps&) const = default;
};

// The save marker: the record key whose presence means "a saved game exists", and the value
// written under it.
struct Marker {
  std::string key = "saved";
  std::string value = "saved";
  bool operator==(const Marker&) const = default;
};

// One row of the inventory hand-path table: in view `label`, for one of `items` (empty: any
// item), while `when` holds, the inventory hint clip goes to `frame` and the hand moves from the
// item to its target (rows with conditions point at the first free place of several).
struct HandPath {
  std::string label{};
  std::set<int> items{};
  int frame = 0;
  Cond when{};
  bool operator==(const HandPath&) const = default;
};

// One puzzle skip of a level: the view whose skip button (and video button, with a video)
// offers it, the shell's number for it, the flags that say it is ready, solved and paid, and how
// the puzzle clip shows the skip carried out. The engine offers the skip on every entry into its
// view, charges it through the shell and re-checks at the shell's confirm that the puzzle is
// still unsolved (`GameMc::skipWanted`).
struct PuzzleSkip {
  enum class Solves { Plays, Shows };  // the puzzle clip plays from `from`, or stops there
  std::string view{};
  int puzzle = 1;             // the shell's number (`skipcoinfun<n>`, `deductSkipPuzzleCoinsAsk`)
  std::string readyFlag{};    // offered once this is set; empty: at once
  std::string solvedFlag{};   // set and saved by the skip; the buttons hide once it is set
  std::string paidFlag{};     // set with a paid skip; set, a skip is free (after the question)
  std::string puzzleClip{};   // the clip on the view that shows the skip carried out
  Solves solves = Solves::Plays;
  int from = 2;               // the puzzle clip's frame the skip plays (or shows) it from
  double playDelayMs = 500;   // after the shell's answer
  bool asksFirst = false;     // the shell's yes/no question comes before the charge
  std::string price = "skip.skip135.txt";  // the field showing the shell's price
  std::string tag{};          // a price tag shown and hidden with the button ("skip135")
  int video = 0;              // the shell's video number (1 to 6); 0: no video button
  std::string videoLink{};
  std::string alsoSets{};     // a further flag the skip saves (a record of the paid skip)
  std::string goesTo{};       // after the delay the logic clip goes to this view instead
  bool videoBeforeReady = false;  // the video button shows before `readyFlag`: only the skip waits
  std::string button = "skip";    // the view's skip button
  std::string videoButton = "mcVideo_01";  // the view's video button, its price in "skip135.txt"
  std::string paidSound{};        // played as the puzzle starts after a charged skip (not a free one)
  bool operator==(const PuzzleSkip&) const = default;
};

// Items used up inside inner views: the item leaves the strip (`visiblefalse`) once its flag is
// set. The engine applies a row at the game start (after the strip is rebuilt), when an inner
// view closes (`closing`: only that view; `openedBy`: only the view opened from that item; both
// empty: any view), with `atPickUp` at the end of every pick-up and, for a row the flag alone
// decides (`atStart`), on every entry into a view other than the inner view it is used in
// (`closing`, or the inner view of `openedBy` or of the item): the step that uses it up may never
// play to its end (its view left first).
struct UsedUp {
  int item = 0;
  std::string flag{};
  std::string closing{};
  int openedBy = 0;
  bool atStart = true;
  bool atClose = true;
  bool atPickUp = false;
  bool operator==(const UsedUp&) const = default;
};

// The sounds of the start screen's and the level end's buttons (empty: none). All but `menu`
// go through `playsound1`.
struct ButtonSounds {
  std::string play{};            // the play button, before it acts
  bool playClicksShell = false;  // the play button, after it acted: the shell's click
  std::string continueGame{};    // the continue button, after going to "game"
  std::string back{};            // the instructions' back button, after going to "game"
  std::string instFrame{};       // on entering the instructions frame
  std::string menu{};            // the level end's menu button, after the shell's MainMenu
  bool operator==(const ButtonSounds&) const = default;
};

// A button sound of the level screen and when it plays.
struct ButtonSound {
  std::string name{};  // empty: `kClickSound`
  bool first = false;  // before the button acts; false: after
  bool operator==(const ButtonSound&) const = default;
};

// What the game's start routine (`startgame`) does besides the engine's fixed steps.
struct StartRoutine {
  bool clearsBackFrame = false;  // `backFrame` emptied with `lastFrame` and `lastobj`
  bool setsMusicButton = true;   // `btnSound` shows the shell's music switch
  bool hidesHintCard = true;     // the text-hint card hidden and rewound
  bool showsProgress = true;     // the progress bar shows the saved count
  bool clearsHints = true;       // the hint marks cleared once the saved scene shows
  bool operator==(const StartRoutine&) const = default;
};

// ---- the option groups, one per component ----

// The inventory strip: its slots, scroll, landing animation and the items it treats apart.
struct StripOptions {
  int LastFNo = 31;          // the empty-slot frame of the slot clip
  int slotCount = 30;        // `inventaryitemcount`
  double scrollRange = 280;  // scroll travel = container height minus this
  ScrollSound scrollSound = ScrollSound::Shell;
  bool scrollClearsGlows = true;
  double landingScale = 1.2;  // the slot grows from 0 to this when an item lands
  bool landingGrows = true;   // false: the slot shows at its normal size at once
  // Item frame -> inner view label ("i7" opens "iner1": {7, "iner1"}).
  std::map<int, std::string> innerViews{};
  // Group items: item frame -> counter number (1..4, `Gobj<n>`).
  std::map<int, int> groupItems{};
  // An item whose state the game changes while it stays in its slot: once all of `flags` are
  // set, its slot (caption and hover label) reads the name of item `as` (a fan whose batteries
  // went in reads as the fan with batteries).
  struct ReadsAs {
    int item = 0;
    std::vector<std::string> flags{};
    int as = 0;
    bool operator==(const ReadsAs&) const = default;
  };
  std::vector<ReadsAs> readsAs{};
  // The text field, by path from the logic clip, that shows the name of the slot under the
  // pointer ("txtobjMc.txtObject" where the field sits in a holder clip).
  std::string hoverLabelPath = "txtObject";
  // A press on a slot clears a waiting scroll hint (`reomvFin`); false: only opening an inner
  // view does.
  bool pressClearsScrollWait = true;
  // A press on a slot while another is still held does nothing beyond clearing the hint marks.
  bool pressWhileHeldIgnored = false;
  std::vector<UsedUp> usedUp{};
  // A new item shifting the filled slots on: a hidden slot (the item of an open inner view) stays
  // hidden in its new place and `lastobj` follows it; false: every shifted slot shows.
  bool shiftKeepsHidden = false;
  // A drag hides the count of every group item's slot while it moves (false: only the dragged
  // slot's own count).
  bool dragHidesCounts = false;
  // The strip and its arrows: a tap on them clears the hint marks (and plays `tapSound`).
  std::set<std::string> names{"mcContainer", "mcDownRight", "mcUpLeft"};
  std::string tapSound{};
  // The slot records `inven<K>` are what a continue rebuilds the strip from (filled, visible,
  // frame, name), not the frame list `invFrameHint`; every landing and every closing-up of the
  // strip rewrites all of them, and a slot emptied by a closing-up keeps its old frame.
  bool slotRecords = false;
  // Arrow steps: a tap on the down arrow ("mcDownRight") scrolls the strip this far on, while
  // the last step left it above `kArrowFloor`; one on the up arrow ("mcUpLeft") scrolls it back,
  // never past its top (0: the arrows scroll only through the scroll bar).
  double arrowStep = 0;
  // The scroll bar moves the strip; false: moving it only clears the hint marks and sounds.
  bool barScrolls = true;
};

// The end of a pick-up (`clickFunction`, `OncompleteFunction1`).
struct PickUpOptions {
  // `clickFunction` takes a progress step as the pick-up starts; false: it takes none (a level
  // whose completion step advances the bar instead).
  bool advancesProgress = true;
  // The end of a pick-up turns input back on before the task rules; false: after them, so the
  // rules and the panels they open run with input still off.
  bool inputOnBeforeTaskRules = false;
  // The end of a pick-up takes the progress step (with `advancesProgress` false).
  bool progressOnCompletion = false;
  // The step is taken as the item lands in its slot, with its flag (with `advancesProgress`
  // false): the bar moves only once the item is in the strip.
  bool progressOnLanding = false;
  // The end of a pick-up also runs once as soon as the slot shows the item, before its record
  // and flag are written (so that run sees the state before the item).
  bool completionBeforeRecord = false;
  // The progress step is taken as the item lands in its slot (recorded with its flag); with
  // `advancesProgress` false, nothing shows at the tap.
  bool progressAtLanding = false;
  // Items whose pick-up takes no progress step at the tap (with `advancesProgress`).
  std::set<int> steplessItems{};
  // The end of a pick-up hides the hot spots of the view on screen and sets its hint marks as
  // its entry does (`GameMc::refreshSpots`): an item taken from the copy of a close-up that
  // stands in its room takes the close-up's spot away at once, not on the next entry.
  bool refreshesSpots = false;
};

// Navigation between rooms, close-ups and inner views (`zoomFun`).
struct NavOptions {
  NavEvent zoomOn = NavEvent::Press;         // how `startgame` hooks `zoomFun`
  std::string innerCloseName = "closeBtn1";  // closes an inner view
  std::string subCloseName = "closeBtn";     // returns from a sub-view
  SubViewTarget subCloseTarget = SubViewTarget::LastFrame;
  std::string backSound = "arrowsnd";  // back arrow and inner-view close ("CloseBtn" in some)
  // Alias names of room arrows: name -> label ({"bmain2", "main2"}).
  std::map<std::string, std::string> roomAliases{};
  // Level-specific names that go to the label they name, tried before the "zoom" row.
  std::set<std::string> extraSceneNames{};
  // Every frame from this label on is an inner item view (empty: by the label prefix "iner").
  std::string innerViewsFrom{};
  // A room's hot spot that opens close-up N is named this followed by N (the hint order's
  // entries name them; the room scan tests their visibility).
  std::string hotSpotPrefix = "zoom";
  // A tapped name containing this opens the close-up of that name ("iner" where every view is
  // labelled so); the close-up hides `Mtxt` first unless told not to (a message of another
  // view goes on the close-up's entry all the same), and plays `kNavSound` through
  // `playsound1` with `closeUpSoundOwnChannel`.
  std::string closeUpMarker = "zoom";
  bool closeUpHidesMessage = true;
  bool closeUpSoundOwnChannel = false;
  // The hint marks are cleared before the close-up opens, so that the marks its entry shows
  // (a guided tutorial's next step) stay; else after it has opened.
  bool closeUpClearsFirst = false;
  // The back arrow ("downbtn") and the inner view's close clear a waiting scroll hint.
  bool backClearsScrollWait = false;
  bool closeClearsScrollWait = false;
  // The sound of opening a close-up ("": `kNavSound`, as the room arrows).
  std::string closeUpSound{};
};

// The start, instructions, game and level-complete frames and their buttons.
struct FrameOptions {
  StartRoutine start{};
  ButtonSounds buttonSounds{};
  ButtonSound earnButtonSound{};
  bool popupSetsLanguage = true;       // the saved-game popup's texts go to the language frame
  bool congRemovesInput = false;       // the level-complete frame also runs `removel`
  bool removelKeepsSlotHover = false;  // `removel` leaves the slots' hover handlers on
  // The game frame starts the music (where the start screen's did not play on); false: the
  // game frame leaves the music as it is.
  bool gameFrameStartsMusic = true;
  double coinRefreshDelayMs = 400;
};

// The scene step every view runs on entry (engine/scenes.h).
struct SceneOptions {
  double messageMs = 2500;         // how long an entry message shows
  bool clearsGlows = false;        // entering any view clears the hint glows first
  bool innerHidesMessage = false;  // inner views hide the message as rooms do
  // A room's close-ups go back to it by their close button: its spots give their close target,
  // not their back target.
  bool closeUpsByClose = false;
};

// The saved-game marker.
struct SaveOptions {
  // A second marker tested wherever the first (`kSavedMarker`) is (the copies of levels 15 to 21).
  std::optional<Marker> check;
  // With `check`: it alone tells a game under way, and the first marker only whether the clock
  // text starts at "0:0".
  bool checkAlone = false;
};

// The play clock and the pause.
struct ClockOptions {
  PauseStyle pauseStyle = PauseStyle::ShellOverlay;
  bool writesSaved = true;    // every tick writes the save marker
  bool stopsAtCong = false;   // the tick does nothing on "cong" either
  bool callsTimerFun = true;  // the tick calls the `timerFun` hook
  // The pause button leaves the hint marks up while the tutorial runs (the tutorial's mark
  // stays on the screen behind the pause overlay).
  bool pauseKeepsTutorialMarks = false;
  // The shell's pause panel (newer variant): played once the sounds are stopped and the hint
  // marks cleared ("": no sound, the marks cleared first).
  std::string pauseSound{};
  // The score counts a game shorter than this many seconds as this long (0: as it is, and a
  // game of 0 s scores "Infinity").
  int scoreLeastSeconds = 0;
};

// Music and sound effects.
struct SoundOptions {
  double musicVolume = 0.8;
  const Score* music = nullptr;  // the level's own piece, played as `bgSound` (none: a tone)
  SwitchSource musicSwitch = SwitchSource::Shell;  // read by `levelsound`
  SwitchSource playsound1Switch = SwitchSource::Shell;
  bool glowSoundsOwnChannel = false;  // glow sounds through `playsound1`
  bool levelsoundStopsAll = false;    // `levelsound` stops the other sounds first
  bool startStopsSounds = true;       // the start frame stops every sound
  std::string langButtonSound = "ClickSnd1";
  // `playsound("arrowsnd")` plays the shell's click (`Host::ClickSoundFun`) instead of the
  // level's own "arrowsnd".
  bool arrowIsShellClick = false;
  bool buttonsClearHints = true;  // the effects and music buttons clear the hint marks
  // `playsound` stops the effect it played last before it plays the next (effects never
  // overlap); false: effects play over each other.
  bool effectCutsPrevious = false;
};

// The progress bar (`NProgresscheck`).
struct ProgressOptions {
  ProgressSteps steps{};
  int frameOffset = 1;  // the bar shows frame pcount + this
  // When this flag is true the bar shows its last frame (levels whose last step fills it).
  std::string fullFlag{};
  // With `fullFlag` set, a step puts the count at this value (0: the step is added as usual).
  int fullCount = 0;
  // The count at the level's end, which fills the bar (0: the bar's last frame less one).
  int end = 0;
};

// The task panel and the level's end.
struct TaskOptions {
  std::vector<int> list{1, 2, 3};           // the level's tasks
  std::string buttonName = "task_mc";       // the button that opens the task panel
  std::string endLabel = "finalAnimation";  // where closing the panel after the last task leads
  // A panel closed before shows its button on frame 2 (until the last task is done); false:
  // the button starts on frame 1 on every opening.
  bool buttonRemembersClose = true;
  // The start of play opens the panel while it was never closed; false: only a task done and
  // not yet shown opens it (a first panel comes from elsewhere, such as the tutorial's answer).
  bool opensAtFirstStart = true;
  std::string closeSound = "arrowsnd";  // closing the panel ("": none)
  // Missions whose row and tick the panel hides (a task that is done from the start).
  std::set<int> hiddenMissions{};
  // The button shows its done frame (3) once the last task is done; false: it stays on frame 2.
  bool buttonShowsDone = true;
  bool panelTurnsInputOn = false;  // opening the task panel (`FinishAll`) turns input on
};

// The hint request and its display.
struct HintOptions {
  ButtonSound buttonSound{};
  std::string closeSound = "arrowsnd";  // the text-hint card's close button
  std::vector<HandPath> handPaths{};
  Cond buttonWhen{};                // the hint button acts only while this holds
  std::optional<Cond> freeWhen{};   // while this holds, charged hints show at once, free
  bool glowNeedsHolder = false;     // the room glow only when the path frame has `mcHintVis`
  bool onePerRequest = false;       // only the first `showHint` of a request shows
  // Entering a close-up of the hint order lists its scene hint as shown in the shell.
  bool listSeenCloseUps = true;
  // The inventory hint for an item out of the strip's view areas lights the upper scroll arrow
  // when the item's slot comes before the slot on the fourth area `Hhit4` (`mchitcheck`); false:
  // before a slot seen in the three view areas.
  bool scrollArrowByFourthArea = false;
  // A way-back hint shown from an inner view shows the examined item's slot again first.
  bool wayBackShowsItem = true;
  // A way-back hint, once chosen, is also where the back button leads, shown or declined.
  bool wayBackSetsBack = false;
  bool cardHidesMessage = true;  // a hint card once shown hides the message
  double pointerGlowDelayMs = 0;       // the close-up pointer's glow, after this long (0: at once)
  bool pointerResetsHintKind = false;  // the close-up pointer resets the kind of the last hint
  int backMarkInnerFrame = 3;  // the back-arrow mark's frame in an inner view (the newer variant)
  // Newer variant: the level's input is off while the inventory hint's hand moves (else only
  // the hint button ignores presses while it moves).
  bool handTurnsInputOff = false;
  // Newer variant: while the tutorial runs (`tutovar` false) only inventory hints show and a
  // way-back hint becomes the back-arrow glow; false: every kind shows (a level without one).
  bool tutorialLimitsKinds = false;
  // The back-button glow shows this frame of `DownHintpath_mc` with the glow on its mark
  // `mcHintVis`; 0: the clip's frame as it stands, the glow on the clip.
  int backGlowFrame = 0;
  // Clearing the hint marks hides every slot's glow holder `mj` (the glow stays in it) in place of
  // taking the glow out of its slot.
  bool resetHidesHolders = false;
  // After a hand of `handPaths` the slot's own glow follows as well (the path's end mark hidden,
  // the slot's glow holder shown, "glSound"), except in the views of `handOnlyViews`.
  bool slotGlowAfterHand = false;
  std::set<std::string> handOnlyViews{};
};

// Paid help besides hints: the puzzle skip and the walkthrough video.
struct SkipOptions {
  std::vector<PuzzleSkip> puzzles{};  // the level's skippable puzzles, one row each
  std::string walkthroughLink{};     // written into the shell's walkthrough table
};

// Every option of a level, by the component it serves. A level sets what differs, a group at a
// time:
//
//   o.nav.zoomOn = engine::NavEvent::Click;
//   o.progress = {.steps = {3, {{50, 2}}}, .fullFlag = "lever_Move"};
struct EngineOptions {
  StripOptions strip{};
  PickUpOptions pickUp{};
  NavOptions nav{};
  SceneOptions scenes{};
  FrameOptions frames{};
  SaveOptions save{};
  ClockOptions clock{};
  SoundOptions sounds{};
  ProgressOptions progress{};
  TaskOptions tasks{};
  HintOptions hints{};
  SkipOptions skips{};
};

// The values every level shares.
inline const Marker kSavedMarker{};            // the first marker of a saved game: saved="saved"
inline constexpr const char* kClickSound = "ClickSnd1";  // the buttons' click
inline constexpr double kEffectVolume = 0.8;

}  // namespace lf::engine
