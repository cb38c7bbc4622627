#include "levels/shipped.h"

#include "levels/level01/shipped.h"
#include "levels/level04/level04.h"

namespace lf::levels {

void registerShippedLevels(movie::MovieRegistry& registry) {
  level01::registerShipped(registry);
  level04::registerShipped(registry);
}

}  // namespace lf::levels
