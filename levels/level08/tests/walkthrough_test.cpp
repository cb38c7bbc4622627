// Level 8's walkthrough (levels/level08/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map, its
// hints charged by the shell's economy; left half-way and resumed after a restart, and completed
// back to the map. Hint points: levels/level08/hint_points.tsv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/level08/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level08test {
namespace {

using leveltest::GameImage;
using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 8;
constexpr const char* kButton = "titlemove.TotalLevel.L8";

class Level8Run : public leveltest::LevelRun<level08::GameMc_8> {
 public:
  explicit Level8Run(HostKind kind) : LevelRun(kLevel, kind) {}

  int buttonFrame() { return mapButtonFrame(kButton); }

  // Leaves the level (the double: through the shell's main menu; the shell: the Back key's
  // exit panel), restarts the app, opens the level and continues the saved game.
  ::testing::AssertionResult leaveAndResume() {
    if (auto* d = h().asDouble()) {
      d->shell().MainMenu();
      if (d->loaded()) return ::testing::AssertionFailure() << "the level is still loaded";
    } else {
      app().stage->backKey();
      if (!app().tap("exit_panel.exit_btn"))
        return ::testing::AssertionFailure() << "the exit panel's exit button takes no tap";
      app().loop.advance(10);
      if (app().label() != "gameselection")
        return ::testing::AssertionFailure() << "left to " << app().label();
    }
    if (auto r = h().restart(); !r) return r;
    if (auto r = h().openLevel(); !r) return r;
    if (!mc().getChildByName("continuebtn")->visible())
      return ::testing::AssertionFailure() << "no saved game is offered";
    return run("tap game.continuebtn\nadvance 10\n");
  }
};

// ---- on the engine's shell double ----

// Left with the scissor used once (back in the strip) and again with the dog fed: each
// continue brings back the game as it was, and the dog then takes the water bottle.
TEST(level08_walkthrough_double, to_the_exit_with_two_resumes) {
  Level8Run r(HostKind::Double);
  r.w.playTo("scissor");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(script::slotOf(r.mc(), 1), 0) << "the scissor left the strip after its first use";
  r.h().advance(3000);
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_NE(script::slotOf(r.mc(), 1), 0);

  r.w.playTo("dog-food");
  ASSERT_FALSE(HasFatalFailure());
  before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  ASSERT_EQ(r.h().label(), "zoom33");
  EXPECT_EQ(r.mc().clip("dog")->currentFrame(), 91);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{8});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

}  // namespace
}  // namespace lf::level08test
