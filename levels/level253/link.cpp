// Level 253's classes linked to the symbols of its movie. The movie numbers itself 52; the shell
// gives it its place in the map, 253, before it hands the level over.
#include <memory>

#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level253/logic.h"
#include "levels/level253/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level253 {

void link(Library& lib) {
  lib.link("Game253Doc", [] { return std::make_shared<engine::LevelDocument>(kMovieNumber); });
  lib.link<GameMc_52>(kLogicSymbol);
  lib.link<ui::ScrollBar>("Scrollbar253");
  engine::linkTemplates(lib, {.popup = "Symbol124copy_8",
                              .endClip = "Symbol1copy82_223",
                              .endClipClapping = 9,
                              .walkthrough = "Symbol1copy17_111"});
  linkObjects(lib);
}

}  // namespace lf::level253
