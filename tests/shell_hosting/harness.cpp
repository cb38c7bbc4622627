/*
 * Builds one run of the shell around a storage folder and gives the tests the means to drive it.
 * The constructor wires clock, services, sound, stage and movie host together, and start() then
 * hands the shell plain pointers to them. Nothing moves until a test advances the virtual clock:
 * runToLabel and toMap are bounded by that clock, while waitNet is bounded by real time and also
 * pumps posted work. Taps enter through the stage's input, and the stored-file readers go to the
 * folder itself, past the shell's memory.
 */
#include "tests/shell_hosting/harness.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/common_ui.h"
#include "platform/amf/amf3.h"
#include "platform/display/draw.h"
#include "platform/movie/loader/bundle.h"
#include "shell/frame/start.h"
#include "tests/shell_hosting/level/hosting_level.h"

namespace lf::shell::hostingtest {

namespace {

std::vector<uint8_t> readAll(const std::filesystem::path& p) {
  // A file that cannot be opened and an empty file both give an empty vector; storedFile counts on
  // that.
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

ServicesConfig servicesFor(const std::filesystem::path& folder) {
  ServicesConfig c;
  c.storageFolder = folder;
  c.headless = true;
  c.links.launch = false;
  return c;
}

}  // namespace

std::filesystem::path bundlePath(int level) {
  return std::filesystem::path(LF_HOSTING_BUNDLE_DIR) / ("Game" + std::to_string(level) + ".lfm");
}

std::vector<uint8_t> bundleBytes(int level) { return readAll(bundlePath(level)); }

std::string testPublisherKey() {
  auto key = movie::readSecretKeyFile(LF_TEST_SIGNING_KEY);
  return key ? key->publicKey().hex() : std::string();
}


namespace {
std::unique_ptr<SoundBackend> soundBackendFor(const RunOptions& o, Loop& loop) {
  std::unique_ptr<SoundBackend> b = o.soundBackend ? o.soundBackend(loop) : nullptr;
  // Covers both a missing factory and one that returns null, so the mixer is handed a backend
  // either way.
  if (!b) b = std::make_unique<NullSoundBackend>(loop);
  return b;
}
}  // namespace

// Members initialise in the order the class declares them: the loop precedes all that take it, and
// options precedes mixer, which must read options because o has been moved from by then.
HostingRun::HostingRun(const std::filesystem::path& dir, RunOptions o)
    : folder(dir),
      options(std::move(o)),
      storage(dir),
      services(loop, servicesFor(dir)),
      mixer(loop, soundBackendFor(options, loop)),
      sounds(mixer),
      stage(Stage::create(800, 480, &loop)) {
  // Without a server http stays null, and start() passes that null on.
  if (!options.server.empty()) http = std::make_unique<Http>(loop, HttpConfig{options.caFile});
  registry.add({engine::kCommonUiMovie, 0, "", "", &engine::linkCommonUi,
                engine::commonUiDescription()});
  for (int n : options.shipped) {
    movie::ShippedMovie m;
    m.name = "Game" + std::to_string(n);
    m.level = n;
    m.description = lf::hostingtest::levelDescription(n);
    m.link = &lf::hostingtest::linkShippedLevel;
    registry.add(std::move(m));
  }
  if (options.registerShipped) options.registerShipped(registry);
  movie::MovieHost::Config c;
  c.loop = &loop;
  // The host gets the registry's address, so a test may still add a movie after construction,
  // before it opens that level.
  c.shipped = &registry;
  c.storage = &storage;
  c.publisherKey = options.publisherKey;
  movies = std::make_unique<movie::MovieHost>(std::move(c));
  if (options.start) start();
}

// The shell is detached and released first, then the stage, while the loop, services, mixer and
// movie host are still alive; the members go only after this body.
HostingRun::~HostingRun() {
  if (shell) shell->removeFromParent();
  shell.reset();
  stage.reset();
}

void HostingRun::start() {
  ShellConfig config;
  if (!options.server.empty()) config.contentServer = options.server;
  config.downloadStallMs = options.downloadStallMs;
  ShellServices s = servicesFrom(loop, storage, services, http.get(), &sounds, config);
  s.movies = movies.get();
  shell = startShell(*stage, s);
}

bool HostingRun::runToLabel(const std::string& wanted, double maxMs) {
  const double end = loop.now() + maxMs;
  // The label is checked before each step, so a shell already there costs no time. With maxMs 2
  // from time 0 it is checked at 0, 1 and 2.
  while (loop.now() <= end) {
    if (label() == wanted) return true;
    loop.advance(1);
  }
  return false;
}

bool HostingRun::toMap() {
  const double end = loop.now() + 20000;
  while (loop.now() <= end) {
    // The label is read again below, so one turn can confirm the language and go on to the map. A
    // run that never stands on "lang" uses only the second branch.
    if (label() == "lang") {
      shell->LangEnter = true;
      shell->persist(shell->LangEnter);
      shell->gotoAndStop("gameselection");
    }
    if (label() == "gameselection") {
      auto pop = shell->lookup("chapterpop");
      if (pop && pop->visible() && !tap("chapterpop.playbtn")) return false;
      // Visibility is read anew after the tap with no clock step between, so the popup has to
      // close within the tap itself.
      return !pop || !pop->visible();
    }
    loop.advance(1);
  }
  return false;
}

void HostingRun::openLevel(int n) {
  Shell& s = *shell;
  // The numbers are set before the page is entered, so its entry already finds level n; waitHosted
  // later compares ssst with it.
  s.str = n;
  s.ssst = n;
  s.ssnum = n;
  s.gotoAndStop("game page");
}

// Two clocks run here: the deadline is real time, while each turn adds 1 ms of loop time. An idle
// turn sleeps at least 0.3 ms, so one idle real second can pass up to about 3300 ms of loop time,
// and loop timers may fire early by the wall clock.
bool HostingRun::waitNet(const std::function<bool()>& pred, int realMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (pred()) return true;
    loop.advance(1);
    if (loop.pumpPosted() == 0 && !pred())
      std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // A last check, since pred may have come true in the final turn; with realMs 0 it is the only
  // one.
  return pred();
}

bool HostingRun::waitHosted(int n, int realMs) {
  return waitNet(
      [&] {
        auto holder = shell->clip("MC1");
        // One child that is also MainRefMc, with ssst equal to n, rules out an empty holder and a
        // level left from an earlier opening.
        return holder && holder->numChildren() == 1 && shell->MainRefMc &&
               holder->getChildAt(0) == shell->MainRefMc && shell->ssst == n;
      },
      realMs);
}

bool HostingRun::retryShown() const {
  auto r = shell->clip<DisplayObject>("refresBtn");
  auto t = shell->clip<DisplayObject>("txtInfo1");
  return r && r->visible() && t && t->visible();
}

bool HostingRun::waitRetry(int realMs) {
  return waitNet([&] { return retryShown(); }, realMs);
}

bool HostingRun::playIntoRoom(bool continueSaved) {
  if (continueSaved) {
    if (!tapLevel("gameMc.continuebtn")) return false;
  } else {
    if (!tapLevel("gameMc.playbtn")) return false;
    // The instructions must show right after the tap, without a clock step; only the room is given
    // time, 50 ms, before its label is checked.
    if (levelLabel() != "inst" || !tapLevel("gameMc.backbtn")) return false;
  }
  loop.advance(50);
  return levelLabel() == "main1";
}

// True means that pointer events were sent, not that the target reacted. A null target or one
// without a tap point gives false and sends nothing. Without release the pointer stays down.
bool HostingRun::tapAt(const DisplayObjectPtr& target, bool release) {
  if (!target) return false;
  auto p = findTapPoint(*stage, *target);
  if (!p) return false;
  stage->pointerMove(p->x, p->y);
  stage->pointerDown(p->x, p->y);
  if (release) stage->pointerUp(p->x, p->y);
  return true;
}

bool HostingRun::tap(const std::string& path) {
  return tapAt(shell ? shell->lookup(path) : nullptr, true);
}

bool HostingRun::press(const std::string& path) {
  return tapAt(shell ? shell->lookup(path) : nullptr, false);
}

bool HostingRun::tapLevel(const std::string& path) {
  return tapAt(shell && shell->MainRefMc ? shell->MainRefMc->lookup(path) : nullptr, true);
}

std::shared_ptr<MovieClip> HostingRun::levelClip(const std::string& path) const {
  return shell && shell->MainRefMc ? shell->MainRefMc->find<MovieClip>(path) : nullptr;
}

std::string HostingRun::levelLabel() const {
  auto logic = levelClip("gameMc");
  // With no level hosted the label is empty, so a comparison fails instead of touching a null
  // clip.
  return logic ? logic->currentLabel() : "";
}

bool HostingRun::stored(int level) const {
  return storage.exists("Game" + std::to_string(level) + ".lfm");
}

// A missing, empty or undecodable file gives the same default Value, so a test cannot tell these
// cases apart.
Value HostingRun::storedFile(const std::string& name) const {
  std::vector<uint8_t> bytes = readAll(folder / name);
  if (bytes.empty()) return Value();
  amf::DecodeResult r = amf::decode(bytes);
  return r.ok ? r.value : Value();
}

Value HostingRun::storedRecord() const { return storedFile(Progress::kMainFile); }

TraceCapture::TraceCapture() {
  // The sink holds this object's address, so it must be replaced before the object dies. Nested
  // captures have to end in reverse order, or an outer one's sink is put back too late.
  previous_ = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
    if (level >= TraceLevel::Info) lines_.push_back(std::string(tag) + ": " + std::string(msg));
  });
}

TraceCapture::~TraceCapture() { setTraceSink(previous_); }

bool TraceCapture::contains(const std::string& text) const {
  // Each line is held as "tag: message", so the text may span both parts but not two lines.
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace lf::shell::hostingtest

namespace lf::hostingtest {

std::string levelDescription(int level) {
  std::ifstream in(LF_HOSTING_LEVEL_TEMPLATE);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::string mark = "@LEVEL@";
  // The search resumes at the digits just inserted, which cannot contain the mark, so the loop
  // ends. For level 30 each mark becomes "30".
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
    text.replace(at, mark.size(), std::to_string(level));
  return text;
}

}  // namespace lf::hostingtest
