/*
 * Hosts level 1 for end-to-end tests: the constructor registers the level and builds a movie host
 * and loader over the base's loop and storage, and load() drives that loop until the movie is
 * ready, then attaches its document. Tests then act through script lines, which the line builders
 * here spell out from clip paths and the current inventory. Pictures go through a separate
 * snapshot object whose SDL parts are compiled in only with LF_LEVEL01_SNAPSHOTS; without it,
 * taking or verifying one returns a fixed reason.
 */
#include "tests/level01/harness.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/document.h"
#include "levels/shipped.h"

#ifdef LF_LEVEL01_SNAPSHOTS
#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#include "app/frontend/renderer.h"
#endif

namespace lf::level01test {

namespace {

}  // namespace

#ifdef LF_LEVEL01_SNAPSHOTS
// Members are destroyed in reverse order, so the view goes before the fonts it was created with,
// and both before the SDL session.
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

// Defined here because the unique_ptr can delete View only where that type is complete.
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
  // The session starts on the first picture and is reused. A recorded error stays, so later calls
  // return it instead of starting again.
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

Level1Harness::Level1Harness() : DoubleHost(1, "level01_e2e") {
  levels::registerShippedLevel(registry_, 1);
  movie::MovieHost::Config config;
  config.loop = &loop();
  config.shipped = &registry_;
  config.storage = &storage();
  // The host's config points at registry_, which is declared first and so outlives the host.
  host_ = std::make_unique<movie::MovieHost>(config);
  host_->join(shellLibrary());
  loader_ = movie::Loader::create(*host_);
  snapshots_ = std::make_unique<StageSnapshots>(snapshotDir());
}

// The loader goes before the base takes the level away.
Level1Harness::~Level1Harness() { unload(); }

void Level1Harness::load(const std::string& language) {
  unload();
  loader_->load(movie::Source::shipped("Game1"));
  // If the limit runs out the state is still Loading, so the check below throws for a timeout as
  // well as for a failed load.
  loop().runUntil([this] { return loader_->state() != movie::Loader::State::Loading; }, 1000);
  if (loader_->state() != movie::Loader::State::Loaded)
    throw std::runtime_error("Game1 did not load: " + loader_->error());
  auto doc = std::dynamic_pointer_cast<engine::LevelDocument>(loader_->content());
  if (!doc) throw std::runtime_error("Game1's root is not a level document");
  shell().languge = language;
  attach(doc, language);
}

void Level1Harness::onUnload() { loader_->unloadAndStop(); }

level01::GameMc_1& Level1Harness::mc() {
  auto g = dynamic_cast<level01::GameMc_1*>(&logic());
  if (!g) throw std::runtime_error("no logic clip");
  return *g;
}

// The record and its flags must be in place before load(), as the level starts from them. A failed
// load throws; only a failed script line gives false.
bool Level1Harness::startSaved(const std::string& label, const std::vector<std::string>& flags,
                               const std::vector<int>& strip) {
  ObjectPtr rec = writeSavedRecord(label, strip);
  for (const auto& f : flags) rec->set(f, Value(true));
  load();
  return run(tapLine("continuebtn") + "advance 10\n");
}

std::shared_ptr<MovieClip> Level1Harness::place(const std::string& symbol, const std::string& name,
                                                double x, double y) {
  if (!loader_->library()) return nullptr;
  Loop::OwnerScope asLevel(loop(), loader_->owner());  // its timers and listeners are the level's
  auto clip = std::dynamic_pointer_cast<MovieClip>(loader_->library()->instantiate(symbol));
  if (!clip) return nullptr;
  clip->setName(name);
  clip->setPosition(x, y);
  mc().addChild(clip);
  return clip;
}

std::string Level1Harness::tapLine(std::string_view path) {
  return "tap " + std::string(kMc) + "." + std::string(path) + "\n";
}

// Slots count from 1 and the first match wins: with frames 6 and 10 in slots 1 and 2, item 10
// gives 2. Hidden or unplaced slots are passed over, whatever frame they show.
int Level1Harness::slotOf(int item) {
  for (int k = 1; k <= mc().inventaryitemcount; ++k) {
    auto s = mc().slot(k);
    if (s && s->visible() && mc().placed[static_cast<size_t>(k)] && s->currentFrame() == item)
      return k;
  }
  return 0;
}

// The slot is looked up when the line is built, so build it after the strip has settled. Item 6 in
// slot 1 gives a drag from "i1"; an absent item gives "i0".
std::string Level1Harness::dragLine(int item, std::string_view target) {
  return "drag " + std::string(kMc) + ".mcContent.mcContainer.i" + std::to_string(slotOf(item)) +
         " " + std::string(kMc) + "." + std::string(target) + "\n";
}

std::filesystem::path Level1Harness::snapshotDir() const {
  return StageSnapshots::folder(folder() / "snapshots");
}

std::string Level1Harness::snapshot(const std::string& file) {
  return snapshots_->take(stage(), file);
}

}  // namespace lf::level01test
