/*
 * Builds what the shell runs on and ties its lifetime to one object. The constructor prepares
 * services, shipped movies and the movie host; start() then hands pointers to these members to
 * startShell(), so they must outlive the shell. On the way out, leave() passes a deactivation
 * through the loop, and the destructor takes the shell off the stage.
 */
#include "shell/frame/app_hook.h"

#include <utility>

#include "engine/common_ui.h"
#include "platform/trace/trace.h"
#include "shell/frame/start.h"

namespace lf::shell {

namespace {
ServicesConfig servicesConfig(const ShellAppOptions& o) {
  ServicesConfig c;
  c.storageFolder = o.storage;
  c.headless = o.headless;
  if (o.consentRequired) c.consent.status = ConsentStatus::Required;
  return c;
}
}  // namespace

ShellApp::ShellApp(Loop& loop, SoundMixer& mixer, const ShellAppOptions& options)
    : loop_(loop),
      storage_(options.storage), services_(loop, servicesConfig(options)), sounds_(mixer) {
  if (!options.server.empty()) http_ = std::make_unique<Http>(loop, HttpConfig{options.caFile});
  movie::ShippedMovie common;
  common.name = engine::kCommonUiMovie;
  common.link = &engine::linkCommonUi;
  common.image = engine::commonUiImage();
  shipped_.add(std::move(common));
  if (options.registerShipped) options.registerShipped(shipped_);
  movie::MovieHost::Config c;
  c.loop = &loop;
  c.shipped = &shipped_;
  // The host gets pointers to shipped_ and storage_. Both are declared before movies_, so they are
  // destroyed after it.
  c.storage = &storage_;
  c.publisherKey = options.publisherKey;
  movies_ = std::make_unique<movie::MovieHost>(std::move(c));
  if (options.publisherKey.empty())
    traceInfo("shell", "no publisher key is set (--publisher-key): levels are not downloaded");
}

std::unique_ptr<ShellApp> ShellApp::start(Stage& stage, Loop& loop, SoundMixer& mixer,
                                          ShellAppOptions options, std::string* error) {
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<ShellApp> app(new ShellApp(loop, mixer, options));
  ShellConfig config;
  if (!options.server.empty()) {
    config.contentServer = options.server;
    // Shell::declareFields() appends paths such as "assets/..." directly to contentServer, so the
    // closing slash has to be there.
    if (config.contentServer.back() != '/') config.contentServer += '/';
  }
  ShellServices services =
      servicesFrom(loop, app->storage_, app->services_, app->http_.get(), &app->sounds_, config);
  services.movies = app->movies_.get();
  app->shell_ = startShell(stage, services);
  if (!app->shell_) {
    if (error) *error = "the shell's movie description cannot be read";
    return nullptr;
  }
  return app;
}

ShellApp::~ShellApp() {
  // Done while the shell can still name its stage, before removeFromParent().
  if (shell_ && shell_->stage()) shell_->stage()->setBackDefault(nullptr);
  if (shell_) shell_->removeFromParent();
  shell_.reset();
}

void ShellApp::setQuitHandler(std::function<void()> handler) {
  services_.lifecycle().setQuitHandler(std::move(handler));
}

void ShellApp::leave() {
  if (!shell_) return;
  services_.lifecycle().signalDeactivate();
  // The deactivation reaches the shell in the loop's next turn.
  loop_.advance(0);
  traceInfo("shell", "on the way out: the app went to the background first");
}

}  // namespace lf::shell
