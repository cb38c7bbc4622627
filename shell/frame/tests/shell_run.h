// One run of the shell for tests: a loop with a virtual clock, a stage, the storage folder, the
// local services and a silent sound backend. Runs that share a folder see each other's files, as
// two starts of the app do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/services/services.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"

namespace lf::shell::testing {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct RunOptions {
  ServicesConfig services;  // its storageFolder is set to the run's folder
  ShellConfig shell;
  bool start = true;  // start the shell in the constructor
};

class ShellRun {
 public:
  explicit ShellRun(const std::filesystem::path& folder, RunOptions options = {});
  ~ShellRun();
  ShellRun(const ShellRun&) = delete;
  ShellRun& operator=(const ShellRun&) = delete;

  void start();

  // The shell's current frame label ("" on the splash screen).
  std::string label() const;
  // Advances in 1 ms steps until the shell stands on `label`; the virtual time it got there, or
  // a negative number when it did not within maxMs.
  double runToLabel(const std::string& label, double maxMs = 20000);
  // Taps a clip by its instance path below the shell, through the stage's input; false when
  // the clip is missing or cannot be hit.
  bool tap(const std::string& path);
  bool press(const std::string& path);

  // The main record as the file holds it now (undefined when it holds none), read without
  // touching the folder.
  Value storedRecord() const;
  Value storedFile(const std::string& name) const;
  bool quitRequested() { return services.lifecycle().quitRequested(); }

  std::filesystem::path folder;
  Loop loop{30};
  Loop::Scope scope{loop};
  Storage storage;
  Services services;
  SoundMixer mixer;
  SoundLibrary sounds;
  NullSoundBackend& soundBackend;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Shell> shell;
  ShellConfig shellConfig;
};

// What a player sees at the middle of `target`: whether the clip drawn there last is `target`
// or lies inside it; `why` (when given) names what covers it instead.
bool drawnOnTop(const Stage& stage, const DisplayObject& target, std::string* why = nullptr);

// The contrast of two colours (0xRRGGBB) as the ratio of their relative luminances, 1 to 21
// (text a player reads wants 4.5 or more, a large mark 3).
double contrastRatio(uint32_t a, uint32_t b);

// Collects trace lines of Warn and above while alive.
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  bool contains(const std::string& text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  TraceSink previous_;
};

// Bytes of a file (empty when missing).
std::vector<uint8_t> fileBytes(const std::filesystem::path& p);
void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);

}  // namespace lf::shell::testing
