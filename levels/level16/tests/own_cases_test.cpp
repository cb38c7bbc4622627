// Level 16's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the saved game
// kept under `saveCheck` up to the final panel, the box glow of zoom33, and the keys nothing
// writes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "levels/level16/items.h"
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
// place, a count on a slot of an item that is not counted, a count other than the item's, a
// Feather count other than the Feathers held (a flag `mleaf_taken<k>` each), or a single Feather
// drawn beside the bundle made of all ten.
std::string stripFaults(engine::GameMc& mc, const Stage& stage) {
  std::map<const DisplayObject*, Rect> drawn;
  for (const DrawItem& item : buildDrawList(stage))
    if (item.object) drawn[item.object] = item.bounds;
  std::string faults;
  std::map<std::pair<long, long>, int> at;  // slot k by where it is drawn
  // (an item on its way to the strip has not landed: its count and flag change as it lands)
  auto fly = mc.lookup("_tween12");
  const bool flying = fly && fly->visible();
  int feathers = 0;
  for (int k = 1; k <= 10; ++k) feathers += mc.state().flag("mleaf_taken" + std::to_string(k));
  const bool bundled = mc.state().flag("maalai_taken2");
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
    if (s->currentFrame() != level16::kFeather) continue;
    if (bundled)
      faults += "slot " + std::to_string(k) + " shows a Feather beside the bundle made of them; ";
    else if (countShown && !flying && t->text() != std::to_string(feathers))
      faults += "slot " + std::to_string(k) + " shows \"" + t->text() + "\" for " +
                std::to_string(feathers) + " Feathers taken; ";
  }
  return faults;
}

// The strip read after every command: along the walkthrough, quit and continued before every
// step; then along the way a player takes past it, the six fallen feathers of zoom53 taken one
// by one (in place of their bunch), the bundle made of the ten in iner3 and that view left open
// a while. Each slot is drawn in a place of its own, a count only on a counted item, as many as
// held.
TEST(level16_walkthrough_double, the_strip_shows_each_item_once_and_its_count) {
  std::string first;
  auto checking = [&first](leveltest::LevelRun<level16::GameMc_16>& r) {
    return [&first, &r](const std::string& where) {
      if (!first.empty() || !r.h().hosted()) return;
      if (std::string f = stripFaults(r.mc(), r.h().stage()); !f.empty()) first = where + ": " + f;
    };
  };
  {
    leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
    r.w.afterEachCommand(checking(r));
    r.w.playQuitting(0, 1);
    EXPECT_EQ(first, "");
  }
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  auto check = checking(r);
  r.w.afterEachCommand(check);
  ASSERT_TRUE(r.playTo("sixth-room"));
  const char* lines[] = {
      "tap game.zoom52", "advance 100", "tap game.chest.mc", "advance 2700", "advance 2200",
      "assert-label game zoom53", "tap game.P.oc", "advance 2500", "tap game.P2.oc", "advance 2500",
      "tap game.P3.oc", "advance 2500", "tap game.P4.oc", "advance 2500", "tap game.P5.oc",
      "advance 2500", "tap game.P6.oc", "advance 2500", "assert-saved Gobj3 9",
      "tap game.downbtn", "advance 100", "assert-label game zoom48"};
  for (const char* line : lines) {
    ASSERT_TRUE(r.run(line));
    check(std::string("zoom53's single feathers: ") + line);
  }
  r.w.skipStep("feather-fall");
  ASSERT_TRUE(r.playTo("three-lights"));
  const char* bundle[] = {"tap-item 34", "advance 100", "assert-label game iner3",
                          "tap game.bundle.oc", "advance 2500", "assert-saved maalai_taken2 true",
                          "advance 3000", "assert-label game iner3", "tap game.closeBtn",
                          "advance 100", "assert-label game zoom48"};
  for (const char* line : bundle) {
    ASSERT_TRUE(r.run(line));
    check(std::string("the bundle made in iner3: ") + line);
  }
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
