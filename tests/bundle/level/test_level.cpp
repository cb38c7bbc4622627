// The test level's code: built as a loadable module and packed into the test level file.
//
// "start" waits for a tap on btnPlay; "game" starts a one-second play clock and the level's
// music and waits for a tap on target; the tap goes to "cong" and arms a delayed call. Every
// step is counted in the test host, so a test sees what ran and, after an unload, what did not.
#include <memory>

#include "platform/display/display.h"
#include "platform/movie/library.h"
#include "platform/movie/loader/abi.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"
#include "tests/bundle/test_level_host.h"

namespace level240 {

using lf::testlevel::host;

class Root : public lf::MovieClip {
 public:
  void init() override {
    ++host().built;
    addFrameScript("start", [this] {
      stop();
      lf::listen(child("btnPlay"), lf::ev::Click, this, &Root::onPlay);
    });
    addFrameScript("game", [this] { onGame(); });
    addFrameScript("cong", [this] {
      stop();
      ++host().congEntered;
    });
  }

 private:
  void onPlay() { gotoAndStop("game"); }

  void onGame() {
    stop();
    ++host().gameEntered;
    clock_ = std::make_unique<lf::Timer>(1000);
    clock_->onTimer = [] { ++host().ticks; };
    clock_->start();
    if (host().sounds) music_ = host().sounds->play("Music240", lf::kEndlessLoops);
    lf::listen(child("target"), lf::ev::Click, this, &Root::onTarget);
  }

  void onTarget() {
    gotoAndStop("cong");
    lf::Loop::current().callLater(1500, [] { ++host().delayedFired; });
  }

  std::unique_ptr<lf::Timer> clock_;
  lf::SoundChannelPtr music_;
};

void link(lf::Library& library) {
  ++host().linked;
  library.link<Root>("TestLevel240");
}

}  // namespace level240

LF_MOVIE_MODULE(level240::link)
