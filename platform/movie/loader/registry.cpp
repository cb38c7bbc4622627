/*
 * Keeps shipped movies by name and parses a description on first request. Parsed results sit in a
 * second map under the same names, which add() and description() keep in step.
 */
#include "platform/movie/loader/registry.h"

#include "platform/movie/image.h"

namespace lf::movie {

void MovieRegistry::add(ShippedMovie movie) {
  std::string name = movie.name;
  // Without this, a replaced movie would go on answering with its predecessor's description.
  // Loaders that hold the old one keep it through their shared pointer.
  parsed_.erase(name);
  movies_[std::move(name)] = std::move(movie);
}

const ShippedMovie* MovieRegistry::find(std::string_view name) const {
  auto it = movies_.find(name);
  return it == movies_.end() ? nullptr : &it->second;
}

std::vector<std::string> MovieRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, m] : movies_) out.push_back(name);
  return out;
}

MovieLoad MovieRegistry::description(std::string_view name) const {
  MovieLoad r;
  if (auto it = parsed_.find(name); it != parsed_.end()) {
    r.movie = it->second;
    return r;
  }
  const ShippedMovie* m = find(name);
  if (!m) {
    r.error = "no shipped movie named '" + std::string(name) + "'";
    return r;
  }
  if (!m->image.empty())
    r = readMovieImage(m->image, m->name);
  else if (!m->builtIn.empty())
    r = parseBuiltInMovie(m->builtIn, m->name);  // its tests read it with the full check
  else
    r = m->description.empty() ? loadMovieFile(m->descriptionFile)
                               : parseMovie(m->description, m->name);
  // Only a success is stored, so a failed read is tried again on the next call.
  if (r) parsed_.emplace(std::string(name), r.movie);
  return r;
}

}  // namespace lf::movie
