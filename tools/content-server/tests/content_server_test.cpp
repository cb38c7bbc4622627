/*
 * Checks the path and fault parsers by direct calls, and the rest through a real server process
 * spoken to over plain sockets. Raw sockets matter because an HTTP client library could tidy up a
 * path, decode chunks or reject the broken answers that the faults produce on purpose. The fixture
 * shares one process and folder among its tests and clears the faults before each; the streaming
 * and command-line tests start processes of their own, as they need a special environment or
 * special arguments.
 */
#include "tools/content-server/content_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/content-server/testing/content_server_process.h"

namespace lf::contentserver {
namespace {

// An empty result and a refusal differ: "/" names the root itself, while "" is no path. A ".."
// component is refused even where it would stay inside, as in "/a/../b", but "..hidden" is an
// ordinary name.
TEST(contentserver_paths, normalises_or_refuses) {
  const struct {
    const char* in;
    std::optional<std::string> want;
  } cases[] = {
      {"/a/b", "a/b"},
      {"/a/./b/", "a/b"},
      {"/a//b", "a/b"},
      {"/", ""},
      {"/farrowmere_assets/assets3/Game22", "farrowmere_assets/assets3/Game22"},
      {"/..", std::nullopt},
      {"/a/../b", std::nullopt},
      {"/a/..", std::nullopt},
      {"//etc/passwd", std::nullopt},
      {"a/b", std::nullopt},
      {"", std::nullopt},
      {"/a\\..\\b", std::nullopt},
      {"/..hidden", "..hidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(normalizePath(c.in), c.want);
  }
  // The explicit length of 4 keeps the NUL and the "b"; built from the bare literal, the string
  // would end at "/a" and be accepted.
  EXPECT_EQ(normalizePath(std::string("/a\0b", 4)), std::nullopt);
}

TEST(contentserver_faults, parses_each_mode) {
  const auto s = parseFault("status:503");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->kind, FaultKind::Status);
  EXPECT_EQ(s->value, 503);
  EXPECT_EQ(parseFault("truncate:10")->kind, FaultKind::Truncate);
  EXPECT_EQ(parseFault("truncate:10")->value, 10);
  EXPECT_EQ(parseFault("stall:300")->value, 300);
  EXPECT_EQ(parseFault("wronglength")->kind, FaultKind::WrongLength);
  EXPECT_EQ(parseFault("close")->kind, FaultKind::Close);
  EXPECT_EQ(parseFault("chunked")->kind, FaultKind::Chunked);
  const auto r = parseFault("redirect301:/a/b?c");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, FaultKind::Redirect);
  EXPECT_EQ(r->value, 301);
  EXPECT_EQ(r->target, "/a/b?c");
  EXPECT_EQ(parseFault("redirect302:http://127.0.0.1:1/x")->value, 302);
  // 99 and 600 lie just outside the accepted status codes. The others lack an argument, carry one
  // where none belongs, have a malformed number or name an unknown mode.
  for (const char* bad : {"", "status", "status:", "status:abc", "status:99", "status:600",
                          "truncate:-1", "stall:1.5", "close:1", "wronglength:3", "explode",
                          "chunked:1", "redirect302", "redirect302:", "redirect303:/x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseFault(bad));
  }
}

// A raw HTTP/1.1 exchange, so that paths reach the server exactly as written.
struct RawAnswer {
  int status = 0;  // 0: no answer
  std::string head;
  std::string body;
};

// Takes the request line without its line end. Status stays 0 when connecting or sending fails, or
// when no complete header arrives within timeoutMs; a body cut short is still returned, which the
// truncate check relies on.
RawAnswer rawRequest(int port, const std::string& requestLine, int timeoutMs = 3000) {
  RawAnswer out;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return out;
  }
  // Connection: close makes the server hang up after its answer, so the loop below can read to end
  // of file without interpreting lengths or chunks.
  const std::string req = requestLine + "\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  if (send(fd, req.data(), req.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(req.size())) {
    close(fd);
    return out;
  }
  std::string all;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Worked out anew each round, so that an answer trickling in cannot stretch the total wait
    // past timeoutMs.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[4096];
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    all.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  const size_t end = all.find("\r\n\r\n");
  if (all.rfind("HTTP/1.1 ", 0) != 0 || end == std::string::npos) return out;
  // "HTTP/1.1 " takes nine characters, so for "HTTP/1.1 503 ..." the three from index 9 are "503".
  out.status = std::stoi(all.substr(9, 3));
  out.head = all.substr(0, end);
  out.body = all.substr(end + 4);
  return out;
}

std::string contentLengthOf(const std::string& head) {
  const std::string key = "Content-Length: ";
  const size_t at = head.find(key);
  if (at == std::string::npos) return "";
  // The head has lost its final line end, so for the last header find gives npos; the count is
  // then huge and substr stops at the end of the string.
  return head.substr(at + key.size(), head.find("\r\n", at) - at - key.size());
}

// The process and both folders live for the whole suite, so files written by one test would be
// seen by the next; only faults are reset.
class contentserver_process : public ::testing::Test {
 protected:
  static inline std::unique_ptr<test::ContentServerProcess> server;
  static inline std::filesystem::path outside;

  static void SetUpTestSuite() {
    server = std::make_unique<test::ContentServerProcess>();
    server->writeFile("farrowmere_assets/assets3/Game22", "0123456789");
    server->writeFile("farrowmere_assets/assets3/LevelVersionCheck.xml", "<v><L22>2</L22></v>");
    // A secret beside the content folder, and a link inside the folder that points at it.
    outside = server->root().parent_path() / (server->root().filename().string() + "-secret");
    std::filesystem::create_directories(outside);
    { std::ofstream(outside / "secret.txt") << "secret"; }
    std::filesystem::create_symlink(outside / "secret.txt", server->root() / "link.txt");
    ASSERT_TRUE(server->start()) << server->error();
  }
  static void TearDownTestSuite() {
    // Stopped explicitly because the destructor would discard the exit status.
    EXPECT_EQ(server->stop(), 0) << "stops cleanly on SIGTERM";
    server.reset();
    std::filesystem::remove_all(outside);
  }
  // Clearing before the test rather than after it also covers one that stopped early at a failed
  // assertion.
  void SetUp() override { ASSERT_TRUE(server->clearFaults()); }
  int port() const { return server->port(); }
};

TEST_F(contentserver_process, serves_files_with_their_length) {
  RawAnswer a = rawRequest(port(), "GET /farrowmere_assets/assets3/Game22 HTTP/1.1");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "0123456789");
  EXPECT_EQ(contentLengthOf(a.head), "10");

  a = rawRequest(port(), "GET /farrowmere_assets/assets3/LevelVersionCheck.xml?1712 HTTP/1.1");
  EXPECT_EQ(a.status, 200) << "a query string is ignored";
  EXPECT_EQ(a.body, "<v><L22>2</L22></v>");

  a = rawRequest(port(), "HEAD /farrowmere_assets/assets3/Game22 HTTP/1.1");
  EXPECT_EQ(a.status, 200);
  // HEAD states the length that GET would have, though no body follows.
  EXPECT_EQ(contentLengthOf(a.head), "10");
  EXPECT_EQ(a.body, "");
}

TEST_F(contentserver_process, missing_files_and_folders_are_not_found) {
  EXPECT_EQ(rawRequest(port(), "GET /farrowmere_assets/assets3/Game99 HTTP/1.1").status, 404);
  // This folder exists, yet a folder gets the same answer as a missing file, with or without a
  // path below the root.
  EXPECT_EQ(rawRequest(port(), "GET /farrowmere_assets/ HTTP/1.1").status, 404);
  EXPECT_EQ(rawRequest(port(), "GET / HTTP/1.1").status, 404);
}

TEST_F(contentserver_process, paths_cannot_leave_the_folder) {
  // The secret really exists at "<root>/../<name>-secret/secret.txt", so a server that followed
  // ".." would return it and fail the test.
  const std::string secret = "/" + outside.filename().string() + "/secret.txt";
  for (const std::string& target :
       std::vector<std::string>{"/.." + secret, "/farrowmere_assets/../.." + secret,
                                "/%2e%2e" + secret, "/farrowmere_assets/%2E%2E/%2E%2E" + secret,
                                "//etc/passwd", "/%2Fetc%2Fpasswd", "/..%5C..%5Cetc%5Cpasswd"}) {
    SCOPED_TRACE(target);
    // %2e, %2F and %5C stand for ".", "/" and "\", so these targets turn dangerous only once
    // decoded; the check has to come after decoding.
    const RawAnswer a = rawRequest(port(), "GET " + target + " HTTP/1.1");
    EXPECT_TRUE(a.status == 400 || a.status == 404) << a.status;
    // The target holds this word too, so an error page that echoes the path would also fail.
    EXPECT_EQ(a.body.find("secret"), std::string::npos);
  }
  // Nothing in this path looks wrong, so it can be refused only by looking at where the link
  // leads.
  const RawAnswer link = rawRequest(port(), "GET /link.txt HTTP/1.1");
  EXPECT_EQ(link.status, 404) << "a link out of the folder is not followed";
}

TEST_F(contentserver_process, faults_set_through_the_control_endpoint) {
  const std::string game = "farrowmere_assets/assets3/Game22";
  // The steps below build on each other: a new fault for the same path replaces the one before it.
  ASSERT_TRUE(server->setFault(game, "status:503"));
  EXPECT_EQ(rawRequest(port(), "GET /" + game + " HTTP/1.1").status, 503);

  ASSERT_TRUE(server->setFault("/" + game, "truncate:4"));  // leading "/" is optional
  RawAnswer a = rawRequest(port(), "GET /" + game + " HTTP/1.1");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(contentLengthOf(a.head), "10");
  // The stated length stays 10 while four bytes arrive, which is how a client recognises a broken
  // download.
  EXPECT_EQ(a.body, "0123");

  ASSERT_TRUE(server->setFault(game, "wronglength"));
  a = rawRequest(port(), "GET /" + game + " HTTP/1.1");
  // Only the direction of the lie is checked, not its size.
  EXPECT_GT(std::stoi(contentLengthOf(a.head)), 10);
  EXPECT_EQ(a.body, "0123456789");

  ASSERT_TRUE(server->setFault(game, "close"));
  a = rawRequest(port(), "GET /" + game + " HTTP/1.1");
  EXPECT_EQ(a.status, 0) << "no answer at all";

  ASSERT_TRUE(server->setFault(game, "chunked"));
  a = rawRequest(port(), "GET /" + game + " HTTP/1.1");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(contentLengthOf(a.head), "") << "no stated length";
  EXPECT_NE(a.head.find("Transfer-Encoding: chunked"), std::string::npos) << a.head;
  // rawRequest does not decode chunks: "a" is the chunk size 10 in hexadecimal, and the chunk of
  // size 0 ends the body.
  EXPECT_EQ(a.body, "a\r\n0123456789\r\n0\r\n\r\n");

  ASSERT_TRUE(server->setFault(game, "redirect301:/elsewhere/Game22"));
  a = rawRequest(port(), "GET /" + game + " HTTP/1.1");
  EXPECT_EQ(a.status, 301);
  EXPECT_NE(a.head.find("Location: /elsewhere/Game22"), std::string::npos) << a.head;

  ASSERT_TRUE(server->setFault(game, "stall:300"));
  // A wait of 100 ms gives up inside the stall of 300 ms; the next request allows 3000 ms and gets
  // the normal answer.
  EXPECT_EQ(rawRequest(port(), "GET /" + game + " HTTP/1.1", 100).status, 0) << "still waiting";
  EXPECT_EQ(rawRequest(port(), "GET /" + game + " HTTP/1.1", 3000).body, "0123456789");

  ASSERT_TRUE(server->clearFault(game));
  EXPECT_EQ(rawRequest(port(), "GET /" + game + " HTTP/1.1").status, 200);

  // With the fault just cleared, the final 200 shows that a refused change leaves nothing behind.
  EXPECT_FALSE(server->setFault(game, "explode"));
  EXPECT_FALSE(server->setFault("../x", "close"));
  EXPECT_EQ(rawRequest(port(), "GET /" + game + " HTTP/1.1").status, 200);
}

// Kilobytes of a process's peak resident memory (VmHWM), -1 when unknown.
long peakKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  // The label is six characters long; atol skips the blanks after it and stops before the unit, so
  // "VmHWM:   5120 kB" gives 5120.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Reads a whole answer and throws it away; the number of bytes received.
uint64_t drain(int port, const std::string& target) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  uint64_t total = 0;
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    const std::string req =
        "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size())) {
      // This buffer belongs to the test process, so it does not count in the server's measured
      // memory.
      std::vector<char> buf(1 << 20);
      for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The 10 seconds apply to each wait for data, not to the whole transfer.
        if (poll(&p, 1, 10000) <= 0) break;
        const ssize_t n = recv(fd, buf.data(), buf.size(), 0);
        if (n <= 0) break;
        total += static_cast<uint64_t>(n);
      }
    }
  }
  close(fd);
  return total;
}

// A large file goes out piece by piece, with a length and in chunks: the server's memory does
// not grow with it.
TEST(contentserver_stream, large_files_are_streamed) {
  // Under AddressSanitizer freed blocks wait in a quarantine (256 MB by default) before they
  // are reused, and would count as resident here: a small one measures what the server keeps.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Copied because setenv may invalidate the pointer from getenv; from here on asan only tells
  // whether the variable was set.
  const std::string saved = asan ? asan : "";
  setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "quarantine_size_mb=4").c_str(), 1);
  test::ContentServerProcess server;
  // The child inherits the environment at this moment. The result is asserted only after the
  // variable is restored, since a failed ASSERT leaves the function at once.
  const bool started = server.start();
  if (asan)
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  else
    unsetenv("ASAN_OPTIONS");
  ASSERT_TRUE(started) << server.error();

  constexpr uint64_t kSize = 256ull << 20;
  const std::string big = "farrowmere_assets/assets3/Game40";
  server.writeFile(big, "");
  std::filesystem::resize_file(server.root() / big, kSize);  // a hole: no disk space
  // Taken after startup and before the first download, so that the cost of starting up is not
  // counted as growth.
  const long before = peakKb(server.pid());
  ASSERT_GT(before, 0);
  // Headers are counted too, so a complete answer exceeds the 268435456 bytes of the file.
  EXPECT_GT(drain(server.port(), "/" + big), kSize);
  ASSERT_TRUE(server.setFault(big, "chunked"));
  EXPECT_GT(drain(server.port(), "/" + big), kSize);
  // The peak never falls, so one reading covers both downloads. The limit is 32 MiB, an eighth of
  // the file, so holding the file whole in memory would exceed it.
  EXPECT_LT(peakKb(server.pid()) - before, 32 * 1024) << "peak memory grew with the file";
  EXPECT_EQ(server.stop(), 0);
}

TEST(contentserver_cli, faults_set_on_the_command_line_apply) {
  test::ContentServerProcess::Options o;
  o.faults = {"a.bin=status:418"};
  test::ContentServerProcess s(o);
  s.writeFile("a.bin", "abc");
  s.writeFile("b.bin", "abc");
  ASSERT_TRUE(s.start()) << s.error();
  EXPECT_EQ(rawRequest(s.port(), "GET /a.bin HTTP/1.1").status, 418);
  // The second file shows that the fault holds for its own path only.
  EXPECT_EQ(rawRequest(s.port(), "GET /b.bin HTTP/1.1").status, 200);
  EXPECT_EQ(s.stop(), 0);
}

TEST(contentserver_cli, bad_arguments_keep_it_from_starting) {
  for (auto faults : {std::vector<std::string>{"a.bin=explode"}, {"no-equals-sign"}}) {
    test::ContentServerProcess::Options o;
    o.faults = faults;
    o.startTimeoutMs = 3000;
    test::ContentServerProcess s(o);
    // The server exits with status 2 before printing its line, so start() meets end of file
    // without waiting out the timeout, then reaps the child, which is why running() is false.
    EXPECT_FALSE(s.start());
    EXPECT_FALSE(s.running());
  }
  test::ContentServerProcess::Options o;
  // The command line accepts only an existing folder. As a given root it is not created here
  // either.
  o.root = "/nonexistent/content/folder";
  test::ContentServerProcess s(o);
  EXPECT_FALSE(s.start());
}

}  // namespace
}  // namespace lf::contentserver
