// The frame the walked-screen audits share (screen_audit.h), on level 254's walkthrough: which
// screens its rules are given, in which languages, and where it says a fault was seen.
#include "tests/levels/screen_audit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/frame/screens/texts.h"
#include "shell/frame/tables.h"

namespace lf::leveltest {
namespace {

// A rule that names every view it is given reads each new screen once, only after a frame has
// run and only while the level is hosted, in each of the 25 languages; each fault stands once,
// after its language, with a line of the walkthrough that ran a frame.
TEST(levels_audit, the_screen_walk_reads_each_new_screen_once_in_every_language) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(254, HostKind::Shell);
  std::map<int, std::vector<std::string>> keys;  // by language, the screens the rule was given
  std::set<std::string> views;
  const ScreenAudit audit{.afterFrames = true,
                          .hostedOnly = true,
                          .key = byPathAndText,
                          .everyLanguage = true,
                          .rules = {[&](const Screen& s) {
                            keys[s.language].push_back(byPathAndText(s));
                            views.insert(s.view);
                            return std::vector<std::string>{"seen " + s.view};
                          }}};
  const WalkedFaults walked = walkScreens(w, audit);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(walked.error, "");
  ASSERT_GT(walked.screens, 1u);
  EXPECT_EQ(views.count(""), 0u) << "a rule was given a screen with no level hosted";
  EXPECT_EQ(keys.count(0), 0u) << "a rule was given a screen in no language of its own";
  ASSERT_EQ(keys.size(), static_cast<size_t>(shell::texts::kLanguageCount));
  // (the first language's screens, in the first language's words, told apart: each read once)
  const std::vector<std::string>& first = keys.begin()->second;
  EXPECT_EQ(first.size(), walked.screens);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
  for (const auto& [n, read] : keys) EXPECT_EQ(read.size(), walked.screens) << "language " << n;
  EXPECT_EQ(walked.faults.size(), views.size() * shell::texts::kLanguageCount) << walked.listed();
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n)
    for (const auto& view : views)
      EXPECT_EQ(
          walked.faults.count(std::string(shell::tables::kLanguages[n - 1]) + ": seen " + view), 1u)
          << view << " in language " << n;
  for (const auto& [f, where] : walked.faults) {
    EXPECT_NE(where.find("walkthrough.script:"), std::string::npos) << f << ": " << where;
    EXPECT_TRUE(where.find(" advance") != std::string::npos ||
                where.find(" wait") != std::string::npos)
        << f << ": first seen after " << where << ", which runs no frame";
  }
}

}  // namespace
}  // namespace lf::leveltest
