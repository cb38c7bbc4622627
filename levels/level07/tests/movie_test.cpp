// Level 7's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level07/logic.h"
#include "levels/level07/objects.h"

namespace lf::level07 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// room arrows, the inner views' close buttons and messages, the diamond panel and its places,
// the one-offs' children, the hint displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong"}) u.addLabel(L, l);
  u.addPath(L, "main2", "main1");
  u.addPath(L, "main1", "main2");
  for (int k = 1; k <= 8; ++k) {
    std::string v = "iner" + std::to_string(k);
    u.addPath(L, "closeBtn", v);
    u.addPath(L, "Mtxt", v);
  }
  for (const char* lang : engine::kLanguages) u.addLabel("TaskTexts7", lang);
  u.addPath(L, "pinkAnim", "zoom24");
  u.addPath("Symbol72_212", "hitMc");
  for (int k = 1; k <= 8; ++k) u.addPath("Symbol72_212", "i" + std::to_string(k));
  u.addPath("Symbol33_282", "knife", "a");
  u.addPath("Symbol2copy2_285", "oc");
  for (const char* c : {"oc", "cat", "l", "h"}) u.addPath("Symbol90copy_303", c, "13");
  u.addPath("Symbol92_344", "b", "54");
  u.addPath("Symbol47_280", "mc");
  u.addPath("Symbol20copy2_319", "behindMc.lockMc", "a");
  u.symbols.push_back("Symbol48_281");
  u.symbols.push_back("Symbol71_368");
  for (int k = 1; k <= 29; ++k) u.addPath("BGHintpath7", "mcHintVis", std::to_string(k));
  for (int f = 9; f <= 26; ++f) u.addPath("InvenHint7", "mcHintVis1", std::to_string(f));
  u.addPath("DownHint7", "mcHintVis", "2");
  u.addPath("DownHint7", "mcHintVis", "3");
  for (const char* s : {"ObjectFix", "ClickSnd1", "Slide", "itemcollect", "CloseBtn", "Mdoor_open",
                        "Mbread", "Mhammer", "Mtv_on", "Mcat_meow", "Mfire_ex", "Mcable_hit",
                        "Mrope_knot", "Mwheel_final", "dooropen", "Mpillow", "Mbookflip"})
    u.symbols.push_back(s);
  return u;
}

TEST(level07_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL07_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level07
