/*
 * Drives the shell through its economy on virtual time, with a small level built from an inline
 * movie in place of a real one. A test writes a record, runs to the map and hosts the level; taps
 * on its buttons then go through the stage to the clip's handlers, which ask the host for help or
 * coins. The host's answers return through callbacks into a log owned by the hosted level, so that
 * object must outlive them. The remaining helpers wait for screens, watch a video, and read back
 * texts, stored coins and logged events.
 */
#include "tests/shell_economy/economy_run.h"

#include "platform/amf/amf3.h"
#include "platform/display/draw.h"
#include "platform/movie/movie.h"
#include "platform/services/local_analytics.h"

namespace lf::shell::econtest {

namespace {

// The stand-in level's movie: a document holding the logic clip, whose rooms carry the coin
// counter and one button per kind of help along the bottom edge.
constexpr const char* kLevelMovie = R"({
  "movie": "EconomyTestLevel",
  "root": "TestDoc",
  "symbols": {
    "TestDoc": {"bounds": [0, 0, 800, 480], "placements": [{"name": "gameMc", "symbol": "TestGameMc"}]},
    "TestGameMc": {
      "frames": 3,
      "labels": {"start": 1, "main1": 2, "cong": 3},
      "stops": [1, 2, 3],
      "bounds": [0, 0, 800, 480],
      "placements": [
        {"name": "hintBtn", "symbol": "TestButton", "x": 10, "y": 445},
        {"name": "cardBtn", "symbol": "TestButton", "x": 80, "y": 445},
        {"name": "skipBtn", "symbol": "TestButton", "x": 150, "y": 445},
        {"name": "walkBtn", "symbol": "TestButton", "x": 220, "y": 445},
        {"name": "videoBtn", "symbol": "TestButton", "x": 290, "y": 445},
        {"name": "earnBtn", "symbol": "TestButton", "x": 360, "y": 445}
      ],
      "texts": [{"name": "txtCoins", "text": "", "x": 700, "y": 445, "w": 80, "h": 30}]
    },
    "TestButton": {"kind": "button", "bounds": [0, 0, 60, 30]}
  }
})";

// Parsed once, on first use, and shared by every hosted level. The description is const, so one
// level cannot change it for the next.
std::shared_ptr<const MovieDesc> levelMovie() {
  static const MovieLoad load = parseMovie(kLevelMovie, "economy_test_level.json");
  return load.movie;
}

}  // namespace

// ---- the stand-in level ----

void TestGameMc::init() {
  // The handlers are attached when the script of frame 1 runs, not in init itself, so a clip that
  // has not run that frame ignores its buttons.
  addFrameScript(1, [this] {
    stop();
    listen(child("hintBtn"), ev::Click, this, &TestGameMc::onHint);
    listen(child("cardBtn"), ev::Click, this, &TestGameMc::onCard);
    listen(child("skipBtn"), ev::Click, this, &TestGameMc::onSkip);
    listen(child("walkBtn"), ev::Click, this, &TestGameMc::onWalk);
    listen(child("videoBtn"), ev::Click, this, &TestGameMc::onVideo);
    listen(child("earnBtn"), ev::Click, this, &TestGameMc::onEarn);
  });
}

// Counts nothing until hostLevel has attached the log.
void TestGameMc::call() {
  if (log) ++log->handed;
}

engine::HelpCallback TestGameMc::note(std::string what) {
  // The callback holds the log pointer as it is now and not the clip, so it may be answered after
  // the clip is gone, but not after the log is. A log attached later is not seen by it.
  LevelLog* l = log;
  return [l, what](bool ok) {
    if (l) l->answers.emplace_back(what, ok);
  };
}

// The puzzle is noted before the charge, so skips lists it even when the answer is a refusal. The
// charge itself does not depend on the puzzle number.
void TestGameMc::skipcoinfun(int puzzle) {
  if (log) log->skips.push_back(puzzle);
  if (engine::Host* h = host()) h->deductSkipPuzzleCoins(1, Value(1), note("skip"));
}

void TestGameMc::onHint() {
  // The level number comes from the host, where hostLevel put it, while the hint's number and kind
  // are the clip's own fields.
  if (engine::Host* h = host())
    h->deductHint1PuzzleCoins(note("hint"), h->ssst, hintNumber, hintKind);
}

void TestGameMc::onCard() {
  if (engine::Host* h = host()) h->deductHintPuzzleCoins(1, Value(1), note("card"));
}

void TestGameMc::onSkip() {
  // This only asks, with no callback, so the tap alone adds no answer to the log. The charge that
  // reports back is made in skipcoinfun.
  if (engine::Host* h = host()) h->deductSkipPuzzleCoinsAsk(1, 2, nullptr);
}

// As a level does: its link goes into the shell's table first.
void TestGameMc::onWalk() {
  engine::Host* h = host();
  if (!h) return;
  // The table may not exist yet. The link goes in at the index of the level, so level 7 fills
  // entry 7, and must be there before the charge is asked for.
  if (!h->arrWalkthroughUrl) h->arrWalkthroughUrl = Array::make();
  h->arrWalkthroughUrl->set(static_cast<size_t>(h->ssst), Value(walkLink));
  h->deductWalkthroughCoins(h->ssst);
}

void TestGameMc::onVideo() {
  engine::Host* h = host();
  if (!h) return;
  if (!h->arrskipvideoUrl) h->arrskipvideoUrl = Array::make();
  // One row per level, one link per video. A level without a row gets seven empty strings, so
  // entries 0 to 6 exist before the link is set.
  ArrayPtr row = h->arrskipvideoUrl->get(static_cast<size_t>(h->ssst)).asArray();
  if (!row) {
    row = Array::make({"", "", "", "", "", "", ""});
    h->arrskipvideoUrl->set(static_cast<size_t>(h->ssst), Value(row));
  }
  // A new row is already in the table here, so this relies on the table holding the same array and
  // not a copy.
  row->set(static_cast<size_t>(video), Value(videoLink));
  h->deductskipvideoCoins(h->ssst, video);
}

void TestGameMc::onEarn() {
  if (engine::Host* h = host()) h->earnCoins(engine::Host::JUST_EARN_COINS);
}

// ---- runs ----

void writeRecord(const std::filesystem::path& folder, int32_t coins,
                 const std::vector<std::pair<std::string, Value>>& extra) {
  // Must be written before the run starts. LangEnter is what takes the start past the language
  // page to the map.
  ObjectPtr rec = Object::make({{"tcoin", Value(coins)},
                                {"LangEnter", Value(true)},
                                {"languge", Value("english")},
                                {"str3", Value("1")},
                                {"IEntered", Value(true)},
                                {"newGift", Value(true)}});
  // Applied after the defaults, so an extra entry with the same key replaces the default one.
  for (const auto& [k, v] : extra) rec->set(k, v);
  testing::writeBytes(folder / Progress::kMainFile, amf::encode(Value(rec)));
}

bool runToMap(ShellRun& run) {
  if (!run.shell) run.start();
  if (run.runToLabel("gameselection") < 0) return false;
  // The run's first entry of the map shows the chapter popup over it: its play closes it,
  // unless a form of the start (the consent form) lies over it still.
  auto pop = run.shell->lookup("chapterpop");
  // The result of the press is ignored on purpose: under a consent form the popup cannot be
  // reached, and the run still counts as being on the map.
  if (pop && pop->visible()) run.press("chapterpop.playbtn");
  return true;
}

std::unique_ptr<HostedLevel> hostLevel(ShellRun& run, int32_t level) {
  Shell& sh = *run.shell;
  auto hosted = std::make_unique<HostedLevel>();
  // Set before the frame changes, so code that runs on the game page already sees this level's
  // number.
  sh.ssst = level;
  sh.gotoAndStop("game page");
  sh.walkthroughchanges();
  auto holder = sh.clip<DisplayObjectContainer>("MC1");
  if (!holder) return nullptr;
  // The level is built inside this owner's scope, so that unhost can end its loop work with a
  // single dropOwner.
  hosted->owner = run.loop.newOwner("test level");
  Loop::OwnerScope scope(run.loop, hosted->owner);
  hosted->library = Library::create(levelMovie(), sh.library());
  // Both classes have to be linked before the document is created. The document needs a factory
  // because its constructor takes the level number.
  hosted->library->link("TestDoc",
                        [level] { return std::make_shared<engine::LevelDocument>(level); });
  hosted->library->link<TestGameMc>("TestGameMc");
  hosted->doc = hosted->library->create<engine::LevelDocument>("TestDoc");
  if (!hosted->doc) return nullptr;
  hosted->logic = std::dynamic_pointer_cast<TestGameMc>(hosted->doc->gameMc());
  if (!hosted->logic) return nullptr;
  // Attached before getAccess, since calls that reach the clip without a log are not recorded.
  hosted->logic->log = &hosted->log;
  hosted->doc->setName("level");
  holder->addChild(hosted->doc);
  sh.MainRefMc = hosted->doc;
  hosted->doc->getAccess(sh, sh.obj, sh.languge);
  hosted->logic->gotoAndStop("main1");
  sh.updateCoins();
  return hosted;
}

// Takes the level off the stage and out of the shell before its loop work is dropped. The caller's
// object still holds document, clip and log, so the answers can be read afterwards.
void unhost(ShellRun& run, HostedLevel& level) {
  if (level.doc) level.doc->removeFromParent();
  run.shell->MainRefMc.reset();
  run.loop.dropOwner(level.owner);
}

// True means that the tap was sent, not that the target acted on it. Without a target or a point
// to tap nothing is sent, and no time passes either way.
bool tapObject(ShellRun& run, const DisplayObjectPtr& target) {
  if (!target) return false;
  auto p = findTapPoint(*run.stage, *target);
  if (!p) return false;
  run.stage->pointerMove(p->x, p->y);
  run.stage->pointerDown(p->x, p->y);
  run.stage->pointerUp(p->x, p->y);
  return true;
}

bool tapLevel(ShellRun& run, HostedLevel& level, const std::string& button) {
  return tapObject(run, level.logic->getChildByName(button));
}

std::shared_ptr<MovieClip> adScreen(ShellRun& run) { return run.shell->economy().adScreen(); }
std::shared_ptr<MovieClip> consentForm(ShellRun& run) { return run.shell->economy().consentForm(); }

bool waitFor(ShellRun& run, const std::function<bool()>& pred, double maxMs) {
  // The condition is tested before the clock, so it gets a last look after the final step, and a
  // limit of 0 still tests it once. Steps are a thirtieth of a second: 2500 ms allows about 75.
  const double end = run.loop.now() + maxMs;
  while (!pred()) {
    if (run.loop.now() >= end) return false;
    run.loop.advance(1000.0 / 30);
  }
  return true;
}

bool watchRewarded(ShellRun& run) {
  auto screen = adScreen(run);
  // The video must have been asked for already. A missing screen counts as not visible and ends in
  // a timeout.
  if (!waitFor(run, [&] { return screen && screen->visible(); })) return false;
  run.loop.advance(15000);
  if (!tapObject(run, screen->getChildByName("btnClose"))) return false;
  if (!waitFor(run, [&] { return !screen->visible(); })) return false;
  run.loop.advance(100);  // the ad's closing reaches the game in the next turns
  return true;
}

std::string text(ShellRun& run, const std::string& path) {
  auto t = run.shell->find<TextField>(path);
  // The marker makes a wrong path readable in the failure message, and keeps it apart from a field
  // that is empty.
  return t ? t->text() : std::string("<missing " + path + ">");
}

bool shown(ShellRun& run, const std::string& path) {
  auto o = run.shell->lookup(path);
  // A missing object counts as hidden, so expecting false also passes for a mistyped path.
  return o && o->visible();
}

int32_t storedCoins(ShellRun& run) { return run.storedRecord().get("tcoin").toInt(); }

std::vector<std::string> loggedEvents(ShellRun& run) {
  std::vector<std::string> out;
  // Repeated events are kept, which lets callers count them.
  for (const AnalyticsRecord& r : readAnalyticsLog(run.folder)) out.push_back(r.event);
  return out;
}

std::vector<std::string> loggedItems(ShellRun& run, const std::string& event) {
  std::vector<std::string> out;
  // Entries without an item id are left out, so the list can be shorter than the number of such
  // events. The id is tested before it is read, because indexing a const object needs the key to
  // exist.
  for (const AnalyticsRecord& r : readAnalyticsLog(run.folder))
    if (r.event == event && r.params.contains(analytics_param::kItemId))
      out.push_back(r.params[analytics_param::kItemId].get<std::string>());
  return out;
}

}  // namespace lf::shell::econtest
