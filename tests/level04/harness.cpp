/*
 * Runs level 4 on the engine's shell double and drives it with script lines, optionally drawing
 * PNG snapshots. The constructor registers the level in the harness's own registry, `load` looks
 * it up there and links it, and `startSaved` writes a record first so that the continue button has
 * something to resume. With LF_LEVEL04_SNAPSHOTS undefined, no renderer is compiled in and
 * `canSnapshot` is false.
 */
#include "tests/level04/harness.h"

#include <cstdlib>
#include <stdexcept>

#include "levels/shipped.h"

#ifdef LF_LEVEL04_SNAPSHOTS
#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#endif

namespace lf::level04test {

namespace {

#ifdef LF_LEVEL04_SNAPSHOTS
struct Offscreen {
  std::unique_ptr<frontend::SdlSession> sdl;
  std::unique_ptr<frontend::FontLibrary> fonts;
  std::unique_ptr<frontend::OffscreenView> view;
  std::string error;
};
// Built on the first call and shared by each harness in the process. If SDL does not start, the
// result is kept with a null `view` and the reason in `error`; there is no second try.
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

Level4Harness::Level4Harness() : DoubleHost(level04::kLevelNumber, "level04_e2e") {
  levels::registerShippedLevel(registry_, 4);
#ifdef LF_LEVEL04_SNAPSHOTS
  context().setSnapshotDir(snapshotDir());
  context().setSnapshot([this](const std::filesystem::path& file) {
    auto& o = offscreen();
    return o.view ? o.view->snapshot(stage(), file) : o.error;
  });
#endif
}

void Level4Harness::load(const std::string& language) {
  const movie::ShippedMovie* shipped = registry_.find("Game4");
  MovieLoad desc = registry_.description("Game4");
  if (!shipped || !desc) throw std::runtime_error("Game4 is not registered: " + desc.error);
  loadLinked("Game4", desc.movie, shipped->link, language);
}

level04::GameMc_4& Level4Harness::mc() {
  auto g = dynamic_cast<level04::GameMc_4*>(&logic());
  if (!g) throw std::runtime_error("no level 4 logic clip");
  return *g;
}

bool Level4Harness::startSaved(const std::vector<std::string>& flags,
                               const std::vector<int>& frames, const std::string& label) {
  ObjectPtr rec = writeSavedRecord(label, frames);
  // The flags go in before `load`, so the level finds them when it reads its record.
  for (const auto& f : flags) rec->set(f, Value(true));
  load();
  return run(std::string("tap ") + kMc + ".continuebtn\nadvance 10");
}

int Level4Harness::slotOf(int item) { return level04test::slotOf(mc(), item); }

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
  // Creating a folder that exists already is no error, so repeated snapshots can share it.
  std::filesystem::create_directories(snapshotDir());
  return run("snapshot " + file);
}

}  // namespace lf::level04test
