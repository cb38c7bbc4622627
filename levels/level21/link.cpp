// Level 21's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level21/logic.h"
#include "levels/level21/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level21 {

// The level's inventory slot clip: frame 10 (the ball stack) shows the count of balls held.
class containermc_21 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game21Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<GameMc_21>(kLogicSymbol);
  lib.link<containermc_21>("containermc_21");
  lib.link<ui::ScrollBar>("Scrollbar21");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "LevelEnd21",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_146"});
  linkObjects(lib);
}

}  // namespace lf::level21
