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

}  // namespace
}  // namespace lf::level255test
