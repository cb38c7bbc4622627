// One content server for a whole test suite, serving the signed test level files and the level
// version list the way the content server's level folder does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/local_analytics.h"
#include "tests/shell_hosting/harness.h"

namespace lf::shell::hostingtest {

// Packed at build time: the level files the suites serve.
inline const std::vector<int> kServedLevels = {17, 30, 31, 35, 40, 122, 180};
inline constexpr const char* kVersionList =
    "<versions><L30>3</L30><L31>2</L31><L40>1</L40><L5>9</L5></versions>";

class ServedSuite : public ::testing::Test {
 public:
  static inline std::unique_ptr<test::ContentServerProcess> server;

  static void SetUpTestSuite() {
    server = std::make_unique<test::ContentServerProcess>();
    for (int n : kServedLevels) serveLevel(n, n);
    server->writeFile(std::string(kLevelFolder) + "LevelVersionCheck.xml", kVersionList);
    ASSERT_TRUE(server->start()) << server->error();
  }
  static void TearDownTestSuite() {
    if (server) server->stop();
    server.reset();
  }
  // Serves the level file of `level` under the name of level `as`.
  static void serveLevel(int as, int level) {
    std::vector<uint8_t> b = bundleBytes(level);
    ASSERT_FALSE(b.empty()) << "no packed level file " << level;
    serveBytes(as, b);
  }
  static void serveBytes(int as, const std::vector<uint8_t>& b) {
    server->writeFile(std::string(kLevelFolder) + "Game" + std::to_string(as) + ".lfm",
                      std::string(b.begin(), b.end()));
  }
  static std::string levelPath(int n) {
    return std::string(kLevelFolder) + "Game" + std::to_string(n) + ".lfm";
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(server && server->running());
    ASSERT_TRUE(server->clearFaults());
  }
  RunOptions served() const {
    RunOptions o;
    o.server = server->baseUrl();
    return o;
  }
};

inline int eventsNamed(const std::filesystem::path& folder, const std::string& name,
                       const std::string& param = "", const std::string& value = "") {
  int n = 0;
  for (const AnalyticsRecord& r : readAnalyticsLog(folder))
    if (r.event == name && (param.empty() || r.params.value(param, "") == value)) ++n;
  return n;
}

}  // namespace lf::shell::hostingtest
