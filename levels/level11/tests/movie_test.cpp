// Level 11's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level11/logic.h"
#include "levels/level11/objects.h"
#include "levels/level11/use_rules.h"

namespace lf::level11 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// links inside animations, the inner views and their close buttons, the slot groups' places,
// the one-offs' children and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong", "main", "main6", "zoom36"}) u.addLabel(L, l);
  for (int k = 1; k <= 8; ++k) {
    std::string v = "iner" + std::to_string(k);
    u.addLabel(L, v);
    u.addPath(L, "closeBtn", v);
  }
  u.addPath(L, "clstn", "iner2");
  u.addPath(L, "iner2", "zoom19");
  // The ways out of the animations and groups, each on its last frame.
  u.addPath("cggjh_96", "main2", "31");
  u.addPath("njhhj_338", "zoom32", "17");
  u.addPath("xzsds_304", "main3", "20");
  u.addPath("Symbol56_449", "main4", "2");
  u.addPath("xdsds_384", "zoom36", "38");
  for (const SlotGroup& g : slotGroups()) {
    u.addPath(L, g.group, g.view);
    for (int k = 1; k <= g.places; ++k) u.addPath(L, g.group + ".i" + std::to_string(k), g.view);
    if (!g.partner.empty())
      for (int k = 1; k <= g.places; ++k) u.addPath(L, g.group + "." + g.partner + std::to_string(k), g.view);
  }
  u.addPath("xzdds_34", "dials", "a");
  u.addPath("dcxf_522", "mc");
  u.addPath("dcxf_522", "oc1", "a");
  u.addPath("dcxf_522", "M", "b");
  for (const char* l : {"a", "b"}) u.addLabel("dcxf_522", l);
  for (const SelfPlayRow& r : selfPlayRows()) u.symbols.push_back(r.symbol);
  for (const char* s : {"ClickSnd1", "itemcollect", "arrowsnd", "Slid", "gear", "grass", "beer",
                        "spider", "lever", "snake", "dog", "cut", "arfire", "stick", "wheel",
                        "lifire", "lesar", "flarks", "stone", "stone1", "bell1", "vaal",
                        "waterfill", "glass"})
    u.symbols.push_back(s);
  return u;
}

TEST(level11_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL11_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level11
