// Level 21's classes linked to the symbols of its movie.
#include <memory>

#include "engine/document.h"
#include "levels/level21/logic.h"
#include "levels/level21/objects.h"
#include "platform/movie/library.h"

namespace lf::level21 {

void link(Library& lib) {
  lib.link("Game21Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_21>(kLogicSymbol);
  engine::linkObjects(lib, objectRows());
}

}  // namespace lf::level21
