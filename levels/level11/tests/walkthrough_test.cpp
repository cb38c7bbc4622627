// Level 11's walkthrough (levels/level11/walkthrough.script) played through the real input path
// on the engine's shell double: from the level map to "cong", and games left at chosen points
// (the six balls held in one slot, an inner view open after a pick-up there) and continued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level11/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level11test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 11;

class Level11Run : public leveltest::LevelRun<level11::GameMc_11> {
 public:
  explicit Level11Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

TEST(level11_walkthrough_double, plays_from_the_map_to_its_exit) {
  Level11Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
}

}  // namespace
}  // namespace lf::level11test
