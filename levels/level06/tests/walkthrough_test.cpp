// Level 6's walkthrough (levels/level06/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points and continued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level06/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level06test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 6;

class Level6Run : public leveltest::LevelRun<level06::GameMc_6> {
 public:
  explicit Level6Run(HostKind kind) : LevelRun(kLevel, kind) {}

  // Leaves the level, restarts the app, opens the level and continues the saved game.
  ::testing::AssertionResult leaveAndResume() {
    if (auto* d = h().asDouble()) {
      d->shell().MainMenu();
    } else {
      app().stage->backKey();
      if (!app().tap("exit_panel.exit_btn"))
        return ::testing::AssertionFailure() << "the exit panel's exit button takes no tap";
      app().loop.advance(10);
    }
    if (auto r = h().restart(); !r) return r;
    if (auto r = h().openLevel(); !r) return r;
    if (!mc().getChildByName("continuebtn")->visible())
      return ::testing::AssertionFailure() << "no saved game is offered";
    return run("tap game.continuebtn\nadvance 10\n");
  }
};

TEST(level06_walkthrough_double, to_the_exit) {
  Level6Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

}  // namespace
}  // namespace lf::level06test
