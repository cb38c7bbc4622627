#include "shell/frame/app_hook.h"

#include <utility>

#include "shell/frame/start.h"

namespace lf::shell {

namespace {
ServicesConfig servicesConfig(const ShellAppOptions& o) {
  ServicesConfig c;
  c.storageFolder = o.storage;
  c.headless = o.headless;
  return c;
}
}  // namespace

ShellApp::ShellApp(Loop& loop, SoundMixer& mixer, const ShellAppOptions& options)
    : storage_(options.storage), services_(loop, servicesConfig(options)), sounds_(mixer) {
  if (!options.server.empty()) http_ = std::make_unique<Http>(loop);
}

std::unique_ptr<ShellApp> ShellApp::start(Stage& stage, Loop& loop, SoundMixer& mixer,
                                          ShellAppOptions options, std::string* error) {
  std::unique_ptr<ShellApp> app(new ShellApp(loop, mixer, options));
  ShellConfig config;
  if (!options.server.empty()) {
    config.contentServer = options.server;
    if (config.contentServer.back() != '/') config.contentServer += '/';
  }
  app->shell_ = startShell(stage, servicesFrom(loop, app->storage_, app->services_,
                                               app->http_.get(), &app->sounds_, config));
  if (!app->shell_) {
    if (error) *error = "the shell's movie description cannot be read";
    return nullptr;
  }
  return app;
}

ShellApp::~ShellApp() {
  if (shell_ && shell_->stage()) shell_->stage()->setBackDefault(nullptr);
  if (shell_) shell_->removeFromParent();
  shell_.reset();
}

void ShellApp::setQuitHandler(std::function<void()> handler) {
  services_.lifecycle().setQuitHandler(std::move(handler));
}

}  // namespace lf::shell
