// Starting the shell: its movie, its classes and the root clip on the stage.
//
//   auto sh = lf::shell::startShell(stage, lf::shell::servicesFrom(loop, storage, services));
//   // frame 1 has run; the splash plays with the loop's frames and the chain walks on by itself
#pragma once

#include <memory>
#include <string_view>

#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/services/services.h"
#include "shell/frame/shell.h"

namespace lf::shell {

// The shell's movie description (JSON text compiled in), its compact form (platform/movie/image.h,
// made from the JSON at build time) and the movie it holds (read once).
std::string_view shellMovieJson();
std::string_view shellMovieImage();
std::shared_ptr<const MovieDesc> shellMovie();

// Links the shell's classes (the root and its clips) into the shell movie's library.
void linkShell(Library& library, const ShellServices& services);

// The shell's services from the local services aggregate.
ShellServices servicesFrom(Loop& loop, Storage& storage, Services& services, Http* http = nullptr,
                           SoundLibrary* sounds = nullptr, ShellConfig config = {});

// The placeholder sounds of the shell's library (menu music, click and the other effects),
// added where the library lacks them.
void addShellSounds(SoundLibrary& sounds);

// Makes the shell under a loop owner of its own (dropped with it), names it "root" and puts it
// on the stage, whose Back key then quits the app unless the shell takes it. Its frame 1 has
// run when this returns. Null, with a trace line, when the movie description cannot be read.
std::shared_ptr<Shell> startShell(Stage& stage, const ShellServices& services);

}  // namespace lf::shell
