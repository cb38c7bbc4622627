#include "tests/level01/moves.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "levels/level01/rules.h"
#include "levels/level01/scenes.h"

namespace lf::level01test {

namespace {

using level01::HintKind;

const std::string kLogic = "root.gameMc.";

std::string zoom(int k) { return "zoom" + std::to_string(k); }

bool fatal() { return ::testing::Test::HasFatalFailure(); }

}  // namespace

std::vector<int> Level1Moves::strip() {
  std::vector<int> frames;
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = mc().slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)])
      frames.push_back(s->currentFrame());
  }
  return frames;
}

int Level1Moves::slotOf(int item) {
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = mc().slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)] && s->currentFrame() == item)
      return k;
  }
  return 0;
}

// ---- input ----

void Level1Moves::run(const std::string& lines) {
  ASSERT_TRUE(runLines(lines)) << linesError() << "\n  in: " << lines << "  at " << label();
}

void Level1Moves::tap(const std::string& path) { run("tap " + kLogic + path + "\n"); }

void Level1Moves::take(const std::string& path) {
  tap(path);
  advance(2500);  // fly-in, name, landing: input is off until the item lands
}

void Level1Moves::drag(int item, const std::string& target) {
  const int slot = slotOf(item);
  ASSERT_NE(slot, 0) << "item " << item << " is not in the strip";
  run("drag " + kLogic + "mcContent.mcContainer.i" + std::to_string(slot) + " " + kLogic +
      target + "\n");
}

void Level1Moves::waitFrame(const std::string& clip, int frame, int ms) {
  run("wait-frame " + kLogic + clip + " " + std::to_string(frame) + " " + std::to_string(ms) +
      "\n");
}

// Turns each wheel of a lock from frame 1 to its target.
void Level1Moves::dial(const std::string& lock, const std::vector<int>& code) {
  for (size_t k = 0; k < code.size(); ++k)
    for (int t = 1; t < code[k]; ++t) tap(lock + ".N" + std::to_string(k + 1));
}

void Level1Moves::snap(const std::string& file) {
  std::string err = snapshot(file);
  if (!err.empty()) GTEST_LOG_(INFO) << "no snapshot " << file << ": " << err;
}

// ---- navigation ----

void Level1Moves::goRoom(const std::string& room) {
  std::string here = label();
  if (here == "zoom18") tap("downbtn");
  if (here.rfind("iner", 0) == 0) tap("closeBtn");
  if (!level01::isRoom(label())) tap("downbtn");
  static const std::map<std::string, std::vector<std::string>> links = {
      {"main1", {"main2", "main5"}},
      {"main2", {"main1"}},
      {"main3", {"main5"}},
      {"main4", {"main5"}},
      {"main5", {"main1", "main3", "main4"}}};
  std::map<std::string, std::string> from;
  std::deque<std::string> queue{label()};
  from[label()] = "";
  while (!queue.empty()) {
    std::string r = queue.front();
    queue.pop_front();
    for (const auto& n : links.at(r))
      if (!from.count(n)) {
        from[n] = r;
        queue.push_back(n);
      }
  }
  std::vector<std::string> path;
  for (std::string r = room; r != label(); r = from.at(r)) path.insert(path.begin(), r);
  for (const auto& r : path) tap(r);
  ASSERT_EQ(label(), room);
}

void Level1Moves::openZoom(int k) {
  goRoom(std::string(level01::backTarget(zoom(k))));
  tap(zoom(k));
  ASSERT_EQ(label(), zoom(k));
}

void Level1Moves::closeTaskPanel() {
  ASSERT_TRUE(mc().getChildByName("taskcompl")->visible());
  tap("taskcompl.btclose");
}

// ---- the game ----

void Level1Moves::newGame() {
  EXPECT_FALSE(mc().getChildByName("continuebtn")->visible());
  tap("playbtn");
  ASSERT_EQ(label(), "inst");
  tap("backbtn");
  advance(10);
  ASSERT_EQ(label(), "main1");
  // The tutorial ends as soon as the game screen opens.
  EXPECT_TRUE(record()->get("tutovar").toBoolean());
  for (const char* p : {"tutorial", "tutorialskip", "tutorialskip_mc"})
    EXPECT_FALSE(mc().getChildByName(p)->visible()) << p;
  closeTaskPanel();
}

void Level1Moves::continueGame() {
  ASSERT_TRUE(mc().getChildByName("continuebtn")->visible());
  tap("continuebtn");
  advance(10);
}

void Level1Moves::playStep(int step) {
Level1Moves& h = *this;
  switch (step) {
    case 1:  // the opener shows clue 2
      openZoom(6);
      tap("opener.mc");
      waitFrame("opener", 44);
      EXPECT_TRUE(h.data().Clue[2]);
      break;
    case 2:  // the twelve-wheel panel yields the first key
      openZoom(7);
      dial("mc7", {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2});
      waitFrame("mc7", 14);
      take("mc7.pt1");
      EXPECT_EQ(h.strip(), std::vector<int>({6}));
      break;
    case 3:  // the key opens the door of "zoom8": clue 3
      openZoom(8);
      drag(6, "door.m");
      waitFrame("door", 36);
      EXPECT_TRUE(h.data().Clue[3]);
      EXPECT_TRUE(h.strip().empty());
      break;
    case 4:  // the code door of "zoom9" (padlock form) yields the lever
      openZoom(9);
      dial("mc9", {4, 3, 2, 1});
      tap("mc9.lockMc");
      waitFrame("mc9", 16);
      take("mc9.pt1");
      break;
    case 5:
      openZoom(11);
      take("glassItem.pt1");
      break;
    case 6:  // the glass under the pipe gives water
      openZoom(12);
      drag(9, "pipe");
      waitFrame("pipe", 52);
      take("pipe.pt1");
      EXPECT_EQ(h.strip(), std::vector<int>({10, 7}));
      break;
    case 7:  // lever, then water, on the lock of "zoom10": the second ball
      openZoom(10);
      drag(7, "lock");
      waitFrame("lock", 58);
      drag(10, "lock");
      waitFrame("lock", 116);
      take("lock.pt1");
      snap("strip_after_zoom10.png");
      break;
    case 8:
      openZoom(1);
      take("scissor.pt1");
      break;
    case 9:  // the drawer holds the stove lighter
      openZoom(3);
      tap("drawer.mc");
      waitFrame("drawer", 13);
      take("drawer.pt1");
      break;
    case 10:
      openZoom(2);
      take("maizeItem.pt1");
      EXPECT_EQ(h.strip(), std::vector<int>({2, 3, 1, 8}));
      break;
    case 11:  // the scissor cuts the maize in its inner view
      if (h.label() != "iner1") tap("mcContent.mcContainer.i" + std::to_string(h.slotOf(2)));
      ASSERT_EQ(h.label(), "iner1");
      drag(1, "maize");
      waitFrame("maize", 30);
      take("maize.pt1");
      tap("closeBtn");
      EXPECT_EQ(h.label(), "zoom2");
      EXPECT_EQ(h.strip(), std::vector<int>({18, 3, 8}));  // the whole maize is used up
      break;
    case 12:  // the lighter lights the stove, the cut maize cooks: the cooker
      openZoom(4);
      drag(3, "gasstove");
      waitFrame("gasstove", 14);
      drag(18, "gasstove.m");
      waitFrame("gasstove", 77);
      take("gasstove.pt1");
      break;
    case 13:  // the cooker's inner view shows clue 1
      tap("mcContent.mcContainer.i" + std::to_string(h.slotOf(4)));
      ASSERT_EQ(h.label(), "iner2");
      EXPECT_TRUE(h.data().Clue[1]);
      tap("closeBtn");
      EXPECT_EQ(h.label(), "zoom4");
      EXPECT_EQ(h.strip(), std::vector<int>({4, 8}));
      break;
    case 14:  // the code box of "zoom5" takes the cooker and gives the first ball
      openZoom(5);
      dial("codelock5", {2, 4, 4, 6});
      waitFrame("codelock5", 16);
      EXPECT_EQ(h.strip(), std::vector<int>({8}));
      take("codelock5.pt1");
      break;
    case 15:  // both clock hands on the clock: clue 4
      openZoom(14);
      take("minuteHand.pt1");
      openZoom(15);
      take("hourHand.pt1");
      openZoom(13);
      tap("clock.mc");
      waitFrame("clock", 22);
      drag(12, "clock");
      EXPECT_TRUE(h.data().clockpart_hit[2]);
      EXPECT_FALSE(h.data().clockparthitsolved);
      drag(11, "clock");
      EXPECT_TRUE(h.data().clockparthitsolved);
      waitFrame("clock", 118);
      EXPECT_TRUE(h.data().Clue[4]);
      break;
    case 16:  // the code box of "zoom16" (padlock form): the car remote
      openZoom(16);
      dial("codelock16", {10, 3, 3, 10});
      tap("codelock16.lockMc");
      waitFrame("codelock16", 13);
      take("codelock16.pt1");
      break;
    case 17:  // the car drives; inside it, close-up "zoom18" shows clue 5
      openZoom(17);
      tap("car.mc");
      waitFrame("car", 22);
      drag(13, "car");
      waitFrame("car", 107);
      tap("car.zoom18");
      ASSERT_EQ(h.label(), "zoom18");
      EXPECT_TRUE(h.data().Clue[5]);
      tap("downbtn");
      EXPECT_EQ(h.label(), "zoom17");
      break;
    case 18:
      openZoom(19);
      dial("codelock19", {5, 2, 8});
      waitFrame("codelock19", 17);
      take("codelock19.pt1");
      break;
    case 19: {  // the matching board, its three boards in turn: clue 6
      openZoom(20);
      if (h.mc().find<MovieClip>("p1")->currentFrame() != 1) {
        tap("downbtn");
        openZoom(20);
      }
      for (const auto& b : level01::kBoards) {
        tap("p1.N" + std::to_string(b.board));
        if (b.board == 3) {
          tap("p1.N1");
          tap("p1.S2");
          snap("board3_mismatch.png");
          h.advance(b.checkDelayMs + 50);
          EXPECT_EQ(h.mc().find<MovieClip>("p1.N1")->currentFrame(), 1);  // face down again
        }
        for (int k = 1; k <= b.pairs; ++k) {
          tap("p1.N" + std::to_string(k));
          tap("p1.S" + std::to_string(k));
          h.advance(b.checkDelayMs + 50);
        }
        EXPECT_TRUE(h.data().num[b.board]) << "board " << b.board;
      }
      EXPECT_EQ(h.mc().find<MovieClip>("p1")->currentFrame(), level01::kBoardLastFrame);
      EXPECT_TRUE(h.data().Clue[6]);
      break;
    }
    case 20:  // the code door of "zoom21" (padlock form): the fourth ball, task 2
      openZoom(21);
      dial("codelock21", {6, 2, 3, 2});
      tap("codelock21.lockMc");
      waitFrame("codelock21", 13);
      take("codelock21.pt1");
      EXPECT_TRUE(h.data().task2);
      closeTaskPanel();
      break;
    case 21:  // the four balls in the glass, the glass opened: clue 7
      openZoom(22);
      for (int ball : {5, 8, 14, 15}) drag(ball, "glass");
      EXPECT_TRUE(h.data().ballhitsolved);
      h.advance(500);
      tap("glass.mc");
      waitFrame("glass", 18);
      EXPECT_TRUE(h.data().Clue[7]);
      EXPECT_TRUE(h.strip().empty());
      break;
    case 22:  // the code box of "zoom23" (padlock form, no item): clue 10
      openZoom(23);
      dial("codelock23", {3, 5, 2, 4});
      tap("codelock23.lockMc");
      waitFrame("codelock23", 15);
      EXPECT_TRUE(h.data().Clue[10]);
      break;
    case 23:  // the dark TV screen shows its clue view: clue 9
      openZoom(24);
      tap("tv.mc1");
      EXPECT_TRUE(h.data().Clue[9]);
      tap("tv.mc");
      EXPECT_EQ(h.mc().find<MovieClip>("tv")->currentFrame(), 1);
      break;
    case 24:  // the code door of "zoom25": the TV remote, task 1
      openZoom(25);
      dial("codelock25", {5, 6, 5, 8, 5});
      waitFrame("codelock25", 12);
      take("codelock25.pt1");
      EXPECT_TRUE(h.data().task1);
      closeTaskPanel();
      break;
    case 25:  // the remote switches the TV on; buttons 4, 3, 1, 2; the video: clue 8
      openZoom(24);
      drag(16, "tv");
      EXPECT_EQ(h.mc().find<MovieClip>("tv")->currentFrame(), 2);
      snap("tv_buttons.png");
      for (const char* b : {"n4", "n3", "n1", "n2"}) tap(std::string("tv.") + b);
      waitFrame("tv", 4, 1000);
      EXPECT_TRUE(h.data().puzzlesolved2);
      h.advance(6000);  // the video reaches its clue frame
      EXPECT_TRUE(h.data().Clue[8]);
      break;
    case 26:  // the code box of "zoom26" (padlock form): the second key
      openZoom(26);
      dial("codelock26", {2, 5, 7, 9});
      tap("codelock26.lockMc");
      waitFrame("codelock26", 12);
      take("codelock26.pt1");
      break;
    case 27:  // the exit door: task 3, the level-end animation, "cong"
      openZoom(27);
      drag(17, "door");
      waitFrame("door", 41);
      EXPECT_TRUE(h.data().task3);
      // Every item was taken and used.
      for (const auto& r : level01::useRuleRows())
        EXPECT_TRUE(h.data().flag(r.resultFlag)) << r.resultFlag;
      for (const char* f :
           {"clockparthitsolved", "ballhitsolved", "cooker_taken1", "maize_taken1"})
        EXPECT_TRUE(h.data().flag(f)) << f;
      EXPECT_TRUE(h.strip().empty());
      EXPECT_EQ(h.mc().find<MovieClip>("prog.lbar")->currentFrame(), level01::kProgressFullFrame);
      EXPECT_EQ(h.data().pcount.get(), 86);
      closeTaskPanel();
      ASSERT_EQ(h.label(), "finalAnimation");
      playedSeconds = h.data().timeCount;
      run("wait-label root.gameMc cong 5000\n");
      break;
    default:
      FAIL() << "no step " << step;
  }
}

void Level1Moves::playSteps(int from, int to) {
  for (int s = from; s <= to; ++s) {
    playStep(s);
    ASSERT_FALSE(fatal()) << "step " << s;
    hintsAfter(s);
    ASSERT_FALSE(fatal());
  }
}

void Level1Moves::hintsAfter(int step) {
  for (const HintPoint& p : hintPoints())
    if (p.afterStep == step) {
      checkHint(p);
      ASSERT_FALSE(fatal()) << "hint after step " << step;
    }
}

// ---- hints ----

const std::vector<Level1Moves::HintPoint>& Level1Moves::hintPoints() {
  using P = Level1Moves;
  static const std::vector<HintPoint> kPoints = {
      {0, [](P& t) { t.goRoom("main1"); }, HintKind::Pointer, 1, 0, 2, 2, "main1",
       "hint_pointer.png"},
      {0, [](P& t) { t.openZoom(6); }, HintKind::Hand, 1, 0, 0, 0, ""},
      {2, [](P& t) { t.openZoom(8); }, HintKind::Item, 6, 12, 600, 1, "", "hint_item_path.png"},
      {4, [](P& t) { t.goRoom("main3"); }, HintKind::Pointer, 10, 0, 10, 0, "main3"},
      {10, [](P& t) { t.tap("mcContent.mcContainer.i" + std::to_string(t.slotOf(2))); },
       HintKind::Item, 1, 11, 100, 1, ""},
      {14, [](P& t) { t.openZoom(13); }, HintKind::Pointer, 2, 0, 15, 2, "main2"},
      {18, [](P& t) { t.openZoom(20); }, HintKind::Hand, 5, 0, 0, 0, "", "hint_hand.png"},
      {18, [](P& t) { t.tap("p1.N2"); }, HintKind::Picture, 2, 0, 102, 4, "", "hint_picture.png"},
      {20, [](P& t) { t.openZoom(22); }, HintKind::Item, 15, 18, 1500, 1, ""},
      {25, [](P& t) { t.goRoom("main5"); }, HintKind::Pointer, 26, 0, 115, 2, "main5"},
      {26, [](P& t) { t.goRoom("main2"); }, HintKind::Back, 0, 0, 0, 0, ""},
      {26, [](P& t) { t.goRoom("main3"); }, HintKind::Hand, 56, 0, 0, 0, ""},
      {26, [](P& t) { t.openZoom(27); }, HintKind::Item, 17, 20, 1700, 1, ""},
  };
  return kPoints;
}

void Level1Moves::checkHint(const HintPoint& p) {
  p.goThere(*this);
  ASSERT_FALSE(fatal());
  beforeHint(p);
  tap("hint_btn");
  afterHintTap(p);
  ASSERT_FALSE(fatal());
  if (p.zoomID != 0) advance(700);  // the paid coin flies to the coin text first
  if (!p.snapshot.empty()) {
    advance(300);  // halfway through a hand's move along its path
    snap(p.snapshot);
  }
  auto shown = [&](const char* path) {
    auto c = mc().find<MovieClip>(path);
    return c && c->visible() ? c->currentFrame() : 0;
  };
  switch (p.kind) {
    case HintKind::Hand:
      EXPECT_EQ(shown("FreeZoomHintpath_mc"), p.n);
      break;
    case HintKind::Back:
      EXPECT_NE(shown("DownHintpath_mc"), 0);
      break;
    case HintKind::Pointer:
      EXPECT_EQ(label(), p.room);
      EXPECT_EQ(shown("BGHintpath_mc"), p.n);
      break;
    case HintKind::Item:
      EXPECT_EQ(mc().invDisNo, p.n);
      EXPECT_EQ(shown("InvenHintpath_mc"), p.pathFrame);
      break;
    case HintKind::Picture:
      EXPECT_EQ(shown("mcHintContainer"), p.n);
      tap("mcHintContainer.btnclose");
      break;
    default:
      break;
  }
  advance(1000);  // a hand move ends and the hint button is hooked again
}

void Level1Moves::expectScore() {
  std::set<std::string> scores;
  for (int t = playedSeconds; t <= playedSeconds + 2; ++t)
    scores.insert(engine::GameMc::scoreText(t));
  auto score = mc().find<TextField>("score");
  ASSERT_TRUE(score);
  EXPECT_EQ(scores.count(score->text()), 1u) << score->text();
}

Level1Moves::GameImage Level1Moves::image() {
  GameImage g;
  // Keys level 1 never writes come back as their empty values on a continue (a list that is
  // absent, `tutcheck_final` false); nothing reads them.
  static const std::set<std::string> neverWritten = {"arrShownHint", "invShownHint",
                                                     "tutcheck_final"};
  for (const auto* f : data().fields())
    if (f->persisted() && !neverWritten.count(f->name()))
      g.fields[f->name()] = f->value().toString();
  g.strip = strip();
  g.label = label();
  return g;
}

void Level1Moves::expectSame(const GameImage& before, const GameImage& after) {
  EXPECT_EQ(after.label, before.label);
  EXPECT_EQ(after.strip, before.strip);
  for (const auto& [name, v] : before.fields) {
    auto it = after.fields.find(name);
    ASSERT_NE(it, after.fields.end()) << name;
    EXPECT_EQ(it->second, v) << name;
  }
}

}  // namespace lf::level01test
