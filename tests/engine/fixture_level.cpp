/*
 * Builds a small playable level out of engine tables and a few movie clips with frame scripts. The
 * logic clips' constructors and link() hand the tables to the engine. The pick-ups, the box and
 * the door meet those tables through flags kept by name: a tap or a used item leads to a flag, and
 * frame scripts, scene rows and hint rows read it. The classic and the newer logic clip share the
 * scene rows and installTables() but differ in options and tasks. uses() lists the clips, labels
 * and symbols expected in the movie, so a renamed clip must be followed there too.
 */
#include "tests/engine/fixture_level.h"

#include "engine/boards.h"
#include "engine/document.h"
#include "engine/languages.h"
#include "engine/object_rows.h"
#include "engine/self_play.h"
#include "engine/templates.h"
#include "engine/tutorial.h"
#include "engine/uses.h"
#include "platform/ui/scroll_bar.h"

namespace lf::levelfx {

namespace {

using engine::HintEnd;

// Read in three places: the classic constructor, uses(), and newerLevelOptions(), which copies
// some fields. A change here reaches the newer variant only through those copied fields.
engine::EngineOptions levelOptions() {
  engine::EngineOptions o;
  o.strip.groupItems = {{Coin, 1}};
  o.strip.innerViews = {{Paper, "iner1"}, {5, "iner1"}};  // frame 5: a second item with the same view
  // paper_Seen is saved by the tap handler that paperViewEntered() installs, so reading the paper,
  // not using it on a clip, is what satisfies this row.
  o.strip.usedUp = {{.item = Paper, .flag = "paper_Seen", .closing = "iner1"}};
  // For the battery in zoom3 the inventory hint goes to frame 11 of its path clip, where a hand
  // travels to the door, instead of a glow on the slot alone.
  o.hints.handPaths = {{"zoom3", {Battery}, 11}};
  // The door can be opened by a paid skip once the battery is taken.
  o.skips.puzzles = {{.view = "zoom3",
                      .readyFlag = "battery_taken",
                      .solvedFlag = "battery_hit",
                      .paidFlag = "skipee",
                      .puzzleClip = "door",
                      .video = 1,
                      .videoLink = "https://video.example.com/level30-door"},
                     // The ring board of zoom1: the shell asks first, the skip shows it solved.
                     {.view = "zoom1",
                      .puzzle = 3,
                      .solvedFlag = "ring_solved",
                      .puzzleClip = "rings",
                      .solves = engine::PuzzleSkip::Solves::Shows,
                      .asksFirst = true,
                      .tag = "skip.skip135"}};
  o.skips.walkthroughLink = "https://video.example.com/level30";
  return o;
}

// Built anew on each call. link() makes the board clips from these rows and uses() lists what they
// need from the movie, so both must keep reading the same table.
engine::ObjectRows boardRows() {
  using engine::BoardRow;
  using engine::cue::on;
  engine::ObjectRows r;
  // Cells are numbered from 1. The two rings share cell 3, so a turn of one changes the other.
  // Moving ring 1-2-3 on by one cell takes {1,2,3,1,2} to {3,1,2,1,2}; moving ring 3-4-5 on by one
  // then gives {3,1,2,2,1}, the goal. Changing a start or goal value needs the same check that the
  // goal can still be reached.
  r.boards = {
      {.symbol = "RingBoard",
       .view = "zoom1",
       .move = BoardRow::Move::Turn,
       .cell = "i",
       .start = {1, 2, 3, 1, 2},
       .goal = {3, 1, 2, 2, 1},
       .rings = {{1, 2, 3}, {3, 4, 5}},
       .needs = engine::all(engine::T("key_taken")),
       .saysNotReady = true,
       .solvedFlag = "ring_solved",
       .solvedDelayMs = 300,
       .cues = {on(5)},
       .refreshesSkip = 2,
       .refresh = [](engine::ObjectClip& c) { c.save("ring_refreshed"); },
       .setsFlag = "ring_seen"},
      {.symbol = "TileBoard",
       .move = BoardRow::Move::Swap,
       .shows = BoardRow::Shows::Tiles,
       .cell = "S",
       .targets = {2, 3, 1},
       .againIgnored = true,
       .solvedFlag = "tiles_solved",
       .inputOffOnSolve = false,
       .goesTo = "main1"},
      {.symbol = "SlideBoard",
       .at = 2,
       .appearsWith = "key_taken",
       .move = BoardRow::Move::Slide,
       .cell = "n",
       .start = {2, 1, 3},
       .goal = {1, 2, 3},
       .neighbours = {{2}, {1, 3}, {2}},
       .lamp = "l",
       .solvedFlag = "slide_solved",
       .inputOffOnSolve = false,
       .solvedFrom = {}},
      {.symbol = "SpinBoard",
       .move = BoardRow::Move::Spin,
       .cell = "d",
       .goal = {3, 1},
       .solvedFlag = "spin_solved",
       .inputOffOnSolve = false,
       .solvedStops = true,
       .solvedAt = 2},
  };
  // Two games of pairs; both found, the board rests on its last frame.
  r.matchBoards = {{.symbol = "MatchArt",
                    .view = "zoom2",
                    .games = {{.label = "s1", .pairs = 2, .solvedFlag = "pairs1_solved"},
                              {.label = "s2",
                               .pairs = 3,
                               .checkDelayMs = 1000,
                               .solvedFlag = "pairs2_solved"}},
                    .doneFlag = "pairs_done"}};
  return r;
}

engine::GameMc* logic(const DisplayObject* o) { return engine::logicOf(o); }
// The cast is unchecked: the clip's state must be a Data_30, which holds for both logic clips
// because each is built on that type.
Data_30& dataOf(engine::GameMc& mc) { return static_cast<Data_30&>(mc.state()); }

// A pick-up object: its child `oc` is tapped to take item `item` with flag `flag`.
class Pickup : public MovieClip {
 public:
  Pickup(int item, std::string flag) : item_(item), flag_(std::move(flag)) {}
  void init() override {
    // The flag is read when frame 1 runs, so an object taken before a saved game is continued
    // stays hidden and gets no listener.
    addFrameScript(1, [this] {
      auto* mc = logic(this);
      auto oc = child("oc");
      if (!mc || !oc) return;
      if (mc->state().flag(flag_)) {
        oc->setVisible(false);
        return;
      }
      oc->setButtonMode(true);
      oc->addEventListener(ev::Click, this, &Pickup::take);
    });
  }
  // Hiding the child and removing the listener go together, so one object gives its item once. The
  // clip and the child are looked up again because init() keeps neither.
  void take() {
    auto* mc = logic(this);
    auto oc = child("oc");
    if (!mc || !oc) return;
    mc->playsound("itemcollect");
    mc->clickFunction(item_, flag_);
    oc->setVisible(false);
    oc->removeEventListener(ev::Click, this, &Pickup::take);
  }

 private:
  int item_;
  std::string flag_;
};

// The box of "zoom2": closed on frame 1, opened by the key (frames 2 to 10); the paper lies in
// it on frame 10.
class Box : public MovieClip {
 public:
  void init() override {
    // There are two ways to frame 10. A box already opened jumps there and passes over frame 2; a
    // closed one waits here until it is played through its opening.
    addFrameScript(1, [this] {
      auto* mc = logic(this);
      if (mc && dataOf(*mc).box_hit)
        gotoAndStop(10);
      else
        stop();
    });
    addFrameScript(2, [this] {
      // Marks that this clip turned input off, so that frame 10 knows it has to turn it on again.
      opening_ = true;
      if (auto* mc = logic(this)) mc->state().enablefalse();
    });
    addFrameScript(10, [this] {
      stop();
      // After the jump from frame 1 nothing was turned off, and turning input on here could undo a
      // hold set elsewhere.
      if (!opening_) return;
      opening_ = false;
      if (auto* mc = logic(this)) mc->state().enabletrue();
    });
  }

 private:
  bool opening_ = false;
};

// The exit door of "zoom3": the battery opens it; at the end of its opening it stops the level's
// clock and handlers and completes task 3.
class ExitDoor : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      auto* mc = logic(this);
      if (mc && dataOf(*mc).battery_hit)
        gotoAndStop(20);
      else
        stop();
    });
    addFrameScript(2, [this] {
      // Told apart from the jump on frame 1 in the same way as the box, but here the mark also
      // decides whether the level gets finished.
      opening_ = true;
      if (auto* mc = logic(this)) mc->state().enablefalse();
    });
    addFrameScript(20, [this] {
      stop();
      auto* mc = logic(this);
      // A door that was open already when the view appeared arrives here by the jump. Without this
      // return, each such visit would complete the task and finish the level again.
      if (!opening_ || !mc) return;
      opening_ = false;
      mc->state().enabletrue();
      mc->removel();
      // The level's last task: task 3, or the newer variant's only task.
      mc->state().task(mc->options().tasks.list.back()).save(true);
      mc->FinishAll();
      dataOf(*mc).finaldoor.save(true);
    });
  }

 private:
  bool opening_ = false;
};

using engine::F;
using engine::all;
using engine::always;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;

// The hint rows of each close-up: the first row that holds decides.
constexpr engine::HintRow kZoom1[] = {
    hintPointer(all(F("key_taken")), 5),
    hintPointer(all(F("coin_taken1")), 6),
    hintBack(always()),
};
// The order follows the puzzle. Without the key, the first row sends the player back to main1;
// with the key and a shut box, the second marks the key in the strip; with the box open, the third
// points at the paper. Putting the box row first would hint at a key not yet held.
constexpr engine::HintRow kZoom2[] = {
    hintPath(all(F("key_taken")), 1, 3501, "main1"),
    hintItem(all(F("box_hit")), Key, 10),
    hintPointer(all(F("paper_taken")), 7),
    hintBack(always()),
};
// The second coin comes before the use of the battery, since opening the door ends the level. With
// the battery and coin taken and the door shut, the first two rows fail and the third gives the
// battery's hint, number 40.
constexpr engine::HintRow kZoom3[] = {
    hintPointer(all(F("battery_taken")), 8),
    hintPointer(all(F("coin_taken2")), 11),
    hintItem(all(F("battery_hit")), Battery, 40),
    hintBack(always()),
};
// There is no catch-all row here, so once the paper has been read no row of this list holds.
constexpr engine::HintRow kIner1[] = {hintCard(all(F("paper_Seen")), 2, 200)};
constexpr engine::HintListPlan kHintPlans[] = {
    {.label = "zoom1", .own = kZoom1},
    {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},
    {.label = "iner1", .own = kIner1},
};

// The level's tables, for either engine.
void installTables(engine::GameMc& mc) {
  // The result flags are the ones that the frame scripts of Box and ExitDoor read on frame 1, and
  // the targets are clip names that uses() lists. Renaming either means changing both places.
  mc.useRules = {
      {.item = Key, .label = "zoom2", .target = "B", .resultFlag = "box_hit", .sound = "KeyOpen"},
      {.item = Battery,
       .label = "zoom3",
       .target = "door",
       .resultFlag = "battery_hit",
       .sound = "battery"},
  };
  // The ranges are close-up numbers, the same as the mark indexes in sceneRows(). In main1, with
  // close-up 1 marked and 2 not, the scan arrives at zoom2; with both marked, the fallback pointer
  // on frame 9 is given.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 2, .fallback = HintEnd::pointer(9)},
      {.room = "main2", .first = 3, .last = 3, .fallback = HintEnd::pointer(10)},
  };
  // Static because the clip keeps just a pointer to the lists, which must therefore outlive this
  // call. One object serves all clips.
  static const engine::HintLists hints(kHintPlans);
  mc.hintLists = &hints;
}

// The views, for either engine: main1 hides a close-up once its items are taken, main2 marks
// its close-up seen once the door is open and the coin taken, "zoom2" tells of the box while
// it is shut ("zoom3" offers the door's skip by its skip row).
engine::SceneRows sceneRows() {
  using engine::T;
  // A close-up is hidden on the same condition that marks it. With the key taken but coin_taken1
  // still unset, zoom1 stays visible and unmarked, so hints can still lead there.
  return {
      {.label = "main1",
       .spots = {{.spot = "zoom1", .hiddenWhen = all(T("key_taken"), T("coin_taken1"))},
                 {.spot = "zoom2", .hiddenWhen = all(T("paper_taken"))}},
       .marks = {{.index = 1, .when = all(T("key_taken"), T("coin_taken1"))},
                 {.index = 2, .when = all(T("paper_taken"))}}},
      {.label = "main2",
       .spots = {{.spot = "zoom3"}},
       .marks = {{.index = 3, .when = all(T("battery_hit"), T("coin_taken2"))}}},
      {.label = "zoom2", .messages = {{.frame = 4, .when = all(F("box_hit"))}}},
  };
}

// The paper of the inner view is read by a tap on it.
void paperViewEntered(engine::GameMc& mc, const std::string& label) {
  // Called for each scene entered, and the other labels have nothing to set up.
  if (label != "iner1") return;
  // The flag is saved on the tap, not on entering, so leaving the view unread keeps its hint card
  // due. The handler holds mc by reference and so must not outlive it.
  if (auto view = mc.child("paperView"))
    view->on(ev::Click, [&mc](Event&) { dataOf(mc).paper_Seen.save(true); });
}

// The fixture's items.tsv: English and French names; every other language shows the English.
std::string fixtureItemsTsv() {
  // The header has one column per engine language, and each item row must come out with the same
  // number of tabs.
  std::string tsv = "item";
  for (const char* language : engine::kLanguages) tsv += std::string("\t") + language;
  const char* rows[][2] = {{"Key", "Clé"}, {"Coin", "Pièce"}, {"Paper", "Papier"},
                           {"Battery", "Pile"}};
  for (int item = 1; item <= 4; ++item) {
    // The English name fills the first language column, two stay empty, and the French name lands
    // in the fourth. Item 1 gives "1", "Key", two blanks, "Clé". Item numbers start at 1, hence
    // the index item - 1.
    tsv += "\n" + std::to_string(item) + "\t" + rows[item - 1][0] + "\t\t\t" + rows[item - 1][1];
    // Pads the languages after the fourth. The count is a subtraction, so the engine must have at
    // least four languages.
    tsv += std::string(engine::kLanguageCount - 4, '\t');
  }
  return tsv + "\n";
}

void fillNames(engine::GameMc& mc) {
  mc.setItemNames(fixtureItemsTsv());
  mc.setHintOrder({1, 2, 3}, 3);
}

// Starts from the newer engine's defaults and takes over just the strip fields and the walkthrough
// link. The classic hand path and puzzle skips are not carried over.
engine::EngineOptions newerLevelOptions() {
  engine::EngineOptions o = engine::newerOptions();
  engine::EngineOptions classic = levelOptions();
  o.strip.groupItems = classic.strip.groupItems;
  o.strip.innerViews = classic.strip.innerViews;
  o.strip.usedUp = classic.strip.usedUp;
  o.skips.walkthroughLink = classic.skips.walkthroughLink;
  return o;
}

}  // namespace

GameMc_30::GameMc_30() : GameMcOf<Data_30>(levelOptions()) {
  scenes = sceneRows();
  installTables(*this);
  // Task 3 has no rule because ExitDoor saves it at the end of its opening. Task 2 covers
  // coin_taken1 and coin_taken2, so a single coin leaves it open.
  taskRules = {
      {1, [](engine::GameMc& mc) { return mc.state().flag("battery_taken"); }},
      {2, [](engine::GameMc& mc) { return mc.checkvariables(2, "coin_taken"); }},
  };
}

void GameMc_30::sceneEntered(const std::string& label) { paperViewEntered(*this, label); }

void GameMc_30::gameFrameLevel() {
  fillNames(*this);
  armTutorialSkip();  // the tutorial's skip, as level 1 arms it
}


// No task rules are set: this variant's one task is saved by ExitDoor, which takes the last entry
// of the task list.
GameMc_30n::GameMc_30n() : NewerGameMcOf<Data_30>(newerLevelOptions()) {
  scenes = sceneRows();
  installTables(*this);
}

void GameMc_30n::sceneEntered(const std::string& label) { paperViewEntered(*this, label); }

void GameMc_30n::gameFrameLevel() { fillNames(*this); }


void link(Library& lib, bool newer) {
  lib.link("Game30Doc", [] { return std::make_shared<engine::LevelDocument>(kLevel); });
  // Both variants are linked under the same symbol name, so one movie serves either and nothing
  // else in the library depends on the choice.
  if (newer)
    lib.link<GameMc_30n>("GameMc_30");
  else
    lib.link<GameMc_30>("GameMc_30");
  lib.link<containermc_30>("containermc_30");
  lib.link<ui::ScrollBar>("InvScrollBar");
  // Pickup needs its item and flag, so it is linked through a factory. Each flag name must match
  // one declared in Data_30, as the hint and scene rows look it up by that name.
  lib.link("KeyPickup", [] { return std::make_shared<Pickup>(Key, "key_taken"); });
  lib.link("CoinPickup1", [] { return std::make_shared<Pickup>(Coin, "coin_taken1"); });
  lib.link("CoinPickup2", [] { return std::make_shared<Pickup>(Coin, "coin_taken2"); });
  lib.link("PaperPickup", [] { return std::make_shared<Pickup>(Paper, "paper_taken"); });
  lib.link("BatteryPickup", [] { return std::make_shared<Pickup>(Battery, "battery_taken"); });
  lib.link<Box>("Box");
  lib.link<ExitDoor>("ExitDoor");
  engine::linkObjects(lib, boardRows());
  // A clue of zoom2 that shows itself once the key is taken.
  engine::linkSelfPlays(lib, {{.symbol = "GlowClue",
                               .startsWhen = engine::all(engine::T("key_taken")),
                               .doneFlag = "glow_seen"}});
  engine::linkTutorial(lib, {.skipPanel = "TutorialSkipArt"});
  engine::linkTemplates(lib, {.popup = "SavedGamePopup",
                              .endAnimation = "LevelEnd",
                              .endClip = newer ? "LevelEndClipArt" : "",
                              .walkthrough = "WalkthroughBtn",
                              .walkthroughLinks = {{"WalkthroughBtn2", kOwnWalkthroughLink}}});
}

MovieUses uses() {
  MovieUses u = engine::engineUses("GameMc_30", levelOptions());
  MovieUses boards = engine::objectUses(boardRows());
  u.paths.insert(u.paths.end(), boards.paths.begin(), boards.paths.end());
  u.labels.insert(u.labels.end(), boards.labels.begin(), boards.labels.end());
  u.symbols.insert(u.symbols.end(), boards.symbols.begin(), boards.symbols.end());
  // Paths are relative to the logic clip, and the second argument is the scene label at which the
  // clip is expected.
  auto add = [&u](std::string path, std::string at) {
    u.paths.push_back({"GameMc_30", std::move(path), std::move(at)});
  };
  MovieUses scenes = engine::sceneUses(sceneRows(), "GameMc_30");
  u.paths.insert(u.paths.end(), scenes.paths.begin(), scenes.paths.end());
  u.labels.insert(u.labels.end(), scenes.labels.begin(), scenes.labels.end());
  // Added by hand because sceneRows() has no row for the inner view.
  u.labels.push_back({"GameMc_30", "iner1"});
  add("main2", "main1");
  add("main1", "main2");
  add("keyObj.oc", "zoom1");
  add("coinObj1.oc", "zoom1");
  for (const char* b : {"rings", "tiles", "slide", "spin"}) add(b, "zoom1");
  add("B", "zoom2");
  add("pairs", "zoom2");
  // The paper's pick-up sits inside the box clip, so its path goes through B.
  add("B.PaperPickup.oc", "zoom2");
  add("batteryObj.oc", "zoom3");
  add("coinObj2.oc", "zoom3");
  add("door", "zoom3");
  add("paperView", "iner1");
  for (const char* piece : {"tutorialskip", "tutorialskip_mc"}) add(piece, "game");
  MovieUses tutorial = engine::tutorialUses({.skipPanel = "TutorialSkipArt"});
  u.paths.insert(u.paths.end(), tutorial.paths.begin(), tutorial.paths.end());
  u.symbols.insert(u.symbols.end(), tutorial.symbols.begin(), tutorial.symbols.end());
  add("walkthrough.coin5.txt", "game");
  add("walkthrough2.coin5.txt", "game");
  add("endClip.next_level.txt", "cong");
  u.paths.push_back({"", "gameMc", ""});
  return u;
}

}  // namespace lf::levelfx
