// Level 16's classes linked to the symbols of its movie.
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level16/logic.h"
#include "levels/level16/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level16 {

// The level's inventory slot clip: frames 4, 27 and 34 (symbol, box, feather) show their count
// in `txt`.
class containermc_16 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game16Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_16>(kLogicSymbol);
  lib.link<containermc_16>("containermc_16");
  lib.link<ui::ScrollBar>("Scrollbar16");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endAnimation = "Symbol1copy74_409",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_146"});
  engine::linkObjects(lib, objectRows());
}

}  // namespace lf::level16
