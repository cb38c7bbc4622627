// Level 7's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level07/logic.h"
#include "levels/level07/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level07 {

// The level's inventory slot clip: frame 17, the diamonds, shows their count.
class containermc_7 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game7Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_7>(kLogicSymbol);
  lib.link<containermc_7>("containermc_7");
  lib.link<ui::ScrollBar>("Scrollbar7");
  engine::linkTemplates(lib, {.popup = "Symbol124copy3_9",
                              .endAnimation = "Symbol1copy74_374",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_81"});
  linkObjects(lib);
}

}  // namespace lf::level07
