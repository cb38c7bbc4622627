// The end-to-end harness of the engine's tests: a loop with its virtual clock, a stage, a
// recording sound backend, a storage folder, the shell double, and the fixture level loaded the
// way the shell loads a level (its own loop owner, a library whose parent is the shell's, the
// document added to the stage, then `getAccess`). Input goes through the stage's real input
// path, with the script runner's commands (`tap`, `drag`, ...), paths from "root" (the level's
// document).
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "tests/engine/fixture_level.h"
#include "tests/engine/shell_double.h"

namespace lf::enginetest {

// The logic clip's path prefix in scripts.
inline constexpr const char* kMc = "root.gameMc";

class LevelHarness {
 public:
  LevelHarness();
  ~LevelHarness();
  LevelHarness(const LevelHarness&) = delete;
  LevelHarness& operator=(const LevelHarness&) = delete;

  // Loads the level and hands it the shell (the shell's ssst is the level's number); `newer`:
  // the level's logic clip runs the newer engine variant.
  void load(const std::string& language = "english", bool newer = false);
  // Takes the level away as the shell's unload does: off the stage, its loop owner dropped.
  void unload();
  // Ends the run (without filing anything) and starts a new one on the same storage folder:
  // a new shell double that reads the range files back.
  void restartApp();

  // Runs script lines ("tap root.gameMc.zoom1"); false with the reason in error().
  bool run(std::string_view lines);
  const std::string& error() const { return error_; }
  void advance(double ms) { loop_.advance(ms); }

  Loop& loop() { return loop_; }
  Stage& stage() { return *stage_; }
  ShellDouble& shell() { return *shell_; }
  NullSoundBackend& sound() { return *backend_; }
  OwnerId owner() const { return owner_; }
  bool loaded() const { return doc_ != nullptr; }
  engine::LevelDocument& doc() { return *doc_; }
  engine::GameMc& mc();
  levelfx::Data_30& data() { return static_cast<levelfx::Data_30&>(mc().state()); }
  std::string label() { return mc().currentLabel(); }
  ObjectPtr record() { return mc().sharedobj.data; }
  std::shared_ptr<MovieClip> slot(int k) { return mc().slot(k); }
  // The item frames of the shown, filled slots from slot 1.
  std::vector<int> strip();
  // Whether a press at the centre of `path`'s visible part reaches it (input on).
  bool reachable(std::string_view path);

  // Starts a fresh game (start screen, Play, instructions' back button) and closes the task
  // panel that opens on a fresh game.
  bool startFresh();
  bool newer() const { return newer_; }
  // Gives the shell a saved record for the level (with the marker, the scene `label` and the
  // strip `frames`, the task panel already seen), loads the level and continues it.
  bool startSaved(const std::vector<int>& frames, const std::string& label = "main1",
                  ObjectPtr extra = nullptr, bool newer = false);

 private:
  void makeShell();

  Loop loop_;
  Loop::Scope loopScope_;
  std::shared_ptr<Stage> stage_;
  NullSoundBackend* backend_;
  SoundMixer mixer_;
  SoundLibrary shellSounds_;
  std::filesystem::path dir_;
  std::unique_ptr<Storage> storage_;
  std::shared_ptr<const MovieDesc> shellMovie_;
  std::shared_ptr<Library> shellLib_;
  std::unique_ptr<ShellDouble> shell_;
  std::shared_ptr<const MovieDesc> levelMovie_;
  std::shared_ptr<Library> levelLib_;
  OwnerId owner_ = 0;
  bool newer_ = false;
  std::shared_ptr<engine::LevelDocument> doc_;
  script::Registry registry_;
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;  // the scripts' output, not wanted here
  std::string error_;
};

// The path of a fixture file in the source tree.
std::filesystem::path fixturePath(const std::string& file);

}  // namespace lf::enginetest
