// Level 255's classes linked to the symbols of its movie.
#include <memory>

#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level255/logic.h"
#include "levels/level255/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level255 {

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game255Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_2>(kLogicSymbol);
  lib.link<ui::ScrollBar>("Scrollbar255");
  engine::linkTemplates(lib, {.popup = "Symbol124copy2_8",
                              .endClip = "Symbol1copy13_277",
                              .walkthrough = "Symbol1copy4_142"});
  linkObjects(lib);
}

}  // namespace lf::level255
