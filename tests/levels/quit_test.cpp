// A level's walkthrough played to its end, quit and continued before every step of one shard:
// the app goes to the background, is killed there and started again on the same storage folder,
// the level is opened again and its saved game continued; the game must come back as it was
// left, and the walkthrough must still finish. The run is chosen by the environment (the build
// registers one run per level, host and shard):
//   LF_WALKTHROUGH_LEVEL=1 LF_WALKTHROUGH_HOST=double|shell LF_WALKTHROUGH_SHARD=0/4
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

TEST(walkthrough, quit_and_continued_before_each_step_of_a_shard_it_finishes) {
  const std::string level = env("LF_WALKTHROUGH_LEVEL"), host = env("LF_WALKTHROUGH_HOST"),
                    shard = env("LF_WALKTHROUGH_SHARD");
  if (level.empty()) GTEST_SKIP() << "LF_WALKTHROUGH_LEVEL is not set";
  ASSERT_TRUE(host == "double" || host == "shell") << host;
  const size_t slash = shard.find('/');
  ASSERT_NE(slash, std::string::npos) << "LF_WALKTHROUGH_SHARD wants j/m, not " << shard;
  const int j = std::stoi(shard.substr(0, slash)), m = std::stoi(shard.substr(slash + 1));
  ASSERT_TRUE(m >= 1 && j >= 0 && j < m) << shard;
  Walkthrough w(std::stoi(level), host == "double" ? HostKind::Double : HostKind::Shell);
  ASSERT_FALSE(HasFailure());
  w.host().snapshots().setDir(w.host().snapshots().dir().parent_path() /
                              ("quits_" + std::to_string(j)));
  // The walkthrough's own last lines check the end (the completion stored, the map).
  w.playQuitting(j, m);
}

}  // namespace
}  // namespace lf::leveltest
