// Every view a saved game can be continued in has a way out: each close-up and sub-view of every
// walked level, entered as a Continue enters it (no view before it, so no remembered way back),
// shows its back arrow or its close button once what it plays on entry is over, and a tap on it
// leaves the view, to the room the level's scene rows give it where they give one; or the view
// ends the level by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "levels/shipped.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The views of a level's logic clip that a saved game can stand in: every label between "game"
// and "finalAnimation" that the scene rows know and that stores itself as the scene (inner item
// views do not).
std::vector<std::string> storedViews(engine::GameMc& mc) {
  std::vector<std::string> out;
  const int first = mc.frameOf("game"), end = mc.frameOf("finalAnimation");
  const int innerFrom = mc.innerViewsFrom();
  for (const auto& l : mc.labels()) {
    if (l.frame <= first || (end > 0 && l.frame >= end) || l.name == "cong") continue;
    bool inner = innerFrom > 0 && l.frame >= innerFrom;
    for (const auto& [item, view] : mc.options().strip.innerViews) inner = inner || view == l.name;
    const engine::SceneRow* row = engine::sceneRow(mc.scenes, l.name);
    // A label that no row names and no room's spot opens is no view a player reaches.
    if (!row && engine::roomOfSpot(mc.scenes, l.name).empty()) continue;
    const bool stores = row && row->storesLabel ? *row->storesLabel : !inner;
    if (stores) out.push_back(l.name);
  }
  return out;
}

// A view that a game reaches only with flags of its own is continued in with them (the last
// room of level 5 is entered by its door, which then plays on to the level's end).
std::vector<std::string> flagsOf(int level, const std::string& view) {
  if (level == 5 && view == "zoom20") return {"i20_Hit"};
  return {};
}

bool shownAndTappable(engine::GameMc& mc, const std::string& name) {
  auto o = mc.lookup(name);
  return o && o->visible() && o->stage();
}

// What is wrong with the ways out of level `level`'s views, one line a view.
std::vector<std::string> wayBackFaults(int level) {
  std::vector<std::string> out;
  LevelDouble h(level);
  std::vector<std::string> views;
  {
    h.load();
    views = storedViews(h.logic());
  }
  for (const std::string& view : views) {
    if (engine::isRoomLabel(view)) continue;  // rooms are left by their arrows
    if (!h.startSaved(view, flagsOf(level, view))) {
      out.push_back(view + ": the saved game does not continue: " + h.error());
      continue;
    }
    // What the view plays as it is entered with input off is over first (or it moves on).
    engine::GameMc& mc = h.logic();
    h.advance(1000);
    for (int ms = 0; ms < 15000 && mc.currentLabel() == view && !mc.mouseChildren(); ms += 500)
      h.advance(500);
    if (mc.currentLabel() != view) continue;  // the level sends this save elsewhere at its start
    const engine::EngineOptions& o = mc.options();
    const auto& tasks = o.tasks.list;
    if (!tasks.empty() && mc.state().task(tasks.back())) continue;  // it ended the level itself
    std::string way;
    for (const std::string& name : {std::string("downbtn"), o.nav.subCloseName})
      if (!name.empty() && shownAndTappable(mc, name)) {
        way = name;
        break;
      }
    if (way.empty()) {
      out.push_back(view + ": continued there, it shows neither a back arrow nor a close button");
      continue;
    }
    if (!h.run("tap game." + way + "\nadvance 100\n")) {
      out.push_back(view + ": its " + way + " takes no tap: " + h.error());
      continue;
    }
    const std::string now = mc.currentLabel();
    if (now == view) {
      out.push_back(view + ": continued there, its " + way + " leads nowhere");
      continue;
    }
    const std::string room = way == "downbtn"
                                 ? engine::backTargetOf(mc.scenes, view, o.scenes.closeUpsByClose)
                                 : engine::closeTargetOf(mc.scenes, view, o.scenes.closeUpsByClose);
    if (!room.empty() && now != room)
      out.push_back(view + ": its " + way + " leads to " + now + ", not to " + room);
  }
  return out;
}

TEST(levels_way_back, every_view_continued_in_is_left_by_its_back_arrow_or_close_button) {
  for (int level : Walkthrough::walkedLevels()) {
    if (!levels::shippedLevel(level)) continue;  // a level in progress is no player's
    SCOPED_TRACE("level " + std::to_string(level));
    for (const std::string& fault : wayBackFaults(level))
      ADD_FAILURE() << "level " << level << ", " << fault;
  }
}

// Room 10's box close-up of level 10, continued in, goes back to room 10, also through the
// executable's own start path (a record saved there, continued from the start screen).
TEST(levels_way_back, level10_box_close_up_continued_in_goes_back_to_room_10) {
  LevelDouble h(10);
  ASSERT_TRUE(h.startSaved("zoom25", {})) << h.error();
  ASSERT_EQ(h.logic().currentLabel(), "zoom25");
  ASSERT_TRUE(h.run("tap game.downbtn\nadvance 100\n")) << h.error();
  EXPECT_EQ(h.logic().currentLabel(), "main10");
}

// Level 16's second altar (zoom43) stands in zoom29 and in zoom45: entered from zoom45, its
// back arrow leads back there; continued in, to zoom29, its room.
TEST(levels_way_back, level16_the_altar_entered_from_zoom45_goes_back_to_zoom45) {
  LevelDouble h(16);
  ASSERT_TRUE(h.startSaved("zoom45", {"i17_Hit", "i46_Hit"})) << h.error();
  ASSERT_EQ(h.logic().currentLabel(), "zoom45");
  ASSERT_TRUE(h.run("tap game.zoom43\nadvance 100\n")) << h.error();
  ASSERT_EQ(h.logic().currentLabel(), "zoom43");
  ASSERT_TRUE(h.run("tap game.downbtn\nadvance 100\n")) << h.error();
  EXPECT_EQ(h.logic().currentLabel(), "zoom45");
  ASSERT_TRUE(h.startSaved("zoom43", {"i17_Hit", "i46_Hit"})) << h.error();
  ASSERT_TRUE(h.run("tap game.downbtn\nadvance 100\n")) << h.error();
  EXPECT_EQ(h.logic().currentLabel(), "zoom29");
}

// Level 19's ending (the bells, the arrival, the final animation) left by its back arrow ends
// at once: the third task done, the arrival seen and the final step counted once.
TEST(levels_way_back, level19_the_ending_left_by_its_back_arrow_finishes_the_level) {
  LevelDouble h(19);
  ASSERT_TRUE(h.startSaved("zoom46", {"task1", "task2", "hit_sol"})) << h.error();
  const int before = h.logic().state().pcount;
  ASSERT_TRUE(h.run("tap game.downbtn\nadvance 100\n")) << h.error();
  EXPECT_TRUE(h.run("assert-saved task3 true\nassert-saved sat_came true\n"
                    "assert-visible game.taskcompl true\n")) << h.error();
  EXPECT_GT(h.logic().state().pcount, before);
  ASSERT_TRUE(h.run("tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"))
      << h.error();
}

}  // namespace
}  // namespace lf::leveltest
