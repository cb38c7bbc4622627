#include "shell/frame/start.h"

#include "platform/movie/image.h"
#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/clips.h"
#include "shell/frame/music.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/online/links.h"

namespace lf::shell {

std::shared_ptr<const MovieDesc> shellMovie() {
  // Compiled in; its test reads the JSON with the full check and compares.
  static const MovieLoad load = readMovieImage(shellMovieImage(), "shell_movie.json");
  if (!load) traceError("shell", load.error);
  return load.movie;
}

void linkShell(Library& library, const ShellServices& services) {
  library.link("Shell", [services] { return std::make_shared<Shell>(services); });
  library.link<SplashClip>("Symbol10copy_3");
  library.link<ExitPanel>("Symbol2copy25_351");
  library.link<ConsentWait>("Symbol1copy76_349");
  library.link<AdLoadMc>("AdLoadMc");
  screens::linkScreens(library);
  online::linkOnlineClips(library);
}

ShellServices servicesFrom(Loop& loop, Storage& storage, Services& services, Http* http,
                           SoundLibrary* sounds, ShellConfig config) {
  return ShellServices{loop,
                       storage,
                       services.ads(),
                       services.consent(),
                       services.analytics(),
                       services.games(),
                       services.push(),
                       services.links(),
                       services.lifecycle(),
                       http,
                       sounds,
                       std::move(config)};
}

void addShellSounds(SoundLibrary& sounds) {
  struct Placeholder {
    const char* name;
    double ms;
  };
  for (Placeholder p :
       {Placeholder{"click", 120}, Placeholder{"boxsound", 600}, Placeholder{"cong_sound", 9000},
        Placeholder{"clapping", 1500}})
    if (!sounds.has(p.name)) sounds.add(p.name, p.ms);
  // The map's music, made for the volume the menu plays it at.
  if (!sounds.has("Mainsound")) sounds.addMusic("Mainsound", kMapMusic, kMapMusicVolume);
}

std::shared_ptr<Shell> startShell(Stage& stage, const ShellServices& services) {
  auto movie = shellMovie();
  if (!movie) return nullptr;
  auto library = Library::create(movie);
  linkShell(*library, services);
  if (services.sounds) addShellSounds(*services.sounds);
  Loop& loop = services.loop;
  const OwnerId owner = loop.newOwner("shell");
  std::shared_ptr<Shell> sh;
  {
    Loop::OwnerScope scope(loop, owner);
    sh = std::dynamic_pointer_cast<Shell>(library->createRoot());
  }
  if (!sh) {
    traceError("shell", "the shell movie's root is not the shell");
    loop.dropOwner(owner);
    return nullptr;
  }
  sh->setLibrary(library);
  // The shell's classes are the first of the class space later movies and lookups see.
  if (services.movies) services.movies->join(library);
  sh->setName("root");
  stage.addChild(sh);
  // The titles of what is drawn (English in the movies) in the player's language, where the
  // shell's words have them.
  std::weak_ptr<Shell> weak = sh;
  stage.setWords([weak](std::string_view english) {
    auto shell = weak.lock();
    return shell ? texts::translated(english, texts::languageOfLabel(shell->languge)) : std::string();
  });
  // Until the shell takes the Back key (from the title screen on), it quits the app.
  AppLifecycle* lifecycle = &services.lifecycle;
  stage.setBackDefault([lifecycle] { lifecycle->requestQuit(); });
  return sh;
}

}  // namespace lf::shell
