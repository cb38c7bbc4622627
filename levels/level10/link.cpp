// Level 10's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level10/logic.h"
#include "levels/level10/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level10 {

// The level's inventory slot clip: frame 17, the shoelace, shows the shoelace count in `txt`.
class containermc_10 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game10Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_10>(kLogicSymbol);
  lib.link<containermc_10>("containermc_10");
  lib.link<ui::ScrollBar>("Scrollbar10");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_9",
                              .endAnimation = "Symbol1copy74_512",
                              .endClip = "",
                              .walkthrough = "Symbol1copy19_182"});
  linkObjects(lib);
}

}  // namespace lf::level10
