// Runs the content-server binary for a test: on a content folder (its own temporary folder
// unless one is given), on a port chosen by the system, with faults set at run time through
// the server's control endpoint. The process is stopped by stop() or the destructor, and
// also ends when the test process dies.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lf::test {

class ContentServerProcess {
 public:
  struct Options {
    std::filesystem::path root;       // empty: a fresh temporary folder, removed afterwards
    std::vector<std::string> faults;  // "PATH=MODE", given on the command line
    std::string binary;               // empty: the content-server built with this project
    int startTimeoutMs = 10000;
  };

  ContentServerProcess();
  explicit ContentServerProcess(Options options);
  ~ContentServerProcess();
  ContentServerProcess(const ContentServerProcess&) = delete;
  ContentServerProcess& operator=(const ContentServerProcess&) = delete;

  // Starts the server and waits for its port. False (with error()) when it did not come up.
  bool start();
  // Stops the server (SIGTERM, then SIGKILL after 5 s). Returns its exit status, -1 if none.
  int stop();
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  int port() const { return port_; }
  std::string baseUrl() const;                   // "http://127.0.0.1:<port>/"
  std::string url(std::string_view path) const;  // baseUrl() + path (a leading "/" is dropped)
  const std::filesystem::path& root() const { return root_; }
  const std::string& error() const { return error_; }

  // Writes a file under the content root, making its folders.
  void writeFile(std::string_view relPath, std::string_view bytes) const;

  // Through the control endpoint; true when the server accepted the change.
  bool setFault(std::string_view path, std::string_view mode);
  bool clearFault(std::string_view path);
  bool clearFaults();

  static std::string defaultBinary();

 private:
  bool control(const std::string& target);

  Options options_;
  std::filesystem::path root_;
  bool ownRoot_ = false;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace lf::test
