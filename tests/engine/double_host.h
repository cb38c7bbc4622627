// A level run on the engine's shell double, the way the shell runs one: a loop with its virtual
// clock, a stage, a recording sound backend, a storage folder, the shell double, and the level's
// document on the stage, handed the shell with `getAccess`. Input goes through the stage's real
// input path with the script runner's commands; paths start at "root" (the level's document).
// The engine's fixture harness and the levels' harnesses differ only in how the document is made.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script.h"
#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "tests/engine/shell_double.h"

namespace lf::enginetest {

class DoubleHost {
 public:
  // `level`: the shell's current level number; `tag` names the storage folder.
  DoubleHost(int level, const std::string& tag);
  virtual ~DoubleHost();
  DoubleHost(const DoubleHost&) = delete;
  DoubleHost& operator=(const DoubleHost&) = delete;

  // Takes the level away as the shell's unload does: off the stage, its loop owner dropped.
  void unload();
  // Ends the run (without filing anything) and starts a new one on the same storage folder:
  // a new shell double that reads the range files back.
  void restartApp();

  // Runs script lines ("tap root.gameMc.zoom1"); false with the reason in error().
  bool run(std::string_view lines);
  // Runs the commands [first, last) of a parsed script; false with the reason in error().
  bool run(const script::Script& script, size_t first, size_t last);
  const std::string& error() const { return error_; }
  void advance(double ms) { loop_.advance(ms); }

  Loop& loop() { return loop_; }
  Stage& stage() { return *stage_; }
  ShellDouble& shell() { return *shell_; }
  NullSoundBackend& sound() { return *backend_; }
  OwnerId owner() const { return owner_; }
  bool loaded() const { return doc_ != nullptr; }
  engine::LevelDocument& doc() { return *doc_; }
  // The level's logic clip.
  engine::GameMc& logic();
  std::string label() { return logic().currentLabel(); }
  ObjectPtr record() { return logic().sharedobj.data; }
  // The item frames of the shown, filled slots from slot 1.
  std::vector<int> strip();
  // Whether a press at the centre of `path`'s visible part reaches it (input on).
  bool reachable(std::string_view path);

 protected:
  // Makes the level's record a saved game: the marker, the scene `label`, the strip `frames`
  // and the task panel already seen. The caller adds its flags, then loads and continues.
  ObjectPtr writeSavedRecord(const std::string& label, const std::vector<int>& frames);
  // Builds the level's library on the shell's, links it and makes its document under a loop
  // owner of its own, then puts it on the stage and hands it the shell.
  void loadLinked(const std::string& name, const std::shared_ptr<const MovieDesc>& movie,
                  const std::function<void(Library&)>& link, const std::string& language);
  // Puts a document made elsewhere (by a movie loader) on the stage and hands it the shell.
  void attach(std::shared_ptr<engine::LevelDocument> doc, const std::string& language);
  // Runs when the level is taken away, before the document leaves the stage.
  virtual void onUnload() {}

  const std::shared_ptr<Library>& shellLibrary() const { return shellLib_; }
  Storage& storage() { return *storage_; }
  script::Context& context() { return *ctx_; }
  script::Registry& commands() { return commands_; }
  const std::filesystem::path& folder() const { return dir_; }

 private:
  void makeShell();

  int level_;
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
  std::shared_ptr<Library> levelLib_;
  OwnerId owner_ = 0;
  std::shared_ptr<engine::LevelDocument> doc_;
  script::Registry commands_;
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;  // the scripts' output, not wanted here
  std::string error_;
};

// The path of a file of the engine's test folder in the source tree.
std::filesystem::path fixturePath(const std::string& file);

}  // namespace lf::enginetest
