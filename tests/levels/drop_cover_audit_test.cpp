// Nothing stands between a place marked for an item and the item let go on it, on every screen
// the walkthroughs reach: at the middle of each marked place that takes a drop now, and near
// each of its corners, an item let go there lands on the place (what would take the press there
// is the place, a part of its target, or something looked through: a plain box or words that
// are neither a control nor a titled thing). A view fails on a place covered there by a control
// or a titled clip of something else. A panel that goes at the player's next press (the task panel opened
// by a task done) covers nothing a drop reaches, and a screen with one up is not looked at.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/stage.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

std::string pathOf(const DisplayObject& o) {
  std::string p = o.name();
  for (const DisplayObject* d = o.parent(); d; d = d->parent()) p = d->name() + "." + p;
  return p;
}

// One line for each marked place of the view drawn now that an item let go on it would miss.
std::vector<std::string> dropCoverFaults(engine::GameMc& mc, const std::vector<ScreenCaption>& clips) {
  std::vector<std::string> out;
  const std::string here = mc.currentLabel();
  const Stage* st = mc.stage();
  if (!st) return out;
  std::set<const DisplayObject*> done;
  for (const engine::UseRule& rule : mc.useRules) {
    auto area = mc.openDropArea(rule, here);
    auto target = area ? mc.lookup(rule.target) : nullptr;
    if (!target || !done.insert(area.get()).second) continue;
    const ScreenCaption* drawn = nullptr;
    for (const auto& c : clips)
      if (c.object == area.get()) drawn = &c;
    if (!drawn || drawn->hidden || drawn->role != "drop") continue;
    const Rect& b = drawn->bounds;
    if (b.width < 1 || b.height < 1) continue;
    for (const Point& p : dropProbes(b)) {
      if (mc.releaseReaches(*area, *target, p)) continue;
      auto top = st->hitTarget(p.x, p.y, nullptr,
                               [](const DisplayObject& o) { return !engine::standsOverDrops(o); });
      out.push_back(drawn->path + ": marked for an item, and an item let go at " +
                    std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)) + " lands on " +
                    (top ? pathOf(*top) : std::string("nothing")) + " instead");
      break;
    }
  }
  return out;
}

class DropCovers : public ::testing::TestWithParam<int> {};

TEST_P(DropCovers, nothing_stands_between_a_marked_place_and_an_item_let_go_on_it) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  expectClean(walkScreens(w, {.afterFrames = true,
                              .hostedOnly = true,
                              .passOver =
                                  [](LevelHost& host) {
                                    auto panel = host.logic().lookup("taskcompl");
                                    return panel && panel->visible();
                                  },
                              .key =
                                  [](const Screen& s) {
                                    std::string key;
                                    for (const auto& c : s.clips)
                                      key += c.path + "\t" + c.role + "\t" + c.text + "\t" +
                                             std::to_string(c.bounds.x) + "," +
                                             std::to_string(c.bounds.y) + "\n";
                                    return key;
                                  },
                              .rules = {inTheView(dropCoverFaults)}}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, DropCovers, ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         levelParamName);

// Level 16's altar in zoom43, its middle under a plain box that takes nothing: as the game
// draws it the rule names nothing. Seeded with that box given a title (a thing a player would
// tap), then with a tap of its own, the rule names the altar and what the item lands on.
TEST(levels_audit, names_a_place_marked_for_an_item_under_a_control) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(16, HostKind::Shell);
  ASSERT_TRUE(reach(w, "machine-of-zoom33",
                    "tap game.zoom43.bzoom43\nadvance 100\nassert-label game zoom43\n"));
  engine::GameMc& mc = w.host().logic();
  auto area = mc.lookup("CAnim.f");
  ASSERT_TRUE(area);
  const Rect b = area->stageBounds();
  auto box = w.host().stage().hitTarget(b.center().x, b.center().y);
  ASSERT_TRUE(box);
  ASSERT_NE(box.get(), area.get()) << "the altar's middle is no longer covered: seed another box";
  ASSERT_FALSE(engine::standsOverDrops(*box)) << pathOf(*box);
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(joined(dropCoverFaults(mc, clips)), "");

  box->setTitle("stone");
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string titled = joined(dropCoverFaults(mc, clips));
  EXPECT_NE(titled.find(".CAnim.f: marked for an item, and an item let go at "), std::string::npos)
      << titled;
  EXPECT_NE(titled.find(" lands on " + pathOf(*box) + " instead\n"), std::string::npos) << titled;

  box->setTitle("");
  box->addEventListener(ev::Click, ListenerKey{box.get(), "seed"}, [](Event&) {});
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string tapped = joined(dropCoverFaults(mc, clips));
  EXPECT_NE(tapped.find(" lands on " + pathOf(*box) + " instead\n"), std::string::npos) << tapped;
}

}  // namespace
}  // namespace lf::leveltest
