// A run of the shell for the online services' tests: the local services (game services on a
// cloud folder, push, links recorded), HTTP, a movie host with the test publisher key, and a
// content server on loopback holding the feeds and promotion movies.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie/loader/loader.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "shell/frame/shell.h"
#include "shell/frame/tests/shell_run.h"
#include "shell/online/online.h"
#include "tools/content-server/testing/content_server_process.h"

namespace lf::shell::online::testing {

struct RunConfig;
RunConfig noHttp();

// The test key's public half, and promotion movies signed with the test key.
std::string testPublisherKey();
std::vector<uint8_t> promoBundle(uint32_t mark = kPromotionMark);

struct RunConfig {
  ServicesConfig services;
  ShellConfig shell;
  std::string server;  // content server base; empty: none
  bool http = true;
};

class OnlineRun {
 public:
  OnlineRun(const std::filesystem::path& folder, RunConfig config = {});
  ~OnlineRun();

  // Advances until pred holds (HTTP answers take real time too); false after maxMs.
  bool until(const std::function<bool()>& pred, double maxMs = 10000);
  double runToLabel(const std::string& label, double maxMs = 20000);
  std::string label() const { return shell ? shell->currentFrameLabel() : ""; }
  bool tap(const std::string& path);
  bool tap(const DisplayObjectPtr& target);
  Online& online() { return shell->online(); }
  // The main record as stored now (undefined when none).
  Value storedRecord();
  // Click sounds played since the last call.
  int takeClicks();

  std::filesystem::path folder;
  Loop loop{30};
  Loop::Scope scope{loop};
  Storage storage;
  Services services;
  NullSoundBackend* soundBackend = nullptr;  // owned by the mixer
  SoundMixer mixer;
  SoundLibrary sounds;
  std::unique_ptr<Http> http;
  std::unique_ptr<movie::MovieHost> movies;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Shell> shell;
};

// A fresh folder, removed afterwards.
using Folder = lf::shell::testing::TempFolder;

}  // namespace lf::shell::online::testing
