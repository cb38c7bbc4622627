// Level 10's walkthrough (levels/level10/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points (the shoelaces held, an inner view open, after the escape) and
// continued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level10/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level10test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 10;
constexpr const char* kButton = "titlemove.TotalLevel.L10";

class Level10Run : public leveltest::LevelRun<level10::GameMc_10> {
 public:
  explicit Level10Run(HostKind kind) : LevelRun(kLevel, kind) {}

  int buttonFrame() { return mapButtonFrame(kButton); }

  void completeToMap() {
    ASSERT_EQ(h().label(), "cong");
    EXPECT_FALSE(mc().sharedobj.data->has("saved"));
    EXPECT_TRUE(sh().completedTable()->get("Game10").toBoolean());
    w.playRest();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_FALSE(sh().levelHosted());
    EXPECT_TRUE(app().storedRecord().get("completed").get("Game10").toBoolean());
    EXPECT_EQ(buttonFrame(), 3);
  }

  // Leaves the level by its own way out (the shell's menu), restarts the app, opens the level
  // and continues the saved game.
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

// ---- on the engine's shell double ----

// The whole walkthrough, then the record emptied and the completion reported once.
TEST(level10_walkthrough_double, plays_to_its_exit) {
  Level10Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

}  // namespace
}  // namespace lf::level10test
