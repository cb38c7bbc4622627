// Level 15's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level15/logic.h"
#include "levels/level15/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level15 {

// The level's inventory slot clip: frames 5, 9 and 12 (symbol, stone, small stone) show their
// count in `txt`.
class containermc_15 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game15Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_15>(kLogicSymbol);
  lib.link<containermc_15>("containermc_15");
  lib.link<ui::ScrollBar>("Scrollbar15");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_531",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_131"});
  linkObjects(lib);
}

}  // namespace lf::level15
