#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level08/logic.h"
#include "levels/level08/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level08 {

// The level's inventory slot clip.
class containermc_8 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game8Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_8>(kLogicSymbol);
  lib.link<containermc_8>("containermc_8");
  lib.link<ui::ScrollBar>("Scrollbar8");
  // The saved-game popup's class is shared with other levels' movies; this one is level 8's.
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_461",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_127"});
  linkObjects(lib);
}

}  // namespace lf::level08
