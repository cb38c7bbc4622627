// Level 9's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level09/logic.h"
#include "levels/level09/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level09 {

// The level's inventory slot clip; its count text shows the batteries held.
class containermc_9 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game9Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_9>(kLogicSymbol);
  lib.link<containermc_9>("containermc_9");
  lib.link<ui::ScrollBar>("Scrollbar9");
  // The saved-game popup's symbol is also level 1's; this one is linked in level 9's movie.
  engine::linkTemplates(lib, {.popup = "Symbol124copy_8",
                              .endAnimation = "Symbol1copy74_629",
                              .endClip = "",
                              .walkthrough = "Symbol1copy15_210"});
  linkObjects(lib);
}

}  // namespace lf::level09
