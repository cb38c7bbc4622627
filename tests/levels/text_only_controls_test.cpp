// A control drawn only as the text it holds: a clip of a level's view that takes taps, with
// neither a title nor a role of its own or of a clip around it, whose only words are a text
// field inside it (a dial's face "1", a tile's number). A player reads that text as a label and
// sees nothing to tap. The audit plays every walkthrough and names each such clip on every
// screen it reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/draw.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// Whether the clip, or a clip around it inside the level's logic clip, says it is a control:
// a role or a title (a key whose label is its own text field, a tile on a titled board).
bool markedAsAControl(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p && !dynamic_cast<const engine::GameMc*>(p); p = p->parent())
    if ((p->role() != Role::None && p->role() != Role::Backdrop) || !p->title().empty())
      return true;
  return false;
}

// Whether a press on the clip is taken by the clip itself (or by the clip around it that keeps
// taps from its children): it listens for presses there. A clip that lies in a listening
// holder but takes nothing of its own (a dial that only shows what buttons beside it set) is
// not a control.
bool takesItsOwnPress(const DisplayObject& o) {
  const DisplayObject& target = pressTargetOf(o);
  return target.mouseEnabled() && listensForPresses(target);
}

std::vector<std::string> textOnlyControls(const Screen& s) {
  std::vector<std::string> out;
  const std::string& view = s.view;
  if (view.empty() || view == "game" || view == "start" || view == "inst" || view == "cong" ||
      view == "finalAnimation")
    return out;
  for (const auto& c : s.clips) {
    if (!c.object || !c.tappable || c.left != "its text says it" || c.hidden) continue;
    if (!inTheLevel(*c.object) || markedAsAControl(*c.object) || !takesItsOwnPress(*c.object))
      continue;
    out.push_back(c.path + ": takes taps, and is drawn only as the text inside it");
  }
  return out;
}

// Level 3's six dials, each a "turn" button read by its face: nothing named; a dial with its
// role and title taken away, drawn only as its face, is named.
TEST(levels_audit, names_a_control_drawn_only_as_its_text) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  ASSERT_TRUE(reach(w, "read-book", "tap game.iner7\nadvance 100\nassert-label game iner7\n"));
  const auto clean = textOnlyControls(screenNow(w.host()));
  EXPECT_TRUE(clean.empty()) << joined(clean);
  auto dial = w.host().logic().lookup("zm1.N2");
  ASSERT_TRUE(dial);
  dial->setRole(Role::None);
  dial->setTitle("");
  const auto faults = textOnlyControls(screenNow(w.host()));
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_NE(faults[0].find("gameMc.zm1.N2: takes taps, and is drawn only as the text inside it"),
            std::string::npos)
      << joined(faults);
}

class TextOnlyControls : public ::testing::TestWithParam<int> {};

TEST_P(TextOnlyControls, no_control_is_drawn_only_as_its_text) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  expectClean(walkScreens(w, {.key =
                                  [](const Screen& s) {
                                    std::string key;
                                    for (const auto& c : s.clips)
                                      key += c.path + "\t" + c.left + "\n";
                                    return key;
                                  },
                              .rules = {textOnlyControls}}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, TextOnlyControls,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
