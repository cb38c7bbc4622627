// HTTP downloads (libcurl on one worker thread); every event is delivered on the loop.
//
//   lf::Http http(loop);
//   auto req = http.get(url, {.onProgress = ..., .onComplete = ..., .onError = ...}, options);
//
// A request ends with exactly one of onComplete / onError, unless it is cancelled first. The
// events of a request are delivered with Loop::post, so they run on the loop thread, never
// inside get() and never on the worker. A download counts as complete only with a 2xx status
// and the whole body: when the server states a Content-Length, the received byte count must
// match it; otherwise the request fails and no body is handed out. Every encoding libcurl can
// decode is accepted (gzip, deflate, ...); the body handed out is the decoded one.
//
// A body is kept in memory, or with HttpOptions::bodyFile streamed to that file, so that memory
// stays bounded whatever the server sends. Either way maxBytes bounds the decoded body.
//
// cancel() is silent: no event of that request runs afterwards. A request also ends silently
// when the owner that was current at get() is dropped (Loop::dropOwner), or when the Http
// object is destroyed. The Http object must be destroyed before its Loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/loop.h"

namespace lf {

enum class HttpErrorKind {
  Unreachable,     // connection refused, host unknown, no route
  Timeout,         // the connect or the whole transfer took longer than allowed
  HttpStatus,      // the server answered with a non-2xx status
  Truncated,       // the body is shorter than the stated Content-Length
  TooLarge,        // the body is larger than HttpOptions::maxBytes
  Cancelled,       // cancelled; never delivered (cancel is silent), read through state()
  UnsupportedUrl,  // malformed address, or a scheme other than http/https
  Network,         // any other transport failure (connection closed without a reply, ...)
  Redirects,       // more redirects than allowed (a redirect loop)
  BadAnswer,       // the server answered, but not in HTTP (an HTTP/0.9 reply, garbage)
  Untrusted,       // HTTPS: the server's certificate is not trusted or does not match
  Stalled,         // nothing arrived for HttpOptions::stallMs of real time
};

std::string_view httpErrorKindName(HttpErrorKind kind);

struct HttpError {
  HttpErrorKind kind = HttpErrorKind::Network;
  int status = 0;  // the HTTP status when one was received, else 0
  std::string message;
};

struct HttpResponse {
  int status = 0;
  std::vector<uint8_t> body;  // empty when the body went to HttpOptions::bodyFile
  // With bodyFile: that file, holding the whole body, and its size. The file exists only
  // while onComplete runs: it is removed afterwards, so the handler takes what it keeps.
  std::filesystem::path file;
  uint64_t size = 0;
  std::string_view text() const {
    return {reinterpret_cast<const char*>(body.data()), body.size()};
  }
};

struct HttpOptions {
  int timeoutMs = 60000;         // whole transfer; 0 = no limit
  int connectTimeoutMs = 10000;  // connection set-up; 0 = libcurl's default
  uint64_t maxBytes = 64ull * 1024 * 1024;  // of the decoded body
  bool headOnly = false;  // send HEAD: completes with an empty body
  // Fails with Stalled when nothing arrives for this long, counted in real time whatever the
  // loop's clock does; 0 = no such watch.
  int stallMs = 0;
  // When set, the body is written to this file as it arrives (created or emptied first). A
  // request that fails or is cancelled removes it; see HttpResponse::file.
  std::filesystem::path bodyFile{};
};

struct HttpConfig {
  // HTTPS: a file of PEM certificates trusted in place of the system's store (a test CA, a
  // private server); empty: the system's store.
  std::filesystem::path caFile{};
};

struct HttpHandlers {
  // Bytes received from the network so far and the stated total (0 when the server states
  // none); a compressed answer counts its compressed bytes. Only for 2xx answers; the last
  // report before onComplete shows every byte received.
  std::function<void(uint64_t loaded, uint64_t total)> onProgress;
  std::function<void(const HttpResponse&)> onComplete;
  std::function<void(const HttpError&)> onError;
};

enum class HttpRequestState { Empty, Pending, Complete, Failed, Cancelled };

namespace detail {
struct HttpRequestShared;
}

// A handle to a request; copies refer to the same request. Dropping the handle does not
// cancel the request. Use on the loop thread only.
class HttpRequest {
 public:
  HttpRequest() = default;
  void cancel();  // no further events; no effect when the request already ended
  HttpRequestState state() const;
  bool pending() const { return state() == HttpRequestState::Pending; }
  const std::string& url() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class Http;
  explicit HttpRequest(std::shared_ptr<detail::HttpRequestShared> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::HttpRequestShared> state_;
};

class Http {
 public:
  explicit Http(Loop& loop, HttpConfig config = {});
  ~Http();  // cancels every request silently and joins the worker
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a GET (or HEAD with options.headOnly). Call on the loop thread.
  HttpRequest get(std::string url, HttpHandlers handlers, HttpOptions options = {});

  size_t activeCount() const;  // requests not yet ended

  struct Worker;  // the curl thread; an implementation detail

 private:
  Loop& loop_;
  HttpConfig config_;
  std::shared_ptr<Worker> worker_;
  std::vector<std::weak_ptr<detail::HttpRequestShared>> live_;
  int ownerListener_ = 0;
  void onOwnerDropped(OwnerId owner);
  void pruneLive();
};

}  // namespace lf
