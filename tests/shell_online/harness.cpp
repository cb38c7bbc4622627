/*
 * Builds a whole shell around a test's own loop and folder, then lets the test drive it by loop
 * time and by taps. The constructor joins storage, services, sound, movies and optional HTTP,
 * starts the shell on a stage and releases the main record's writes. Taps travel through the
 * stage's pointer events; clicks are read back from the null sound backend and the record from its
 * file.
 */
#include "tests/shell_online/harness.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "platform/amf/amf3.h"
#include "platform/display/draw.h"
#include "platform/movie/loader/bundle.h"
#include "shell/frame/start.h"

namespace lf::shell::online::testing {

namespace {
// A file that can't be opened gives an empty vector, which storedRecord() takes as no record.
std::vector<uint8_t> readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

movie::SecretKey testKey() {
  std::string why;
  auto k = movie::readSecretKeyFile(LF_TEST_SIGNING_KEY, &why);
  if (!k) throw std::runtime_error("the test key: " + why);
  return *k;
}

// Overrides whatever the test put in these three fields; the rest, such as links.shareSupported,
// passes through.
ServicesConfig servicesFor(const std::filesystem::path& folder, ServicesConfig c) {
  c.storageFolder = folder;
  c.headless = true;
  c.links.launch = false;
  return c;
}
}  // namespace

RunConfig noHttp() {
  RunConfig c;
  c.http = false;
  return c;
}

std::string testPublisherKey() { return testKey().publicKey().hex(); }

std::vector<uint8_t> promoBundle(uint32_t mark) {
  movie::BundleContents c;
  c.level = mark;
  std::vector<uint8_t> json = readAll(LF_TEST_PROMO_JSON);
  c.description.assign(json.begin(), json.end());
  c.code = readAll(LF_TEST_PROMO_CODE);
  return movie::packBundle(c, testKey());
}

OnlineRun::OnlineRun(const std::filesystem::path& dir, RunConfig config)
    : folder(dir),
      storage(dir),
      services(loop, servicesFor(dir, config.services)),
      mixer(loop,
            [this] {
              // Keeps a raw pointer for takeClicks() before the mixer takes ownership.
              // soundBackend is declared ahead of mixer, so its nullptr initializer has already
              // run and can't wipe the pointer.
              auto backend = std::make_unique<NullSoundBackend>(loop);
              soundBackend = backend.get();
              return backend;
            }()),
      sounds(mixer) {
  if (config.http) http = std::make_unique<Http>(loop);
  movie::MovieHost::Config mc;
  mc.loop = &loop;
  mc.storage = &storage;
  mc.publisherKey = testPublisherKey();
  movies = std::make_unique<movie::MovieHost>(mc);
  stage = Stage::create(800, 480, &loop);
  ShellConfig sc = config.shell;
  if (!config.server.empty()) sc.contentServer = config.server;
  ShellServices ss = servicesFrom(loop, storage, services, http.get(), &sounds, sc);
  ss.movies = movies.get();
  shell = startShell(*stage, ss);
  // The tests drive the online services from the first screen on, without the start-up chain
  // that ends the hold on the record's writes: they go out as they come.
  shell->releaseMainRecord();
}

OnlineRun::~OnlineRun() {
  // The shell goes before the stage and HTTP it was started with. The loop, storage and services
  // are members, so they outlive this body.
  if (shell) shell->removeFromParent();
  shell.reset();
  stage.reset();
  http.reset();
}

bool OnlineRun::until(const std::function<bool()>& pred, double maxMs) {
  return loop.runUntil(pred, maxMs, 15000);
}

// Tests the label before each step, so one already showing returns without advancing the loop. A
// timeout gives -1, hence the callers' check for a result above 0.
double OnlineRun::runToLabel(const std::string& wanted, double maxMs) {
  const double end = loop.now() + maxMs;
  while (loop.now() <= end) {
    if (label() == wanted) return loop.now();
    loop.advance(1);
  }
  return -1;
}

bool OnlineRun::tap(const std::string& path) { return tap(shell ? shell->lookup(path) : nullptr); }

// True means that a tap point was found and pressed, not that a handler answered.
bool OnlineRun::tap(const DisplayObjectPtr& target) {
  if (!target) return false;
  auto p = findTapPoint(*stage, *target);
  if (!p) return false;
  stage->pointerMove(p->x, p->y);
  stage->pointerDown(p->x, p->y);
  stage->pointerUp(p->x, p->y);
  return true;
}

int OnlineRun::takeClicks() {
  int n = 0;
  for (const std::string& s : soundBackend->played()) n += s == "click" ? 1 : 0;
  // Drops all recorded events, not just the clicks, so the next count starts from here.
  soundBackend->clearEvents();
  return n;
}

Value OnlineRun::storedRecord() {
  std::vector<uint8_t> bytes = readAll(folder / Progress::kMainFile);
  if (bytes.empty()) return Value();
  auto r = amf::decode(bytes);
  return r.ok ? r.value : Value();
}

}  // namespace lf::shell::online::testing
