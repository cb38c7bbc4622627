// Level 16's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the saved game
// kept under `saveCheck` up to the final panel, the box glow of zoom33, and the keys nothing
// writes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "levels/level16/logic.h"
#include "platform/display/draw.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level16test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 16;

class level16_walk : public ::testing::TestWithParam<HostKind> {};

// What the strip shows that a player cannot read as one item a slot: two slots drawn in one
// place, a count on a slot of an item that is not counted, or a count other than the item's.
std::string stripFaults(engine::GameMc& mc, const Stage& stage) {
  std::map<const DisplayObject*, Rect> drawn;
  for (const DrawItem& item : buildDrawList(stage))
    if (item.object) drawn[item.object] = item.bounds;
  std::string faults;
  std::map<std::pair<long, long>, int> at;  // slot k by where it is drawn
  for (int k = 1; k <= mc.inventaryitemcount; ++k) {
    auto s = mc.slot(k);
    if (!s || !drawn.count(s.get())) continue;
    const Rect b = drawn[s.get()];
    const std::pair<long, long> place{std::lround(b.x), std::lround(b.y)};
    if (auto other = at.find(place); other != at.end())
      faults += "slots " + std::to_string(other->second) + " and " + std::to_string(k) +
                " drawn in one place; ";
    at[place] = k;
    auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt"));
    const bool countShown = t && drawn.count(t.get()) && !t->text().empty();
    auto* counter = mc.groupCounter(s->currentFrame());
    if (!counter && countShown)
      faults += "slot " + std::to_string(k) + " (item " + std::to_string(s->currentFrame()) +
                ") shows the count \"" + t->text() + "\"; ";
    if (counter && countShown && t->text() != std::to_string(counter->get()))
      faults += "slot " + std::to_string(k) + " shows \"" + t->text() + "\" for " +
                std::to_string(counter->get()) + " held; ";
  }
  return faults;
}

// The strip read after every command of the walkthrough, quit and continued before every step:
// each slot drawn in a place of its own, and a count only on a counted item, as many as held.
TEST(level16_walkthrough_double, the_strip_shows_each_item_once_and_its_count) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  std::string first;
  r.w.afterEachCommand([&](const std::string& where) {
    if (!first.empty() || !r.h().hosted()) return;
    if (std::string f = stripFaults(r.mc(), r.h().stage()); !f.empty()) first = where + ": " + f;
  });
  r.w.playQuitting(0, 1);
  EXPECT_EQ(first, "");
}

TEST_P(level16_walk, from_the_map_to_the_exit) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  ASSERT_TRUE(r.playTo("feathers-in-zoom57"));
  EXPECT_EQ(r.data().pcount, 108);
  // The final task panel is up: the saved game is still there, with the level's end in it.
  EXPECT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
  EXPECT_TRUE(r.mc().sharedobj.data->get("i46_Hit").toBoolean());
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().label(), "cong");
  // The level-complete frame takes the saved game away: the map offers no continue.
  EXPECT_FALSE(r.mc().sharedobj.data->has("saveCheck"));
  r.w.playRest();
}

// zoom33 holding Boxes: before the Head Piece is set its hint is the Head Piece's glow (125);
// once it is set, the glow on the first Box of the strip (127).
TEST(level16_walkthrough_double, the_box_glow_of_zoom33_waits_for_the_head_piece) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  ASSERT_TRUE(r.playTo("stick-and-box"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.zoom33\nadvance 100\ntap game.hint_btn\nadvance 50"));
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 125);
  EXPECT_EQ(shell.hintRequests[0].kind, 1);
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 1500\nassert-marked 25\ndrag-item 25 game.HAnim.f\nadvance 1500\n"
                    "tap game.hint_btn\nadvance 50"));
  ASSERT_EQ(shell.hintRequests.size(), 2u);
  EXPECT_EQ(shell.hintRequests[1].hintNumber, 127);
  shell.answerHint(true);
  EXPECT_TRUE(r.run("advance 1500\nassert-marked 27"));
}

// The keys that nothing in the level writes stay out of the record however far it is played.
TEST_P(level16_walk, keys_nothing_writes_stay_out_of_the_record) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  ASSERT_TRUE(r.playTo("feathers-in-zoom57"));
  for (const char* key : {"Gobj4", "clue_taken10", "Clue_saw3", "Frame_Clicked1",
                          "Frame_Clicked2", "binkhit1", "binkhit4", "binkhit7"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(r.mc().sharedobj.data->get(key).isUndefined());
  }
  EXPECT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
}

INSTANTIATE_TEST_SUITE_P(level16_walkthrough, level16_walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

// zoom31's panel: its seven pieces turn at a tap while the Circle is out; with the Circle in
// they stand still and read as the symbols they are, not as buttons, and a tap turns none.
TEST(level16_panel, pieces_are_buttons_until_the_circle_is_in_and_symbols_after) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  ASSERT_TRUE(r.playTo("eye-and-circle"));
  ASSERT_TRUE(r.run("tap game.zoom1\nadvance 100\ntap game.MAnim.zoom29\nadvance 100\n"
                    "tap game.zoom31\nadvance 100\nassert-label game zoom31"));
  auto face = [&r](int k) { return r.mc().lookup("CAnim.S" + std::to_string(k) + ".mc"); };
  for (int k = 1; k <= 7; ++k) {
    ASSERT_TRUE(face(k)) << k;
    EXPECT_EQ(face(k)->role(), Role::Button) << k;
  }
  ASSERT_TRUE(r.run("drag-item 17 game.CAnim.f\nadvance 1700\nassert-saved i17_Hit true"));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(face(k)->role(), Role::None) << k;
    EXPECT_EQ(face(k)->title(), "symbol") << k;
  }
  EXPECT_FALSE(r.run("tap game.CAnim.S3.mc"));  // it takes no press
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(r.mc().lookup("CAnim.S3"))->currentFrame(), 1);
}

}  // namespace
}  // namespace lf::level16test
