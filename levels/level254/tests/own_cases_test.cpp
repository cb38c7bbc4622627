// Level 254's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): in the whole
// shell, the end clip's next-level button leads on to level 255.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level254/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level254test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 254;

using Level254Run = leveltest::LevelRunOf<level254::GameMc_2, kLevel>;

// In the whole shell: "cong" files the completion and the shell shows no overlay of its own; the
// end clip's next-level button leaves for level 255.
TEST(level254_walkthrough_shell, the_end_clip_leads_on_to_level_255) {
  Level254Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("cong"));
  auto& app = *r.h().asShell();
  EXPECT_TRUE(app.sh().completedTable()->get("Game254").toBoolean());
  auto more = app.hosting().overlay();
  EXPECT_TRUE(!more || !more->visibleOnStage());
  ASSERT_TRUE(r.run("tap game.endClip.next_level\nadvance 100\n"));
  EXPECT_EQ(app.sh().ssst, 255);
}

}  // namespace
}  // namespace lf::level254test
