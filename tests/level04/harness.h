// The end-to-end harness of level 4: a loop with its virtual clock, a stage, a recording sound
// backend, a storage folder, the engine's shell double, and level 4 loaded from the shipped
// registry the way the shell loads a level (its own loop owner, a library whose parent is the
// shell's, the document added to the stage, then `getAccess`). Input goes through the stage's
// real input path with the script runner's commands; paths start at "root" (the document).
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script.h"
#include "levels/level04/game_mc_4.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/loader/registry.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "tests/engine/shell_double.h"
#include "tests/level04/moves.h"

namespace lf::level04test {

inline constexpr const char* kMc = kLevelMc;

class Level4Harness {
 public:
  Level4Harness();
  ~Level4Harness();
  Level4Harness(const Level4Harness&) = delete;
  Level4Harness& operator=(const Level4Harness&) = delete;

  // Loads "Game4" from the registry and hands it the shell.
  void load(const std::string& language = "english");
  // Takes the level away as the shell's unload does.
  void unload();
  // A new run on the same storage folder: a new shell double that reads the range files back.
  void restartApp();

  // Gives the shell a saved record for the level (the marker, the scene `label`, the strip
  // `frames`, the task panel already seen, and `flags` set true), loads it and continues it.
  bool startSaved(const std::vector<std::string>& flags, const std::vector<int>& frames,
                  const std::string& label);

  bool run(std::string_view lines);
  const std::string& error() const { return error_; }
  void advance(double ms) { loop_.advance(ms); }

  Stage& stage() { return *stage_; }
  Loop& loop() { return loop_; }
  enginetest::ShellDouble& shell() { return *shell_; }
  NullSoundBackend& sound() { return *backend_; }
  bool loaded() const { return doc_ != nullptr; }
  level04::GameMc_4& mc();
  level04::Data_4& data() { return mc().data(); }
  std::string label() { return mc().currentLabel(); }
  ObjectPtr record() { return mc().sharedobj.data; }
  // The number of the slot that shows `item`, 0 when none.
  int slotOf(int item);
  // The item frames of the shown, filled slots from slot 1.
  std::vector<int> strip();
  // Writes a PNG of the stage into the snapshot folder; false (with error()) when the build
  // has no offscreen renderer.
  bool snapshot(const std::string& file);
  static bool canSnapshot();
  static std::filesystem::path snapshotDir();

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
  movie::MovieRegistry registry_;
  std::shared_ptr<const MovieDesc> shellMovie_;
  std::shared_ptr<Library> shellLib_;
  std::unique_ptr<enginetest::ShellDouble> shell_;
  std::shared_ptr<Library> levelLib_;
  OwnerId owner_ = 0;
  std::shared_ptr<engine::LevelDocument> doc_;
  script::Registry commands_;
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;
  std::string error_;
};

}  // namespace lf::level04test
