#include "levels/level21/objects.h"

#include <string>
#include <utility>
#include <vector>

#include "levels/level21/items.h"
#include "levels/level21/logic.h"
#include "platform/movie/library.h"

namespace lf::level21 {

namespace {

using engine::all;
using engine::T;
using namespace engine::cue;

// Every lock waits this long after its solving tap before its opening plays.
constexpr double kOpenDelayMs = 400;

engine::Offer item(int frame, const char* flag, const char* child = "pt1") {
  return {.item = frame, .flag = flag, .child = child};
}

// The dial locks: dials N1.. that wrap, tested only by a tap on the lock picture `lockMc`; a
// wrong code or a missing clue is silent.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, const char* clue,
                 int notice, std::vector<int> code, int inputOnAt) {
    return engine::CodeLockRow{.symbol = symbol,
                               .view = view,
                               .solvedFlag = flag,
                               .needs = all(T(clue)),
                               .clueFlag = clue,
                               .notice = notice,
                               .code = std::move(code),
                               .wheel = "N",
                               .test = engine::CodeLockRow::Test::Body,
                               .body = "lockMc",
                               .wrongSound = "",
                               .openDelayMs = kOpenDelayMs,
                               .openSound = "Slide1",
                               .wraps = true,
                               .cues = {on(inputOnAt)}};
  };
  std::vector<engine::CodeLockRow> r;
  // Lock 1 (zoom5): the rock's water shows its code.
  auto l1 = lock("Symbol55copy4_56", "zoom5", "num1_Corrected", "Clue1_Saw", 5, {4, 3, 2}, 15);
  l1.offer = item(kDiamond2, "diamond_taken2");
  l1.offer2 = item(kSnakeEye1, "snakediamond_taken1", "pt2");
  r.push_back(l1);
  // Lock 2 (zoom12, main6's lit corner): the clue paper of zoom19 shows its code; it takes the
  // paper.
  auto l2 = lock("Symbol51copy16_517", "zoom12", "num2_Corrected", "Clue3_Saw", 4,
                 {5, 4, 7, 3, 6, 2}, 14);
  l2.offer = item(kAcidBottle, "conicalflask_taken1");
  l2.usesUp = kClue3;
  r.push_back(l2);
  // Lock 3 (zoom22, main4): the ball door of zoom40 shows its code. Its twin in main4 opens
  // once the five balls are in, before the door has played to its clue, and says nothing while
  // the clue is unseen (main4 is a room).
  auto l3 =
      lock("Symbol51copy14_460", "zoom22", "num3_Corrected", "Clue5_Saw", 4, {5, 6, 4, 2, 3}, 12);
  l3.offer = item(kRing2, "ring_taken2");
  l3.placements = {{.symbol = "Symbol51copy14_460", .test = engine::CodeLockRow::Test::Body},
                   {.symbol = "Symbol51copy3_483",
                    .view = "main4",
                    .test = engine::CodeLockRow::Test::Body,
                    .needs = all(T("ballhitsolved")),
                    .notice = 0}};
  r.push_back(l3);
  // Lock 4 (zoom25, main5): the diamond door shows its code.
  auto l4 = lock("Symbol51_516", "zoom25", "num4_Corrected", "Clue2_Saw", 4, {2, 4, 2, 5}, 13);
  l4.offer = item(kRing3, "ring_taken3");
  r.push_back(l4);
  // Lock 5 (zoom18, main3): the pot of main10 shows its code; its dials start on face 5. Its
  // twin in main3 counts the pot's clue as seen each time it is shown shut, for this loaded
  // game only (`clue4Seen`), and both clips take that for the clue; zoom18's own entry message
  // tells of the clue while neither is set.
  auto l5 =
      lock("Symbol51copy13_454", "zoom18", "num5_Corrected", "Clue4_Saw", 0, {1, 4, 3, 2}, 12);
  l5.needs = engine::any(T("Clue4_Saw"), T("clue4Seen"));
  l5.start = 5;
  l5.offer = item(kRing1, "ring_taken1");
  l5.placements = {{.symbol = "Symbol51copy13_454", .test = engine::CodeLockRow::Test::Body},
                   {.symbol = "Symbol51copy9_364",
                    .view = "main3",
                    .test = engine::CodeLockRow::Test::Body,
                    .restFlag = std::string("clue4Seen")}};
  r.push_back(l5);
  return r;
}

// A one-tap reveal: a tap on its area saves `flag` and plays it on with input off.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tap, const char* tapSound,
                       std::vector<engine::Cue> cues, engine::Offer offer = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag, .goesOnSound = "", .tap = tap, .tapSound = tapSound}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .hidesHintsAtEnd = false,
          .offer = std::move(offer)};
}

// A clip an item use plays from frame 2 with input off, resting on its last frame.
engine::PropRow result(const char* symbol, const char* flag, std::vector<engine::Cue> cues) {
  cues.insert(cues.begin(), off(2));
  return {
      .symbol = symbol, .rests = {{.until = flag}}, .cues = std::move(cues), .inputOnAtEnd = true};
}

// Puzzle 4 of zoom9: the marked piece from the centre to slot 3 of the outer ring, through the
// neighbours of three rings of eight (outer 1-8, middle 9-16, inner 17-24) and the centre 25.
engine::BoardRow board4() {
  std::vector<int> start(25, 2);
  start[7] = 1;   // slot 8 empty
  start[24] = 3;  // the marked piece in the centre
  std::vector<int> goal(25, 0);
  goal[2] = 3;
  return {.symbol = "Symbol55copy3_99",
          .view = "zoom9",
          .move = engine::BoardRow::Move::Slide,
          .cell = "i",
          .start = start,
          .goal = goal,
          .neighbours = {{8, 9, 2},
                         {1, 10, 3},
                         {2, 11, 4},
                         {3, 12, 5},
                         {4, 13, 6},
                         {5, 14, 7},
                         {6, 15, 8},
                         {7, 16, 1},
                         {1, 10, 17, 16},
                         {11, 18, 9, 2},
                         {10, 3, 12, 19},
                         {11, 4, 13, 20},
                         {12, 5, 14, 21},
                         {13, 6, 15, 22},
                         {14, 7, 16, 23},
                         {15, 8, 9, 24},
                         {18, 25, 24, 9},
                         {19, 25, 17, 10},
                         {18, 11, 20, 25},
                         {19, 12, 21, 25},
                         {20, 13, 22, 25},
                         {21, 14, 23, 25},
                         {22, 15, 24, 25},
                         {23, 16, 17, 25},
                         {17, 18, 19, 20, 21, 22, 23, 24}},
          .empty = 1,
          .solvedFlag = "puzzlesolved4",
          .solvedDelayMs = 300,
          .cues = {off(2), on(18)},
          // Its opening hides the logic clip's skip and video buttons.
          .refreshesSkip = 2,
          .offer = item(kDiamond4, "diamond_taken4"),
          // Solved by moves or by its own skip button it opens with a sound; skipped for coins,
          // silently.
          .solveSound = "Slide1",
          .freeSkip = "skipBtn"};
}

// The words of a tile board's cells, by the face each shows: the empty place, then tiles 1 to 6.
const std::vector<std::string>& tileFaces() {
  static const std::vector<std::string> kFaces = {"○ empty place", "tile 1", "tile 2",
                                                  "tile 3", "tile 4", "tile 5", "tile 6"};
  return kFaces;
}

// Puzzle 6 of zoom16: six slots round a centre, the pieces turned three places round; a ball.
engine::BoardRow board6() {
  return {
      .symbol = "Symbol10copy9_390",
      .view = "zoom16",
      .move = engine::BoardRow::Move::Slide,
      .cell = "i",
      .start = {2, 3, 4, 5, 6, 7, 1},
      .goal = {5, 6, 7, 2, 3, 4, 1},
      .neighbours =
          {{6, 7, 2}, {1, 7, 3}, {2, 7, 4}, {3, 7, 5}, {4, 7, 6}, {5, 7, 1}, {1, 2, 3, 4, 5, 6}},
      .empty = 1,
      .faceWords = tileFaces(),
      .solvedFlag = "puzzlesolved6",
      .solvedDelayMs = 300,
      .cues = {off(2), sound(2, "Slide1"), on(12)},
      .offer = item(kBall, "ball_taken1")};
}

// Puzzle 5 of zoom27: two rows of three, the rows exchanged as clue 7 shows; it takes the clue;
// a ball.
engine::BoardRow board5() {
  return {.symbol = "Symbol51copy4_521",
          .view = "zoom27",
          .move = engine::BoardRow::Move::Slide,
          .cell = "i",
          .start = {2, 3, 1, 4, 5, 6},
          .goal = {5, 6, 1, 2, 3, 4},
          .neighbours = {{2, 4}, {1, 5, 3}, {2, 6}, {1, 5}, {4, 2, 6}, {5, 3}},
          .empty = 1,
          .faceWords = tileFaces(),
          .needs = engine::all(T("Clue7_Saw")),
          .solvedFlag = "puzzlesolved5",
          .inputOffOnSolve = false,
          .solvedDelayMs = 300,
          .cues = {off(2), sound(2, "Slide1"), on(12)},
          .usesUp = kClue7,
          .offer = item(kBall, "ball_taken3")};
}

// Puzzle 3 of zoom24: the twelve keys in the scroll's order 1 6 3 8 12 7 10 5, compared as the
// keys' names written out (key 1 passes where 12 or 10 is due, and the next key then starts the
// order again), counted once the scroll is read; it takes the scroll; a ball.
engine::SequenceRow keys3() {
  return {.symbol = "Symbol10copy2_487",
          .view = "zoom24",
          .buttons = 12,
          .code = {1, 6, 3, 8, 12, 7, 10, 5},
          .comparesText = true,
          .solvedFlag = "puzzlesolved3",
          .gate = engine::all(T("Clue6_Saw")),
          .shows = engine::ButtonShows::PlaysOn,
          .solveDelayMs = 400,
          .solveSound = "Slide1",
          .cues = {off(2), on(11)},
          .offer = item(kBall, "ball_taken2"),
          .usesUpAtEnd = {kScroll}};
}

// The message of a scale tapped before the diamond door has shown the order: where to read it.
constexpr int kSnakeOrderFirst = 6;

// The snake of zoom7: its two eyes in, it shows the tap order n1 n2 n4 n3 (presses, counted
// once the diamond door has shown clue 2). Solved, it holds input and sends the game to main1,
// where the snake passage opens.
engine::SequenceRow snakeOrder() {
  using engine::all;
  return {.symbol = "Symbol16copy2_332",
          .view = "zoom7",
          .code = {1, 2, 4, 3},
          .onPress = true,
          .solvedFlag = "puzzlesolved1",
          .gate = all(T("Clue2_Saw")),
          .gateNotice = kSnakeOrderFirst,
          .shows = engine::ButtonShows::Lit,
          .indicator = {.child = "loadBarMc", .first = 1, .step = 10},
          .solveDelayMs = 400,
          .run = engine::At::last(),
          .runStops = true,
          .waits = {{.at = 1, .until = all(T("snakediamond_hit1"), T("snakediamond_hit2"))}},
          .at = 2,
          .atEnd = [](engine::ObjectClip& o) {
            auto* m = dynamic_cast<GameMc_21*>(o.logic());
            if (!m) return;
            m->data().mckk = true;
            o.inputOff();
            m->go("main1");
          }};
}

// The snake's order again, in main1 beside its close-up: once both eyes are in it shows the
// order (label "s1"), taken by silent taps; solved, it shows its end, holding no input itself,
// and the snake passage then opens (holding input) as when the order is solved in zoom7.
engine::SequenceRow snakeOrderTwin() {
  using engine::all;
  return {.symbol = "Symbol16copy6_73",
          .view = "main1",
          .code = {1, 2, 4, 3},
          .solvedFlag = "puzzlesolved1",
          .gate = all(T("Clue2_Saw")),
          .gateNotice = kSnakeOrderFirst,
          .pressSounds = {},
          .shows = engine::ButtonShows::Lit,
          .inputOffOnSolve = false,
          .solveDelayMs = 400,
          .run = engine::At::last(),
          .runStops = true,
          .waits = {{.at = 1, .until = all(T("snakediamond_hit1"), T("snakediamond_hit2"))}},
          .at = "s1",
          .atEnd = [](engine::ObjectClip& o) {
            if (auto* m = o.logic()) m->refreshSpots("main1");  // zoom7 goes
            if (!o.parent()) return;
            if (auto* wall = dynamic_cast<SnakePassage*>(o.parent()->getChildByName("wall").get()))
              wall->openWhenSolved();
          }};
}

// Puzzle 2 of zoom13: the seven buttons, numbered 1 to 7 (n1 to n7) and standing out of order,
// tapped by their numbers, each compared by button; the paper behind. Its twin stands in the
// opened acid drum of main2.
engine::SequenceRow buttons2(const char* symbol = "Symbol51copy12_417", const char* view = "zoom13") {
  return {.symbol = symbol,
          .view = view,
          .code = {1, 2, 3, 4, 5, 6, 7},
          .solvedFlag = "puzzlesolved2",
          .pressHidesHints = true,
          .shows = engine::ButtonShows::Lit,
          .indicator = {.child = "loadBarMc", .first = 1, .step = 10},
          .solveDelayMs = 400,
          .solveSound = "Slide1",
          .cues = {off(2), on(19)},
          .offer = item(kPaper, "paper_taken1")};
}

// An eye of the snake: placed, it plays in (input off) and, with both in, shows the snake's order.
engine::PropRow snakeEye(const char* symbol, const char* flag) {
  engine::PropRow r = result(symbol, flag, {});
  r.atEnd = [](engine::ObjectClip& o) {
    if (!o.flag("snakediamond_hit1") || !o.flag("snakediamond_hit2")) return;
    if (auto* snake = dynamic_cast<MovieClip*>(o.parent()); snake && snake->currentFrame() == 1)
      snake->gotoAndStop(2);
  };
  return r;
}

}  // namespace

// ================================================================ the snake passage of main1

void SnakePassage::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("puzzlesolved8")) {
      gotoAndStop(totalFrames());
      return;
    }
    openWhenSolved();
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (auto* d = data()) d->mckk = false;
    if (!flag("puzzlesolved8")) save("puzzlesolved8");
    inputOn();
    // The close-ups of insects 1 and 2 go once their insect is caught.
    const std::pair<const char*, const char*> spots[] = {{"zoom1", "insect_taken1"},
                                                         {"zoom11", "insect_taken2"}};
    for (const auto& [name, taken] : spots)
      if (auto spot = getChildByName(name); spot && flag(taken)) spot->setVisible(false);
  });
}

void SnakePassage::openWhenSolved() {
  if (currentFrame() != 1 || flag("puzzlesolved8") || !flag("puzzlesolved1")) return;
  if (auto* d = data()) d->mckk = true;
  inputOff();
  gotoAndPlay(2);
}

// ================================================================ the language label of zoom9

void LanguageLabel::init() {
  addFrameScript(1, [this] {
    stop();
    GameMc_21* m = mc();
    if (!m) return;
    const std::string lang = m->language();
    if (currentLabel() != lang) gotoAndStop(lang);
  });
}

// ================================================================ the insects and their bag

void InsectSpot::init() {
  addFrameScript(1, [this] {
    stop();
    auto insect = getChildByName("pt1");
    if (!insect) return;
    if (flag(flag_)) {
      insect->setVisible(false);
      return;
    }
    if (!flag("conicalflask_taken2")) return;
    tappable(insect);
    insect->addEventListener(ev::Click, this, &InsectSpot::take);
  });
}

void InsectSpot::take(Event& e) {
  auto insect = e.currentTarget();
  GameMc_21* m = mc();
  if (!insect || !m || flag(flag_)) return;
  insect->removeEventListener(ev::Click, this, &InsectSpot::take);
  sound("itemcollect");
  m->insectFunction(flag_);
  hideHints();
  insect->setVisible(false);
}

void InsectBag::init() {
  addFrameScript(1, [this] {
    stop();
    // Shown or hidden only: the count, the full face and the bottle come with the first view
    // entered, once the strip holds what the record gives (a bottle given before would land in
    // a slot the restore then fills again).
    if (GameMc_21* m = mc()) m->bag1fun();
  });
  addFrameScript(2, [this] {
    stop();
    if (GameMc_21* m = mc()) m->countfinal();
  });
}

// ================================================================ the door of main8

void MainEightDoor::init() {
  engine::Prop::init();
  addFrameScript(kLightsAt, [this] {
    if (!parent()) return;
    for (int k = 1; k <= 6; ++k) {
      auto light =
          std::dynamic_pointer_cast<MovieClip>(parent()->getChildByName("i" + std::to_string(k)));
      if (light && light->currentFrame() == 1) light->gotoAndPlay(2);
    }
  });
}

// ================================================================ the finale

void ChipSocket::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("slide_hit1")) gotoAndPlay(2);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (GameMc_21* m = mc()) m->go("main3");
  });
}

void Finale::init() {
  addFrameScript(1, [this] {
    stop();
    if (!flag("slide_hit1")) return;
    if (flag("task3"))
      gotoAndStop(totalFrames());
    else if (!flag("completedGame"))
      gotoAndPlay(2);
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
    GameMc_21* m = mc();
    if (!m || flag("task3")) return;
    save("completedGame");
    m->finishLevel();
  });
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol42_49", item(kStone, "stone_taken1")},            // the stone of zoom6
        {"Symbol85_343", item(kLamp, "light_taken1")},            // the lamp of zoom10
        {"Symbol33_347", item(kClue3, "scroll_taken2")},          // the clue of zoom19
        {"Symbol19_518", item(kSandTimer, "standtimer_taken1")},  // the sand timer of zoom28
    };
    // The dark corner of main6, lit by the lamp: its close-ups go once what they hold is taken.
    engine::PropRow corner = result("Symbol85copy_540", "light_hit1", {});
    corner.atEnd = [](engine::ObjectClip& o) {
      const std::pair<const char*, const char*> spots[] = {
          {"zoom28", "standtimer_taken1"},   {"zoom29", "insect_taken9"},
          {"zoom30", "insect_taken10"},      {"zoom31", "scroll_taken1"},
          {"zoom12", "conicalflask_taken1"}, {"zoom27", "ball_taken3"}};
      for (const auto& [name, taken] : spots)
        if (auto spot = o.getChildByName(name); spot && o.flag(taken)) spot->setVisible(false);
    };
    // The door of main2: each tap opens or shuts it; open, it is the way to main3.
    engine::PropRow door2 = reveal("Symbol53_349", "open7", "mc", "ClickSnd1", {on(14)});
    door2.toggles = true;
    // The diamond door of zoom2: its four sockets show the diamonds placed; all four in, it
    // opens (the ways to main2 and main6, the lamp's close-up) and shows clue 2.
    engine::PropRow door{
        .symbol = "Symbol3copy2_126",
        .rests = {{.until = "diamondhitsolved", .parts = "diamond_hit", .partCount = 4}},
        .cues = {off(2)},
        .inputOnAtEnd = true,
        .setsFlag = "Clue2_Saw",
        .atEnd = [](engine::ObjectClip& o) {
          if (auto lamp = o.getChildByName("zoom10"); lamp && o.flag("light_taken1"))
            lamp->setVisible(false);
        }};
    // The cover of zoom3 (puzzle 7): a tap anywhere on it opens it with its sound; a skip plays
    // it from frame 2 (the paid one with the same sound, a free one silently). Its opening hides
    // the skip button.
    engine::PropRow cover = reveal("Symbol10copy3_114", "puzzlesolved7", "hit", "Slide1",
                                   {engine::cue::skips(2), on(13)},
                                   item(kDiamond1, "diamond_taken1"));
    // The six stone slabs of zoom8 slide aside in turn after one tap; the slabs moved are
    // recorded once they all stand aside, with the diamond and the snake eye on offer.
    engine::PropRow slabs =
        reveal("Symbol17_43", "open1", "mc", "ClickSnd1",
               {sound(2, "StoneSlide"), off(21), sound(21, "StoneSlide"), off(36),
                sound(36, "StoneSlide"), off(55), sound(55, "StoneSlide"), on(68), off(70),
                sound(70, "StoneSlide"), off(84), sound(84, "StoneSlide"), on(103)},
               item(kDiamond3, "diamond_taken3"));
    slabs.atEnd = [](engine::ObjectClip& o) {
      for (int k = 2; k <= 6; ++k)
        if (!o.flag("open" + std::to_string(k))) o.save("open" + std::to_string(k));
      o.offer(item(kSnakeEye2, "snakediamond_taken2", "pt2"));
    };
    // The rock of zoom4: the stone sets its water flowing, which shows clue 1.
    engine::PropRow rock = result("Symbol119_331", "stone_hit1", {sound(50, "WaterFlow")});
    rock.setsFlag = "Clue1_Saw";
    // The acid drum of main2: the acid poured in opens it on zoom13 (a spot of main2's row,
    // gone once the paper is taken).
    engine::PropRow drum = result("Symbol131_434", "conicalflask_hit1", {});
    // Shut, it rumbles on every entry to main2.
    drum.rests[0].atRest = [](engine::ObjectClip& o) { o.sound("Mdrum"); };
    // The sand timer's inner view: a tap opens it on the key.
    engine::PropRow timer =
        reveal("Symbol6copy3_601", "open14", "mc", "", {on(53)}, item(kKey, "key_taken1"));
    // The clue paper's inner view: a tap unfolds it on the code of lock 2.
    engine::PropRow paper = reveal("Symbol67_605", "open15", "mc", "ClickSnd1", {on(65)});
    paper.setsFlag = "Clue3_Saw";
    // The doors of zoom33 and zoom34: each tap opens or shuts one; open, a ball.
    engine::PropRow ballDoor4 =
        reveal("Symbol10copy11_552", "open9", "mc", "Slide1", {on(11)}, item(kBall, "ball_taken4"));
    ballDoor4.toggles = true;
    engine::PropRow ballDoor5 = reveal("Symbol10copy12_553", "open10", "mc", "Slide1", {on(13)},
                                       item(kBall, "ball_taken5"));
    ballDoor5.toggles = true;
    // The door of main8: each tap opens or shuts it; open, it is the way to main9.
    engine::PropRow door8 = reveal("Symbol53copy_554", "open11", "mc", "ClickSnd1", {on(16)});
    door8.toggles = true;
    // The pot of main10: the paper in it shows the code of lock 5.
    engine::PropRow pot = result("Symbol113_582", "paper_hit1", {});
    pot.setsFlag = "Clue4_Saw";
    // The doors of zoom31 (the scroll) and zoom41 (clue 7): each tap opens or shuts one.
    engine::PropRow scrollDoor = reveal("Symbol10copy10_536", "open8", "mc", "Slide1", {on(12)},
                                        item(kScroll, "scroll_taken1"));
    scrollDoor.toggles = true;
    engine::PropRow clueDoor = reveal("Symbol10copy_580", "open13", "mc", "Slide1", {on(13)},
                                      item(kClue7, "paper_taken2"));
    clueDoor.toggles = true;
    // The ball door of zoom40: its five sockets show the balls placed; all five in, it opens on
    // clue 5.
    engine::PropRow ballDoor{
        .symbol = "Symbol51copy2_557",
        .rests = {{.until = "ballhitsolved", .parts = "ball_hit", .partCount = 5}},
        .cues = {off(2)},
        .inputOnAtEnd = true,
        .setsFlag = "Clue5_Saw"};
    // The key door of zoom35: the key opens it on the conical flask; taken, the flask goes and
    // the insect bag shows.
    engine::PropRow keyDoor{.symbol = "Symbol10copy_547",
                            .rests = {{.until = "key_hit1"},
                                      {.at = "s1",
                                       .until = "conicalflask_taken2",
                                       .tap = "pt1",
                                       .inputOn = true,
                                       .progress = false}},
                            .cues = {off(2), sound(2, "Slide1"), on(27), off(29), on(58)},
                            .inputOnAtEnd = true};
    keyDoor.atEnd = [](engine::ObjectClip& o) {
      if (auto* m = dynamic_cast<GameMc_21*>(o.logic())) m->flaskTaken();
    };
    // The door of main8: the insect bottle poured on it plays it; `MainEightDoor` sets the
    // room's `i1` to `i6` going halfway.
    engine::PropRow door8b = result("Symbol137_576", "insectbottle_hit1", {});
    // The lights round main8's door, `i3` among them.
    engine::PropRow lights = result("DoorLight21", "insectbottle_hit1", {});
    // The box of the sixth ball (main10): each tap opens or shuts it; open, a ball. No task or
    // hint counts it.
    engine::PropRow ballBox6 = reveal("Symbol10copy14_581", "open12", "mc", "Slide1", {on(13)},
                                      item(kBall, "ball_taken6"));
    ballBox6.toggles = true;
    // main1's view of the rock shows the state of zoom4's.
    engine::PropRow rock2 = result("Symbol119copy_51", "stone_hit1", {});
    // main10's short animation rests on its first frame; played on, it holds input from its
    // second frame to its fifth.
    engine::PropRow shortAnim{.symbol = "mjcvvf_499", .cues = {off(2), on(5)}};
    engine::PropRow holder = result("Symbol1copy24_573", "insectbottle_hit1", {});
    holder.atEnd = [](engine::ObjectClip& o) {
      if (auto spot = o.getChildByName("zoom37"); spot && o.flag("slide_taken1"))
        spot->setVisible(false);
    };
    // The ring door of zoom37: its three sockets show the rings placed; all three in, it opens
    // on the chip.
    engine::PropRow ringDoor{
        .symbol = "Symbol51copy8_567",
        .rests = {{.until = "ringhitsolved", .parts = "ring_hit", .partCount = 3}},
        .cues = {off(2)},
        .inputOnAtEnd = true,
        .offer = item(kChip, "slide_taken1")};
    r.props = {cover,
               slabs,
               rock,
               door,
               corner,
               door2,
               drum,
               timer,
               paper,
               ballDoor4,
               ballDoor5,
               door8,
               pot,
               scrollDoor,
               clueDoor,
               ballDoor,
               keyDoor,
               door8b,
               holder,
               lights,
               ballBox6,
               rock2,
               shortAnim,
               ringDoor,
               snakeEye("Symbol18copy3_83", "snakediamond_hit1"),
               snakeEye("Symbol18copy7_89", "snakediamond_hit2")};
    r.locks = lockRows();
    r.boards = {board4(), board5(), board6()};
    r.sequences = {snakeOrder(), snakeOrderTwin(), buttons2(),
                   buttons2("Symbol51copy6_449", "main2"), keys3()};
    return r;
  }();
  return rows;
}

}  // namespace lf::level21

namespace lf::level21 {

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  for (const engine::PropRow& row : objectRows().props)
    if (row.symbol == "Symbol137_576")
      lib.link(row.symbol, [row] { return std::make_shared<MainEightDoor>(row); });
  lib.link<SnakePassage>("Symbol132_310");
  lib.link<LanguageLabel>("sdfwsecopy4_339");
  // The ten insects and the close-ups that hold them (zoom1, zoom11, zoom14, zoom43, zoom15,
  // zoom17, zoom20, zoom21, zoom29, zoom30).
  const char* insects[] = {"Symbol1_322",  "Symbol2_120", "Symbol3_422", "Symbol5_428",
                           "Symbol6_353",  "Symbol7_452", "Symbol8_481", "Symbol9_482",
                           "Symbol10_534", "Symbol11_535"};
  for (int k = 0; k < 10; ++k) {
    std::string flag = "insect_taken" + std::to_string(k + 1);
    lib.link(insects[k], [flag] { return std::make_shared<InsectSpot>(flag); });
  }
  lib.link<InsectBag>("Symbol27copy4_312");
  lib.link<ChipSocket>("Symbol145_469");
  lib.link<Finale>("Symbol93_368");
}

}  // namespace lf::level21
