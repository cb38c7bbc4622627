#include "tests/engine/harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "platform/display/draw.h"

namespace lf::enginetest {

namespace {

std::shared_ptr<const MovieDesc> loadOrThrow(const std::filesystem::path& p) {
  auto load = loadMovieFile(p.string());
  if (!load) throw std::runtime_error(load.error);
  return load.movie;
}

std::filesystem::path freshDir() {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("lf_engine_e2e_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace

std::filesystem::path fixturePath(const std::string& file) {
  const char* root = std::getenv("LF_SOURCE_DIR");
  std::filesystem::path base = root ? root : ".";
  return base / "tests" / "engine" / file;
}

LevelHarness::LevelHarness()
    : loopScope_(loop_),
      stage_(Stage::create(800, 480, &loop_)),
      backend_(new NullSoundBackend(loop_)),
      mixer_(loop_, std::unique_ptr<SoundBackend>(backend_)),
      shellSounds_(mixer_),
      dir_(freshDir()),
      storage_(std::make_unique<Storage>(dir_)),
      registry_(script::Registry::standard()) {
  shellMovie_ = loadOrThrow(fixturePath("shell_double.json"));
  levelMovie_ = loadOrThrow(fixturePath(levelfx::kMovieFile));
  shellLib_ = Library::create(shellMovie_);
  for (const char* s : {"click", "arrowsnd", "Mainsound"}) shellSounds_.add(s, 300);
  makeShell();
  ctx_ = std::make_unique<script::Context>(*stage_, loop_);
  ctx_->setOutput(out_);
}

LevelHarness::~LevelHarness() {
  unload();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void LevelHarness::makeShell() {
  shell_ = std::make_unique<ShellDouble>(*storage_, shellSounds_, shellLib_);
  shell_->ssst = levelfx::kLevel;
  shell_->unloadLevel = [this] { unload(); };
  if (shell_->pauseOverlay) stage_->addChild(shell_->pauseOverlay);
}

void LevelHarness::load(const std::string& language, bool newer) {
  unload();
  newer_ = newer;
  owner_ = loop_.newOwner("Game" + std::to_string(levelfx::kLevel));
  {
    Loop::OwnerScope as(loop_, owner_);
    levelLib_ = Library::create(levelMovie_, shellLib_);
    levelfx::link(*levelLib_, newer);
    doc_ = std::dynamic_pointer_cast<engine::LevelDocument>(levelLib_->createRoot());
    if (!doc_) throw std::runtime_error("the fixture's root is not a level document");
    doc_->setName("root");
    stage_->addChildAt(doc_, 0);
  }
  mixer_.stopAll();
  shell_->setLevel(doc_);
  doc_->WalkThrough_url_no = shell_->ssst;
  doc_->getAccess(*shell_, Object::make(), language);
  ctx_->setRoot(doc_);
}

void LevelHarness::unload() {
  if (!doc_) return;
  doc_->removeFromParent();
  loop_.dropOwner(owner_);
  owner_ = 0;
  if (shell_) shell_->setLevel(nullptr);
  ctx_->setRoot(nullptr);
  doc_.reset();
  levelLib_.reset();
}

void LevelHarness::restartApp() {
  unload();
  mixer_.stopAll();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  makeShell();
}

engine::GameMc& LevelHarness::mc() {
  auto g = doc_->gameMc();
  if (!g) throw std::runtime_error("no logic clip");
  return *g;
}

bool LevelHarness::run(std::string_view lines) {
  out_.str({});
  auto parsed = script::parse(lines, registry_);
  if (!parsed.ok()) {
    error_ = parsed.errors.front().message;
    return false;
  }
  auto r = script::run(parsed.script, registry_, *ctx_);
  error_ = r.ok ? std::string() : script::describeFailure(parsed.script, r);
  return r.ok;
}

std::vector<int> LevelHarness::strip() {
  std::vector<int> frames;
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)])
      frames.push_back(s->currentFrame());
  }
  return frames;
}

bool LevelHarness::reachable(std::string_view path) {
  auto o = ctx_->resolve(path);
  return o && findTapPoint(*stage_, *o).has_value();
}

bool LevelHarness::startFresh() {
  return run(std::string("tap ") + kMc + ".playbtn\n" + "tap " + kMc + ".backbtn\n" +
             "advance 10\n" + "tap " + kMc + ".taskcompl.btclose\n");
}

}  // namespace lf::enginetest

namespace lf::enginetest {

bool LevelHarness::startSaved(const std::vector<int>& frames, const std::string& label,
                              ObjectPtr extra, bool newer) {
  ObjectPtr rec = shell_->gameRecord(levelfx::kLevel);
  rec->clear();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value(label));
  rec->set("task_show", Value(true));
  auto list = Array::make();
  for (int f : frames) list->push(Value(f));
  rec->set("invFrameHint", Value(list));
  if (extra)
    for (const auto& [k, v] : extra->entries()) rec->set(k, v);
  load("english", newer);
  return run(std::string("tap ") + kMc + ".continuebtn\nadvance 10");
}

}  // namespace lf::enginetest
