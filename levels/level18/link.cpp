#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level18/logic.h"
#include "levels/level18/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level18 {

// The level's inventory slot clip: frames 2, 16 and 22 (dollars, basketballs, bullets) show
// their counters.
class containermc_18 : public engine::ContainerMc {};

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game18Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_18>(kLogicSymbol);
  lib.link<containermc_18>("containermc_18");
  lib.link<ui::ScrollBar>("Scrollbar18");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_11", .endAnimation = "Symbol1copy74_760"});
  linkObjects(lib);
}

}  // namespace lf::level18
