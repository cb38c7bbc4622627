// What the executable needs to run the shell: the storage folder, the local services, the
// shell's sound library and (with a content server) HTTP, all owned here, and the shell on the
// stage.
//
//   auto app = lf::shell::ShellApp::start(*stage, loop, mixer, {.storage = dir, .headless = true});
//   app->setQuitHandler([&] { running = false; });
//   // the front-end reports focus changes and Escape to app->lifecycle()
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/stage.h"
#include "platform/movie/loader/loader.h"
#include "platform/movie/loader/registry.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"
#include "shell/frame/shell.h"

namespace lf::shell {

struct ShellAppOptions {
  std::filesystem::path storage;  // the storage folder (created on demand)
  std::string server;             // the content server's base address; empty: no network
  bool headless = false;          // no outside programs are launched for links
  // The publisher key (hex) downloaded level files must be signed with; empty: none is
  // accepted, so no level is downloaded.
  std::string publisherKey{};
  // HTTPS: PEM certificates trusted in place of the system's store; empty: the system's.
  std::filesystem::path caFile{};
  // Registers the level movies that ship with the app (the common user-interface movie is
  // registered here).
  std::function<void(movie::MovieRegistry&)> registerShipped{};
  // The local consent service reports that consent is required (until it has been obtained
  // once in this storage folder).
  bool consentRequired = false;
};

class ShellApp {
 public:
  // Null (with the reason in *error) when the shell cannot be made.
  static std::unique_ptr<ShellApp> start(Stage& stage, Loop& loop, SoundMixer& mixer,
                                         ShellAppOptions options, std::string* error = nullptr);
  ~ShellApp();
  ShellApp(const ShellApp&) = delete;
  ShellApp& operator=(const ShellApp&) = delete;

  const std::shared_ptr<Shell>& shell() const { return shell_; }
  AppLifecycle& lifecycle() { return services_.lifecycle(); }
  Services& services() { return services_; }
  Storage& storage() { return storage_; }
  Http* http() const { return http_.get(); }  // null without a content server
  // Runs when the game ends the app (the Back key's exit button, the background on the first
  // screens).
  void setQuitHandler(std::function<void()> handler);
  // The way out of every run (the window closed, SIGTERM or SIGINT, the time limit, the end of
  // a headless script): the app goes to the background first, so that the level's record is
  // filed and the range file and the main record are written, and the loop runs until that
  // is done. Safe to repeat.
  void leave();

 private:
  ShellApp(Loop& loop, SoundMixer& mixer, const ShellAppOptions& options);
  Loop& loop_;
  Storage storage_;
  Services services_;
  SoundLibrary sounds_;
  std::unique_ptr<Http> http_;
  movie::MovieRegistry shipped_;
  std::unique_ptr<movie::MovieHost> movies_;
  std::shared_ptr<Shell> shell_;
};

}  // namespace lf::shell
