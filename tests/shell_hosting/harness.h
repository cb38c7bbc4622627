// One run of the whole shell for the hosting tests: virtual clock, stage, storage folder, local
// services, silent sound, real HTTP to a local content server, and a movie host with a shipped
// registry and the TEST publisher key. Runs that share a folder see each other's files, as two
// starts of the app do.
//
//   HostingRun run(dir.path(), {.server = suite.server->baseUrl()});
//   run.toMap();
//   run.openLevel(30);                      // as a tap on the map's level 30 does
//   ASSERT_TRUE(run.waitHosted(30));
//   run.tapLevel("gameMc.playbtn");
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/movie/loader/loader.h"
#include "platform/movie/loader/registry.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/frame/tests/shell_run.h"
#include "shell/progress/hosting/hosting.h"
#include "tools/content-server/testing/content_server_process.h"

namespace lf::shell::hostingtest {

inline constexpr const char* kLevelFolder = "farrowmere_assets/assets3/";

// The signed level files built for these tests (GameN.lfm, N one of the packed numbers).
std::filesystem::path bundlePath(int level);
std::vector<uint8_t> bundleBytes(int level);
// The TEST key's public half, as the app's --publisher-key takes it.
std::string testPublisherKey();

// A fresh folder, removed with the object.
using TempFolder = lf::shell::testing::TempFolder;

struct RunOptions {
  std::string server;  // the content server's base address; empty: no network
  std::string publisherKey = testPublisherKey();
  // Level numbers registered as shipped test levels ("Game<N>").
  std::vector<int> shipped = {1, 5, 10, 253, 254, 256};
  // Registers more shipped movies after the test levels (a real level's "Game<N>" replaces a
  // test level of the same name).
  std::function<void(movie::MovieRegistry&)> registerShipped{};
  bool start = true;
  // HTTPS: the certificates trusted in place of the system's.
  std::filesystem::path caFile{};
  int downloadStallMs = 30000;
  // The sound device the run plays through; none (or one that gives null): silent, recorded.
  std::function<std::unique_ptr<SoundBackend>(Loop&)> soundBackend{};
};

class HostingRun {
 public:
  HostingRun(const std::filesystem::path& folder, RunOptions options = {});
  ~HostingRun();
  HostingRun(const HostingRun&) = delete;
  HostingRun& operator=(const HostingRun&) = delete;

  void start();
  Shell& sh() const { return *shell; }
  hosting::Hosting& hosting() const { return shell->hosting(); }

  std::string label() const { return shell ? shell->currentFrameLabel() : ""; }
  // Walks the start-up chain to the level map (the language confirmed, as a later start) and
  // closes the chapter popup that the run's first entry of the map shows over it.
  bool toMap();
  // Advances in 1 ms steps until the shell stands on `label`.
  bool runToLabel(const std::string& label, double maxMs = 20000);
  // Opens level n the way a tap on its map button ends: the current level set, the level page
  // entered.
  void openLevel(int n);
  // Advances the clock while waiting for the network: 1 ms of virtual time per turn, with a
  // short real sleep when nothing arrived. True when pred held within realMs. The default bound
  // is for a busy machine: a level is hosted in about a second here when the machine is idle,
  // and twenty times that when every core is taken.
  static constexpr int kBusyMachineMs = 180000;
  bool waitNet(const std::function<bool()>& pred, int realMs = kBusyMachineMs);
  // Waits until level n's movie sits in the level holder.
  bool waitHosted(int n, int realMs = kBusyMachineMs);
  // Waits until the level page shows its error notice with the retry button.
  bool waitRetry(int realMs = kBusyMachineMs);
  // Plays level n's start: new game or continue, then the instructions, into its room.
  bool playIntoRoom(bool continueSaved = false);
  bool retryShown() const;

  // Taps through the stage's input: a shell path ("refresBtn"), or a path inside the hosted
  // level's document ("gameMc.playbtn").
  bool tap(const std::string& path);
  bool press(const std::string& path);
  bool tapLevel(const std::string& path);
  std::shared_ptr<MovieClip> levelClip(const std::string& path) const;
  std::string levelLabel() const;

  bool stored(int level) const;  // Game<level>.lfm is in the storage folder
  Value storedRecord() const;    // the main record as its file holds it
  Value storedFile(const std::string& name) const;

  std::filesystem::path folder;
  RunOptions options;
  Loop loop{30};
  Loop::Scope scope{loop};
  Storage storage;
  Services services;
  SoundMixer mixer;
  SoundLibrary sounds;
  std::shared_ptr<Stage> stage;
  std::unique_ptr<Http> http;
  movie::MovieRegistry registry;
  std::unique_ptr<movie::MovieHost> movies;
  std::shared_ptr<Shell> shell;

 private:
  bool tapAt(const DisplayObjectPtr& target, bool release);
};

// Collects trace lines of Info and above while alive.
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

}  // namespace lf::shell::hostingtest
