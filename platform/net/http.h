// HTTP downloads (libcurl on one worker thread); every event is delivered on the loop.
//
//   lf::Http http(loop);
//   auto req = http.get(url, {.onProgress = ..., .onComplete = ..., .onError = ...}, options);
//
// A request ends with exactly one of onComplete / onError, unless it is cancelled first. The
// events of a request are delivered with Loop::post, so they run on the loop thread, never
// inside get() and never on the worker. A download counts as complete only with a 2xx status
// and the whole body: when the server states a Content-Length, the received byte count must
// match it; otherwise the request fails and no body is handed out.
//
// cancel() is silent: no event of that request runs afterwards. A request also ends silently
// when the owner that was current at get() is dropped (Loop::dropOwner), or when the Http
// object is destroyed. The Http object must be destroyed before its Loop.
#pragma once

#include <cstdint>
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
};

std::string_view httpErrorKindName(HttpErrorKind kind);

struct HttpError {
  HttpErrorKind kind = HttpErrorKind::Network;
  int status = 0;  // the HTTP status when one was received, else 0
  std::string message;
};

struct HttpResponse {
  int status = 0;
  std::vector<uint8_t> body;
  std::string_view text() const {
    return {reinterpret_cast<const char*>(body.data()), body.size()};
  }
};

struct HttpOptions {
  int timeoutMs = 60000;         // whole transfer; 0 = no limit
  int connectTimeoutMs = 10000;  // connection set-up; 0 = libcurl's default
  uint64_t maxBytes = 64ull * 1024 * 1024;
  bool headOnly = false;  // send HEAD: completes with an empty body
};

struct HttpHandlers {
  // Bytes received so far and the stated total (0 when the server states none). Only for
  // 2xx answers; the last report before onComplete has loaded == the body size.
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
  explicit Http(Loop& loop);
  ~Http();  // cancels every request silently and joins the worker
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a GET (or HEAD with options.headOnly). Call on the loop thread.
  HttpRequest get(std::string url, HttpHandlers handlers, HttpOptions options = {});

  size_t activeCount() const;  // requests not yet ended

  struct Worker;  // the curl thread; an implementation detail

 private:
  Loop& loop_;
  std::shared_ptr<Worker> worker_;
  std::vector<std::weak_ptr<detail::HttpRequestShared>> live_;
  int ownerListener_ = 0;
  void onOwnerDropped(OwnerId owner);
  void pruneLive();
};

}  // namespace lf
