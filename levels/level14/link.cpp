// Level 14's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level14/logic.h"
#include "levels/level14/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level14 {

// The level's inventory slot clip: frame 3, the battery, shows the battery count in `txt`.
class containermc_14 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game14Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_14>(kLogicSymbol);
  lib.link<containermc_14>("containermc_14");
  lib.link<ui::ScrollBar>("Scrollbar14");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_9",
                              .endAnimation = "Symbol1copy74_339",
                              .endClip = "",
                              .walkthrough = "Symbol1copy2_161"});
  linkObjects(lib);
}

}  // namespace lf::level14
