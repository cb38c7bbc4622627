// Level 13's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level13/logic.h"
#include "levels/level13/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level13 {

// The level's inventory slot clip: the slots of frames 1 (trophies) and 9 (pieces) show their
// count in `txt`.
class containermc_13 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game13Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_13>(kLogicSymbol);
  lib.link<containermc_13>("containermc_13");
  lib.link<ui::ScrollBar>("Scrollbar13");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy_483",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_188"});
  linkObjects(lib);
}

}  // namespace lf::level13
