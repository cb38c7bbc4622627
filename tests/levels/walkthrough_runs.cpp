// The runs of a level's walkthrough that the build registers for every level folder holding a
// walkthrough.script (cmake/LfLevel.cmake), chosen by the environment:
//   LF_WALKTHROUGH_LEVEL=1 LF_WALKTHROUGH_HOST=double|shell and one of
//   LF_WALKTHROUGH_SHARD=0/4    quit and continued before each step of one shard of its steps
//   LF_WALKTHROUGH_HINTS=1      with its hint points (hint_points.tsv), to the end
//   LF_WALKTHROUGH_CASE=NAME    one case of its resume points (resume_points.tsv), to the end
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The walkthrough of the level and host the environment names, its pictures in `folder`.
std::unique_ptr<Walkthrough> walkthrough(const std::string& folder) {
  const std::string level = env("LF_WALKTHROUGH_LEVEL"), host = env("LF_WALKTHROUGH_HOST");
  if (level.empty()) return nullptr;
  EXPECT_TRUE(host == "double" || host == "shell") << host;
  auto w = std::make_unique<Walkthrough>(std::stoi(level),
                                         host == "double" ? HostKind::Double : HostKind::Shell);
  w->host().snapshots().setDir(w->host().snapshots().dir().parent_path() / folder);
  return w;
}

// The app goes to the background, is killed there and started again on the same storage
// folder, the level is opened again and its saved game continued; the game must come back as it
// was left, and the walkthrough must still finish.
TEST(walkthrough, quit_and_continued_before_each_step_of_a_shard_it_finishes) {
  const std::string shard = env("LF_WALKTHROUGH_SHARD");
  if (shard.empty()) GTEST_SKIP() << "LF_WALKTHROUGH_SHARD is not set";
  const size_t slash = shard.find('/');
  ASSERT_NE(slash, std::string::npos) << "LF_WALKTHROUGH_SHARD wants j/m, not " << shard;
  const int j = std::stoi(shard.substr(0, slash)), m = std::stoi(shard.substr(slash + 1));
  ASSERT_TRUE(m >= 1 && j >= 0 && j < m) << shard;
  auto w = walkthrough("quits_" + std::to_string(j));
  if (!w) GTEST_SKIP() << "LF_WALKTHROUGH_LEVEL is not set";
  ASSERT_FALSE(HasFailure());
  // The walkthrough's own last lines check the end (the completion stored, the map).
  w->playQuitting(j, m);
}

TEST(walkthrough, to_the_exit_with_its_hints) {
  if (env("LF_WALKTHROUGH_HINTS").empty()) GTEST_SKIP() << "LF_WALKTHROUGH_HINTS is not set";
  auto w = walkthrough("hints");
  if (!w) GTEST_SKIP() << "LF_WALKTHROUGH_LEVEL is not set";
  ASSERT_FALSE(HasFailure());
  w->playWithHints();
}

TEST(walkthrough, left_and_continued_at_its_resume_points) {
  const std::string name = env("LF_WALKTHROUGH_CASE");
  if (name.empty()) GTEST_SKIP() << "LF_WALKTHROUGH_CASE is not set";
  auto w = walkthrough("case_" + name);
  if (!w) GTEST_SKIP() << "LF_WALKTHROUGH_LEVEL is not set";
  ASSERT_FALSE(HasFailure());
  w->playCase(name);
}

}  // namespace
}  // namespace lf::leveltest
