// Level 15's classes linked to the symbols of its movie.
#include <memory>

#include "engine/document.h"
#include "levels/level15/logic.h"
#include "levels/level15/objects.h"
#include "platform/movie/library.h"

namespace lf::level15 {

void link(Library& lib) {
  lib.link("Game15Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_15>(kLogicSymbol);
  engine::linkObjects(lib, objectRows());
}

}  // namespace lf::level15
