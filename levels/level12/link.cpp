// Level 12's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level12/logic.h"
#include "levels/level12/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level12 {

// The level's inventory slot clip: frame 2, the battery, shows the battery count in `txt`.
class containermc_12 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game12Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_12>(kLogicSymbol);
  lib.link<containermc_12>("containermc_12");
  lib.link<ui::ScrollBar>("Scrollbar12");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_306",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_131"});
  linkObjects(lib);
}

}  // namespace lf::level12
