// Level 6's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level06/logic.h"
#include "levels/level06/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level06 {

// The level's inventory slot clip: frames 4 and 17, the stones and the candles, show their count.
class containermc_6 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game6Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_6>(kLogicSymbol);
  lib.link<containermc_6>("containermc_6");
  lib.link<ui::ScrollBar>("Scrollbar6");
  engine::linkTemplates(lib, {.popup = "Symbol124copy3_8",
                              .endAnimation = "Symbol1copy74_455",
                              .endClip = "",
                              .walkthrough = "Symbol1copy30_170"});
  linkObjects(lib);
}

}  // namespace lf::level06
