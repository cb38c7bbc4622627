// The fixture's description holds every instance name, label and symbol its code and the
// engine use.
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include "engine/uses.h"
#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

TEST(engine_movie, the_fixture_describes_what_the_engine_and_the_level_use) {
  auto level = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  auto shell = loadMovieFile(fixturePath("shell_double.json").string());
  ASSERT_TRUE(level) << level.error;
  ASSERT_TRUE(shell) << shell.error;
  MovieUses uses = levelfx::uses();
  for (const char* s : {"itemcollect", "KeyOpen", "battery", "end", "tick"})
    uses.symbols.push_back(s);
  EXPECT_EQ(checkMovie(*level.movie, uses, {shell.movie.get()}), std::vector<std::string>{});
}

// The task button and the hover label are addressed by the names the options give.
TEST(engine_movie, the_engine_uses_the_task_button_and_hover_label_its_options_name) {
  auto has = [](const MovieUses& u, const std::string& path) {
    for (const auto& p : u.paths)
      if (p.symbol == "GameMc_9" && p.path == path && p.at == "game") return true;
    return false;
  };
  MovieUses plain = engine::engineUses("GameMc_9", {});
  EXPECT_TRUE(has(plain, "task_mc"));
  EXPECT_TRUE(has(plain, "txtObject"));
  engine::EngineOptions o;
  o.tasks.buttonName = "task";
  o.strip.hoverLabelPath = "txtobjMc.txtObject";
  MovieUses renamed = engine::engineUses("GameMc_9", o);
  EXPECT_TRUE(has(renamed, "task"));
  EXPECT_TRUE(has(renamed, "txtobjMc.txtObject"));
  EXPECT_FALSE(has(renamed, "task_mc"));
  EXPECT_FALSE(has(renamed, "txtObject"));
}

}  // namespace
}  // namespace lf::enginetest
