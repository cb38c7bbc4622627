// Small fixtures shared by the services tests: a temporary folder and a trace recorder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trace/trace.h"

namespace lf::test {

// Owns one folder from construction to destruction, contents included. It cannot be copied, since
// the copy's destructor would delete a folder still in use.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lf-services-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `tmpl` itself holds the real name.
    char* made = mkdtemp(tmpl.data());
    if (made == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Records every trace line (all levels) while it lives.
class TraceRecorder {
 public:
  struct Line {
    TraceLevel level;
    std::string tag;
    std::string msg;
  };
  TraceRecorder() {
    // The sink captures `this`, hence no copying. Recorders that overlap must end in reverse
    // order, so that each puts back the sink it replaced.
    previous_ = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
      lines_.push_back({level, std::string(tag), std::string(msg)});
    });
  }
  ~TraceRecorder() { setTraceSink(previous_); }
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool anyContains(const std::string& text) const {
    for (const Line& l : lines_)
      if (l.msg.find(text) != std::string::npos || l.tag.find(text) != std::string::npos)
        return true;
    return false;
  }
  // Matches level and whole tag exactly, unlike the substring search above.
  int count(TraceLevel level, const std::string& tag) const {
    int n = 0;
    for (const Line& l : lines_)
      if (l.level == level && l.tag == tag) ++n;
    return n;
  }

 private:
  TraceSink previous_;
  std::vector<Line> lines_;
};

}  // namespace lf::test
