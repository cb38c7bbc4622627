// Level 256's classes linked to the symbols of its movie.
#include <memory>

#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level256/logic.h"
#include "levels/level256/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level256 {

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game256Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_2>(kLogicSymbol);
  lib.link<ui::ScrollBar>("Scrollbar256");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_8", .walkthrough = "Symbol1copy17_154"});
  linkObjects(lib);
}

}  // namespace lf::level256
