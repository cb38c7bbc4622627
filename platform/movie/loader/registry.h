// The movies that ship inside the app: each is a description (JSON text compiled in, or a file)
// and a link function that links the movie's C++ classes into its Library. The app registers
// them by name ("Game5", the common user-interface movie, the shell) and loaders find them here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/movie.h"

namespace lf {
class Library;
}

namespace lf::movie {

using LinkFn = std::function<void(Library&)>;

struct ShippedMovie {
  std::string name;             // the name loaders ask for
  int level = 0;                // the level number, 0 for movies that are not levels
  std::string description;      // the description's JSON text, or
  std::string descriptionFile;  // a path to read it from (used when description is empty)
  LinkFn link;                  // may be empty: a movie with no code of its own
  // The description's JSON text compiled into the program, read in place (not copied) and
  // without the syntax pass (parseBuiltInMovie: the program's tests check the text); used before
  // `description` and `descriptionFile` when set.
  std::string_view builtIn = {};
  // The description's compact form compiled into the program (platform/movie/image.h, made
  // from its JSON at build time); used before everything else when set.
  std::string_view image = {};
};

class MovieRegistry {
 public:
  // Replaces a movie registered under the same name.
  void add(ShippedMovie movie);
  const ShippedMovie* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // The movie's description, read once and kept (an error is not kept: a file may be fixed).
  MovieLoad description(std::string_view name) const;

 private:
  std::map<std::string, ShippedMovie, std::less<>> movies_;
  mutable std::map<std::string, std::shared_ptr<const MovieDesc>, std::less<>> parsed_;
};

}  // namespace lf::movie
