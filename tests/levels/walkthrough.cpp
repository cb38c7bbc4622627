/*
 * Plays a level's walkthrough script against one of two hosts, an engine double or the whole shell
 * started at its map, and checks hints, saved games and the level's end on the way. The script is
 * cut into segments at its "step" commands; a cursor moves through them, so the play methods carry
 * on from wherever the last one stopped. Two optional tables beside the script say where to ask
 * for hints and where to leave and continue the game. Fatal failures do not unwind here, so
 * callers ask HasFatalFailure() after a call before they use its results.
 */
#include "tests/levels/walkthrough.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/shipped.h"
#include "platform/display/stage.h"
#include "shell/economy/economy.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "shell/progress/progress.h"

namespace lf::leveltest {

namespace {

// The LF_SOURCE_DIR environment variable wins over the path built in at compile time, so the same
// binary can read scripts from another tree.
std::filesystem::path sourceRoot() {
  const char* root = std::getenv("LF_SOURCE_DIR");
  return root ? root : LF_LEVELTEST_SOURCE_DIR;
}

// Pads to two digits and lets longer numbers through: 8 gives "level08", 15 gives "level15", 253
// gives "level253". The size test comes before the subtraction, since 2 - n.size() is unsigned and
// would wrap for three digits.
std::string folderOf(int level) {
  std::string n = std::to_string(level);
  return "level" + std::string(n.size() < 2 ? 2 - n.size() : 0, '0') + n;
}

// A trailing '\r' goes too, so tables saved with Windows line ends read the same.
std::string trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b);
}

// "a; b" as script lines.
std::string lines(const std::string& cell) {
  std::string out;
  std::istringstream in(cell);
  std::string part;
  while (std::getline(in, part, ';')) {
    part = trim(part);
    // Empty parts and a lone "-" add nothing: "tap a; -; advance 5" becomes the two lines "tap a"
    // and "advance 5", and a cell of just "-" becomes an empty string, which runLines skips.
    if (!part.empty() && part != "-") out += part + "\n";
  }
  return out;
}

// A list that does not exist yet counts as one without the id.
bool listed(const ArrayPtr& list, const std::string& id) {
  return list && list->contains(Value(id));
}

// Both kinds of paid hint are counted together, so a change in either list shows in the one
// number; a null list counts as 0.
size_t paidCount(const shell::Shell& s) {
  return (s.SarrShownHint ? s.SarrShownHint->length() : 0) +
         (s.ZSarrShownHint ? s.ZSarrShownHint->length() : 0);
}

// ---- the engine's shell double ----

class DoubleLevelHost : public LevelHost {
 public:
  explicit DoubleLevelHost(int level) : d_(level) { d_.shell().totalCoins = 100; }

  HostKind kind() const override { return HostKind::Double; }
  bool run(const script::Script& s, size_t first, size_t last) override {
    return d_.run(s, first, last);
  }
  const std::string& error() const override { return d_.error(); }
  const script::Registry& commands() const override {
    // The method is const in the interface while the registry is fetched through a non-const
    // LevelDouble, hence the cast.
    return const_cast<LevelDouble&>(d_).walkthroughCommands();
  }
  void advance(double ms) override { d_.advance(ms); }
  bool hosted() override { return d_.loaded(); }
  engine::GameMc& logic() override { return d_.logic(); }
  StageSnapshots& snapshots() override { return d_.snapshots(); }
  Stage& stage() override { return d_.stage(); }
  LevelDouble& level() { return d_; }

  void begin() override { d_.load(); }

  void deactivate() override { d_.shell().deActivate(); }
  ::testing::AssertionResult leaveHome() override {
    d_.shell().MainMenu();
    if (d_.loaded()) return ::testing::AssertionFailure() << "the level is still loaded";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult awayAndBack() override {
    // The app is not ended here: the same level object lives through the five seconds away, unlike
    // a restart().
    d_.shell().deActivate();
    d_.advance(5000);
    d_.shell().continueFun();
    d_.advance(10);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult restart() override {
    d_.restartApp();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult openLevel() override {
    d_.load();
    return ::testing::AssertionSuccess();
  }

  // Takes the baseline that payHint(), chargeAsked() and coinsTaken() measure from, so it has to
  // run just before the tap on the hint button. Taken after the tap, a charge would already be in
  // it and look like none.
  void beforeHint() override {
    requests_ = d_.shell().hintRequests.size();
    charged_ = d_.shell().hintCharges;
  }
  ::testing::AssertionResult payHint(int charge, int comeId) override {
    // A charge of 0 marks a free hint, which must leave the list of requests as long as it was.
    // Any other value wants exactly one new request, and that last one must carry this level, the
    // hint number and the kind.
    const auto& asked = d_.shell().hintRequests;
    if (charge == 0) {
      if (asked.size() != requests_) return ::testing::AssertionFailure() << "a free hint was charged";
      return ::testing::AssertionSuccess();
    }
    if (asked.size() != requests_ + 1)
      return ::testing::AssertionFailure() << "the hint was not charged";
    const auto& r = asked.back();
    if (r.level != d_.level() || r.hintNumber != charge || r.kind != comeId)
      return ::testing::AssertionFailure() << "charged level " << r.level << " hint "
                                           << r.hintNumber << " kind " << r.kind << ", want "
                                           << charge << " kind " << comeId;
    // The panel is answered with yes if it is up; a charge made without asking goes straight on.
    if (d_.shell().hintPanelShown()) d_.shell().answerHint(true);
    d_.advance(700);  // the paid coin flies to the coin text
    return ::testing::AssertionSuccess();
  }
  bool chargeAsked() override { return d_.shell().hintRequests.size() > requests_; }
  int coinsTaken() { return d_.shell().hintCharges - charged_; }

 private:
  LevelDouble d_;
  size_t requests_ = 0;
  int charged_ = 0;
};

// ---- the whole shell, from its level map ----

class ShellLevelHost : public LevelHost {
 public:
  // The commands reach the level through a callback and not a stored pointer, because restart()
  // replaces the run and its document with it. start() runs in the body, when all members it uses,
  // even those declared last, are built.
  explicit ShellLevelHost(int level)
      : level_(level),
        snapshots_(StageSnapshots::folder(folderOf(level) + "_shell")),
        commands_(script::Registry::standard()) {
    script::addLevelCommands(commands_, [this] { return document(); });
    start();
  }
  // Ends the run by hand, since ctx_ writes to out_, which is declared after it and would
  // otherwise be destroyed first.
  ~ShellLevelHost() override { stop(); }

  HostKind kind() const override { return HostKind::Shell; }
  bool run(const script::Script& s, size_t first, size_t last) override {
    // The output of the run before is dropped, and the error is emptied on success, so error()
    // speaks of the latest run alone.
    out_.str({});
    auto r = script::run(s, commands_, *ctx_, first, last);
    error_ = r.ok ? std::string() : script::describeFailure(s, r);
    return r.ok;
  }
  const std::string& error() const override { return error_; }
  const script::Registry& commands() const override { return commands_; }
  void advance(double ms) override { run_->loop.advance(ms); }
  // A document can exist before its logic clip does, so both are asked for. Callers use this
  // before logic(), which throws when there is no level.
  bool hosted() override { return document() && document()->gameMc(); }
  engine::GameMc& logic() override {
    auto doc = document();
    auto mc = doc ? doc->gameMc() : nullptr;
    if (!mc) throw std::runtime_error("no level is hosted");
    return *mc;
  }
  StageSnapshots& snapshots() override { return snapshots_; }
  Stage& stage() override { return *run_->stage; }
  shell::hostingtest::HostingRun& app() { return *run_; }
  shell::Shell& sh() { return run_->sh(); }

  // Nothing is left to load: the constructor has already started the shell, whereas the double
  // loads its level at this call.
  void begin() override {}

  void deactivate() override { run_->services.lifecycle().signalDeactivate(); }
  ::testing::AssertionResult leaveHome() override {
    run_->stage->backKey();
    // In an item's view the first Back closes the view; the next brings up the exit panel.
    if (auto panel = sh().clip<DisplayObject>("exit_panel"); panel && !panel->visible()) {
      advance(10);
      run_->stage->backKey();
    }
    if (!run_->tap("exit_panel.exit_btn"))
      return ::testing::AssertionFailure() << "the exit panel's exit button takes no tap";
    advance(10);
    // "gameselection" is the label of the shell's map, where a player lands after leaving a level.
    if (run_->label() != "gameselection")
      return ::testing::AssertionFailure() << "left to " << run_->label();
    if (sh().levelHosted()) return ::testing::AssertionFailure() << "the level is still hosted";
    // The panel closes with the level: the map takes taps at once.
    auto panel = sh().clip<DisplayObject>("exit_panel");
    if (panel && panel->visible()) return ::testing::AssertionFailure() << "the exit panel stays";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult awayAndBack() override {
    // Like the double's, this keeps the process running, so what is tested is the pause notice and
    // its continue button and not the reading of a stored game.
    run_->services.lifecycle().signalDeactivate();
    advance(5000);
    auto notice = sh().clip<DisplayObject>("popupMc");
    if (!notice || !notice->visible())
      return ::testing::AssertionFailure() << "no pause notice after the app came back";
    run_->services.lifecycle().signalActivate();
    advance(10);
    if (!run_->tap("popupMc.continu"))
      return ::testing::AssertionFailure() << "the pause notice's continue takes no tap";
    advance(10);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult restart() override {
    // The new run is built on the same dir_, so it finds what the ended one had stored there; that
    // is what makes a continue after a restart possible.
    stop();
    start();
    if (!run_->toMap()) return ::testing::AssertionFailure() << "not at the map: " << run_->label();
    return ::testing::AssertionSuccess();
  }

  // The level's button on the map (on its page), and the wait until the shell hosts the level
  // on its start screen.
  ::testing::AssertionResult openLevel() override {
    if (run_->label() != "gameselection")
      return ::testing::AssertionFailure() << "not on the map: " << run_->label();
    auto map = sh().find<MovieClip>("titlemove.TotalLevel");
    if (!map) return ::testing::AssertionFailure() << "no map";
    // The map shows one page of levels per frame, so the level's button can be tapped only after
    // the map stands on its page.
    if (map->currentFrame() != shell::screens::pageOfLevel(level_))
      map->gotoAndStop(shell::screens::pageOfLevel(level_));
    const std::string button = "titlemove.TotalLevel.L" + std::to_string(level_);
    if (!run_->tap(button)) return ::testing::AssertionFailure() << "no tap reaches " << button;
    if (!run_->waitHosted(level_))
      return ::testing::AssertionFailure() << "level " << level_ << " was not hosted";
    // The name is qualified because the run() overridden in this class hides the base's overload
    // that takes text. The wait gives the level up to 20000 ms to reach its start screen.
    if (!ShellLevelHost::LevelHost::run("wait-label game start 20000\n"))
      return ::testing::AssertionFailure() << error_;
    return ::testing::AssertionSuccess();
  }

  // Baseline for the checks after the hint button's tap. asksFirst_ is read now as well, so that
  // payHint() judges by the "don't show" setting as it stood before the hint was asked for.
  void beforeHint() override {
    coins_ = sh().totalCoins;
    asksFirst_ = !sh().dontshow_hintvar;
    paid_ = paidCount(sh());
  }
  ::testing::AssertionResult payHint(int charge, int comeId) override {
    shell::Shell& s = sh();
    auto panel = s.clip<DisplayObject>(kHintPanel);
    const bool shown = panel && panel->visible();
    // A free hint must leave no trace: no panel, the same coins and the same number of paid ids.
    if (charge == 0) {
      if (shown || s.totalCoins != coins_ || paidCount(s) != paid_)
        return ::testing::AssertionFailure() << "a free hint asked the shell for coins";
      return ::testing::AssertionSuccess();
    }
    // The shell's own note of what it was asked for is compared before the confirm, so a wrong
    // hint is reported as such and not as a wrong payment.
    if (s.HpuzzNo != charge || s.BZoomID != comeId)
      return ::testing::AssertionFailure() << "the shell was asked for hint " << s.HpuzzNo
                                           << " kind " << s.BZoomID << ", want " << charge
                                           << " kind " << comeId;
    // With the panel switched off by the player's setting, the shell may charge without asking,
    // and its absence is no failure.
    if (asksFirst_ && !shown) return ::testing::AssertionFailure() << "the hint panel is not shown";
    // The callback runs while the panel is still up, as the confirm below closes it.
    if (shown && onHintPanel_) onHintPanel_();
    if (shown && !run_->tap(std::string(kHintPanel) + ".mcHint11Puzzle.btnConfirm"))
      return ::testing::AssertionFailure() << "the hint panel's confirm takes no tap";
    if (panel && panel->visible())
      return ::testing::AssertionFailure() << "the hint panel stayed after its confirm";
    // Kind 0 is filed in SarrShownHint, any other kind in ZSarrShownHint. playWithHints() uses the
    // same split when it reads the stored record.
    const ArrayPtr& list = comeId == 0 ? s.SarrShownHint : s.ZSarrShownHint;
    const std::string id = shell::hintId(level_, charge);
    if (!listed(list, id)) return ::testing::AssertionFailure() << id << " is not listed as paid";
    // Finding the id is not enough: the total must rise by exactly one, so an id filed in both
    // lists (2 more) fails here.
    if (paidCount(s) != paid_ + 1)
      return ::testing::AssertionFailure() << "paid ids went from " << paid_ << " to "
                                           << paidCount(s);
    if (coins_ - s.totalCoins != engine::Host::REQUIRED_HINT_PUZZLE_COINS)
      return ::testing::AssertionFailure() << "charged " << coins_ - s.totalCoins << " coins";
    advance(700);  // the coin flight
    auto text = logic().find<TextField>("txtCoins");
    // The counter is compared as text made by Value, the same conversion on both sides of the
    // change, after the 700 ms that the coin needs to arrive.
    if (text && text->text() != Value(s.totalCoins).toString())
      return ::testing::AssertionFailure() << "the level's coin counter shows " << text->text();
    return ::testing::AssertionSuccess();
  }
  bool chargeAsked() override {
    auto panel = sh().clip<DisplayObject>(kHintPanel);
    // The second test covers a charge made with no panel: then the one sign of it is that the
    // count of paid ids has moved.
    return (panel && panel->visible()) || paidCount(sh()) != paid_;
  }
  int coinsTaken() { return coins_ - sh().totalCoins; }

 private:
  static constexpr const char* kHintPanel = "mcHint11PuzzleContainer";

  // Looked up anew at each call, and null while no run exists or while the shell's MainRefMc is
  // not a level document. A pointer kept across restart() would belong to the ended run.
  std::shared_ptr<engine::LevelDocument> document() {
    return run_ && run_->shell ? std::dynamic_pointer_cast<engine::LevelDocument>(sh().MainRefMc)
                               : nullptr;
  }
  void start() {
    shell::hostingtest::RunOptions o;
    std::erase(o.shipped, level_);  // no stand-in test level takes the name "Game<N>"
    const int level = level_;
    // The level number is copied into the closure, so it does not depend on this host.
    o.registerShipped = [level](movie::MovieRegistry& r) { levels::registerBuiltLevel(r, level); };
    run_ = std::make_unique<shell::hostingtest::HostingRun>(dir_.path(), o);
    ctx_ = std::make_unique<script::Context>(*run_->stage, run_->loop);
    ctx_->setOutput(out_);
    ctx_->setRoot(run_->shell);
    ctx_->setHosts({"shell"});
    ctx_->setStorageDir(dir_.path());
    script::addLevelRoots(*ctx_, [this] { return document(); });
    // An empty string means success to the script, so where pictures are not supported the command
    // passes and draws nothing. The captions below follow the same rule.
    ctx_->setSnapshot([this](const std::filesystem::path& file) {
      return StageSnapshots::supported() ? snapshots_.take(*run_->stage, file) : std::string();
    });
    ctx_->setCaptions([this](std::string& lines) {
      std::vector<ScreenCaption> all;
      return StageSnapshots::supported() ? snapshots_.captions(*run_->stage, all, &lines)
                                         : std::string();
    });
    ctx_->setAppSignals({[this] { run_->services.lifecycle().signalDeactivate(); },
                         [this] { run_->services.lifecycle().signalActivate(); }});
  }
  // The app ends, killed: nothing more is filed.
  void stop() {
    // The context goes first because it was built on references to the run's stage and loop.
    ctx_.reset();
    run_.reset();
  }

  int level_;
  shell::hostingtest::TempFolder dir_;
  StageSnapshots snapshots_;
  script::Registry commands_;
  std::unique_ptr<shell::hostingtest::HostingRun> run_;
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;
  std::string error_;
  int coins_ = 0;
  bool asksFirst_ = false;
  size_t paid_ = 0;
};

}  // namespace

const char* hostName(HostKind kind) { return kind == HostKind::Double ? "double" : "shell"; }

std::unique_ptr<LevelHost> LevelHost::make(HostKind kind, int level) {
  if (kind == HostKind::Double) return std::make_unique<DoubleLevelHost>(level);
  return std::make_unique<ShellLevelHost>(level);
}

// Lines that do not parse throw, with the first error's line number, since they are a mistake in
// the test and not in the game. Lines that parse but fail return false and leave the reason in
// error().
bool LevelHost::run(std::string_view text) {
  auto parsed = script::parse(text, commands());
  if (!parsed.ok())
    throw std::runtime_error("<lines>:" + std::to_string(parsed.errors.front().line) + ": " +
                             parsed.errors.front().message);
  return run(parsed.script, 0, parsed.script.commands.size());
}

// Gives null on the other kind of host, so callers can use the result as the test of which host
// they have. The concrete classes are local to this file, so the cast has to be made here.
LevelDouble* LevelHost::asDouble() {
  auto* d = dynamic_cast<DoubleLevelHost*>(this);
  return d ? &d->level() : nullptr;
}

shell::hostingtest::HostingRun* LevelHost::asShell() {
  auto* s = dynamic_cast<ShellLevelHost*>(this);
  return s ? &s->app() : nullptr;
}

std::vector<int> LevelHost::strip() { return script::stripOf(logic()); }

::testing::AssertionResult LevelHost::quitAndContinue() { return leaveAndContinue("background"); }

::testing::AssertionResult LevelHost::leaveAndContinue(std::string_view way, bool mustContinue) {
  // Being away does not end the app, so this way returns before the restart below. The other three
  // all go through it: "home" leaves by the menu first, "background" sends the deactivate signal
  // first, and "restart" does nothing beforehand, as if the app were killed in mid-play.
  if (way == "away") return awayAndBack();
  if (way == "home") {
    if (auto r = leaveHome(); !r) return r;
  } else if (way == "background") {
    deactivate();
    // Gives the app a moment of its clock to act on the signal before it is ended.
    advance(10);
  } else if (way != "restart") {
    return ::testing::AssertionFailure() << "no way to leave a game called " << way;
  }
  // Killed where it stands; started again on the same folder, the level opened, continued.
  if (auto r = restart(); !r) return r;
  if (auto r = openLevel(); !r) return r;
  auto cont = logic().getChildByName("continuebtn");
  const bool offered = cont && cont->visible();
  // When the caller does not insist on a saved game, its absence is a success and the level stays
  // on its start screen.
  if (!offered && mustContinue) return ::testing::AssertionFailure() << "no saved game is offered";
  if (offered && !run("tap game.continuebtn\nadvance 10\n"))
    return ::testing::AssertionFailure() << error();
  return ::testing::AssertionSuccess();
}

GameImage LevelHost::image() {
  GameImage g;
  // Takes just the fields that are both saved and read back, as others may rightly differ after a
  // continue. Values are held as debug text, so two images compare without sharing objects with a
  // level that may be gone by then.
  for (const auto* f : logic().state().fields())
    if (f->persisted() && f->readBack()) g.fields[f->key()] = f->value().debugString();
  g.strip = strip();
  g.label = label();
  return g;
}

void expectSame(const GameImage& before, const GameImage& after) {
  // Keys no level writes come back as their empty values on a continue; nothing reads them.
  static const std::set<std::string> neverWritten = {"arrShownHint", "invShownHint",
                                                     "tutcheck_final"};
  // Label and strip are compared first, as they say most plainly where a continue went wrong.
  EXPECT_EQ(after.label, before.label);
  EXPECT_EQ(after.strip, before.strip);
  for (const auto& [name, v] : before.fields) {
    if (neverWritten.count(name)) continue;
    auto it = after.fields.find(name);
    // The comparison goes one way: a field of `before` that is missing afterwards ends it, while a
    // field found only in `after` is not reported.
    ASSERT_NE(it, after.fields.end()) << name;
    EXPECT_EQ(it->second, v) << name;
  }
}

namespace {

// The rows of a table of `width` cells between '|' ('#' starts a comment line), with their line
// numbers; empty with the reason in `error` on the first bad row.
std::vector<std::pair<int, std::vector<std::string>>> readTable(const std::filesystem::path& file,
                                                                size_t width, std::string* error) {
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::ifstream in(file);
  if (!in) {
    *error = "cannot read " + file.string();
    return rows;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Comments and blank lines are counted as well, so the number matches what an editor shows.
    ++n;
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream cs(t);
    std::string cell;
    while (std::getline(cs, cell, '|')) cells.push_back(trim(cell));
    // A row that ends in '|' yields no last cell, so "a|b|" counts as 2 cells and not 3. An empty
    // last cell is therefore written as "-".
    if (cells.size() != width) {
      *error = file.string() + ":" + std::to_string(n) + ": a row has " + std::to_string(width) +
               " cells, not " + std::to_string(cells.size());
      // One bad row drops the whole table, the good rows before it included, so a test never runs
      // on half of one.
      return {};
    }
    rows.emplace_back(n, std::move(cells));
  }
  return rows;
}

}  // namespace

// The six cells are step, lines to go there, charge, kind, expected lines and lines back. The row
// "ring | tap a; advance 5 | 3 | 1 | - | -" gives a `go` of two lines, charge 3, comeId 1, and
// empty `expect` and `back`. If the table cannot be read the loop has no rows and `error` holds
// the reason.
std::vector<HintPoint> readHintPoints(const std::filesystem::path& file, std::string* error) {
  std::vector<HintPoint> points;
  for (auto& [n, cells] : readTable(file, 6, error)) {
    HintPoint p;
    p.line = n;
    p.afterStep = cells[0];
    p.go = lines(cells[1]);
    try {
      p.charge = std::stoi(cells[2]);
      p.comeId = std::stoi(cells[3]);
    } catch (const std::exception&) {
      *error = file.string() + ":" + std::to_string(n) + ": charge and kind are numbers";
      return {};
    }
    p.expect = lines(cells[4]);
    p.back = lines(cells[5]);
    points.push_back(std::move(p));
  }
  return points;
}

std::vector<ResumePoint> readResumePoints(const std::filesystem::path& file, std::string* error) {
  static const std::set<std::string> hosts = {"double", "shell", "both"};
  // These are the ways leaveAndContinue() knows. A new way has to be added in both places, or its
  // rows are refused here or fail there.
  static const std::set<std::string> ways = {"home", "background", "restart", "away"};
  std::vector<ResumePoint> points;
  for (auto& [n, cells] : readTable(file, 6, error)) {
    const std::string at = file.string() + ":" + std::to_string(n) + ": ";
    ResumePoint p{.line = n, .name = cells[0], .hosts = cells[1], .afterStep = cells[2],
                  .before = lines(cells[3]), .leave = cells[4], .expect = lines(cells[5])};
    // playCase() finds its rows by this name. Several rows may share one, and together they form a
    // single case.
    if (p.name.empty() || p.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") !=
                              std::string::npos) {
      *error = at + "a case is named in lower-case letters, digits and '_', not '" + p.name + "'";
      return {};
    }
    if (!hosts.count(p.hosts)) {
      *error = at + "hosts are double, shell or both, not '" + p.hosts + "'";
      return {};
    }
    if (!ways.count(p.leave)) {
      *error = at + "a game is left by home, background, restart or away, not '" + p.leave + "'";
      return {};
    }
    points.push_back(std::move(p));
  }
  return points;
}

// Lets a failed comparison of charges print their values instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const HintCharge& c) {
  return o << "{" << c.scene << ", " << c.hintNumber << ", " << c.coins << " coins}";
}

// ---- Walkthrough ----

std::filesystem::path Walkthrough::scriptFile(int level) {
  return sourceRoot() / "levels" / folderOf(level) / "walkthrough.script";
}

std::filesystem::path Walkthrough::hintFile(int level) {
  return sourceRoot() / "levels" / folderOf(level) / "hint_points.tsv";
}

std::filesystem::path Walkthrough::resumeFile(int level) {
  return sourceRoot() / "levels" / folderOf(level) / "resume_points.tsv";
}

// Feeds the parameterized tests. A level without a walkthrough script is left out, and sorting
// makes the order independent of which of the two lists a level stands in.
std::vector<int> Walkthrough::walkedLevels() {
  std::vector<int> out;
  for (auto list : {levels::shippedLevels(), levels::inProgressLevels()})
    for (const levels::ShippedLevel& l : list)
      if (std::filesystem::exists(scriptFile(l.level))) out.push_back(l.level);
  std::sort(out.begin(), out.end());
  return out;
}

Walkthrough::Walkthrough(int level, HostKind kind)
    : level_(level), host_(LevelHost::make(kind, level)) {
  // Each test's pictures in a folder of their own: tests run in parallel.
  if (const auto* t = ::testing::UnitTest::GetInstance()->current_test_info()) {
    // The name of a parameterized test contains '/', which would make nested folders, so each one
    // becomes '_' and the test keeps a single folder.
    std::string name = std::string(t->test_suite_name()) + "." + t->name();
    std::replace(name.begin(), name.end(), '/', '_');
    host_->snapshots().setDir(host_->snapshots().dir() / name);
  }
  // Parsed against this host's own commands, so a command it does not know is reported here,
  // before anything is played.
  script_ = script::parseFile(scriptFile(level), host_->commands());
  for (const auto& e : script_.errors)
    ADD_FAILURE() << script_.script.sourceName << ":" << e.line << ": " << e.message;
  // Segment 0, with an empty name, is the approach: what comes before the first step. starts_ ends
  // up one longer than names_, so segment i is the commands from starts_[i] up to but not
  // including starts_[i + 1]. With steps at commands 3 and 7 of 10, starts_ is 0, 3, 7, 10 and
  // segment 1 runs commands 3 to 6.
  starts_.push_back(0);
  names_.push_back("");
  const auto& cmds = script_.script.commands;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].name == "step") {
      starts_.push_back(i);
      names_.push_back(cmds[i].arg(0));
      // A step marked "no-quit" is one before which playQuitting() does not leave the game.
      if (cmds[i].arg(1) == "no-quit") noQuit_.insert(cmds[i].arg(0));
    }
  // Closing entry, so the last segment has an end like the others.
  starts_.push_back(cmds.size());
  std::string error;
  if (std::filesystem::exists(hintFile(level))) {
    hintPoints_ = readHintPoints(hintFile(level), &error);
    if (!error.empty()) ADD_FAILURE() << error;
    // The search takes in the approach's empty name, so a hint row may have an empty step cell.
    // The resume rows below are searched from the first real step, as playTo() does.
    for (const auto& p : hintPoints_)
      if (std::find(names_.begin(), names_.end(), p.afterStep) == names_.end())
        ADD_FAILURE() << hintFile(level).string() << ":" << p.line << ": no step "
                      << p.afterStep;
  }
  if (std::filesystem::exists(resumeFile(level))) {
    resumePoints_ = readResumePoints(resumeFile(level), &error);
    if (!error.empty()) ADD_FAILURE() << error;
    for (const auto& p : resumePoints_)
      if (std::find(names_.begin() + 1, names_.end(), p.afterStep) == names_.end())
        ADD_FAILURE() << resumeFile(level).string() << ":" << p.line << ": no step "
                      << p.afterStep;
  }
}

std::vector<std::string> Walkthrough::steps() const {
  return {names_.begin() + 1, names_.end()};
}

bool Walkthrough::resumableBefore(std::string_view step) const {
  return noQuit_.count(std::string(step)) == 0;
}

// Moves the cursor without playing, for a step whose work was already done by other lines. Naming
// the step guards against skipping the wrong one after the script changes.
void Walkthrough::skipStep(std::string_view step) {
  ASSERT_LT(next_, names_.size());
  ASSERT_EQ(names_[next_], step) << "the next step is " << names_[next_];
  ++next_;
}

// Handles two words that the script language is not given: "assert-as-left" and "skip-step NAME".
// The other lines are gathered and run in one go up to such a word, so "tap a", "assert-as-left",
// "tap b" taps a, compares the game with left_, then taps b.
void Walkthrough::runChecked(const std::string& text, const std::string& where) {
  std::istringstream in(text);
  std::string line, chunk;
  while (std::getline(in, line)) {
    const std::string t = trim(line);
    const bool same = t == "assert-as-left", skip = t.rfind("skip-step ", 0) == 0;
    if (!same && !skip) {
      chunk += line + "\n";
      continue;
    }
    // The lines gathered so far run first, since the check or the skip speaks of the state they
    // lead to.
    runLines(chunk, where);
    chunk.clear();
    if (::testing::Test::HasFatalFailure()) return;
    // The prefix "skip-step " is ten characters long, which is what the cut at 10 removes to leave
    // the step's name.
    if (skip) {
      // The lines before played the next step their own way.
      skipStep(trim(t.substr(10)));
      if (::testing::Test::HasFatalFailure()) return;
      continue;
    }
    SCOPED_TRACE(where + ": assert-as-left");
    expectSame(left_, host_->image());
  }
  runLines(chunk, where);
}

void Walkthrough::runLines(const std::string& text, const std::string& where) {
  // Empty cells come through here freely; they neither run anything nor call afterCommand_.
  if (text.empty()) return;
  const bool ok = host_->run(text);
  ASSERT_TRUE(ok) << host_->error() << "\n  (" << where << ": " << text << ")";
  // Called once for the whole text, however many lines it has, unlike in segment(), where it
  // follows each command.
  if (afterCommand_) afterCommand_(where);
}

// The game shows an advertisement after some minutes of play, wherever the player is; a walk
// taken line by line, with its screens drawn, lasts long enough to meet one. It is closed as a
// player closes it: by its close button, once that shows.
void Walkthrough::closeAdvertisement() {
  if (host_->kind() != HostKind::Shell) return;
  auto ad = host_->stage().getChildByName("adScreen");
  if (!ad || !ad->visible()) return;
  auto panel = std::dynamic_pointer_cast<DisplayObjectContainer>(ad);
  auto close = panel ? panel->getChildByName("btnClose") : nullptr;
  // Waits in steps of 100 ms of the game's clock, for at most 60000 ms, and the assertion after it
  // catches a button that never came.
  for (int waited = 0; close && !close->visible() && waited < 60000; waited += 100)
    ASSERT_TRUE(host_->run("advance 100")) << host_->error();
  ASSERT_TRUE(close && close->visible()) << "an advertisement that cannot be closed";
  ASSERT_TRUE(host_->run("tap adScreen.btnClose")) << host_->error();
  ASSERT_FALSE(ad->visible()) << "the advertisement stays after its close";
}

void Walkthrough::segment(size_t index) {
  // The host is begun once, before the first segment that is played, whichever method plays it.
  if (!begun_) {
    host_->begin();
    begun_ = true;
  }
  // With no callback the segment runs as one piece. With one, commands run singly so that an
  // advertisement can be closed before each and the callback called after each.
  if (!afterCommand_) {
    ASSERT_TRUE(host_->run(script_.script, starts_[index], starts_[index + 1]))
        << host_->error() << " [" << hostName(host_->kind()) << "]";
  } else {
    for (size_t i = starts_[index]; i < starts_[index + 1]; ++i) {
      closeAdvertisement();
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(host_->run(script_.script, i, i + 1))
          << host_->error() << " [" << hostName(host_->kind()) << "]";
      const script::Command& c = script_.script.commands[i];
      afterCommand_(script_.script.sourceName + ":" + std::to_string(c.line) + " " + c.name);
    }
  }
  // The end is looked at before the hints, whose lines may move the game away from where the step
  // left it.
  checkCong();
  if (!hints_) return;
  // Several rows may name one step; they are asked in the table's order, each starting from where
  // the `back` lines of the one before ended.
  for (const HintPoint& p : hintPoints_)
    if (p.afterStep == names_[index]) {
      checkHint(p);
      if (::testing::Test::HasFatalFailure()) return;
    }
}

// The order matters: go to the place, take the baseline, tap the hint button, wait for a late
// charge, settle the payment, then check what the hint shows and go back.
void Walkthrough::checkHint(const HintPoint& p) {
  const std::filesystem::path file = hintFile(level_);
  const std::string where = (file.parent_path().filename() / file.filename()).string() + ":" +
                            std::to_string(p.line);
  runLines(p.go, where + " go");
  if (::testing::Test::HasFatalFailure()) return;
  // Taken after the `go` lines, so coins spent on the way there are not counted as the hint's.
  host_->beforeHint();
  runLines("tap game.hint_btn\n", where);
  if (::testing::Test::HasFatalFailure()) return;
  // A charged hint given in another room after a wait asks for its charge then: the game's
  // clock runs on, a display frame at a time, until it does (at most a second).
  for (int ms = 0; p.charge != 0 && ms < 1000 && !host_->chargeAsked(); ms += 33)
    host_->advance(33);
  ASSERT_TRUE(host_->payHint(p.charge, p.comeId)) << where;
  int coins = 0;
  if (auto* d = dynamic_cast<DoubleLevelHost*>(host_.get())) coins = d->coinsTaken();
  if (auto* s = dynamic_cast<ShellLevelHost*>(host_.get())) {
    coins = s->coinsTaken();
    // A charge is seen: the level's coin count shows what is left.
    if (coins > 0) {
      // Text alone would not prove that a player sees it, so the field must also be visible and on
      // the stage.
      auto count = host_->logic().find<TextField>("txtCoins");
      const std::string left = Value(s->sh().totalCoins).toString();
      EXPECT_TRUE(count && count->visible() && count->onStage() && count->text() == left)
          << where << ": " << coins << " coins were taken but the level's count shows "
          << (count ? "'" + count->text() + "'" : std::string("nothing")) << ", not " << left;
    }
  }
  // Free hints are recorded too, with a charge of 0, together with the label where the hint was
  // asked for.
  charges_.push_back({host_->label(), p.charge, coins});
  runLines(p.expect, where + " expect");
  if (::testing::Test::HasFatalFailure()) return;
  // A hint that points says where it ends: its row checks that against the clip it means.
  if (host_->hosted() && p.expect.find("assert-hint-ends") == std::string::npos)
    if (auto marker = host_->logic().hintMarker()) {
      // The middle of the marker's bounds stands for where it points: x 100 and width 40 give 120.
      const Rect m = marker->stageBounds();
      const double x = m.x + m.width / 2, y = m.y + m.height / 2;
      std::string under = "nothing";
      if (Stage* stage = marker->stage())
        if (auto o = stage->objectUnder(x, y, marker.get())) under = o->describe();
      ADD_FAILURE() << where << ": the hint points with " << marker->name() << " to (" << x
                    << ", " << y << "), on " << under
                    << ", but its row does not check where it ends (assert-hint-ends PATH)";
    }
  runLines(p.back, where + " back");
}

void Walkthrough::checkCong() {
  // Does its work once, at the first sight of the "cong" label, and only in runs that turned
  // endChecks_ on. hosted() is asked before logic() is used below, as the shell's throws when no
  // level is there.
  if (!endChecks_ || congSeen_ || !host_->hosted() || host_->label() != "cong") return;
  congSeen_ = true;
  const auto& check = host_->logic().options().save.check;
  // The level may name its own key for "a game is saved"; without one the key is "saved".
  const std::string marker = check ? check->key : "saved";
  EXPECT_FALSE(host_->logic().sharedobj.data->has(marker))
      << "the record still holds a saved game (" << marker << ") on \"cong\"";
  if (LevelDouble* d = host_->asDouble()) {
    // Compared with a list of one, so a completion reported twice fails as well as one not
    // reported.
    EXPECT_EQ(d->shell().completed, std::vector<int32_t>{level_}) << "completions reported";
  } else {
    EXPECT_TRUE(host_->asShell()->sh().completedTable()->get("Game" + std::to_string(level_))
                    .toBoolean())
        << "the shell has not filed the completion";
  }
}

void Walkthrough::checkEnd() {
  // A walkthrough that stops short of the level's end checks its end itself.
  if (!congSeen_) return;
  // The double has no stored files to read, so these checks are for the shell alone.
  if (auto* app = host_->asShell()) {
    EXPECT_FALSE(app->sh().levelHosted()) << "the walkthrough ends with the level still hosted";
    EXPECT_TRUE(app->storedRecord().get("completed").get("Game" + std::to_string(level_))
                    .toBoolean())
        << "the completion is not stored";
    // The level's record in its range file holds no saved game.
    const std::string file = shell::kLevelRanges[static_cast<size_t>(shell::rangeOf(level_))].fileName();
    // Read from the stored file and not from memory, since a later start of the app would go by
    // the file.
    EXPECT_FALSE(app->storedFile(file).get("Game" + std::to_string(level_)).get("saved").toBoolean())
        << file << " still holds a saved game";
  }
}

// The registered runs play as a player does, closing the advertisements the shell shows after
// some minutes of play (the hint points make a walk long enough to meet one).
void Walkthrough::closeAdvertisements() {
  // An empty callback is enough: segment() looks for advertisements only when one is set. A
  // callback already there is kept, because it has the same effect.
  if (!afterCommand_) afterCommand_ = [](const std::string&) {};
}

void Walkthrough::playWithHints() {
  // Both flags have to be set before any segment is played, as segment() reads them as it goes.
  hints_ = true;
  endChecks_ = true;
  closeAdvertisements();
  playRest();
  if (::testing::Test::HasFatalFailure()) return;
  checkEnd();
  // This is asked only of a walkthrough that reached "cong"; one that stops earlier may well have
  // a saved game to offer.
  if (congSeen_) {
    // Completed, the level starts afresh after a restart: no saved game is offered.
    ASSERT_TRUE(host_->restart());
    ASSERT_TRUE(host_->openLevel());
    auto cont = host_->logic().getChildByName("continuebtn");
    EXPECT_FALSE(cont && cont->visible()) << "a completed level offers a saved game";
  }
  // Every paid hint is kept in the main record: a later start finds it paid.
  auto* app = host_->asShell();
  if (!app) return;
  // Read after the restart above, when there was one, so the ids have to have outlived it.
  const Value record = app->storedRecord();
  for (const HintPoint& p : hintPoints_) {
    if (p.charge == 0) continue;
    const std::string id = shell::hintId(level_, p.charge);
    EXPECT_TRUE(listed(record.get(p.comeId == 0 ? "SarrShownHint" : "ZSarrShownHint").asArray(),
                       id))
        << hintFile(level_).filename().string() << ":" << p.line << ": " << id
        << " is not stored as paid";
  }
}

// Plays the rows of one case in the table's order on a single walkthrough, then the rest of the
// level, so a fault in the continued game can still show up much later.
void Walkthrough::playCase(std::string_view name) {
  endChecks_ = true;
  closeAdvertisements();
  const std::filesystem::path file = resumeFile(level_);
  const std::string table = (file.parent_path().filename() / file.filename()).string();
  bool any = false;
  for (const ResumePoint& p : resumePoints_) {
    // Rows meant for the other host are passed over; if that leaves none, the assertion after the
    // loop fails the test instead of letting it pass empty.
    if (p.name != name || !p.on(host_->kind())) continue;
    any = true;
    const std::string where = table + ":" + std::to_string(p.line);
    SCOPED_TRACE(where);
    // For a later row that names a step already played, this plays nothing and the game goes on
    // from where it stands.
    playTo(p.afterStep);
    if (::testing::Test::HasFatalFailure()) return;
    // The game as it is left: as it stood after the last of the lines before leaving that found
    // it hosted (a line may leave the level by its own home button).
    left_ = host_->image();
    std::istringstream before(p.before);
    // Run line by line, so that left_ can be renewed after each one and keeps the last state seen
    // in the level if a line leaves it.
    for (std::string line; std::getline(before, line);) {
      runChecked(line, where + " before");
      if (::testing::Test::HasFatalFailure()) return;
      if (host_->hosted()) left_ = host_->image();
    }
    ASSERT_TRUE(host_->leaveAndContinue(p.leave)) << where << ": left by " << p.leave;
    runChecked(p.expect, where + " expect");
    if (::testing::Test::HasFatalFailure()) return;
    checkCong();  // the lines may have played on to the level's end
  }
  ASSERT_TRUE(any) << table << " has no case " << name << " on the " << hostName(host_->kind());
  playRest();
  if (::testing::Test::HasFatalFailure()) return;
  checkEnd();
}

// Plays up to the end of the named step, that step included. If it is already behind the cursor,
// nothing is played.
void Walkthrough::playTo(std::string_view step) {
  auto it = std::find(names_.begin() + 1, names_.end(), step);
  ASSERT_NE(it, names_.end()) << "no step " << step;
  const size_t last = static_cast<size_t>(it - names_.begin());
  for (; next_ <= last; ++next_) {
    segment(next_);
    // Stops before the cursor moves on, so next_ still names the step that failed.
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "in step " << names_[next_];
  }
}

void Walkthrough::playApproach() {
  ASSERT_EQ(next_, 0u) << "the approach is played first";
  segment(0);
  ++next_;
}

// For a caller that has brought the host into the level itself: begun_ is set so that the first
// segment does not call begin() and load it again.
void Walkthrough::skipApproach() {
  ASSERT_EQ(next_, 0u) << "the approach comes first";
  begun_ = true;
  ++next_;
}

void Walkthrough::playRest() {
  for (; next_ < names_.size(); ++next_) {
    segment(next_);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "in step " << names_[next_];
  }
}

// Leaves and continues the game before a share of the steps and plays every remaining step. With
// shards 3 and shard 1 it quits before steps 1, 4, 7 and so on; shards 0 to 2 together cover each
// resumable step once. The approach, index 0, is never quit before.
void Walkthrough::playQuitting(int shard, int shards) {
  for (; next_ < names_.size(); ++next_) {
    const size_t i = next_;
    if (i >= 1 && static_cast<int>(i % static_cast<size_t>(shards)) == shard &&
        resumableBefore(names_[i])) {
      SCOPED_TRACE("quit and continued before step " + names_[i]);
      // Taken before leaving, as the level object it reads from does not survive the restart.
      GameImage before = host_->image();
      ASSERT_TRUE(host_->quitAndContinue()) << "before step " << names_[i];
      expectSame(before, host_->image());
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    segment(i);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "in step " << names_[i];
  }
}

// The two language settings are changed before the relabelling, which writes the words anew from
// them.
void speakLanguage(shell::Shell& sh, const std::string& language) {
  sh.languge = language;
  sh.dummyLang = shell::tables::dummyLangOf(language);
  shell::screens::relabelAll(sh);
  shell::screens::relabelItemNames(sh);
}

void speakLanguage(shell::Shell& sh, int n) {
  // Languages are numbered from 1, so 1 is entry 0 of the table.
  speakLanguage(sh, shell::tables::kLanguages[static_cast<size_t>(n - 1)]);
}

// A container whose mouseChildren is off takes the presses meant for what lies inside it. The walk
// up does not stop at the first such container, so the outermost one below the logic clip wins:
// with a clip inside A inside B and both off, the answer is B.
const DisplayObject& pressTargetOf(const DisplayObject& o) {
  const DisplayObject* target = &o;
  for (const DisplayObjectContainer* p = o.parent(); p; p = p->parent()) {
    // The logic clip is the boundary: neither it nor what holds it is considered.
    if (dynamic_cast<const engine::GameMc*>(p)) break;
    if (!p->mouseChildren()) target = p;
  }
  return *target;
}

bool listensForPresses(const DisplayObject& o) {
  // Button mode counts as listening even with no listener attached.
  if (auto s = dynamic_cast<const Sprite*>(&o); s && s->buttonMode()) return true;
  for (const char* t : {ev::MouseDown, ev::Click, ev::MouseUp})
    if (o.hasEventListener(t)) return true;
  return false;
}

std::string wordsOnScreen(Walkthrough& w) {
  std::vector<ScreenCaption> clips;
  std::string lines;
  // captions() returns an empty string on success and the reason otherwise, hence the comparison
  // with "".
  EXPECT_EQ(w.host().snapshots().captions(w.host().stage(), clips, &lines), "");
  return lines;
}

::testing::AssertionResult reach(Walkthrough& w, std::string_view step, const std::string& lines) {
  w.playTo(step);
  if (::testing::Test::HasFatalFailure())
    return ::testing::AssertionFailure()
           << "the walkthrough failed on its way to the end of \"" << step << "\"";
  // Empty lines mean that the end of the step is itself the place wanted.
  if (lines.empty() || w.host().run(lines)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w.host().error() << " (in " << w.host().label() << ")";
}

std::string levelParamName(const ::testing::TestParamInfo<int>& p) {
  return "level" + std::to_string(p.param);
}

void shoot(Walkthrough& w, const std::string& folder, const std::string& file) {
  // The folder stays set for later pictures of this walkthrough, replacing the one the constructor
  // chose for the test.
  w.host().snapshots().setDir(StageSnapshots::folder(folder));
  // A picture that could not be taken ends the call here, as there would be nothing for verify()
  // to look at.
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), file), "");
  EXPECT_EQ(w.host().snapshots().verify(file), "") << file;
}

}  // namespace lf::leveltest
