// A headless script drives the economy the way the executable's --script runs do: taps on the
// level's buttons, the shell's panels and the stage's ad screen, waits on the virtual clock,
// and checks of the texts and the stored record.
#include "app/script/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell_economy/economy_run.h"

namespace lf::shell::econtest {
namespace {

// The commands a shell economy script adds to the standard ones.
script::Registry economyCommands(ShellRun& run, std::unique_ptr<HostedLevel>& level) {
  using script::ArgKind;
  using script::Outcome;
  script::Registry r = script::Registry::standard();
  r.add({"host-level",
         {{"LEVEL", ArgKind::Int}},
         [&run, &level](script::Context&, const script::Command& c) {
           level = hostLevel(run, c.integer(0));
           return level ? Outcome::pass() : Outcome::fail("the level could not be hosted");
         }});
  r.add({"assert-record",
         {{"KEY", ArgKind::Word}, {"VALUE", ArgKind::Text}},
         [&run](script::Context&, const script::Command& c) {
           const std::string got = run.storedRecord().get(c.arg(0)).toString();
           if (got == c.arg(1)) return Outcome::pass();
           return Outcome::fail(c.arg(0) + " is " + got + ", not " + c.arg(1));
         }});
  return r;
}

constexpr const char* kScript = R"(# a clue card bought on level 8, then a video watched in the shop
host-level 8
assert-text root.MC1.level.gameMc.txtCoins 7
tap root.MC1.level.gameMc.cardBtn
assert-visible root.mcHintPuzzleContainer true
tap root.mcHintPuzzleContainer.mcHintPuzzle.btnConfirm
assert-visible root.mcHintPuzzleContainer false
assert-record tcoin 2
assert-text root.MC1.level.gameMc.txtCoins 2
tap root.MC1.level.gameMc.earnBtn
assert-text root.mcEarnCoins.txtCoins 2
tap root.mcEarnCoins.mcWatchVideo
advance 200
assert-visible adScreen true
advance 15000
tap adScreen.btnClose
advance 200
assert-visible adScreen false
assert-record tcoin 7
assert-text root.mcEarnCoins.txtCoins 7
assert-text root.MC1.level.gameMc.txtCoins 7
tap root.mcEarnCoins.btnClose
assert-visible root.mcEarnCoins false
)";

TEST(shelleconomy_e2e_script, a_headless_script_buys_a_card_and_watches_a_video) {
  TempFolder dir;
  writeRecord(dir.path(), 7);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  std::unique_ptr<HostedLevel> level;
  script::Registry registry = economyCommands(run, level);
  script::Context ctx(*run.stage, run.loop);
  std::ostringstream out;
  ctx.setOutput(out);
  EXPECT_TRUE(script::runText(kScript, registry, ctx, "economy.script")) << out.str();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->log.answers, (std::vector<std::pair<std::string, bool>>{{"card", true}}));
}

}  // namespace
}  // namespace lf::shell::econtest
