
/*
 * Pairs the movie's symbol names with the C++ classes behind them, four directly and the rest
 * through the engine's templates and the level's object rows.
 */
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level04/logic.h"
#include "levels/level04/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level04 {

// The level's inventory slot clip.
class containermc_4 : public engine::ContainerMc {};

void link(Library& lib) {
  // The document needs its level number when constructed, so it is linked with a factory; the
  // classes below are linked by type alone.
  lib.link("Game4Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_4>(kLogicSymbol);
  lib.link<containermc_4>("containermc_4");
  lib.link<ui::ScrollBar>("Scrollbar4");
  engine::linkTemplates(lib, {.popup = "SharedPopup4",
                              .endAnimation = "LevelEnd4",
                              .endClip = "",
                              .walkthrough = "WalkthroughBtn4"});
  linkObjects(lib);
}

}  // namespace lf::level04
