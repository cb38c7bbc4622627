// The end-to-end harness of the engine's tests: the fixture level on the shell double, loaded
// the way the shell loads a level (its own loop owner, a library whose parent is the shell's,
// the document added to the stage, then `getAccess`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/double_host.h"
#include "tests/engine/fixture_level.h"

namespace lf::enginetest {

// The logic clip's path prefix in scripts.
inline constexpr const char* kMc = "root.gameMc";

class LevelHarness : public DoubleHost {
 public:
  LevelHarness();

  // Loads the level and hands it the shell (the shell's ssst is the level's number); `newer`:
  // the level's logic clip runs the newer engine variant.
  void load(const std::string& language = "english", bool newer = false);

  engine::GameMc& mc() { return logic(); }
  levelfx::Data_30& data() { return static_cast<levelfx::Data_30&>(mc().state()); }
  std::shared_ptr<MovieClip> slot(int k) { return mc().slot(k); }

  // Starts a fresh game (start screen, Play, instructions' back button) and closes the task
  // panel that opens on a fresh game.
  bool startFresh();
  bool newer() const { return newer_; }
  // Gives the shell a saved record for the level (with the marker, the scene `label` and the
  // strip `frames`, the task panel already seen), loads the level and continues it.
  bool startSaved(const std::vector<int>& frames, const std::string& label = "main1",
                  ObjectPtr extra = nullptr, bool newer = false);
  // The same with `tune` applied to the level's options before the game continues.
  bool startSaved(const std::function<void(engine::EngineOptions&)>& tune,
                  const std::vector<int>& frames, const std::string& label,
                  ObjectPtr extra = nullptr);

 private:
  std::shared_ptr<const MovieDesc> levelMovie_;
  bool newer_ = false;
};

}  // namespace lf::enginetest
