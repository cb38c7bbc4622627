// Level 12's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a game left in the
// first room with nothing taken starts fresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level12/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level12test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 12;
constexpr const char* kButton = "titlemove.TotalLevel.L12";

class Level12Run : public leveltest::LevelRun<level12::GameMc_12> {
 public:
  explicit Level12Run(HostKind kind) : LevelRun(kLevel, kind) {}

  int buttonFrame() { return mapButtonFrame(kButton); }
};

// ---- on the engine's shell double ----

// A game left in main1 with nothing taken was never saved: the level starts fresh, its clock
// back at 0.
TEST(level12_walkthrough_double, a_game_left_in_the_first_room_starts_fresh) {
  Level12Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(3000);
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.h().asDouble()->shell().MainMenu();
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
  EXPECT_EQ(r.data().timeCount, 0);
}

// ---- in the whole shell ----

}  // namespace
}  // namespace lf::level12test
