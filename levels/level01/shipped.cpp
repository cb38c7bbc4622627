/*
 * Packs level 1's name, number, description text and a link callback into one record and adds it
 * to the given registry.
 */
#include "levels/level01/shipped.h"

#include "levels/level01/game_mc_1.h"

namespace lf::level01 {

movie::ShippedMovie shippedMovie() {
  movie::ShippedMovie m;
  m.name = kMovieName;
  m.level = kLevelNumber;
  m.description = std::string(movieDescription());
  m.link = [](Library& lib) { link(lib); };
  return m;
}

void registerShipped(movie::MovieRegistry& registry) { registry.add(shippedMovie()); }

}  // namespace lf::level01
