#include "tests/level01/harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/document.h"
#include "levels/level01/shipped.h"
#include "platform/display/draw.h"

#ifdef LF_LEVEL01_SNAPSHOTS
#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#include "app/frontend/renderer.h"
#endif

namespace lf::level01test {

namespace {

std::filesystem::path freshDir() {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("lf_level01_e2e_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir;
}

std::filesystem::path sourcePath(const std::string& rel) {
  const char* root = std::getenv("LF_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / rel;
}

}  // namespace

#ifdef LF_LEVEL01_SNAPSHOTS
struct StageSnapshots::View {
  std::unique_ptr<frontend::SdlSession> sdl;
  std::unique_ptr<frontend::FontLibrary> fonts;
  std::unique_ptr<frontend::OffscreenView> view;
  std::string error;
};
#else
struct StageSnapshots::View {
  std::string error = "snapshots need the SDL front-end";
};
#endif

StageSnapshots::StageSnapshots(std::filesystem::path dir)
    : dir_(std::move(dir)), view_(std::make_unique<View>()) {}

StageSnapshots::~StageSnapshots() = default;

std::filesystem::path StageSnapshots::folder(const std::filesystem::path& fallback) {
#ifdef LF_LEVEL01_SNAPSHOT_DIR
  (void)fallback;
  return LF_LEVEL01_SNAPSHOT_DIR;
#else
  return fallback;
#endif
}

bool StageSnapshots::supported() {
#ifdef LF_LEVEL01_SNAPSHOTS
  return true;
#else
  return false;
#endif
}

std::string StageSnapshots::verify(const std::string& file) const {
#ifdef LF_LEVEL01_SNAPSHOTS
  return frontend::verifyPng(dir_ / file);
#else
  (void)file;
  return view_->error;
#endif
}

std::string StageSnapshots::take(Stage& stage, const std::string& file) {
#ifdef LF_LEVEL01_SNAPSHOTS
  View& s = *view_;
  if (!s.view && s.error.empty()) {
    s.sdl = frontend::SdlSession::start(false, &s.error);
    if (s.sdl) {
      s.fonts = std::make_unique<frontend::FontLibrary>();
      s.view = frontend::OffscreenView::create(800, 480, *s.fonts, &s.error);
    }
  }
  if (!s.view) return s.error.empty() ? std::string("no offscreen view") : s.error;
  std::filesystem::create_directories(dir_);
  return s.view->snapshot(stage, dir_ / file);
#else
  (void)stage;
  (void)file;
  return view_->error;
#endif
}

Level1Harness::Level1Harness()
    : loopScope_(loop_),
      stage_(Stage::create(800, 480, &loop_)),
      backend_(new NullSoundBackend(loop_)),
      mixer_(loop_, std::unique_ptr<SoundBackend>(backend_)),
      shellSounds_(mixer_),
      dir_(freshDir()),
      storage_(std::make_unique<Storage>(dir_)),
      commands_(script::Registry::standard()) {
  level01::registerShipped(registry_);
  auto shell = loadMovieFile(sourcePath("tests/engine/shell_double.json").string());
  if (!shell) throw std::runtime_error(shell.error);
  shellMovie_ = shell.movie;
  shellLib_ = Library::create(shellMovie_);
  for (const char* s : {"click", "arrowsnd", "Mainsound"}) shellSounds_.add(s, 300);
  movie::MovieHost::Config config;
  config.loop = &loop_;
  config.shipped = &registry_;
  config.storage = storage_.get();
  host_ = std::make_unique<movie::MovieHost>(config);
  host_->join(shellLib_);
  loader_ = movie::Loader::create(*host_);
  makeShell();
  ctx_ = std::make_unique<script::Context>(*stage_, loop_);
  ctx_->setOutput(out_);
  snapshots_ = std::make_unique<StageSnapshots>(snapshotDir());
}

Level1Harness::~Level1Harness() {
  unload();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  loader_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Level1Harness::makeShell() {
  shell_ = std::make_unique<enginetest::ShellDouble>(*storage_, shellSounds_, shellLib_);
  shell_->ssst = level01::kLevelNumber;
  shell_->unloadLevel = [this] { unload(); };
  if (shell_->pauseOverlay) stage_->addChild(shell_->pauseOverlay);
}

void Level1Harness::load(const std::string& language) {
  unload();
  loader_->load(movie::Source::shipped(level01::kMovieName));
  loop_.runUntil([this] { return loader_->state() != movie::Loader::State::Loading; }, 1000);
  if (loader_->state() != movie::Loader::State::Loaded)
    throw std::runtime_error("Game1 did not load: " + loader_->error());
  doc_ = std::dynamic_pointer_cast<engine::LevelDocument>(loader_->content());
  if (!doc_) throw std::runtime_error("Game1's root is not a level document");
  doc_->setName("root");
  stage_->addChildAt(doc_, 0);
  mixer_.stopAll();
  shell_->setLevel(doc_);
  shell_->languge = language;
  doc_->getAccess(*shell_, Object::make(), language);
  ctx_->setRoot(doc_);
}

void Level1Harness::unload() {
  if (!doc_) return;
  loader_->unloadAndStop();
  doc_->removeFromParent();
  if (shell_) shell_->setLevel(nullptr);
  ctx_->setRoot(nullptr);
  doc_.reset();
}

void Level1Harness::restartApp() {
  unload();
  mixer_.stopAll();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  makeShell();
}

level01::GameMc_1& Level1Harness::mc() {
  if (!doc_) throw std::runtime_error("no level loaded");
  auto g = std::dynamic_pointer_cast<level01::GameMc_1>(doc_->gameMc());
  if (!g) throw std::runtime_error("no logic clip");
  return *g;
}

bool Level1Harness::startSaved(const std::string& label, const std::vector<std::string>& flags,
                               const std::vector<int>& strip) {
  ObjectPtr rec = shell_->gameRecord(level01::kLevelNumber);
  rec->clear();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value(label));
  rec->set("task_show", Value(true));
  auto list = Array::make();
  for (int f : strip) list->push(Value(f));
  rec->set("invFrameHint", Value(list));
  for (const auto& f : flags) rec->set(f, Value(true));
  load();
  return run(tapLine("continuebtn") + "advance 10\n");
}

std::shared_ptr<MovieClip> Level1Harness::place(const std::string& symbol, const std::string& name,
                                                double x, double y) {
  if (!loader_->library()) return nullptr;
  Loop::OwnerScope asLevel(loop_, loader_->owner());  // its timers and listeners are the level's
  auto clip = std::dynamic_pointer_cast<MovieClip>(loader_->library()->instantiate(symbol));
  if (!clip) return nullptr;
  clip->setName(name);
  clip->setPosition(x, y);
  mc().addChild(clip);
  return clip;
}

bool Level1Harness::run(std::string_view lines) {
  out_.str({});
  auto parsed = script::parse(lines, commands_);
  if (!parsed.ok()) {
    error_ = parsed.errors.front().message;
    return false;
  }
  auto r = script::run(parsed.script, commands_, *ctx_);
  error_ = r.ok ? std::string() : script::describeFailure(parsed.script, r);
  return r.ok;
}

std::string Level1Harness::tapLine(std::string_view path) {
  return "tap " + std::string(kMc) + "." + std::string(path) + "\n";
}

int Level1Harness::slotOf(int item) {
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = mc().slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)] && s->currentFrame() == item)
      return k;
  }
  return 0;
}

std::string Level1Harness::dragLine(int item, std::string_view target) {
  return "drag " + std::string(kMc) + ".mcContent.mcContainer.i" + std::to_string(slotOf(item)) +
         " " + std::string(kMc) + "." + std::string(target) + "\n";
}

std::vector<int> Level1Harness::strip() {
  std::vector<int> frames;
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = mc().slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)])
      frames.push_back(s->currentFrame());
  }
  return frames;
}

bool Level1Harness::reachable(std::string_view path) {
  auto o = ctx_->resolve(path);
  return o && findTapPoint(*stage_, *o).has_value();
}

std::filesystem::path Level1Harness::snapshotDir() const {
  return StageSnapshots::folder(dir_ / "snapshots");
}

std::string Level1Harness::snapshot(const std::string& file) {
  return snapshots_->take(*stage_, file);
}

}  // namespace lf::level01test
