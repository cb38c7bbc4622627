#include "tools/content-server/content_server.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/trace/trace.h"

namespace lf::contentserver {

namespace {

constexpr std::string_view kTag = "content-server";

// The whole text must be one number: "12x" stops before the end, "" and overflow give an error
// code, and negatives are refused.
std::optional<int64_t> parseCount(std::string_view s) {
  int64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::string mimeType(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  if (ext == ".xml") return "application/xml";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain";
  return "application/octet-stream";
}

constexpr size_t kChunkBytes = 64 * 1024;

// An open file sent piece by piece: a whole file is never held in memory.
struct FileStream {
  std::ifstream in;
  uint64_t size = 0;
  std::vector<char> buf = std::vector<char>(kChunkBytes);

  // Opening at the end makes tellg() the file's size, which later becomes the stated body length.
  bool open(const std::filesystem::path& p) {
    in.open(p, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff end = in.tellg();
    if (end < 0) return false;
    size = static_cast<uint64_t>(end);
    in.seekg(0);
    return static_cast<bool>(in);
  }
  // Sends up to `length` bytes from `offset`, never past `limit`. False when nothing more can
  // be sent (the provider then ends the answer).
  bool send(size_t offset, size_t length, uint64_t limit, httplib::DataSink& sink) {
    if (offset >= limit) return false;
    // One call sends at most one chunk and the server library calls again with the advanced
    // offset: a 150000-byte file goes as 65536, 65536 and 18928 bytes.
    const size_t n = static_cast<size_t>(std::min<uint64_t>({length, kChunkBytes, limit - offset}));
    in.seekg(static_cast<std::streamoff>(offset));
    // A read that comes up short, as when the file shrank after open(), fails here and ends the
    // answer.
    if (!in.read(buf.data(), static_cast<std::streamsize>(n))) return false;
    return sink.write(buf.data(), n);
  }
};

// The last form is an IPv4 address as an IPv6 socket reports it.
bool isLoopback(const std::string& addr) {
  return addr.rfind("127.", 0) == 0 || addr == "::1" || addr.rfind("::ffff:127.", 0) == 0;
}

int portOf(const sockaddr_storage& ss) {
  if (ss.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&ss)->sin_port);
  if (ss.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&ss)->sin6_port);
  }
  return -1;
}

// Shuts down the connection that carries `req` so that the client gets no answer at all.
// The server library does not hand its sockets to handlers, so the socket is found among
// the process's descriptors by its two port numbers.
bool abortConnection(const httplib::Request& req) {
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return false;
  bool done = false;
  while (dirent* e = readdir(dir)) {
    int fd = -1;
    const std::string_view name(e->d_name);
    // Skips "." and "..", which are not descriptor numbers.
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    sockaddr_storage local{}, peer{};
    socklen_t llen = sizeof local, plen = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &llen) != 0) continue;
    // Files and pipes already failed getsockname; a listening socket has no peer and drops out
    // here.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &plen) != 0) continue;
    // The order of the ports matters: a client socket in this same process has the two swapped and
    // must not match.
    if (portOf(local) == req.local_port && portOf(peer) == req.remote_port) {
      // Only shut down, not closed: the server library still owns the descriptor and closes it
      // itself.
      shutdown(fd, SHUT_RDWR);
      done = true;
      break;
    }
  }
  closedir(dir);
  return done;
}

}  // namespace

// Splits at the first colon only, so "redirect302:a:b" keeps "a:b" as its target. "close:" is
// refused, since even an empty argument counts as one.
std::optional<Fault> parseFault(std::string_view mode) {
  const size_t colon = mode.find(':');
  const std::string_view kind = mode.substr(0, colon);
  const std::string_view arg = colon == std::string_view::npos ? "" : mode.substr(colon + 1);
  const bool hasArg = colon != std::string_view::npos;
  if (kind == "status" && hasArg) {
    auto v = parseCount(arg);
    if (!v || *v < 100 || *v > 599) return std::nullopt;
    return Fault{FaultKind::Status, *v};
  }
  if (kind == "truncate" && hasArg) {
    auto v = parseCount(arg);
    if (!v) return std::nullopt;
    return Fault{FaultKind::Truncate, *v};
  }
  if (kind == "stall" && hasArg) {
    auto v = parseCount(arg);
    if (!v) return std::nullopt;
    return Fault{FaultKind::Stall, *v};
  }
  if (kind == "wronglength" && !hasArg) return Fault{FaultKind::WrongLength, 0};
  if (kind == "chunked" && !hasArg) return Fault{FaultKind::Chunked, 0};
  if ((kind == "redirect301" || kind == "redirect302") && hasArg && !arg.empty())
    return Fault{FaultKind::Redirect, kind == "redirect301" ? 301 : 302, std::string(arg)};
  if (kind == "close" && !hasArg) return Fault{FaultKind::Close, 0};
  return std::nullopt;
}

// Gives the path relative to the root: "/a//./b/" becomes "a/b" and "/" becomes "". A ".." part is
// refused, not resolved, even where it would stay inside the root.
std::optional<std::string> normalizePath(std::string_view path) {
  if (path.empty() || path[0] != '/') return std::nullopt;
  path.remove_prefix(1);
  if (!path.empty() && path[0] == '/') return std::nullopt;  // absolute path
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string out;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

ContentServer::ContentServer(std::filesystem::path root)
    : root_(std::filesystem::weakly_canonical(root)), server_(std::make_unique<httplib::Server>()) {
  // In seconds; an idle kept-alive connection holds its worker thread no longer than this, which
  // also bounds the wait at shutdown.
  server_->set_keep_alive_timeout(1);
  server_->Get(".*",
               [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
  server_->Post("/__control/fault", [this](const httplib::Request& req, httplib::Response& res) {
    control(req, res, false);
  });
  server_->Post("/__control/clear", [this](const httplib::Request& req, httplib::Response& res) {
    control(req, res, true);
  });
}

ContentServer::~ContentServer() { stop(); }

// Returns the port in use, which for port 0 is one the system picked, or -1 on failure.
int ContentServer::bind(int port) {
  if (port == 0) return server_->bind_to_any_port("127.0.0.1");
  return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

// Blocks until stop() is called, so the caller needs another thread for that.
bool ContentServer::listen() { return server_->listen_after_bind(); }

void ContentServer::stop() {
  {
    // Setting the flag under the mutex keeps a stalled request from missing the wake-up between
    // its check and its sleep.
    std::lock_guard<std::mutex> lk(mu_);
    stopping_ = true;
  }
  // Stalled handlers must wake, or listen() would wait out their delays before it returns.
  cv_.notify_all();
  server_->stop();
}

bool ContentServer::setFault(std::string_view path, std::string_view mode) {
  std::string p(path);
  // normalizePath() needs the leading slash, so "a/b" and "/a/b" name the same entry.
  if (p.empty() || p[0] != '/') p.insert(p.begin(), '/');
  const auto rel = normalizePath(p);
  const auto fault = parseFault(mode);
  if (!rel || !fault) return false;
  std::lock_guard<std::mutex> lk(mu_);
  // A path has one fault at a time; a new one replaces the old.
  faults_[*rel] = *fault;
  return true;
}

void ContentServer::clearFault(std::string_view path) {
  std::string p(path);
  if (p.empty() || p[0] != '/') p.insert(p.begin(), '/');
  const auto rel = normalizePath(p);
  if (!rel) return;
  std::lock_guard<std::mutex> lk(mu_);
  faults_.erase(*rel);
}

void ContentServer::clearFaults() {
  std::lock_guard<std::mutex> lk(mu_);
  faults_.clear();
}

// Returns a copy, so the lock is not held while the request stalls or sends.
std::optional<Fault> ContentServer::faultFor(const std::string& rel) {
  std::lock_guard<std::mutex> lk(mu_);
  auto it = faults_.find(rel);
  if (it == faults_.end()) return std::nullopt;
  return it->second;
}

// True when the full time passed, false when the server is stopping. The wait releases the mutex,
// so other requests and fault changes go on meanwhile.
bool ContentServer::waitStall(int64_t ms) {
  std::unique_lock<std::mutex> lk(mu_);
  return !cv_.wait_for(lk, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void ContentServer::control(const httplib::Request& req, httplib::Response& res, bool clear) {
  if (!isLoopback(req.remote_addr)) {
    res.status = 403;
    return;
  }
  if (clear) {
    // Without a path, every fault is cleared.
    if (req.has_param("path")) {
      clearFault(req.get_param_value("path"));
    } else {
      clearFaults();
    }
    res.set_content("ok\n", "text/plain");
    return;
  }
  if (!req.has_param("path") || !req.has_param("mode") ||
      !setFault(req.get_param_value("path"), req.get_param_value("mode"))) {
    res.status = 400;
    res.set_content("bad fault\n", "text/plain");
    return;
  }
  res.set_content("ok\n", "text/plain");
}

// The order of the checks decides which faults need a file. Status and close answer before the
// lookup, so they work for paths with no file; truncate, wronglength, chunked and redirect come
// after it and give 404 when the file is missing.
void ContentServer::serve(const httplib::Request& req, httplib::Response& res) {
  const auto rel = normalizePath(req.path);
  if (!rel) {
    res.status = 400;
    return;
  }
  std::optional<Fault> fault = faultFor(*rel);
  if (fault && fault->kind == FaultKind::Stall) {
    if (!waitStall(fault->value)) {
      res.status = 503;
      return;
    }
    // After the delay the request goes on as a normal one.
    fault.reset();
  }
  if (fault && fault->kind == FaultKind::Status) {
    res.status = static_cast<int>(fault->value);
    res.set_content("fault\n", "text/plain");
    return;
  }
  if (fault && fault->kind == FaultKind::Close) {
    if (!abortConnection(req)) traceWarn(kTag, "could not find the connection to close");
    // Reaches the client only if the connection was not found above.
    res.status = 500;
    return;
  }

  // Only regular files inside the root; a symbolic link may not lead out of it.
  std::error_code ec;
  // Links are resolved first, then whole path components are compared with the root, which the
  // constructor resolved too: with root /srv/a, /srv/ab/x is outside.
  const std::filesystem::path file = std::filesystem::weakly_canonical(root_ / *rel, ec);
  const bool inside =
      std::mismatch(root_.begin(), root_.end(), file.begin(), file.end()).first == root_.end();
  if (rel->empty() || ec || !inside || !std::filesystem::is_regular_file(file, ec)) {
    res.status = 404;
    return;
  }
  // Shared, because the content providers hold the stream and run after this function has
  // returned.
  auto stream = std::make_shared<FileStream>();
  if (!stream->open(file)) {
    res.status = 404;
    return;
  }
  const std::string mime = mimeType(file);
  if (fault && (fault->kind == FaultKind::Truncate || fault->kind == FaultKind::WrongLength)) {
    const bool truncate = fault->kind == FaultKind::Truncate;
    // For a 1000-byte file, truncate:300 states 1000 and sends 300, while wronglength states 1064
    // and sends 1000. A truncate count at or above the size gives the whole file.
    const uint64_t send =
        truncate ? std::min(stream->size, static_cast<uint64_t>(fault->value)) : stream->size;
    const uint64_t stated = truncate ? stream->size : stream->size + 64;
    // The provider sends `send` bytes, then fails, which closes the connection mid-body.
    res.set_content_provider(static_cast<size_t>(stated), mime,
                             [stream, send](size_t offset, size_t length, httplib::DataSink& sink) {
                               return stream->send(offset, length, send, sink) && offset < send;
                             });
    return;
  }
  if (fault && fault->kind == FaultKind::Chunked) {
    // No stated length: the body goes in chunks and its end is the last one.
    res.set_chunked_content_provider(mime, [stream, offset = size_t{0}](
                                               size_t, httplib::DataSink& sink) mutable {
      if (offset >= stream->size) {
        sink.done();
        return true;
      }
      // Capped at one chunk, so send() sends exactly n bytes and the offset kept in the lambda
      // stays right.
      const size_t n = static_cast<size_t>(std::min<uint64_t>(kChunkBytes, stream->size - offset));
      if (!stream->send(offset, n, stream->size, sink)) return false;
      offset += n;
      return true;
    });
    return;
  }
  if (fault && fault->kind == FaultKind::Redirect) {
    res.set_redirect(fault->target, static_cast<int>(fault->value));
    return;
  }
  const uint64_t size = stream->size;
  res.set_content_provider(static_cast<size_t>(size), mime,
                           [stream, size](size_t offset, size_t length, httplib::DataSink& sink) {
                             return stream->send(offset, length, size, sink);
                           });
}

}  // namespace lf::contentserver
