// The runtime sample: a small movie (sample_movie.json beside this file) and the code linked to
// its classes. It exercises timelines (labels, frame scripts, children placed on frame spans),
// placements, a tween and drag and drop; the headless script tests and the window test run it,
// and the executable shows it until a real movie is given.
//
// Root timeline: "intro" (a splash plays, then moves the root on), "menu" (start and language
// buttons, a language-bound greeting, texts in several scripts), "play" (a panel slides in; a
// crystal dragged onto the lantern lights it, dropped anywhere else it slides back home). The
// Back key goes from "play" to "menu". The banner spans "menu" and "play" and keeps its
// identity between them: the root counts its builds in the property "bannerBuilds".
#pragma once

#include <memory>
#include <string>

#include "platform/movie/library.h"
#include "platform/movie/movie.h"

namespace lf::sample {

inline constexpr const char* kMovieName = "runtime_sample";
inline constexpr const char* kMovieFile = "sample_movie.json";

// Links the sample's classes into a library of the sample movie.
void link(Library& lib);

// What the sample's code uses of the description (for the movie check).
MovieUses uses();

}  // namespace lf::sample
