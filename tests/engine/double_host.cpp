/*
 * Assembles a playable level around an engine shell double and tears it down again. Construction
 * leaves a shell, a stage and a script context but no level; loadLinked builds a document and
 * passes it to attach, which connects it to all three. Scripts then act through the context, and
 * the strip and logic queries read the attached document. unload undoes the attachment, and
 * loading, restarting and destruction go through it first.
 */
#include "tests/engine/double_host.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "platform/display/draw.h"

namespace lf::enginetest {

namespace {

// The process id keeps parallel test processes apart and the counter keeps hosts within one
// process apart: tag "drag" in process 412 gives lf_drag_412_0, then lf_drag_412_1. Leftovers
// under a reused id are deleted.
std::filesystem::path freshDir(const std::string& tag) {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("lf_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace

std::filesystem::path fixturePath(const std::string& file) {
  const char* root = std::getenv("LF_SOURCE_DIR");
  std::filesystem::path base = root ? root : ".";
  return base / "tests" / "engine" / file;
}

DoubleHost::DoubleHost(int level, const std::string& tag)
    : level_(level),
      loopScope_(loop_),
      stage_(Stage::create(800, 480, &loop_)),
      backend_(new NullSoundBackend(loop_)),
      mixer_(loop_, std::unique_ptr<SoundBackend>(backend_)),
      shellSounds_(mixer_),
      dir_(freshDir(tag)),
      storage_(std::make_unique<Storage>(dir_)),
      commands_(script::Registry::standard()) {
  auto shell = loadMovieFile(fixturePath("shell_double.json").string());
  if (!shell) throw std::runtime_error(shell.error);
  shellMovie_ = shell.movie;
  shellLib_ = Library::create(shellMovie_);
  for (const char* s : {"click", "arrowsnd", "Mainsound"}) shellSounds_.add(s, 300);
  makeShell();
  ctx_ = std::make_unique<script::Context>(*stage_, loop_);
  ctx_->setOutput(out_);
}

// The unload here reaches only this class's empty onUnload, as the derived part is already
// destroyed; a subclass that needs its hook must unload in its own destructor.
DoubleHost::~DoubleHost() {
  unload();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void DoubleHost::makeShell() {
  shell_ = std::make_unique<ShellDouble>(*storage_, shellSounds_, shellLib_);
  shell_->ssst = level_;
  shell_->unloadLevel = [this] { unload(); };
  if (shell_->pauseOverlay) stage_->addChild(shell_->pauseOverlay);
}

void DoubleHost::loadLinked(const std::string& name, const std::shared_ptr<const MovieDesc>& movie,
                            const std::function<void(Library&)>& link,
                            const std::string& language) {
  unload();
  owner_ = loop_.newOwner(name);
  std::shared_ptr<engine::LevelDocument> doc;
  {
    // Covers only the building of the library and document, so loop work registered there falls to
    // owner_ and goes when unload drops it.
    Loop::OwnerScope as(loop_, owner_);
    levelLib_ = Library::create(movie, shellLib_);
    link(*levelLib_);
    doc = std::dynamic_pointer_cast<engine::LevelDocument>(levelLib_->createRoot());
    if (!doc) throw std::runtime_error(name + "'s root is not a level document");
  }
  attach(std::move(doc), language);
}

void DoubleHost::attach(std::shared_ptr<engine::LevelDocument> doc, const std::string& language) {
  doc_ = std::move(doc);
  doc_->setName("root");
  // Index 0 keeps the level beneath the pause overlay already on the stage.
  stage_->addChildAt(doc_, 0);
  // Silences earlier sounds before getAccess, so that anything the level starts there keeps
  // playing.
  mixer_.stopAll();
  shell_->setLevel(doc_);
  doc_->WalkThrough_url_no = shell_->ssst;
  doc_->getAccess(*shell_, Object::make(), language);
  ctx_->setRoot(doc_);
}

void DoubleHost::unload() {
  if (!doc_) return;
  onUnload();
  doc_->removeFromParent();
  // Zero means no owner was made, as for a document passed straight to attach.
  if (owner_ != 0) loop_.dropOwner(owner_);
  owner_ = 0;
  if (shell_) shell_->setLevel(nullptr);
  ctx_->setRoot(nullptr);
  doc_.reset();
  levelLib_.reset();
}

void DoubleHost::restartApp() {
  unload();
  mixer_.stopAll();
  if (shell_ && shell_->pauseOverlay) shell_->pauseOverlay->removeFromParent();
  shell_.reset();
  makeShell();
}

bool DoubleHost::run(std::string_view lines) {
  out_.str({});
  auto parsed = script::parse(lines, commands_);
  if (!parsed.ok()) {
    error_ = parsed.errors.front().message;
    return false;
  }
  return run(parsed.script, 0, parsed.script.commands.size());
}

bool DoubleHost::run(const script::Script& script, size_t first, size_t last) {
  out_.str({});
  auto r = script::run(script, commands_, *ctx_, first, last);
  error_ = r.ok ? std::string() : script::describeFailure(script, r);
  return r.ok;
}

engine::GameMc& DoubleHost::logic() {
  auto g = doc_ ? doc_->gameMc() : nullptr;
  if (!g) throw std::runtime_error("no logic clip");
  return *g;
}

// Hidden or unfilled slots are skipped, so positions need not match slot numbers: frames 4 and 9
// in slots 1 and 3, with slot 2 hidden, give {4, 9}.
std::vector<int> DoubleHost::strip() {
  std::vector<int> frames;
  engine::GameMc& mc = logic();
  for (int k = 1; k <= mc.inventaryitemcount; ++k) {
    auto s = mc.slot(k);
    if (s && s->visible() && mc.placed[static_cast<size_t>(k)]) frames.push_back(s->currentFrame());
  }
  return frames;
}

// An unresolved path also gives false, so a misspelt one looks like a covered one.
bool DoubleHost::reachable(std::string_view path) {
  auto o = ctx_->resolve(path);
  return o && findTapPoint(*stage_, *o).has_value();
}

ObjectPtr DoubleHost::writeSavedRecord(const std::string& label, const std::vector<int>& frames) {
  ObjectPtr rec = shell_->gameRecord(level_);
  rec->clear();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value(label));
  rec->set("task_show", Value(true));
  auto list = Array::make();
  for (int f : frames) list->push(Value(f));
  rec->set("invFrameHint", Value(list));
  return rec;
}

}  // namespace lf::enginetest
