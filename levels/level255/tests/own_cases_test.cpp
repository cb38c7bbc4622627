// Level 255's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): in the whole
// shell, the end clip's next-level button leads on to level 256.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level255/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level255test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 255;

using Level255Run = leveltest::LevelRunOf<level255::GameMc_2, kLevel>;

// In the whole shell: "cong" files the completion, and the end clip's next-level button leaves
// for level 256.
TEST(level255_walkthrough_shell, the_end_clip_leads_on_to_level_256) {
  Level255Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("cong"));
  auto& app = *r.h().asShell();
  EXPECT_TRUE(app.sh().completedTable()->get("Game255").toBoolean());
  ASSERT_TRUE(r.run("tap root.RatePanel.initRate.btnClose\nadvance 100\n"
                    "tap game.endClip.next_level\nadvance 100\n"));
  EXPECT_EQ(app.sh().ssst, 256);
}

// The cloth box reads as one thing: its title while it is whole, with "broken" once the Hammer
// broke it, in the player's language; no second text stands over it.
TEST(level255_cloth_box, reads_its_title_and_then_broken) {
  Level255Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("cup"));
  ASSERT_TRUE(r.run("tap game.zoom4\nadvance 100\nassert-label game zoom4"));
  auto box = std::dynamic_pointer_cast<MovieClip>(r.mc().lookup("mc4"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title(), "cloth box");
  EXPECT_EQ(box->caption(), "");
  EXPECT_FALSE(box->getChildByName("state"));
  ASSERT_TRUE(r.run("drag-item 4 game.mc4\nadvance 2000\nassert-label game.mc4 a2"));
  EXPECT_EQ(box->caption(), "cloth box (broken)");
  EXPECT_FALSE(box->getChildByName("state"));
}

}  // namespace
}  // namespace lf::level255test
