/*
 * Drives the local analytics service and checks the log it leaves on disk. Events are logged into
 * a temporary folder, then read back either as raw text through parseLines, which proves the line
 * format, or as records through readAnalyticsLog, which proves what the reader accepts. The loop
 * supplies the time, so stamps can be compared as exact numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/local_analytics.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

// Splits on line feeds and parses each piece strictly. For "{}\n{}\n" the pieces start at 0 and 3,
// and start ends at 6, the text size, so no empty last piece is parsed. A final line without its
// line feed fails the test but is still parsed.
std::vector<nlohmann::json> parseLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "every line ends in a line feed";
    if (end == std::string::npos) end = text.size();
    out.push_back(nlohmann::json::parse(text.substr(start, end - start)));  // throws if invalid
    start = end + 1;
  }
  return out;
}

class services_analytics : public ::testing::Test {
 protected:
  services_analytics() { loop.setEpochBase(1700000000000.0); }
  Loop loop;
  test::TempDir dir;
};

TEST_F(services_analytics, each_event_is_one_json_line_written_at_once) {
  LocalAnalytics analytics(loop, dir.path());
  ASSERT_TRUE(analytics.initialise());
  // The stamp is the epoch base plus the loop time, hence 1700000000000 + 250 below.
  loop.advance(250);
  analytics.logEvent("LEVEL_START", {{analytics_param::kLevelName, "7"},
                                     {analytics_param::kContentType, "LEVEL_STARTED"}});
  // Read while the service is still open: each event is flushed as it is logged.
  auto lines = parseLines(test::readText(dir / kAnalyticsLogName));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["t"].get<double>(), 1700000000250.0);
  EXPECT_EQ(lines[0]["event"], "LEVEL_START");
  EXPECT_EQ(lines[0]["params"],
            (nlohmann::json{{"level_name", "7"}, {"content_type", "LEVEL_STARTED"}}));

  analytics.appOpen({{analytics_param::kValue, "Player Entry"}});
  lines = parseLines(test::readText(dir / kAnalyticsLogName));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], kAppOpenEvent);
  EXPECT_EQ(lines[1]["params"]["value"], "Player Entry");
}

TEST_F(services_analytics, later_runs_append) {
  {
    LocalAnalytics first(loop, dir.path());
    // There is no initialise() here: logging alone must be enough to create the file and write the
    // record.
    first.logEvent("A");
  }
  // The first service is gone by now, so this one meets a file that already holds A. Finding A at
  // index 0 afterwards shows that the file was extended, not truncated.
  LocalAnalytics second(loop, dir.path());
  second.logEvent("B");
  second.logEvent("C");
  auto records = readAnalyticsLog(dir.path());
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].event, "A");
  EXPECT_EQ(records[2].event, "C");
  // An event logged without parameters is stored with an empty object, not with null.
  EXPECT_TRUE(records[0].params.is_object());
  EXPECT_TRUE(records[0].params.empty());
}

TEST_F(services_analytics, values_become_json) {
  LocalAnalytics analytics(loop, dir.path());
  // The undefined member must vanish and the nested array must survive, which shows that the
  // conversion goes into records and arrays.
  auto record = Object::make(
      {{"n", Value(3)}, {"skip", Value()}, {"arr", Value(Array::make({Value(1), Value("x")}))}});
  // The bad text is written as two literals because b is a hex digit: joined, the escape would
  // read as \xffb.
  analytics.logEvent("KINDS", {{"int", Value(25)},
                               {"double", Value(1.5)},
                               {"nan", Value(std::numeric_limits<double>::quiet_NaN())},
                               {"bool", Value(true)},
                               {"null", Value::null()},
                               {"undefined", Value()},
                               {"record", Value(record)},
                               {"bad utf8", Value(std::string("a\xff"
                                                              "b"))}});
  auto records = readAnalyticsLog(dir.path());
  ASSERT_EQ(records.size(), 1u);
  const nlohmann::json& p = records[0].params;
  EXPECT_EQ(p["int"], 25);
  EXPECT_EQ(p["double"], 1.5);
  // JSON has no NaN, so it arrives as null, just like the explicit null. Only the undefined value
  // loses its key.
  EXPECT_TRUE(p["nan"].is_null());
  EXPECT_EQ(p["bool"], true);
  EXPECT_TRUE(p["null"].is_null());
  EXPECT_FALSE(p.contains("undefined"));
  EXPECT_EQ(p["record"], (nlohmann::json{{"n", 3}, {"arr", {1, "x"}}}));
  // The byte 0xff cannot occur in UTF-8. Only the type is checked, which leaves the replacement
  // text open.
  EXPECT_TRUE(p["bad utf8"].is_string());
}

TEST_F(services_analytics, a_failing_write_is_traced_and_never_throws) {
  // The storage "folder" is a file: the log cannot be opened.
  std::ofstream(dir / "blocked") << "x";
  // The recorder starts before the service, so a warning from initialise() is caught as well.
  test::TraceRecorder traces;
  LocalAnalytics analytics(loop, dir / "blocked");
  EXPECT_FALSE(analytics.initialise());
  EXPECT_NO_THROW(analytics.logEvent("A"));
  EXPECT_NO_THROW(analytics.logEvent("B"));
  EXPECT_GE(traces.count(TraceLevel::Warn, "analytics"), 1);
  EXPECT_TRUE(readAnalyticsLog(dir / "blocked").empty());
}

TEST_F(services_analytics, reader_skips_lines_that_are_not_records) {
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the reader opens it. The last record lacks a line feed and must still be read. Three lines are
  // dropped but two warnings are expected, so not every skipped line is reported.
  std::ofstream(dir / kAnalyticsLogName) << "{\"t\":1,\"event\":\"A\",\"params\":{}}\n"
                                         << "not json\n"
                                         << "{\"t\":2,\"event\":\"B\"}\n"
                                         << "\n"
                                         << "{\"t\":3,\"event\":\"C\",\"params\":{\"k\":\"v\"}}";
  test::TraceRecorder traces;
  auto records = readAnalyticsLog(dir.path());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].event, "A");
  EXPECT_EQ(records[1].event, "C");
  EXPECT_EQ(records[1].params["k"], "v");
  EXPECT_EQ(traces.count(TraceLevel::Warn, "analytics"), 2);
}

}  // namespace
}  // namespace lf
