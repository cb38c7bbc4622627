// Every view a saved game can be continued in has a way out: each close-up and sub-view of every
// walked level, entered as a Continue enters it (no view before it, so no remembered way back),
// shows its back arrow or its close button, and a tap on it leaves the view, to the room the
// level's scene rows give it where they give one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The views of a level's logic clip that a saved game can stand in: every label between "game"
// and "finalAnimation" that stores itself as the scene (inner item views do not).
std::vector<std::string> storedViews(engine::GameMc& mc) {
  std::vector<std::string> out;
  const int first = mc.frameOf("game"), end = mc.frameOf("finalAnimation");
  const int innerFrom = mc.innerViewsFrom();
  for (const auto& l : mc.labels()) {
    if (l.frame <= first || (end > 0 && l.frame >= end) || l.name == "cong") continue;
    bool inner = innerFrom > 0 && l.frame >= innerFrom;
    for (const auto& [item, view] : mc.options().strip.innerViews) inner = inner || view == l.name;
    const engine::SceneRow* row = engine::sceneRow(mc.scenes, l.name);
    const bool stores = row && row->storesLabel ? *row->storesLabel : !inner;
    if (stores) out.push_back(l.name);
  }
  return out;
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
    if (!h.startSaved(view, {})) {
      out.push_back(view + ": the saved game does not continue: " + h.error());
      continue;
    }
    engine::GameMc& mc = h.logic();
    if (mc.currentLabel() != view) continue;  // the level sends this save elsewhere at its start
    const engine::EngineOptions& o = mc.options();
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
    SCOPED_TRACE("level " + std::to_string(level));
    for (const std::string& fault : wayBackFaults(level)) ADD_FAILURE() << fault;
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

}  // namespace
}  // namespace lf::leveltest
