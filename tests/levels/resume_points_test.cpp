// The table of a level's resume points (resume_points.tsv): the rows it reads and the rows it
// refuses, with the line and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

using ::testing::HasSubstr;

// The process id in the name keeps test processes that run at the same time from writing over each
// other's tables. Removing the file is left to the caller.
std::filesystem::path writeTable(const std::string& name, const std::string& text) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("lf_resume_points_" + name + "_" + std::to_string(::getpid()) + ".tsv");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the path is handed to the reader.
  std::ofstream(file) << text;
  return file;
}

TEST(levels_resume_points, rows_of_a_case_are_read_in_order) {
  const auto file = writeTable("good",
                               "# case | hosts | after | before | leave | expect\n"
                               "\n"
                               "two_stops | both | glass | advance 3000; tap game.zoom1 | home | "
                               "assert-as-left; assert-label game main2\n"
                               "two_stops | shell | door | - | away | -\n");
  std::string error;
  const auto rows = readResumePoints(file, &error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line, 3);
  EXPECT_EQ(rows[0].name, "two_stops");
  EXPECT_EQ(rows[0].afterStep, "glass");
  // Commands parted by ";" come back trimmed, one to a line, each ended by a newline, the last one
  // too.
  EXPECT_EQ(rows[0].before, "advance 3000\ntap game.zoom1\n");
  EXPECT_EQ(rows[0].leave, "home");
  EXPECT_EQ(rows[0].expect, "assert-as-left\nassert-label game main2\n");
  EXPECT_TRUE(rows[0].on(HostKind::Double) && rows[0].on(HostKind::Shell));
  // A cell of "-" reads as the empty string.
  EXPECT_EQ(rows[1].before, "");
  EXPECT_EQ(rows[1].expect, "");
  EXPECT_FALSE(rows[1].on(HostKind::Double));
  EXPECT_TRUE(rows[1].on(HostKind::Shell));
  std::filesystem::remove(file);
}

TEST(levels_resume_points, a_bad_row_is_refused_with_its_line) {
  const struct {
    const char* row;
    const char* message;
  } cases[] = {
      {"a | both | glass | - | home", ":2: a row has 6 cells, not 5"},
      {"a | all | glass | - | home | -", ":2: hosts are double, shell or both, not 'all'"},
      {"a | both | glass | - | quit | -",
       ":2: a game is left by home, background, restart or away, not 'quit'"},
      {"A case | both | glass | - | home | -",
       ":2: a case is named in lower-case letters, digits and '_', not 'A case'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto file = writeTable("bad", std::string("ok | double | glass | - | home | -\n") +
                                            c.row + "\n");
    std::string error;
    EXPECT_TRUE(readResumePoints(file, &error).empty());
    EXPECT_THAT(error, HasSubstr(c.message));
    std::filesystem::remove(file);
  }
  std::string error;
  // A file that cannot be opened gives no rows either, but an error of its own.
  EXPECT_TRUE(readResumePoints("/nonexistent/resume_points.tsv", &error).empty());
  EXPECT_THAT(error, HasSubstr("cannot read"));
}

}  // namespace
}  // namespace lf::leveltest
