// One harness for every level's walkthrough on both hosts: the engine's shell double, and the
// whole shell started on a storage folder and driven from its level map. A walkthrough is the
// level's `walkthrough.script` (the headless script language of the executable, `step NAME`
// lines between its steps); its hint points are the rows of `hint_points.tsv` beside it, and its
// resume points the rows of `resume_points.tsv` (README.md of this folder holds both forms).
//
//   Walkthrough w(1, HostKind::Shell);
//   w.playTo("cooker");           // from the first line through the step "cooker"
//   GameImage before = w.host().image();
//   ASSERT_TRUE(w.host().quitAndContinue());
//   w.playRest();
//
// Every step fails the test (fatally) with the script's file, line and reason.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script.h"
#include "engine/game_mc.h"
#include "tests/levels/level_double.h"
#include "tests/shell_hosting/harness.h"

namespace lf::leveltest {

enum class HostKind { Double, Shell };
const char* hostName(HostKind kind);

// Everything of a game that a quit and a continue must keep.
struct GameImage {
  std::map<std::string, std::string> fields;  // every saved field, as text
  std::vector<int> strip;
  std::string label;
};
// Compares a continued game with the one left (keys a level never writes come back empty and
// are left out).
void expectSame(const GameImage& before, const GameImage& after);

// One hosting of a level.
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  static std::unique_ptr<LevelHost> make(HostKind kind, int level);

  virtual HostKind kind() const = 0;
  // Runs commands [first, last) of a parsed script; false with the reason in error().
  virtual bool run(const script::Script& s, size_t first, size_t last) = 0;
  bool run(std::string_view lines);
  virtual const std::string& error() const = 0;
  virtual const script::Registry& commands() const = 0;
  virtual void advance(double ms) = 0;
  virtual bool hosted() = 0;
  virtual engine::GameMc& logic() = 0;
  template <class T>
  T& logicAs() {
    auto* t = dynamic_cast<T*>(&logic());
    if (!t) throw std::runtime_error("the logic clip is not of the level's class");
    return *t;
  }
  std::string label() { return logic().currentLabel(); }
  std::vector<int> strip();
  GameImage image();
  virtual StageSnapshots& snapshots() = 0;
  virtual Stage& stage() = 0;

  // Before the walkthrough's first line: the double loads the level onto its start screen; the
  // whole shell is already started on a fresh folder (the walkthrough walks to the map).
  virtual void begin() = 0;
  // The app to the background, killed there, started again on the same storage folder; the
  // level opened again and its saved game continued when one is offered.
  ::testing::AssertionResult quitAndContinue();
  // The app killed and started again on the same storage folder (the shell: walked to its
  // level map).
  virtual ::testing::AssertionResult restart() = 0;
  // The level opened (the shell: from its button on the map) onto its start screen.
  virtual ::testing::AssertionResult openLevel() = 0;
  // The app to the background.
  virtual void deactivate() = 0;
  // The level left to the map by the player (the double: the shell's main menu; the whole
  // shell: the Back key's exit panel and its exit button).
  virtual ::testing::AssertionResult leaveHome() = 0;
  // The app to the background for a few seconds and back, the game continued from the shell's
  // pause notice (the double: the shell's continue).
  virtual ::testing::AssertionResult awayAndBack() = 0;
  // The game left one way ("home", "background", "restart", "away") and continued (see
  // ResumePoint); with `mustContinue`, a level opened again that offers no saved game fails.
  ::testing::AssertionResult leaveAndContinue(std::string_view way, bool mustContinue = false);
  // Around the hint button's tap: what the shell was asked (a hint number and kind; 0: free,
  // nothing asked) and a paying player's answer on its panel. Coins taken are counted.
  virtual void beforeHint() = 0;
  virtual ::testing::AssertionResult payHint(int charge, int comeId) = 0;
  // Whether the shell has been asked for a charge since `beforeHint` (a hint given after a wait
  // in another room asks later than the tap).
  virtual bool chargeAsked() = 0;
  // Called when the shell's hint panel shows, before the player confirms it.
  void onHintPanel(std::function<void()> f) { onHintPanel_ = std::move(f); }

 protected:
  std::function<void()> onHintPanel_;

 public:

  LevelDouble* asDouble();
  shell::hostingtest::HostingRun* asShell();
};

// A hint point: after a step, go to a place, press the hint button, check what it shows and
// what it charged, and come back to where the step ended.
struct HintPoint {
  int line = 0;           // in the table
  std::string afterStep;  // the step it follows
  std::string go;         // script lines, ';' between them
  int charge = 0;         // the hint number charged (0: free)
  int comeId = 0;         // the kind handed to the shell with the charge
  std::string expect;     // script lines checked once the hint shows
  std::string back;       // script lines back to where the step ended
};
// Reads a table of rows "after | go | charge | come id | expect | back" ('#' comments).
std::vector<HintPoint> readHintPoints(const std::filesystem::path& file, std::string* error);

// A resume point: after a step, lines run, the game is left one way and continued, and lines
// check what came back. The rows of one case run in their order on one walkthrough, which then
// plays to its end.
struct ResumePoint {
  int line = 0;           // in the table
  std::string name;       // the case ("levelNN_walkthrough_<host>.<name>" in CTest)
  std::string hosts;      // "double", "shell" or "both"
  std::string afterStep;  // played through this step first
  std::string before;     // script lines run before leaving
  std::string leave;      // home, background, restart or away
  std::string expect;     // script lines run once continued ("assert-as-left" and
                          // "skip-step NAME" among them)
  bool on(HostKind kind) const { return hosts == "both" || hosts == hostName(kind); }
};
// Reads a table of rows "case | hosts | after | before | leave | expect" ('#' comments).
std::vector<ResumePoint> readResumePoints(const std::filesystem::path& file, std::string* error);

// What a hint press cost: the scene it was pressed in, the hint number charged, the coins.
struct HintCharge {
  std::string scene;
  int hintNumber = 0;
  int coins = 0;
  bool operator==(const HintCharge&) const = default;
};
std::ostream& operator<<(std::ostream& o, const HintCharge& c);

class Walkthrough {
 public:
  Walkthrough(int level, HostKind kind);

  LevelHost& host() { return *host_; }
  int level() const { return level_; }
  static std::filesystem::path scriptFile(int level);
  static std::filesystem::path hintFile(int level);
  static std::filesystem::path resumeFile(int level);
  // Every built level, shipped or in progress, whose folder holds a walkthrough, in order.
  static std::vector<int> walkedLevels();

  // The step names in order (the lines before the first step are the approach to the level).
  std::vector<std::string> steps() const;
  // Whether a quit before `step` can be continued (the walkthrough marks the steps where it
  // cannot: "step NAME no-quit").
  bool resumableBefore(std::string_view step) const;
  // Leaves out the next step (a test plays it its own way).
  void skipStep(std::string_view step);

  // Plays from where the last call stopped through the end of `step` (the approach first);
  // with hints on, the hint points after each step played are checked.
  void playTo(std::string_view step);
  // Plays the lines before the first step (the approach to the level), or leaves them out
  // (the test brought the level onto its start screen its own way).
  void playApproach();
  void skipApproach();
  void playRest();
  // Plays to the end, quitting and continuing before each step `s` whose index i (from 1, the
  // approach being 0) has i % shards == shard; the game must come back as it was left.
  void playQuitting(int shard, int shards);

  // The hint run: every hint point checked, played to the end, the end checked (below); a
  // completed level then offers no saved game after a restart, and in the whole shell every
  // paid hint is kept in the main record.
  void playWithHints();
  // One case of the resume points, on this host, then the rest to the end, the end checked.
  void playCase(std::string_view name);
  // When the walkthrough reaches "cong" (checked after each step): the record's saved game is
  // emptied and the completion reported to the shell once; at its end, the whole shell has the
  // completion stored and the level no longer hosted.
  void setEndChecks(bool on) { endChecks_ = on; }
  void checkEnd();

  void setHints(bool on) { hints_ = on; }
  // Called after each command of the walkthrough's steps and after each group of lines of a
  // hint point, with where it ran ("walkthrough.script:12 tap").
  void afterEachCommand(std::function<void(const std::string& where)> f) {
    afterCommand_ = std::move(f);
  }
  const std::vector<HintCharge>& charges() const { return charges_; }
  const std::vector<HintPoint>& hintPoints() const { return hintPoints_; }
  const std::vector<ResumePoint>& resumePoints() const { return resumePoints_; }

 private:
  void segment(size_t index);  // runs segment `index` (0: the approach) and its hint points
  void checkHint(const HintPoint& p);
  void runLines(const std::string& lines, const std::string& where);
  // Script lines where "assert-as-left" compares the game with the one left (left_) and
  // "skip-step NAME" leaves out the next step, which the lines before it played.
  void runChecked(const std::string& lines, const std::string& where);
  void checkCong();
  void closeAdvertisement();  // an advertisement on the screen closed as a player closes it
  void closeAdvertisements();  // the steps played a command at a time, advertisements closed

  int level_;
  std::unique_ptr<LevelHost> host_;
  script::ParseResult script_;
  std::vector<size_t> starts_;      // command index where each segment starts
  std::vector<std::string> names_;  // segment names ("" for the approach)
  std::set<std::string> noQuit_;
  std::vector<HintPoint> hintPoints_;
  std::vector<ResumePoint> resumePoints_;
  GameImage left_;
  bool endChecks_ = false;
  bool congSeen_ = false;
  size_t next_ = 0;  // the next segment to play
  bool begun_ = false;
  bool hints_ = false;
  std::vector<HintCharge> charges_;
  std::function<void(const std::string& where)> afterCommand_;
};

// Every word drawn on the screen now, one line a caption or text, as the captions command
// writes them (a failure is recorded where the screen cannot be read).
std::string wordsOnScreen(Walkthrough& w);

// Whether the words on the screen hold `what` (a caption line or a part of one).
inline bool has(const std::string& words, const std::string& what) {
  return words.find(what) != std::string::npos;
}

// The name of a level's case in a suite run on every walked level ("level7").
std::string levelParamName(const ::testing::TestParamInfo<int>& p);

// Draws the stage into `file` of the test's snapshot folder `folder` (StageSnapshots::folder)
// and checks that the picture is not blank (a failure is recorded where it is).
void shoot(Walkthrough& w, const std::string& folder, const std::string& file);

// A view reached as a player reaches it: the walkthrough played through the end of `step`, then
// `lines` (script lines) run from where it ended; fails with the line and the scene where one
// fails.
::testing::AssertionResult reach(Walkthrough& w, std::string_view step,
                                 const std::string& lines = "");

// The fixture of a level's screens tests, in the whole shell (`using level03_screens =
// leveltest::ScreensOf<3>;`, then TEST_F): a view reached as a player reaches it, read as the
// player reads it, and shot into the folder "levelNN_screens". Skipped where the captions cannot
// be read (no SDL front-end).
template <int Level>
class ScreensOf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  }
  // The level's walkthrough in the whole shell, started at the first call.
  Walkthrough& walk() {
    if (!walk_) walk_ = std::make_unique<Walkthrough>(Level, HostKind::Shell);
    return *walk_;
  }
  // A new walkthrough from the map on a fresh storage folder (a case of its own).
  Walkthrough& startOver() {
    walk_.reset();
    return walk();
  }
  LevelHost& host() { return walk().host(); }
  ::testing::AssertionResult reach(std::string_view step, const std::string& lines = "") {
    return leveltest::reach(walk(), step, lines);
  }
  // Script lines run from where the walkthrough stands.
  ::testing::AssertionResult run(const std::string& lines) {
    if (host().run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << host().error() << " (in " << host().label() << ")";
  }
  // Every word drawn on the screen now (wordsOnScreen).
  std::string words() { return wordsOnScreen(walk()); }
  // The stage drawn into `file` of the level's screens folder, and checked not blank.
  void shoot(const std::string& file) {
    const std::string number = std::to_string(Level);
    leveltest::shoot(
        walk(), "level" + std::string(number.size() < 2 ? "0" : "") + number + "_screens", file);
  }

 private:
  std::unique_ptr<Walkthrough> walk_;
};

// The clip a press on `o` goes to: the outermost clip around it, up to the level's logic clip,
// that keeps taps from its children; else `o` itself.
const DisplayObject& pressTargetOf(const DisplayObject& o);
// Whether the clip listens for presses itself: a button, or a press, click or release listener.
bool listensForPresses(const DisplayObject& o);

// The whole shell's panels a paid skip and a paid video go through: the question asked before
// a skip is charged, the skip's charge panel and the video's charge panel.
inline constexpr const char* kSkipQuestion = "mcSkipyes";
inline constexpr const char* kSkipPanel = "mcSkipPuzzleContainer";
inline constexpr const char* kVideoPanel = "skipvideocontainer";

// What a level's end-to-end tests reach through its walkthrough: the host, the level's logic
// clip and its state, the whole shell (shell host only), and script lines run with the failure
// and the scene it happened in.
template <class Logic>
class LevelRun {
 public:
  LevelRun(int level, HostKind kind) : w(level, kind) {}

  Walkthrough w;
  LevelHost& h() { return w.host(); }
  Logic& mc() { return h().template logicAs<Logic>(); }
  auto& data() { return mc().data(); }
  shell::hostingtest::HostingRun& app() { return *h().asShell(); }
  shell::Shell& sh() { return app().sh(); }
  ::testing::AssertionResult run(const std::string& lines) {
    if (h().run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << h().error() << " (in " << h().label() << ")";
  }
  // Plays the walkthrough through the end of `step`; a failed line of it (reported where it
  // happened) fails this too, so a test stops there.
  ::testing::AssertionResult playTo(std::string_view step) {
    w.playTo(step);
    if (!::testing::Test::HasFatalFailure()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the walkthrough failed on its way to the end of \""
                                         << step << "\"";
  }
  // `path` tapped `n` times.
  ::testing::AssertionResult taps(const std::string& path, int n) {
    std::string lines;
    for (int k = 0; k < n; ++k) lines += "tap " + path + "\n";
    return run(lines);
  }
  // The current frame of the clip at `path` below the logic clip (-1: none there).
  int frame(std::string_view path) {
    auto c = std::dynamic_pointer_cast<MovieClip>(mc().lookup(path));
    return c ? c->currentFrame() : -1;
  }
  // Whether the thing at `path` below the logic clip is there and visible.
  bool shown(std::string_view path) {
    auto c = mc().lookup(path);
    return c && c->visible();
  }
  // How many times the double's sound has played `sound` (the double only).
  int timesPlayed(std::string_view sound) {
    const auto p = h().asDouble()->sound().played();
    return static_cast<int>(std::count(p.begin(), p.end(), sound));
  }

  // ---- a skip or a video paid for ----
  // The double: the shell's charge of a skip, held until the player answers, answered (paid
  // or refused).
  ::testing::AssertionResult answerSkipCharge(bool paid) {
    auto& shell = h().asDouble()->shell();
    if (!shell.pendingSkip) return ::testing::AssertionFailure() << "the skip asked for no coins";
    (*shell.pendingSkip)(paid);
    shell.pendingSkip.reset();
    return ::testing::AssertionSuccess();
  }
  // The whole shell: its question before a skip answered, Yes or No.
  ::testing::AssertionResult answerSkipQuestion(bool yes) {
    if (!panelShown(kSkipQuestion))
      return ::testing::AssertionFailure() << "the skip question is not shown";
    return tapPanel(std::string(kSkipQuestion) + (yes ? ".yes_btn" : ".no_btn"));
  }
  // The whole shell: the skip button tapped (`tapSkip`, script lines) and its question declined;
  // 600 ms later the level must stand as before.
  ::testing::AssertionResult declineSkip(const std::string& tapSkip) {
    if (auto r = run(tapSkip); !r) return r;
    if (auto r = answerSkipQuestion(false); !r) return r;
    h().advance(600);
    return ::testing::AssertionSuccess();
  }
  // The whole shell: the skip button tapped and its question answered Yes; the charge panel
  // follows (tapSkipPanel).
  ::testing::AssertionResult acceptSkip(const std::string& tapSkip) {
    if (auto r = run(tapSkip); !r) return r;
    if (auto r = answerSkipQuestion(true); !r) return r;
    h().advance(100);
    return ::testing::AssertionSuccess();
  }
  // The whole shell: the skip's charge panel shown, and its `button` tapped.
  ::testing::AssertionResult tapSkipPanel(std::string_view button = "btnConfirm") {
    if (!panelShown(kSkipPanel))
      return ::testing::AssertionFailure() << "the skip panel is not shown";
    return tapPanel(std::string(kSkipPanel) + ".mcSkipPuzzle." + std::string(button));
  }
  // The whole shell: the video's charge panel shown, and its `button` tapped.
  ::testing::AssertionResult tapVideoPanel(std::string_view button = "btnConfirm") {
    if (!panelShown(kVideoPanel))
      return ::testing::AssertionFailure() << "the video panel is not shown";
    return tapPanel(std::string(kVideoPanel) + "." + std::string(button));
  }
  // The whole shell: whether its panel `panel` is there and visible.
  bool panelShown(const char* panel) {
    auto p = sh().clip(panel);
    return p && p->visible();
  }
  // The shell the level talks to: the double's, or the whole shell.
  engine::Host& host() {
    if (auto* d = h().asDouble()) return d->shell();
    return h().asShell()->sh();
  }
  // Leaves the level to the map (the double: the shell's main menu; the whole shell: the Back
  // key's exit panel), restarts the app, opens the level and continues the saved game.
  ::testing::AssertionResult leaveAndResume() { return h().leaveAndContinue("home", true); }
  // At the level-complete frame of the whole shell: the record emptied and the completion
  // stored; the rest of the walkthrough then leads to the map, where the level's button shows
  // it completed.
  void completeToMap() {
    const std::string game = "Game" + std::to_string(w.level());
    ASSERT_EQ(h().label(), "cong");
    EXPECT_FALSE(mc().sharedobj.data->has("saved"));
    EXPECT_TRUE(sh().completedTable()->get(game).toBoolean());
    w.playRest();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_FALSE(sh().levelHosted());
    EXPECT_TRUE(app().storedRecord().get("completed").get(game).toBoolean());
    EXPECT_EQ(mapButtonFrame("titlemove.TotalLevel.L" + std::to_string(w.level())), 3);
  }
  // The frame of a level button's clip on the map (3: the level is completed).
  int mapButtonFrame(const std::string& button) {
    auto clip = sh().template find<MovieClip>(button + ".Mc");
    return clip ? clip->currentFrame() : 0;
  }

 private:
  ::testing::AssertionResult tapPanel(const std::string& button) {
    if (app().tap(button)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << button << " takes no tap";
  }
};

// The run of one level, on the double unless told: what a level's test file names its run.
template <class Logic, int Level>
class LevelRunOf : public LevelRun<Logic> {
 public:
  explicit LevelRunOf(HostKind kind = HostKind::Double) : LevelRun<Logic>(Level, kind) {}
};

// Switches the shell to language `n` (1..25, in the shell's own order) and relabels every screen
// and item name, as a player's choice in the settings does.
void speakLanguage(shell::Shell& sh, int n);
void speakLanguage(shell::Shell& sh, const std::string& language);

}  // namespace lf::leveltest
