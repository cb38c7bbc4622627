// Shared pieces of the net tests: a content server with a level folder, an event recorder,
// and a port where nothing listens.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/http.h"
#include "platform/time/loop.h"
#include "tools/content-server/testing/content_server_process.h"

namespace lf::nettest {

inline constexpr const char* kLevels = "farrowmere_assets/assets3/";

// Deterministic bytes that are not all alike, so a misplaced chunk would show.
inline std::string patternBytes(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 2463534242u;
  for (auto& c : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xff);
  }
  return s;
}

// One content server for a whole suite: starting a process per test would cost time.
class ServerSuite : public ::testing::Test {
 public:
  static inline std::unique_ptr<test::ContentServerProcess> server;
  static inline std::string bigFile;

  static void SetUpTestSuite() {
    server = std::make_unique<test::ContentServerProcess>();
    bigFile = patternBytes(3 * 1024 * 1024 + 17);
    server->writeFile(std::string(kLevels) + "Game22", bigFile);
    server->writeFile(std::string(kLevels) + "Game23", patternBytes(4000));
    server->writeFile(std::string(kLevels) + "LevelVersionCheck.xml",
                      "<versions><L22>2</L22><L23>1</L23></versions>");
    server->writeFile("probe.txt", "ok");
    ASSERT_TRUE(server->start()) << server->error();
  }
  static void TearDownTestSuite() {
    if (server) {
      EXPECT_EQ(server->stop(), 0) << "content-server did not exit cleanly";
    }
    server.reset();
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(server && server->running());
    ASSERT_TRUE(server->clearFaults());
  }
  static std::string level(int n) {
    return server->url(std::string(kLevels) + "Game" + std::to_string(n));
  }
};

// Records the events of one request and checks that each runs on the loop's thread.
struct Recorder {
  std::thread::id loopThread = std::this_thread::get_id();
  std::vector<std::pair<uint64_t, uint64_t>> progress;
  int completes = 0;
  int errors = 0;
  int offThread = 0;
  HttpResponse response;
  HttpError error;
  std::function<void()> onFirstProgress;  // optional hook

  bool done() const { return completes + errors > 0; }
  int events() const { return completes + errors + static_cast<int>(progress.size()); }

  HttpHandlers handlers() {
    HttpHandlers h;
    h.onProgress = [this](uint64_t loaded, uint64_t total) {
      if (std::this_thread::get_id() != loopThread) ++offThread;
      progress.emplace_back(loaded, total);
      if (progress.size() == 1 && onFirstProgress) onFirstProgress();
    };
    h.onComplete = [this](const HttpResponse& r) {
      if (std::this_thread::get_id() != loopThread) ++offThread;
      ++completes;
      response = r;
    };
    h.onError = [this](const HttpError& e) {
      if (std::this_thread::get_id() != loopThread) ++offThread;
      ++errors;
      error = e;
    };
    return h;
  }
};

// Runs the loop until pred holds, for at most realMs of wall time.
inline bool runFor(Loop& loop, const std::function<bool()>& pred, int realMs = 10000) {
  return loop.runUntil(pred, 1e12, realMs);
}

// Lets whatever is in flight arrive: runs the loop for realMs of wall time.
inline void settle(Loop& loop, int realMs = 150) {
  loop.runUntil([] { return false; }, 1e12, realMs);
}

// A loopback port that is bound but not listening: connections to it are refused.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      socklen_t len = sizeof a;
      getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
      port_ = ntohs(a.sin_port);
    }
  }
  ~RefusingPort() {
    if (fd_ >= 0) close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string url(const std::string& path = "x") const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback server of the test's own that answers every connection with `reply` as raw bytes
// (after reading the request head) and closes it: for answers a real server never gives.
class RawServer {
 public:
  explicit RawServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(fd_, 8) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~RawServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
  }
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;
  std::string url(const std::string& path = "x") const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
  }
  int port() const { return port_; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string head;
      char buf[1024];
      while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 2000) <= 0) break;
        const ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
      }
      (void)!send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      close(c);
    }
  }

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace lf::nettest
