// Level 3's link step: the classes linked to the symbols of its movie "Game3".
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level03/logic.h"
#include "levels/level03/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level03 {

// The level's inventory slot clip (its count text `txt` shows the diamonds carried).
class containermc_3 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game3Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_3>(kLogicSymbol);
  lib.link<containermc_3>("containermc_3");
  lib.link<ui::ScrollBar>("Scrollbar3");
  engine::linkTemplates(lib, {.popup = "SharedPopup3",
                              .endAnimation = "LevelEnd3",
                              .endClip = "",
                              .walkthrough = "WalkthroughBtn3"});
  linkObjects(lib);
}

}  // namespace lf::level03
