/*
 * Looks levels up in the generated list and turns each entry into the record the movie registry
 * takes, for one level or all.
 */
#include "levels/shipped.h"

#include <string>

namespace lf::levels {

const ShippedLevel* shippedLevel(int level) {
  // Binds by reference, so the pointer returned is to the list's own element, not a copy.
  for (const ShippedLevel& l : shippedLevels())
    if (l.level == level) return &l;
  return nullptr;
}

movie::ShippedMovie shippedMovie(const ShippedLevel& level) {
  movie::ShippedMovie m;
  m.name = std::string(level.name);
  m.level = level.level;
  m.image = level.image();  // compiled in: read when the level is loaded
  m.link = level.link;
  return m;
}

void registerShippedLevels(movie::MovieRegistry& registry) {
  for (const ShippedLevel& l : shippedLevels()) registry.add(shippedMovie(l));
}

bool registerShippedLevel(movie::MovieRegistry& registry, int level) {
  const ShippedLevel* l = shippedLevel(level);
  // An unknown number leaves the registry untouched.
  if (!l) return false;
  registry.add(shippedMovie(*l));
  return true;
}

}  // namespace lf::levels
