/*
 * Ties the level page's host to the shell's services and loop. Callbacks given to the loop hold a
 * weak pointer, so a late one does nothing once the host is gone. A shared_ptr must therefore own
 * the host before watchSteps or later is called.
 */
#include "shell/progress/hosting/hosting.h"

#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"

namespace lf::shell::hosting {

Hosting::Hosting(Shell& shell) : sh_(shell) {}

Hosting::~Hosting() {
  if (stepWatch_ != 0) loop().removeFrameHandler(stepWatch_);
  download_.cancel();
  prefetch_.cancel();
  versionRequest_.cancel();
  stopListening();
  overlayRemoval_.remove();
  // A level still hosted goes with the shell's display tree; its timers go now.
  if (loader_ && loader_->owner() != 0) loop().dropOwner(loader_->owner());
}

Loop& Hosting::loop() const { return sh_.services().loop; }

void Hosting::watchSteps() {
  // Zero means no handler is registered, so a repeated call adds no second one.
  if (stepWatch_ != 0) return;
  std::weak_ptr<Hosting> w = weak_from_this();
  // After everything else of the frame, so that a step's keys are all in the record.
  stepWatch_ = loop().addFrameHandler(
      FramePhase::Late,
      [w] {
        if (auto h = w.lock()) h->sh_.keepLevelStep(h->sh_.levelHosted() ? h->levelRecord() : nullptr);
      },
      sh_.owner());
}

movie::MovieHost* Hosting::movies() const { return sh_.services().movies; }

TaskId Hosting::later(double ms, std::function<void()> fn) {
  std::weak_ptr<Hosting> w = weak_from_this();
  // The timer belongs to the shell whichever owner is current, so dropping a level's owner leaves
  // it running.
  Loop::OwnerScope shellOwned(loop(), sh_.owner());
  return loop().callLater(ms, [w, fn = std::move(fn)] {
    // fn may capture a bare this, because it runs only while the host lives.
    if (w.lock()) fn();
  });
}

void Hosting::show(std::string_view path, bool visible) const {
  if (auto o = sh_.clip<DisplayObject>(path)) o->setVisible(visible);
}

void Hosting::toLanguage(std::string_view path) const { toLanguage(sh_.clip(path)); }

void Hosting::toLanguage(const std::shared_ptr<MovieClip>& clip) const {
  // A clip with no label for the language stays on its current frame.
  if (clip && !sh_.languge.empty() && clip->hasLabel(sh_.languge)) clip->gotoAndStop(sh_.languge);
}

void Hosting::logEvent(std::string_view name, std::vector<std::pair<std::string, Value>> params) {
  sh_.services().analytics.logEvent(name, params);
}

}  // namespace lf::shell::hosting
