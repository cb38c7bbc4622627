// The shell's sounds beyond the menu loop and the effects (shell.cpp): the gift sound, stop-all
// and the resume of a level of the common user-interface family; and the common user-interface
// movie, whose classes join the shell's class space for getClass.
#include "engine/common_ui.h"
#include "engine/game_mc.h"
#include "platform/movie/image.h"
#include "platform/movie/loader/loader.h"
#include "platform/movie/movie.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "sounds";
}  // namespace

void Shell::giftSound() { Playsound("boxsound"); }

void Shell::soundOff() { stopAllSounds(); }

void Shell::soundreset() {
  engine::CommonCode::getInstance()->pausevar = false;
  if (engine::GameMc* level = hosting().driver()) {
    engine::LevelOwner asLevel(*level);
    level->soundreset();
  }
  robgamesound();
}

void Shell::robgamesound() {
  stopAllSounds();
  if (engine::GameMc* level = hosting().driver()) {
    engine::LevelOwner asLevel(*level);
    level->levelsound();
  }
}

// On "coremob". The movie ships with the app; start-up does not wait for it. Through the movie
// host it joins the shell's class space; without one its library is made here, on top of the
// shell's.
void Shell::loadCommonUi() {
  sndAD = library_;
  if (svc_.movies && svc_.movies->shipped() &&
      svc_.movies->shipped()->find(engine::kCommonUiMovie)) {
    sndloader = movie::Loader::create(*svc_.movies);
    auto w = weakSelf();
    sndloader->on(movie::Loader::kComplete, [w](Event&) {
      if (auto sh = w.lock()) {
        sh->sndAD = sh->sndloader->library();
        sh->sndgraphicsLoaded();
      }
    });
    sndloader->on(movie::Loader::kError, [](Event& e) {
      traceWarn(kTag, "the common user-interface movie did not load: " + e.data.toString());
    });
    sndloader->load(movie::Source::shipped(engine::kCommonUiMovie), movie::Space::JoinShell);
    return;
  }
  MovieLoad load = readMovieImage(engine::commonUiImage(), engine::kCommonUiMovie);
  if (!load) {
    traceWarn(kTag, "the common user-interface movie cannot be read: " + load.error);
    return;
  }
  auto common = Library::create(load.movie, library_);
  engine::linkCommonUi(*common);
  auto w = weakSelf();
  svc_.loop.callLater(0, [w, common] {
    if (auto sh = w.lock()) {
      sh->sndAD = common;
      sh->sndgraphicsLoaded();
    }
  });
}

void Shell::sndgraphicsLoaded() {
  // The movie's bridge is the run's one CommonCode: levels of 152 to 252 reach the shell by it.
  // Its web pages open through the shell's link opener, as the shell's own links do.
  engine::CommonCode::getInstance()->links = &svc_.links;
  traceDebug(kTag, "the common user-interface movie has loaded");
}

}  // namespace lf::shell
