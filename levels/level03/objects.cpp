/*
 * Defines the interactive clips of level 3, partly as tables that the engine turns into clips and
 * partly as classes with their own frame scripts. They work together through saved flags: a solved
 * puzzle or lock saves its flag, and a drawer, board or door reads that flag on its first frame to
 * choose where to rest or what to play. Clips can therefore be rebuilt at any time and still show
 * the right state. Animations turn input off near their start and have to turn it on again before
 * they end. linkObjects() ties the tables and classes to their symbols.
 */
#include "levels/level03/objects.h"

#include <algorithm>

#include "engine/object_rows.h"
#include "levels/level03/logic.h"
#include "levels/level03/items.h"
#include "platform/movie/library.h"

namespace lf::level03 {

namespace {

constexpr double kLockOpenDelayMs = 300;
constexpr double kSwapSolvedDelayMs = 500;

// Reads the digits at the end of a name: "C3" gives 3 and "mc66" gives 66. A name without trailing
// digits gives 0.
int trailingNumber(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  return i == name.size() ? 0 : Value(std::string(name.substr(i))).toInt();
}

// Null when there is no such child or when it is not a movie clip, so callers test the result.
std::shared_ptr<MovieClip> childClip(const MovieClip& m, const std::string& name) {
  return std::dynamic_pointer_cast<MovieClip>(m.getChildByName(name));
}

}  // namespace

// Callers test the result for null before they use it.
GameMc_3* LevelObject::logic3() const { return engine::logicAs<GameMc_3>(this); }

void LevelObject::goLogic(const std::string& label) const {
  if (GameMc_3* mc = logic3()) mc->go(label);
}

// ================================================================ drawers

const std::vector<DrawerRow>& drawerRows() {
  // The columns are the symbol, the view a tap opens while locked, the flag that unlocks, the flag
  // saved once open, the frame of the slide sound, the items inside and the hint entry marked when
  // one is taken. The first row, for example, stays shut until color_Solved, sends taps to iner6
  // until then, and saves D2_Moved when it has slid open with item 13 inside.
  static const std::vector<DrawerRow> rows = {
      {"Symbol20copy11_15", "iner6", "color_Solved", "D2_Moved", 2, {{.item = 13, .flag = "brush_taken"}}, 2},
      {"Symbol21copy15_31", "iner7", "num1_Corrected", "D6_Moved", 2, {{.item = 20, .flag = "wheel4_taken"}}, 3},
      {"Symbol22copy5_37",
       "iner8",
       "num2_Corrected",
       "letters_Moved",
       2,
       {{.item = kDiamond, .flag = "diamond2_taken"}, {.item = 9, .flag = "chisel_taken", .child = "oc1"}},
       4},
      {"Symbol23copy13_44", "iner5", "Asolved", "D4_Moved", 2, {{.item = 19, .flag = "wheel3_taken"}}, 5},
      {"Symbol73copy3_248", "iner19", "Puzzle_true", "water_Moved", 2, {{.item = kDiamond, .flag = "diamond1_taken"}}, 14},
      {"Symbol83copy3_280", "iner22", "image_Solved", "D3_Moved", 3, {{.item = kDiamond, .flag = "diamond4_taken"}}, 18},
  };
  return rows;
}

// Frame 1 picks one of three states. With the moved flag set it jumps to the last frame, and that
// frame's script has to run there because opened() is what sets up the items. With just the lock
// flag set it plays the slide from frame 2, where input goes off until opened() turns it on.
// Otherwise it waits for taps on `mc`.
void Drawer::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag(row_.movedFlag)) {
      gotoAndStop(totalFrames());
      return;
    }
    if (!flag(row_.lockFlag)) {
      if (auto mc = getChildByName("mc")) {
        tappable(mc);
        mc->addEventListener(ev::Click, this, &Drawer::mc_Fun);
      }
    } else {
      gotoAndPlay(2);
    }
  });
  addCues({engine::cue::off(2), engine::cue::sound(row_.slideAt, "Slide")},
          {{totalFrames(), {[this] { opened(); }}}});
}

// A locked drawer leads the player to the view of the lock that opens it.
void Drawer::mc_Fun(Event&) {
  hideHints();
  sound("arrowsnd");
  goLogic(row_.lockView);
}

// Runs at the end of the slide and also when an already open drawer is shown again. The moved flag
// is saved here and not at the start, so a game closed in mid-slide still has the lock flag alone
// and plays the slide again.
void Drawer::opened() {
  stop();
  inputOn();
  save(row_.movedFlag);
  for (const engine::Offer& o : row_.offers) {
    auto spot = getChildByName(o.child);
    if (!spot) continue;
    // An item already taken is hidden and gets no listener, so it can't be collected twice after a
    // return to the room.
    if (flag(o.flag)) {
      spot->setVisible(false);
      continue;
    }
    // An item to take reads by its name, as the strip names it ("Wheel"), never numbered.
    if (auto c = std::dynamic_pointer_cast<MovieClip>(spot); c && logic())
      c->setCaption(logic()->itemCaption(o.item));
    tappable(spot);
    // The listener is held by the spot itself, so a strong pointer in it would keep the spot alive
    // in a cycle. The offer is copied because the listener runs long after this loop.
    std::weak_ptr<DisplayObject> weak = spot;
    spot->on(ev::Click, [this, o, weak](Event&) {
      auto s = weak.lock();
      GameMc_3* mc = logic3();
      // The item is hidden as soon as it is taken, so this visibility test also drops a second tap
      // on it.
      if (!s || !mc || !s->visible()) return;
      hideHints();
      // The hint entry belongs to the drawer, not the item: in the drawer with two items, taking
      // either one marks entry 4.
      mc->markHintSeen(row_.hintEntry);
      sound("itemcollect");
      mc->clickFunction(o.item, o.flag);
      s->setVisible(false);
    });
  }
}

// ================================================================ dial locks

const std::vector<engine::CodeLockRow>& dialLockRows() {
  // The `needs` flags come from clips elsewhere in the level: book_Seen from the book, help_Seen
  // from the spray clip and chair_Seen from the brush clip, the last two also from their passive
  // copies. Renaming a flag there means renaming it here.
  static const std::vector<engine::CodeLockRow> rows = [] {
    // Stops and codes are frame numbers of the dials, not the figures painted on them. A code
    // entry has to be one of its lock's stops: 25 and 13 of the last lock are both in `threes`,
    // and 30, 20, 35 and 50 of the second are in `fives`.
    const std::vector<int> threes = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31};
    const std::vector<int> fives = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    return std::vector<engine::CodeLockRow>{
        {.symbol = "Symbol59copy10_358",
         .view = "iner7",
         .solvedFlag = "num1_Corrected",
         .needs = engine::all(engine::T("book_Seen"), engine::T("escape_Seen")),
         .code = {16, 25, 19, 7, 22, 16},
         .body = "lock1",
         .inputOffOnPass = false,
         .openDelayMs = kLockOpenDelayMs,
         .usesUpOnPass = 1,
         .stops = threes,
         .opensTo = "main1"},
        {.symbol = "Symbol59copy11_364",
         .view = "iner8",
         .solvedFlag = "num2_Corrected",
         .needs = engine::all(engine::T("help_Seen")),
         .code = {30, 20, 35, 50},
         .body = "lock2",
         .inputOffOnPass = false,
         .openDelayMs = kLockOpenDelayMs,
         .stops = fives,
         .testsOnFirstStop = false,
         .opensTo = "main1"},
        // Behind the glass cutter: the cut plays up to the lock, which uses the scroll up each
        // time it comes to rest there; it opens from "ss" and holds the wheel.
        {.symbol = "Symbol77copy4_417",
         .view = "iner20",
         .solvedFlag = "num6_Corrected",
         .needs = engine::all(engine::T("chair_Seen")),
         .code = {25, 13},
         .body = "lock1",
         .inputOffOnPass = false,
         .openDelayMs = kLockOpenDelayMs,
         .use = "i16_Hit",
         .cues = {engine::cue::sound(25, "rod"), engine::cue::off(209), engine::cue::sound(209, "Slide")},
         .offer = {.item = 18, .flag = "wheel2_taken", .clearsHints = true},
         .stops = threes,
         .usesUpAtRest = 3},
    };
  }();
  return rows;
}

// ================================================================ the arrow lock

void ArrowLock::init() {
  // The four wheels B1 to B4 are stopped so that they hold a face, and the C and L arrows get
  // their listeners here. Once Puzzle_true is set the clip goes to its last frame instead, without
  // listeners.
  addFrameScript(1, [this] {
    stop();
    if (flag("Puzzle_true")) {
      gotoAndStop(totalFrames());
      return;
    }
    for (int k = 1; k <= 4; ++k) {
      if (auto w = childClip(*this, "B" + std::to_string(k))) w->stop();
      if (auto c = getChildByName("C" + std::to_string(k))) {
        tappable(c);
        c->addEventListener(ev::Click, this, &ArrowLock::clickFun3);
      }
      if (auto l = getChildByName("L" + std::to_string(k))) {
        tappable(l);
        l->addEventListener(ev::Click, this, &ArrowLock::clickFun2);
      }
    }
  });
  // Reached after the opening animation and by the jump from frame 1, so an already solved lock
  // also leads back to main3.
  addFrameScript(totalFrames(), [this] {
    stop();
    goLogic("main3");
  });
}

// Arrow and wheel are paired by number: C3 and L3 both turn B3, forward and back. The faces wrap
// round, so a step past kFaces shows 1 and a step back from 1 shows kFaces. The code is tested
// after each turn that finds its wheel.
void ArrowLock::turn(Event& e, int by) {
  auto arrow = e.currentTargetAs<DisplayObject>();
  if (!arrow) return;
  sound("puz");
  auto w = childClip(*this, "B" + std::to_string(trailingNumber(arrow->name())));
  if (!w) return;
  int f = w->currentFrame() + by;
  if (f > kFaces) f = 1;
  if (f < 1) f = kFaces;
  w->gotoAndStop(f);
  clickFun();
}

void ArrowLock::clickFun3(Event& e) { turn(e, 1); }
void ArrowLock::clickFun2(Event& e) { turn(e, -1); }

// Solves the lock when all four wheels show the frames in kCode. The first wheel that is missing
// or wrong ends the test.
void ArrowLock::clickFun() {
  for (int k = 1; k <= 4; ++k) {
    auto w = childClip(*this, "B" + std::to_string(k));
    if (!w || w->currentFrame() != kCode[static_cast<size_t>(k - 1)]) return;
  }
  // The right code counts for nothing until pyramid_Seen is set. As the test runs just after a
  // turn, wheels left on the code before that need another turn that completes it again.
  if (!flag("pyramid_Seen")) return;
  save("Puzzle_true");
  // The arrows lose their listeners before the animation starts, so taps during it can't turn a
  // wheel or run the test again.
  removeList();
  gotoAndPlay(2);
}

void ArrowLock::removeList() {
  for (int k = 1; k <= 4; ++k) {
    if (auto c = getChildByName("C" + std::to_string(k)))
      c->removeEventListener(ev::Click, this, &ArrowLock::clickFun3);
    if (auto l = getChildByName("L" + std::to_string(k)))
      l->removeEventListener(ev::Click, this, &ArrowLock::clickFun2);
  }
}

// ================================================================ tile-swap puzzles

const std::vector<engine::BoardRow>& swapPuzzleRows() {
  // Each target list has one entry for each tile and uses every number from 1 to its length once.
  // Keep it so when editing: swapping rearranges the tiles but can't make a second copy of one.
  static const std::vector<engine::BoardRow> rows = [] {
    auto puzzle = [](const char* symbol, const char* view, const char* solved, std::vector<int> targets,
                     const char* room) {
      return engine::BoardRow{.symbol = symbol,
                              .view = view,
                              .shows = engine::BoardRow::Shows::Tiles,
                              .cell = "S",
                              .targets = std::move(targets),
                              .marker = "m",  // "selected" on the tile a first tap picks
                              .againIgnored = true,
                              .solvedFlag = solved,
                              .inputOffOnSolve = false,
                              .solvedDelayMs = kSwapSolvedDelayMs,
                              .goesTo = room};
    };
    // Keep the order of the two boards: the end action below is attached by index, to r[1].
    std::vector<engine::BoardRow> r = {
        puzzle("Symbol51copy7_329", "iner6", "color_Solved",
               {18, 7, 9, 13, 15, 12, 3, 20, 4, 14, 8, 17, 10, 19, 16, 1, 5, 2, 11, 6}, "main1"),
        puzzle("Symbol87copy4_441", "iner22", "image_Solved",
               {3, 8, 1, 2, 14, 5, 22, 16, 7, 21, 20, 11, 15, 24, 19, 10, 9, 23, 12, 4, 17, 13, 6, 18}, "main4"),
    };
    // The picture puzzle's solved frame hides its skip and video buttons before leaving.
    r[1].atEnd = [](engine::ObjectClip& c) {
      if (engine::GameMc* mc = c.logic()) mc->skipp();
    };
    return r;
  }();
  return rows;
}

// ================================================================ socket boards

void DiamondBoard::init() {
  // The sockets show the diamonds whose Ahit1 to Ahit4 flags are set. With Asolved set the clip
  // goes straight to frame 2, which returns to the room.
  addFrameScript(1, [this] {
    stop();
    if (flag("Asolved")) {
      gotoAndStop(2);
      return;
    }
    for (int k = 1; k <= 4; ++k)
      if (auto h = getChildByName("H" + std::to_string(k))) {
        h->setVisible(flag("Ahit" + std::to_string(k)));
        // A diamond in its socket reads by the item's name, as the strip names it, unnumbered.
        if (auto c = std::dynamic_pointer_cast<MovieClip>(h); c && logic())
          c->setCaption(logic()->itemCaption(kDiamond));
      }
  });
  addFrameScript(2, [this] {
    stop();
    // The passive copy is a display, so it stops here; without this test, showing it would send
    // the player to main1.
    if (passive_) return;
    goLogic("main1");
  });
}

// The board has three resting frames: 1 until the key has been used (i10_Hit), 2 with the wheels
// placed so far (Bhit1 to Bhit4), and 3 once Bsolved is set. A finished board passes from 1
// through 2 to 3, since each frame tests its own flag.
void WheelBoard::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("i10_Hit")) gotoAndStop(2);
  });
  addFrameScript(2, [this] {
    stop();
    if (flag("Bsolved")) {
      gotoAndStop(3);
      return;
    }
    for (int k = 1; k <= 4; ++k)
      if (auto h = getChildByName("H" + std::to_string(k))) h->setVisible(flag("Bhit" + std::to_string(k)));
  });
  addFrameScript(3, [this] { stop(); });
}

// ================================================================ the exit

void ExitDoor::init() {
  // The flags are tested from the latest step to the earliest. The lever comes first because
  // D7_Moved and Bsolved are also set by then, and testing them earlier would leave the door
  // resting unlocked instead of playing the exit from frame 3.
  addFrameScript(1, [this] {
    stop();
    if (flag("lever_Move")) {
      gotoAndPlay(3);
      return;
    }
    if (flag("D7_Moved")) {
      gotoAndStop(kUnlocked);
      return;
    }
    if (!flag("Bsolved")) {
      if (auto mc = getChildByName("mc")) {
        tappable(mc);
        mc->addEventListener(ev::Click, this, &ExitDoor::mc_Fun);
      }
    } else {
      gotoAndStop(kUnlocked);
    }
  });
  // Saving D7_Moved here lets later visits come straight to this frame. The lever is tested again
  // because the frame can be reached with it already moved.
  addFrameScript(kUnlocked, [this] {
    save("D7_Moved");
    if (flag("lever_Move")) {
      gotoAndPlay(3);
      return;
    }
    sound("Slide");
  });
  addFrameScript(3, [this] { inputOff(); });
  addFrameScript(kExitEnd, [this] { exitDone(); });
}

void ExitDoor::mc_Fun(Event&) {
  // The listener stays on `mc` after frame 1, so a tap that comes once the wheels are in place is
  // dropped here.
  if (flag("Bsolved")) return;
  hideHints();
  sound("arrowsnd");
  goLogic("iner3");
}

// The exit ends the play. The record keeps the game as it stands, task 3 included, until the
// level-complete frame empties it: a game closed before the player reaches it comes back to
// the exit and its task panel instead of losing the level's whole progress.
void ExitDoor::exitDone() {
  stop();
  // Gives back the input that frame 3 turned off for the exit animation.
  inputOn();
  if (GameMc_3* mc = logic3()) mc->finishLevel();
}

void Lever::init() {
  // A lever already moved is shown at its end, whose script leads back to main1. Before that, a
  // tap on `mc` is what starts it.
  addFrameScript(1, [this] {
    stop();
    if (flag("lever_Move")) {
      gotoAndStop(totalFrames());
      return;
    }
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &Lever::movefun1);
    }
  });
  // Input goes off with the first moving frame and comes back at the last one. The return to main1
  // matters: the exit door plays its way out when its first frame finds lever_Move set.
  addCues({engine::cue::off(2), engine::cue::sound(2, "lever")},
          {{totalFrames(), {[this] {
              stop();
              inputOn();
              goLogic("main1");
            }}}});
}

// The lever holds until the wheel board is done: a tap before says why it does not move.
constexpr const char* kLeverHeldWords = "The lever will not move until the four wheels are in place.";

// A tap before Bsolved explains itself and changes nothing. After the move, further taps are
// ignored, so the animation and the progress checks don't start again.
void Lever::movefun1(Event&) {
  hideHints();
  if (flag("lever_Move")) return;
  if (!flag("Bsolved")) {
    if (GameMc_3* mc = logic3()) mc->showWords(kLeverHeldWords);
    return;
  }
  // Saved before the animation plays, so a game closed during it comes back with the lever moved.
  // The progress checks below also need it first, as lever_Move is the level's fullFlag.
  save("lever_Move");
  gotoAndPlay(2);
  if (GameMc_3* mc = logic3()) {
    mc->NProgresscheck();
    mc->NProgresscheck1();
  }
}

// ================================================================ small clips

void WheelSoundLoop::init() {
  // There is no stop here, so the sound plays again whenever the timeline passes frame 2.
  addFrameScript(2, [this] { sound("wheel"); });
}

// The kind that hides acts as a button until the arrow lock is solved, then disappears. The other
// kind is never a button and takes no notice of the flag.
void HandSpot::init() {
  addFrameScript(1, [this] {
    stop();
    setButtonMode(!hidesWhenSolved_ ? false : true);
    if (hidesWhenSolved_ && flag("Puzzle_true")) setVisible(false);
  });
}

// ================================================================ linkage

namespace {

using namespace engine::cue;

// A clip the player moves once with a tap on `mc`; its flag is saved at the tap.
engine::PropRow mover(const char* symbol, const char* movedFlag, std::vector<engine::Cue> cues,
                      const char* tapSound = "") {
  return {.symbol = symbol,
          .rests = {{.until = movedFlag, .tap = "mc", .tapSound = tapSound}},
          .cues = std::move(cues)};
}

// A clip an item use plays from frame 2 (its rule saves the use flag first).
engine::PropRow reveal(const char* symbol, const char* useFlag, std::vector<engine::Cue> cues) {
  return {.symbol = symbol, .rests = {{.until = useFlag}}, .cues = std::move(cues)};
}

// A passive copy: shown at its end once its original's flag is set; an item it shows is only
// hidden once taken, never offered.
engine::PropRow copyOf(const char* symbol, std::vector<engine::Rest> rests, const char* itemFlag = "",
                       const char* setsFlag = "") {
  // The end action is added just for a copy that names an item flag. The flag is copied into a
  // string because the action outlives this call.
  engine::PropRow r{.symbol = symbol, .rests = std::move(rests), .setsFlag = setsFlag};
  if (*itemFlag)
    r.atEnd = [flag = std::string(itemFlag)](engine::ObjectClip& c) {
      if (auto oc = c.getChildByName("oc")) oc->setVisible(!c.flag(flag));
    };
  return r;
}

engine::Offer item(int id, const char* flag) { return {.item = id, .flag = flag, .clearsHints = true}; }

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol210_474", item(1, "book_taken")},    {"Symbol2_243", item(14, "knife_taken")},
        {"Symbol220_272", item(11, "hammer_taken")}, {"Symbol221_273", item(15, "axe_taken")},
        {"Symbol223_284", item(16, "rod_taken")},
    };
    r.pictures = {{.symbol = "Symbol6_301", .flag = "book_taken"}};
    r.locks = dialLockRows();

    // The input cues come in pairs: off at 2 when the book starts to move, on at 93 when it has
    // finished. A missing or late `on` would leave the player unable to tap. The same holds for
    // the rows below.
    auto book = mover("Symbol11copy14_432", "book_Move",
                      {off(2), sound(28, "book"), sound(33, "book"), sound(40, "book"), sound(48, "book"),
                       sound(56, "book"), on(93)},
                      "book");
    book.setsFlag = "book_Seen";
    auto dust = mover("Symbol126copy3_393", "dust_Move", {off(2), sound(2, "dust"), on(29)});
    dust.offer = item(4, "spray_taken");
    auto pot = mover("Symbol115copy5_404", "pot_Move", {off(2), on(30)});
    // Written out instead of using item(), which would also set clearsHints.
    pot.offer = {.item = 3, .flag = "scroll_taken"};
    auto scroll = mover("Symbol40copy21_409", "scroll_Move", {off(2), on(29)});
    scroll.setsFlag = "scroll_Seen";

    // The use flag i4_Hit starts the clip, while help_Seen is a separate flag that the lock in
    // iner8 needs.
    auto spray = reveal("Symbol14copy19_371", "i4_Hit", {off(2), sound(10, "spray"), on(91)});
    spray.setsFlag = "help_Seen";
    auto brush = reveal("Symbol36copy7_380", "i13_Hit", {off(2), sound(11, "brush"), on(91)});
    brush.setsFlag = "chair_Seen";
    auto knife = reveal("Symbol62copy4_388", "i14_Hit", {off(2), sound(20, "tear"), on(79)});
    knife.offer = item(kDiamond, "diamond3_taken");
    auto sack = reveal("Sack3", "i14_Hit1", {off(2), sound(10, "tear"), on(30)});
    auto axe = reveal("Symbol66copy16_396", "i15_Hit", {off(2), sound(34, "axe"), sound(66, "axe"), on(103)});
    axe.offer = item(17, "wheel1_taken");
    // Two item uses share this timeline. The clip rests at its start until i9_Hit, then at "end"
    // until i11_Hit. Input comes back at 32 so the second item can be used, goes off again at 34
    // as the clip moves on, and returns at 109 for the key.
    engine::PropRow chisel{.symbol = "Symbol29copy6_314",
                           .rests = {{.until = "i9_Hit"}, {.at = "end", .until = "i11_Hit"}},
                           .cues = {off(2), on(32), off(34), sound(51, "axe"), sound(78, "axe"), on(109)},
                           .offer = item(10, "key_taken")};
    auto keyDoor = reveal("Symbol14copy17_66", "i10_Hit",
                          {off(2), sound(22, "KeyOpen"), sound(40, "dooropen_3"), on(77)});
    // When the door has opened, the board around it moves to frame 2, where the wheel sockets are.
    // On later visits the board's own frame 1 gets there through i10_Hit. Without a parent clip
    // nothing happens.
    keyDoor.atEnd = [](engine::ObjectClip& c) {
      if (auto board = std::dynamic_pointer_cast<MovieClip>(c.parent() ? c.parent()->self() : nullptr))
        board->gotoAndStop(2);
    };
    // A one-shot animation its owner in the art plays; its child `iner1` opens that view.
    engine::PropRow shutter{.symbol = "Symbol117copy2_54", .cues = {off(2), on(24), stop(25)}};

    // The copies wait for the same flags as their originals, so a renamed flag has to change in
    // both. Two of them also set help_Seen and chair_Seen, so the locks can get those flags from
    // either clip.
    r.props = {book, dust, pot, scroll, spray, brush, knife, sack, axe, chisel, keyDoor, shutter,
               copyOf("Symbol14copy14_229", {{.until = "i4_Hit"}}, "", "help_Seen"),
               copyOf("Symbol36copy6_237", {{.until = "i13_Hit"}}, "", "chair_Seen"),
               copyOf("Symbol62_262", {{.until = "i14_Hit"}}, "diamond3_taken"),
               copyOf("Symbol66copy13_256", {{.until = "i15_Hit"}}, "wheel1_taken"),
               copyOf("Symbol29copy4_58", {{.until = "i9_Hit"}, {.at = "end", .until = "i11_Hit"}}, "key_taken"),
               copyOf("Symbol77copy_287", {{.until = "i16_Hit"}, {.at = "end", .until = "num6_Corrected"}},
                      "wheel2_taken"),
               copyOf("Symbol126copy2_265", {{.until = "dust_Move"}}, "spray_taken"),
               copyOf("Symbol113copy2_50", {{.until = "lever_Move"}})};
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  // The row is captured by value, so each drawer is made from the factory's own copy, whenever the
  // library asks for one.
  for (const auto& r : drawerRows()) lib.link(r.symbol, [r] { return std::make_shared<Drawer>(r); });
  engine::linkBoards(lib, swapPuzzleRows());
  lib.link<ArrowLock>("Symbol76copy8_413");
  // One class serves both symbols: this one is the board the player works on, the next its passive
  // copy, which never changes the view.
  lib.link("Symbol49copy7_325", [] { return std::make_shared<DiamondBoard>(false); });
  lib.link("Symbol49copy3_47", [] { return std::make_shared<DiamondBoard>(true); });
  lib.link<WheelBoard>("Symbol12copy10_65");
  lib.link<ExitDoor>("Symbol24copy12_63");
  lib.link<Lever>("Symbol113copy4_321");
  lib.link<WheelSoundLoop>("Symbol44copy_89");
  lib.link("Symbol73copy2_305", [] { return std::make_shared<HandSpot>(true); });
  lib.link("Symbol73copy_276", [] { return std::make_shared<HandSpot>(false); });
}

}  // namespace lf::level03
