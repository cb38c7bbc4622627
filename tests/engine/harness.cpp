/*
 * Brings the fixture level from its movie file to a state a test can play from. The constructor
 * reads the movie once, and load() links the level's classes to it. The start methods then drive
 * the screens by tap scripts and return the script's result.
 */
#include "tests/engine/harness.h"

#include <stdexcept>

namespace lf::enginetest {

LevelHarness::LevelHarness() : DoubleHost(levelfx::kLevel, "engine_e2e") {
  auto load = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  if (!load) throw std::runtime_error(load.error);
  levelMovie_ = load.movie;
}

void LevelHarness::load(const std::string& language, bool newer) {
  newer_ = newer;
  loadLinked("Game" + std::to_string(levelfx::kLevel), levelMovie_,
             [newer](Library& lib) { levelfx::link(lib, newer); }, language);
}

bool LevelHarness::startFresh() {
  return run(std::string("tap ") + kMc + ".playbtn\n" + "tap " + kMc + ".backbtn\n" +
             "advance 10\n" + "tap " + kMc + ".taskcompl.btclose\n");
}

bool LevelHarness::startSaved(const std::vector<int>& frames, const std::string& label,
                              ObjectPtr extra, bool newer) {
  ObjectPtr rec = writeSavedRecord(label, frames);
  // Extra entries are set after the standard ones, so they replace any with the same key.
  if (extra)
    for (const auto& [k, v] : extra->entries()) rec->set(k, v);
  load("english", newer);
  return run(std::string("tap ") + kMc + ".continuebtn\nadvance 10");
}

bool LevelHarness::startSaved(const std::function<void(engine::EngineOptions&)>& tune,
                              const std::vector<int>& frames, const std::string& label,
                              ObjectPtr extra) {
  ObjectPtr rec = writeSavedRecord(label, frames);
  if (extra)
    for (const auto& [k, v] : extra->entries()) rec->set(k, v);
  load();
  // The options exist once load() has made the logic clip, and they must change before the tap
  // that continues the game.
  tune(mc().options());
  return run(std::string("tap ") + kMc + ".continuebtn\nadvance 10");
}

}  // namespace lf::enginetest
