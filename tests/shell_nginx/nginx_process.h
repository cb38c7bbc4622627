// Runs Debian's nginx for a test, as the test's own process: on free 127.0.0.1 ports, with a
// configuration the test writes, its logs and temporary folders in a folder of its own, and
// stopped by its process id (it also ends when the test process dies).
//
//   NginxProcess nginx({.servers = 2});
//   nginx.start([&](const NginxProcess& n) {
//     return "server { listen 127.0.0.1:" + std::to_string(n.port(0)) + "; root /srv; }";
//   });
//   ASSERT_TRUE(nginx.running()) << nginx.error();
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lf::test {

class NginxProcess {
 public:
  struct Options {
    int servers = 1;     // how many free ports to hand out (port(0) ... port(servers - 1))
    std::string binary{};  // empty: the one findBinary() finds
    int startTimeoutMs = 10000;
  };
  // The http block's contents (server blocks, cache zones), written once the ports are known.
  using ConfigFn = std::function<std::string(const NginxProcess&)>;

  NginxProcess() : NginxProcess(Options{}) {}
  explicit NginxProcess(Options options);
  ~NginxProcess();
  NginxProcess(const NginxProcess&) = delete;
  NginxProcess& operator=(const NginxProcess&) = delete;

  // Writes the configuration and starts nginx; false (with error()) when it did not come up:
  // not installed, a bad configuration (its log says why), or no port to listen on.
  bool start(const ConfigFn& http);
  // Stops it by its process id (SIGTERM, then SIGKILL after 5 s).
  void stop();
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  int port(int i = 0) const { return ports_.at(static_cast<size_t>(i)); }
  std::string baseUrl(int i = 0, const std::string& scheme = "http") const;
  // The folder of its configuration, logs, caches and anything else the test puts there.
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path accessLog() const { return dir_ / "access.log"; }
  // The access log's lines that contain `text`. A line reads
  // "GET /path?query HTTP/1.1 200 enc=gzip len=- rt=0.004" (the Content-Encoding and
  // Content-Length sent, "-" for none, and the seconds the answer took).
  int logged(const std::string& text) const;
  // The seconds the last answer whose line contains `text` took; -1 when there is none.
  double answerSeconds(const std::string& text) const;
  std::string errorLog() const;
  const std::string& error() const { return error_; }

  // Debian's nginx in /usr/sbin (or one in /usr/local/sbin, /usr/bin); empty when none.
  static std::string findBinary();

 private:
  bool launch(const ConfigFn& http);

  Options options_;
  std::filesystem::path dir_;
  std::vector<int> ports_;
  pid_t pid_ = -1;
  std::string error_;
};

// A file of `size` bytes that takes no disk space (a hole), for oversized answers.
bool makeSparseFile(const std::filesystem::path& file, uint64_t size);

}  // namespace lf::test
