// The marks of the places to put an item, on every screen the walkthroughs reach, in each of
// the 25 languages. A view fails on
//  - an area that a use rule of the view takes a drop on now, drawn without the dashed frame
//    of a place for an item, or with it and no caption (a part of the place drawn over its
//    words leaves it none: only something laid over the place, a panel, may cover them);
//  - a dashed frame on a part of the screen where no use rule of the view takes a drop now
//    (tested at its middle and near each corner, as a dragged item touches it).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The places of the view on screen that take a drop now, each with the area it must touch: the
// use rules', and the level's own (`ownDropPlaces`, level 11's slot groups), which have no rule.
struct OpenArea {
  const engine::UseRule* rule;
  DisplayObjectPtr area;
  int item = 0;
};
std::vector<OpenArea> openAreas(engine::GameMc& mc) {
  std::vector<OpenArea> out;
  const std::string here = mc.currentLabel();
  for (const engine::UseRule& rule : mc.useRules)
    if (auto area = mc.openDropArea(rule, here)) out.push_back({&rule, area, rule.item});
  for (const auto& own : mc.ownDropPlaces())
    if (own.open && own.area) out.push_back({nullptr, own.area, own.item});
  return out;
}

std::string ruleName(const OpenArea& a) {
  if (!a.rule) return "the level's own place for item " + std::to_string(a.item);
  const engine::UseRule& rule = *a.rule;
  return "the use rule of item " + std::to_string(rule.item) + " on " + rule.target +
         (rule.hitArea.empty() ? "" : "." + rule.hitArea);
}

// Everything wrong with the drop marks of the view drawn now, one line each.
std::vector<std::string> dropMarkFaults(engine::GameMc& mc, const std::vector<ScreenCaption>& clips) {
  std::vector<std::string> out;
  const std::vector<OpenArea> open = openAreas(mc);
  // A place that takes an item now, drawn (some of it shows, and it has a size), is marked and
  // says what it is.
  for (const OpenArea& a : open) {
    const ScreenCaption* drawn = nullptr;
    for (const auto& c : clips)
      if (c.object == a.area.get()) drawn = &c;
    if (!drawn || drawn->hidden || drawn->bounds.width < 1 || drawn->bounds.height < 1) continue;
    if (drawn->role != "drop")
      out.push_back(drawn->path + ": " + ruleName(a) + " takes a drop here, and it is " +
                    "drawn without the mark of a place for an item");
    else if (drawn->text.empty() && !drawn->textOver &&
             (!drawn->covered || drawn->left.starts_with("covered by " + drawn->path + ".")))
      out.push_back(drawn->path + ": marked for an item, with no caption (" + drawn->left + ")");
  }
  // A mark stands only where a dragged item would be taken: its middle and a point near each of
  // its corners lie on an area of a rule that takes a drop now.
  for (const auto& c : clips) {
    if (c.role != "drop" || !c.object || c.hidden) continue;
    bool inLevel = false;
    for (const DisplayObject* p = c.object; p && !inLevel; p = p->parent()) inLevel = p == &mc;
    if (!inLevel) continue;
    const Rect& b = c.bounds;
    for (const Point& p : dropProbes(b)) {
      bool takes = false;
      for (const OpenArea& a : open) takes = takes || a.area->stageBounds().contains(p.x, p.y);
      if (takes) continue;
      out.push_back(c.path + ": marked for an item, and no use rule of the view takes a drop at " +
                    std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)));
      break;
    }
  }
  return out;
}

class DropMarks : public ::testing::TestWithParam<int> {};

TEST_P(DropMarks, every_place_for_an_item_is_marked_where_it_takes_one_in_every_language) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  // (a tap or a drop shows once the next frame has run its enter-frame handlers, the marks among
  // them)
  expectClean(walkScreens(w, {.afterFrames = true,
                              .hostedOnly = true,
                              // A screen is looked at again when its words or the places that take
                              // an item now differ: a place that opens under unchanged words (a lid
                              // tapped open, its caption covered before) is a new screen.
                              .key =
                                  [](const Screen& s) {
                                    std::string key;
                                    for (const auto& c : s.clips)
                                      key += c.path + "\t" + c.role + "\t" + c.text + "\n";
                                    for (const OpenArea& a : openAreas(s.host.logic()))
                                      key += "open\t" + ruleName(a) + "\n";
                                    return key;
                                  },
                              .everyLanguage = true,
                              .rules = {inTheView(dropMarkFaults)}}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, DropMarks, ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         levelParamName);

// Level 2's ladder lock, where only the lock's inner part takes the key. Seeded with the mark
// taken off that part, then with the mark put back on the whole lock, each rule names its fault;
// as the game draws it, neither names anything.
TEST(levels_audit, names_a_place_drawn_unmarked_and_a_mark_where_nothing_is_taken) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(2, HostKind::Shell);
  ASSERT_TRUE(reach(w, "star-key", "tap game.zoom4\nadvance 100\n"));
  ASSERT_EQ(w.host().label(), "zoom4");
  engine::GameMc& mc = w.host().logic();
  auto lock = mc.lookup("kanim");
  auto hit = mc.lookup("kanim.hit");
  ASSERT_TRUE(lock && hit);
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(joined(dropMarkFaults(mc, clips)), "");

  hit->setRole(Role::None);
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string unmarked = joined(dropMarkFaults(mc, clips));
  EXPECT_NE(unmarked.find(".kanim.hit: the use rule of item 1 on kanim.hit takes a drop here, "
                          "and it is drawn without the mark of a place for an item\n"),
            std::string::npos)
      << unmarked;
  EXPECT_EQ(std::count(unmarked.begin(), unmarked.end(), '\n'), 1) << unmarked;

  hit->setRole(Role::Drop);
  lock->setRole(Role::Drop);
  lock->setTitle("keyhole");
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string all = joined(dropMarkFaults(mc, clips));
  EXPECT_NE(all.find(".kanim: marked for an item, and no use rule of the view takes a drop at"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("kanim.hit:"), std::string::npos) << all;
}

// Level 11's bells, a place of the level's own (no use rule) filled and the others free. Seeded
// with the filled place marked again, then with a free one unmarked, each is named; as the game
// draws them, nothing is.
TEST(levels_audit, names_a_filled_place_of_the_levels_own_still_marked_and_a_free_one_unmarked) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(11, HostKind::Shell);
  w.playTo("clappers");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("tap game.zoom5\nadvance 100\ndrag-item 2 game.pinkAnim.i3\nadvance 400\n"
                           "assert-saved pinkhit3 true\n"))
      << w.host().error();
  engine::GameMc& mc = w.host().logic();
  auto filled = mc.lookup("pinkAnim.i3");
  auto free = mc.lookup("pinkAnim.i1");
  ASSERT_TRUE(filled && free);
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(joined(dropMarkFaults(mc, clips)), "");

  filled->setRole(Role::Drop);
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string marked = joined(dropMarkFaults(mc, clips));
  EXPECT_NE(marked.find(".pinkAnim.i3: marked for an item, and no use rule of the view takes a drop at"),
            std::string::npos)
      << marked;
  EXPECT_EQ(std::count(marked.begin(), marked.end(), '\n'), 1) << marked;

  filled->setRole(Role::None);
  free->setRole(Role::None);
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::string unmarked = joined(dropMarkFaults(mc, clips));
  EXPECT_NE(unmarked.find(".pinkAnim.i1: the level's own place for item 2 takes a drop here, and it "
                          "is drawn without the mark of a place for an item"),
            std::string::npos)
      << unmarked;
  EXPECT_EQ(std::count(unmarked.begin(), unmarked.end(), '\n'), 1) << unmarked;
}

// Level 2's open fuse box, its keyhole drawn over its middle: the box's words stand beside the
// keyhole. Seeded with the words left out under the keyhole, the rule names the box; words
// covered by something laid over the place (a panel) are no fault of the place.
TEST(levels_audit, names_a_place_whose_own_part_covers_its_words) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(2, HostKind::Shell);
  ASSERT_TRUE(reach(w, "fuse",
                    "tap game.zoom21\nadvance 100\ndrag-item 18 game.banim.hit\n"
                    "advance 1000\n"));
  engine::GameMc& mc = w.host().logic();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(joined(dropMarkFaults(mc, clips)), "");
  auto box = std::find_if(clips.begin(), clips.end(),
                          [&](const ScreenCaption& c) { return c.object == mc.lookup("banim").get(); });
  ASSERT_NE(box, clips.end());
  ASSERT_EQ(box->text, "fuse box");

  box->text.clear();
  box->covered = true;
  box->left = "covered by " + box->path + ".hit";
  const std::string faults = joined(dropMarkFaults(mc, clips));
  EXPECT_NE(faults.find(".banim: marked for an item, with no caption (covered by "), std::string::npos)
      << faults;
  EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << faults;

  box->left = "covered by stage.root.MC1.MainRefMc.gameMc.taskcompl";
  EXPECT_EQ(joined(dropMarkFaults(mc, clips)), "");
}

}  // namespace
}  // namespace lf::leveltest
