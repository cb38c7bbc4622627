// Level 2's link step: the classes linked to the symbols of its movie "Game2".
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level02/logic.h"
#include "levels/level02/objects.h"
#include "levels/level02/scenes.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level02 {

// The level's inventory slot clip (its count text `txt` shows the batteries held).
class containermc_2 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game2Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_2>(kLogicSymbol);
  lib.link<containermc_2>("containermc_2");
  lib.link<ui::ScrollBar>("ScrollbarL2");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_401",
                              .endClip = "",
                              .walkthrough = "Symbol1copy25_247"});
  linkObjects(lib);
}

}  // namespace lf::level02
