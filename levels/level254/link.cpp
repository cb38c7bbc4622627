// Level 254's classes linked to the symbols of its movie.
#include <memory>

#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level254/logic.h"
#include "levels/level254/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level254 {

void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link("Game254Doc", [] {
    return std::make_shared<engine::LevelDocument>(kLevelNumber,
                                                   engine::LevelDocument::Music::AtHandOver);
  });
  lib.link<GameMc_2>(kLogicSymbol);
  lib.link<ui::ScrollBar>("Scrollbar254");
  engine::linkTemplates(lib, {.popup = "SharedPopup254",
                              .endClip = "LevelEndClip254",
                              .walkthrough = "WalkthroughBtn254"});
  linkObjects(lib);
}

}  // namespace lf::level254
