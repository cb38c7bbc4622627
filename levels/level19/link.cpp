// Level 19's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level19/logic.h"
#include "levels/level19/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level19 {

// The level's inventory slot clip: frames 2, 20, 24 and 29 (balls, leaves, trees, apples) show
// their count.
class containermc_19 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game19Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_19>(kLogicSymbol);
  lib.link<containermc_19>("containermc_19");
  lib.link<ui::ScrollBar>("Scrollbar19");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_8",
                              .endAnimation = "Symbol1copy74_587",
                              .endClip = "",
                              .walkthrough = "Symbol1copy35_132"});
  linkObjects(lib);
}

}  // namespace lf::level19
