// The level movies that ship inside the app. The list is generated from the level folders (each
// folder's lf_level call); this registers them in the movie loader's shipped registry.
#pragma once

#include <span>
#include <string_view>

#include "platform/movie/loader/registry.h"

namespace lf::engine {
struct EngineOptions;
}  // namespace lf::engine

namespace lf::levels {

struct ShippedLevel {
  int level = 0;
  std::string_view name;                     // "Game1": the name loaders ask for
  std::string_view (*description)() = nullptr;  // the movie description's JSON text
  std::string_view (*image)() = nullptr;        // its compact form (platform/movie/image.h)
  void (*link)(Library&) = nullptr;          // links the level's classes to its symbols
  std::string_view (*items)() = nullptr;     // its items.tsv (engine/item_names.h)
  engine::EngineOptions (*options)() = nullptr;  // the options its logic clip is built with
};

// Every level built in, by rising number.
std::span<const ShippedLevel> shippedLevels();
// The built-in level `level`, or nullptr.
const ShippedLevel* shippedLevel(int level);
movie::ShippedMovie shippedMovie(const ShippedLevel& level);

// Registers every built-in level.
void registerShippedLevels(movie::MovieRegistry& registry);
// Registers one built-in level; false when no level of that number is built in.
bool registerShippedLevel(movie::MovieRegistry& registry, int level);

// The levels built but still in progress (not in the app, not on the map), and the registration
// of a built-in level or of one in progress, for the tests that play them (lf_levels_in_progress).
std::span<const ShippedLevel> inProgressLevels();
bool registerBuiltLevel(movie::MovieRegistry& registry, int level);

}  // namespace lf::levels
