// Level 11's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level11/logic.h"
#include "levels/level11/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level11 {

// The level's inventory slot clip: frames 2, 5, 9 and 21, the stacked items, show their count
// in `txt`.
class containermc_11 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game11Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_11>(kLogicSymbol);
  lib.link<containermc_11>("containermc_11");
  lib.link<ui::ScrollBar>("Scrollbar11");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_481",
                              .endClip = "",
                              .walkthrough = "Symbol1copy21_211"});
  linkObjects(lib);
}

}  // namespace lf::level11
