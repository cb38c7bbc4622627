// What level 7's screens tell a player who reads only them, played through taps and drops on the
// engine's shell double: the table of zoom7 reads what the knife and the hammer did to it and
// says why it refuses the hammer before the knife; the cat says why it refuses the bare Fish.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "levels/level07/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level07test {
namespace {

using Level7Run = leveltest::LevelRunOf<level07::GameMc_7, 7>;

std::string captionOf(level07::GameMc_7& mc, const std::string& path) {
  auto c = std::dynamic_pointer_cast<MovieClip>(mc.lookup(path));
  return c ? c->caption() : "<no " + path + ">";
}

bool holds(level07::GameMc_7& mc, int item) {
  const Array& list = mc.data().invFrameHint.items();
  for (size_t k = 0; k < list.length(); ++k)
    if (static_cast<int>(list.get(k).toNumber()) == item) return true;
  return false;
}

bool saysNotYet(level07::GameMc_7& mc) {
  const auto* shown = mc.messageShown();
  return shown && shown->words == engine::kNotYetWords;
}

// The Hammer dropped on the covered table goes back with the not-yet words; the Knife cuts the
// cloth and the table then reads the box under it (not the Knife, which lies there to be taken);
// the Hammer breaks the box, which shows its Diamond.
TEST(level07_screen, the_table_reads_the_cloth_and_the_box_and_refuses_the_hammer_first) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("hammer"));
  auto& mc = r.mc();
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom7\nadvance 2600\n"));
  EXPECT_EQ(captionOf(mc, "KAnim.f"), "table (covered with a cloth)");
  ASSERT_TRUE(r.run("drag-item 3 game.KAnim.f\nadvance 500\n"));
  EXPECT_TRUE(holds(mc, 3));
  EXPECT_TRUE(saysNotYet(mc));
  EXPECT_EQ(captionOf(mc, "KAnim.f"), "table (covered with a cloth)");
  ASSERT_TRUE(r.run("advance 2500\ndrag-item 5 game.KAnim.f\nadvance 500\nassert-label game.KAnim a\n"));
  EXPECT_FALSE(holds(mc, 5));
  EXPECT_EQ(captionOf(mc, "KAnim.f"), "table (cloth cut, a box under it)");
  EXPECT_EQ(captionOf(mc, "KAnim.knife.oc"), "Knife");
  ASSERT_TRUE(r.run("drag-item 3 game.KAnim.f\nadvance 2500\nassert-saved i3_Hit true\n"));
  EXPECT_FALSE(holds(mc, 3));
  // The broken box shows the diamond it held.
  EXPECT_EQ(captionOf(mc, "KAnim.oc"), "Diamond");
}

// The bare Fish dropped on the cat stays in the strip, and the drop says something is still to
// be done; the Basket with Fish is taken there later (the walkthrough).
TEST(level07_screen, the_cat_refuses_the_bare_fish_with_the_not_yet_words) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("basket"));
  auto& mc = r.mc();
  ASSERT_TRUE(r.run("tap game.zoom25\nadvance 2600\ndrag-item 11 game.WAnim.f\nadvance 500\n"));
  EXPECT_TRUE(holds(mc, 11));
  EXPECT_TRUE(saysNotYet(mc));
  EXPECT_FALSE(mc.state().flag("i25_Hit"));
}

}  // namespace
}  // namespace lf::level07test
