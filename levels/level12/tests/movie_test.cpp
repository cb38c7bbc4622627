// Level 12's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level12/logic.h"
#include "levels/level12/objects.h"

namespace lf::level12 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// room arrows, the inner views and their close buttons, the one-off clips' children, the hint
// displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong", "iner1", "iner2"}) u.addLabel(L, l);
  u.addPath(L, "main2", "main1");
  u.addPath(L, "zoom24", "main1");
  u.addPath(L, "main1", "main2");
  u.addPath(L, "main1", "main3");
  for (const char* v : {"iner1", "iner2"}) {
    u.addPath(L, "closeBtn", v);
    u.addPath(L, "Mtxt", v);
  }
  for (const char* lang : engine::kLanguages) u.addLabel("TaskTexts12", lang);
  // The one-offs: the counter panel, the paper board and its places, the pouch, the exit.
  for (int k = 1; k <= 4; ++k) u.addPath("hghcopy_24", "N" + std::to_string(k));
  u.addPath("hghcopy_24", "loadMc");
  u.addPath("hghcopy_24", "oc", "2");
  for (int k = 1; k <= 5; ++k) u.addPath("Symbol2copy2_321", "i" + std::to_string(k));
  u.addPath("gff_337", "mc");
  u.addPath("gff_337", "oc", "2");
  u.addPath("Symbol21copy2_298", "C1");
  u.addPath("Symbol21copy2_298", "exitAnim", "2");
  u.addPath("vb_303", "f");
  u.addPath("Symbol20_256", "B1");
  u.addPath("Symbol19_287", "B1");
  u.addPath("cvxghg_239", "f");
  for (const SelfPlayRow& r : selfPlayRows()) u.symbols.push_back(r.symbol);
  for (const char* s : {"xcdxdcopy2_305", "Symbol6copy32_142"}) u.symbols.push_back(s);
  // Hint displays.
  for (int k = 1; k <= 20; ++k) u.addPath("BGHintpath12", "mcHintVis", std::to_string(k));
  for (int f = 9; f <= 14; ++f) u.addPath("InvenHint12", "mcHintVis1", std::to_string(f));
  for (const char* s : {"ClickSnd1", "itemcollect", "arrowsnd", "CloseBtn", "slide", "light2",
                        "water", "stone", "glassbreak", "door", "Rezado", "pictube",
                        "batteryinsert", "cd1", "cdcover"})
    u.symbols.push_back(s);
  return u;
}

TEST(level12_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL12_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level12
