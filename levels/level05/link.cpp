/*
 * Binds symbol names of the level's movie to the C++ classes that run them, the level document and
 * logic clip first, then the strip, the scroll bar and the engine's template clips.
 */
#include <memory>

#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level05/objects.h"
#include "levels/level05/logic.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level05 {

// The level's inventory slot clip: frame 2, the doll, shows the doll counter.
class containermc_5 : public engine::ContainerMc {};

void link(Library& lib) {
  lib.link("Game5Doc", [] { return std::make_shared<engine::LevelDocument>(kLevelNumber); });
  lib.link<Symbol2_1>(kLogicSymbol);
  lib.link<containermc_5>("containermc_5");
  lib.link<ui::ScrollBar>("Scrollbar5");
  engine::linkTemplates(lib, {.popup = "Symbol124copy3_8",
                              .endAnimation = "Symbol1copy74_274",
                              .endClip = "",
                              .walkthrough = "Symbol1copy17_119"});
  // Props, locks, the rings board, doll stands and clue pieces are linked there.
  linkObjects(lib);
}

}  // namespace lf::level05
