// Level 20's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level20/logic.h"
#include "levels/level20/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level20 {

// The level's inventory slot clip: frames 9 and 17, the symbols and the feathers, show their
// count.
class containermc_20 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game20Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_20>(kLogicSymbol);
  lib.link<containermc_20>("containermc_20");
  lib.link<ui::ScrollBar>("Scrollbar20");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_8",
                              .endAnimation = "Symbol1copy74_339",
                              .endClip = "",
                              .walkthrough = "Symbol1copy35_132"});
  linkObjects(lib);
}

}  // namespace lf::level20
