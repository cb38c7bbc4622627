// The local content server: serves a folder read-only over HTTP on 127.0.0.1, with per-path
// fault modes so that tests can exercise every download failure.
//
//   GET/HEAD /<path>                       the file <root>/<path>, with its Content-Length
//   POST /__control/fault?path=P&mode=M    sets the fault of path P (loopback clients only)
//   POST /__control/clear[?path=P]         clears one fault, or all of them
//
// Fault modes: status:<code>, truncate:<bytes>, wronglength, stall:<ms>, close, and two that
// are no faults but answers a test wants to meet: chunked (the file without a stated length)
// and redirect301:<location> / redirect302:<location>.
// Control requests are POSTs with an empty body (a Content-Length of 0 is required).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lf::contentserver {

enum class FaultKind {
  Status,       // answers with this status code instead of the file
  Truncate,     // states the file's full length, sends `value` bytes, then closes
  WrongLength,  // states a length larger than the body, sends the body, then closes
  Stall,        // waits `value` ms before answering normally
  Close,        // closes the connection without any answer
  Chunked,      // sends the file in chunks, without a Content-Length
  Redirect,     // answers `value` (301 or 302) with Location: `target`
};

struct Fault {
  FaultKind kind = FaultKind::Status;
  int64_t value = 0;
  std::string target{};
};

// "status:404", "truncate:10", "wronglength", "stall:300", "close", "chunked",
// "redirect302:/other/path"; nullopt when malformed.
std::optional<Fault> parseFault(std::string_view mode);

// A request path ("/a/./b") as a path relative to the content root ("a/b"). nullopt for a
// path that could leave the root or is no path: "..", an absolute path after the leading
// "/", backslashes, NUL bytes, or no leading "/".
std::optional<std::string> normalizePath(std::string_view requestPath);

class ContentServer {
 public:
  explicit ContentServer(std::filesystem::path root);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Binds 127.0.0.1:port (0: a port chosen by the system). Returns the port, or -1.
  int bind(int port);
  // Serves until stop(); returns false when serving failed.
  bool listen();
  // Thread-safe; ends listen() and wakes every stalled answer.
  void stop();

  bool setFault(std::string_view path, std::string_view mode);
  void clearFault(std::string_view path);
  void clearFaults();

 private:
  void serve(const httplib::Request& req, httplib::Response& res);
  void control(const httplib::Request& req, httplib::Response& res, bool clear);
  std::optional<Fault> faultFor(const std::string& rel);
  bool waitStall(int64_t ms);  // false when the server stopped meanwhile

  std::filesystem::path root_;
  std::unique_ptr<httplib::Server> server_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::map<std::string, Fault> faults_;  // by normalised path
};

}  // namespace lf::contentserver
