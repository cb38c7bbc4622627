#include "tests/level04/harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "levels/level04/level04.h"

#ifdef LF_LEVEL04_SNAPSHOTS
#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#endif

namespace lf::level04test {

namespace {

std::filesystem::path sourceRoot() {
  const char* root = std::getenv("LF_SOURCE_DIR");
  return root ? root : ".";
}

std::filesystem::path freshDir() {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("lf_level04_e2e_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir;
}

#ifdef LF_LEVEL04_SNAPSHOTS
struct Offscreen {
  std::unique_ptr<frontend::SdlSession> sdl;
  std::unique_ptr<frontend::FontLibrary> fonts;
  std::unique_ptr<frontend::OffscreenView> view;
  std::string error;
};
Offscreen& offscreen() {
  static Offscreen o = [] {
    Offscreen r;
    r.sdl = frontend::SdlSession::start(false, &r.error);
    if (!r.sdl) return r;
    r.fonts = std::make_unique<frontend::FontLibrary>();
    r.view = frontend::OffscreenView::create(800, 480, *r.fonts, &r.error);
    return r;
  }();
  return o;
}
#endif

}  // namespace

Level4Harness::Level4Harness()
    : loopScope_(loop_),
      stage_(Stage::create(800, 480, &loop_)),
      backend_(new NullSoundBackend(loop_)),
      mixer_(loop_, std::unique_ptr<SoundBackend>(backend_)),
      shellSounds_(mixer_),
      dir_(freshDir()),
      storage_(std::make_unique<Storage>(dir_)),
      commands_(script::Registry::standard()) {
  level04::registerShipped(registry_);
  auto shellLoad = loadMovieFile((sourceRoot() / "tests/engine/shell_double.json").string());
  if (!shellLoad) throw std::runtime_error(shellLoad.error);
  shellMovie_ = shellLoad.movie;
  shellLib_ = Library::create(shellMovie_);
  for (const char* s : {"click", "arrowsnd", "Mainsound"}) shellSounds_.add(s, 300);
  makeShell();
  ctx_ = std::make_unique<script::Context>(*stage_, loop_);
  ctx_->setOutput(out_);
#ifdef LF_LEVEL04_SNAPSHOTS
  ctx_->setSnapshotDir(snapshotDir());
  ctx_->setSnapshot([this](const std::filesystem::path& file) {
    auto& o = offscreen();
    return o.view ? o.view->snapshot(*stage_, file) : o.error;
  });
#endif
}

Level4Harness::~Level4Harness() {
  unload();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Level4Harness::makeShell() {
  shell_ = std::make_unique<enginetest::ShellDouble>(*storage_, shellSounds_, shellLib_);
  shell_->ssst = level04::kLevelNumber;
  shell_->unloadLevel = [this] { unload(); };
  if (shell_->pauseOverlay) stage_->addChild(shell_->pauseOverlay);
}

void Level4Harness::load(const std::string& language) {
  unload();
  const movie::ShippedMovie* shipped = registry_.find("Game4");
  MovieLoad desc = registry_.description("Game4");
  if (!shipped || !desc) throw std::runtime_error("Game4 is not registered: " + desc.error);
  owner_ = loop_.newOwner("Game4");
  {
    Loop::OwnerScope as(loop_, owner_);
    levelLib_ = Library::create(desc.movie, shellLib_);
    shipped->link(*levelLib_);
    doc_ = std::dynamic_pointer_cast<engine::LevelDocument>(levelLib_->createRoot());
    if (!doc_) throw std::runtime_error("Game4's root is not a level document");
    doc_->setName("root");
    stage_->addChildAt(doc_, 0);
  }
  mixer_.stopAll();
  shell_->setLevel(doc_);
  doc_->WalkThrough_url_no = shell_->ssst;
  doc_->getAccess(*shell_, Object::make(), language);
  ctx_->setRoot(doc_);
}

void Level4Harness::unload() {
  if (!doc_) return;
  doc_->removeFromParent();
  loop_.dropOwner(owner_);
  owner_ = 0;
  if (shell_) shell_->setLevel(nullptr);
  ctx_->setRoot(nullptr);
  doc_.reset();
  levelLib_.reset();
}

void Level4Harness::restartApp() {
  unload();
  mixer_.stopAll();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  makeShell();
}

level04::GameMc_4& Level4Harness::mc() {
  auto g = doc_ ? std::dynamic_pointer_cast<level04::GameMc_4>(doc_->gameMc()) : nullptr;
  if (!g) throw std::runtime_error("no level 4 logic clip");
  return *g;
}

bool Level4Harness::run(std::string_view lines) {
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

bool Level4Harness::startSaved(const std::vector<std::string>& flags,
                               const std::vector<int>& frames, const std::string& label) {
  ObjectPtr rec = shell_->gameRecord(level04::kLevelNumber);
  rec->clear();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value(label));
  rec->set("task_show", Value(true));
  for (const auto& f : flags) rec->set(f, Value(true));
  auto list = Array::make();
  for (int f : frames) list->push(Value(f));
  rec->set("invFrameHint", Value(list));
  load();
  return run(std::string("tap ") + kMc + ".continuebtn\nadvance 10");
}

int Level4Harness::slotOf(int item) { return level04test::slotOf(mc(), item); }

std::vector<int> Level4Harness::strip() { return stripOf(mc()); }

bool Level4Harness::canSnapshot() {
#ifdef LF_LEVEL04_SNAPSHOTS
  return offscreen().view != nullptr;
#else
  return false;
#endif
}

std::filesystem::path Level4Harness::snapshotDir() {
  const char* dir = std::getenv("LF_LEVEL04_SNAPSHOT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "level04";
}

bool Level4Harness::snapshot(const std::string& file) {
  std::filesystem::create_directories(snapshotDir());
  return run("snapshot " + file);
}

}  // namespace lf::level04test
