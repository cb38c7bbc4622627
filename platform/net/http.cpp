/*
 * Runs HTTP transfers on a worker thread and hands their outcome to the loop thread. get() builds
 * a Transfer around a libcurl easy handle and submits it to the worker, whose run() drives a multi
 * handle; onHeader() and onWrite() gather the answer, and finish() posts one deliverComplete() or
 * deliverError(). The threads meet in HttpRequestShared, where the loop side sets `ended` to make
 * the worker drop a transfer. Each posted event tests the state again when it runs, so a cancel
 * made after the post still silences it.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/trace/trace.h"

namespace lf {

namespace detail {

// What the loop and the worker share about one request. The worker only reads `ended`
// and writes the progress counters; everything else is touched on the loop thread alone.
struct HttpRequestShared {
  std::string url;
  OwnerId owner = 0;
  // Weak, so that a handle kept after the Http object is gone does not keep the worker alive:
  // ~Http joins the thread by dropping the last strong pointer.
  std::weak_ptr<Http::Worker> worker;

  // loop thread only
  HttpHandlers handlers;
  HttpRequestState state = HttpRequestState::Pending;
  bool progressReported = false;
  uint64_t lastLoaded = 0;

  // shared with the worker
  std::atomic<bool> ended{false};  // set once the loop side is done with it
  std::atomic<uint64_t> loaded{0};
  std::atomic<uint64_t> total{0};
  // True from the worker's post until deliverProgress() starts to run, so a fast download cannot
  // fill the loop with reports.
  std::atomic<bool> progressQueued{false};
};

}  // namespace detail

using detail::HttpRequestShared;

namespace {

constexpr std::string_view kTag = "net.http";

// libcurl is loaded at the first request, not at the start: it maps some thirty libraries,
// and most runs fetch nothing.
struct CurlApi {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  void (*free)(void*);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
  CURLMcode (*multi_wakeup)(CURLM*);
  CURLU* (*url)();
  void (*url_cleanup)(CURLU*);
  CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
  CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
};

struct CurlLoad {
  CurlApi api{};
  std::string error;  // why it could not be loaded; empty when loaded
};

// The initializer runs once, at the first call, and its result holds for the whole run: a failed
// load is not tried again.
const CurlLoad& curlLoad() {
  static const CurlLoad load = [] {
    CurlLoad l;
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
      const char* e = ::dlerror();
      l.error = std::string("the network library cannot be loaded: ") + (e ? e : "libcurl.so.4");
      return l;
    }
    // Keeps the first missing name as the error; later lookups still run. Null pointers may be
    // stored, but get() stops at a non-empty error before using them.
    auto bind = [&](auto& fn, const char* name) {
      void* sym = ::dlsym(lib, name);
      if (sym == nullptr && l.error.empty())
        l.error = std::string("the network library lacks ") + name;
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(sym);
    };
    CurlApi& a = l.api;
    bind(a.global_init, "curl_global_init");
    bind(a.easy_init, "curl_easy_init");
    bind(a.easy_cleanup, "curl_easy_cleanup");
    bind(a.easy_setopt, "curl_easy_setopt");
    bind(a.easy_getinfo, "curl_easy_getinfo");
    bind(a.easy_strerror, "curl_easy_strerror");
    bind(a.free, "curl_free");
    bind(a.multi_init, "curl_multi_init");
    bind(a.multi_cleanup, "curl_multi_cleanup");
    bind(a.multi_add_handle, "curl_multi_add_handle");
    bind(a.multi_remove_handle, "curl_multi_remove_handle");
    bind(a.multi_perform, "curl_multi_perform");
    bind(a.multi_info_read, "curl_multi_info_read");
    bind(a.multi_poll, "curl_multi_poll");
    bind(a.multi_wakeup, "curl_multi_wakeup");
    bind(a.url, "curl_url");
    bind(a.url_cleanup, "curl_url_cleanup");
    bind(a.url_set, "curl_url_set");
    bind(a.url_get, "curl_url_get");
    if (l.error.empty() && a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      l.error = "the network library cannot start";
    if (!l.error.empty()) traceError(kTag, l.error);
    return l;
  }();
  return load;
}

// Only called once curlLoad() succeeded (every request checks it first).
const CurlApi& curlApi() { return curlLoad().api; }

// Ends a request on the loop thread: later events of it are dropped.
void endRequest(HttpRequestShared& st, HttpRequestState state) {
  st.state = state;
  st.ended.store(true);
  // Callers that still want a handler must move or copy it out before this.
  st.handlers = {};
}

void reportProgress(const std::shared_ptr<HttpRequestShared>& st, uint64_t loaded, uint64_t total) {
  st->progressReported = true;
  st->lastLoaded = loaded;
  // A copy: the handler may cancel the request, which clears the stored handlers.
  auto fn = st->handlers.onProgress;
  if (fn) fn(loaded, total);
}

void deliverProgress(const std::shared_ptr<HttpRequestShared>& st) {
  // Cleared before the counters are read, so bytes stored after the read queue a new report.
  // Cleared later, an update in between would find the flag set and could go unreported.
  st->progressQueued.store(false);
  if (st->state != HttpRequestState::Pending) return;
  const uint64_t loaded = st->loaded.load();
  const uint64_t total = st->total.load();
  // If the worker stores 300 between the clear and the read, this report shows 300, and the one it
  // queued finds 300 again and is dropped. A first report goes out even at 0 bytes.
  if (st->progressReported && loaded == st->lastLoaded) return;
  reportProgress(st, loaded, total);
}

void removeBodyFile(const std::filesystem::path& file) {
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

void deliverComplete(const std::shared_ptr<HttpRequestShared>& st, const HttpResponse& resp) {
  // The body file lives only while the handler runs, or not at all when nobody wants it.
  struct RemoveAfter {
    const std::filesystem::path& file;
    // Runs on each return below. For a request cancelled after the worker's post this is what
    // removes the file, as the Transfer has already given it up.
    ~RemoveAfter() { removeBodyFile(file); }
  } removeAfter{resp.file};
  if (st->state != HttpRequestState::Pending) return;
  // The last progress report always shows every byte received.
  const uint64_t received = st->loaded.load();
  // With an empty body no progress was queued, so the handler gets its one report here, with 0 and
  // 0. A handler that cancels in this report gets no onComplete, hence the second test of the
  // state.
  if (!st->progressReported || st->lastLoaded != received) {
    reportProgress(st, received, st->total.load());
    if (st->state != HttpRequestState::Pending) return;
  }
  // Taken out before endRequest() clears the handlers. The state is final before the call, so a
  // cancel() inside the handler does nothing.
  auto fn = std::move(st->handlers.onComplete);
  endRequest(*st, HttpRequestState::Complete);
  if (fn) fn(resp);
}

void deliverError(const std::shared_ptr<HttpRequestShared>& st, const HttpError& err) {
  if (st->state != HttpRequestState::Pending) return;
  auto fn = std::move(st->handlers.onError);
  endRequest(*st, HttpRequestState::Failed);
  traceInfo(kTag, std::string(httpErrorKindName(err.kind)) + ": " + err.message);
  if (fn) fn(err);
}

// Only http and https may be fetched; anything else is refused before a transfer exists.
bool schemeAllowed(const std::string& url, std::string& why) {
  CURLU* u = curlApi().url();
  if (u == nullptr) {
    why = "out of memory";
    return false;
  }
  bool ok = false;
  // With flags 0 libcurl adds no missing scheme and refuses one it does not support, so both cases
  // can end here as a malformed address.
  if (curlApi().url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    why = "malformed address";
  } else {
    char* scheme = nullptr;
    if (curlApi().url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme != nullptr) {
      std::string s(scheme);
      std::transform(s.begin(), s.end(), s.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      ok = s == "http" || s == "https";
      if (!ok) why = "scheme not allowed: " + s;
      curlApi().free(scheme);
    } else {
      why = "address without a scheme";
    }
  }
  curlApi().url_cleanup(u);
  return ok;
}

std::string noProxyList() {
  // Loopback never goes through a proxy; the user's own list is kept.
  std::string list = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0') {
      list += ",";
      list += v;
      break;
    }
  }
  return list;
}

}  // namespace

std::string_view httpErrorKindName(HttpErrorKind kind) {
  switch (kind) {
    case HttpErrorKind::Unreachable:
      return "unreachable";
    case HttpErrorKind::Timeout:
      return "timeout";
    case HttpErrorKind::HttpStatus:
      return "http status";
    case HttpErrorKind::Truncated:
      return "truncated";
    case HttpErrorKind::TooLarge:
      return "too large";
    case HttpErrorKind::Cancelled:
      return "cancelled";
    case HttpErrorKind::UnsupportedUrl:
      return "unsupported address";
    case HttpErrorKind::Network:
      return "network";
    case HttpErrorKind::Redirects:
      return "too many redirects";
    case HttpErrorKind::BadAnswer:
      return "not an HTTP answer";
    case HttpErrorKind::Untrusted:
      return "untrusted certificate";
    case HttpErrorKind::Stalled:
      return "stalled";
  }
  return "?";
}

// ---- worker ----

namespace {

using SteadyClock = std::chrono::steady_clock;

// Owned by one thread at a time: get() fills it on the loop thread, then submit() hands it over.
// libcurl keeps its address for the callbacks and the error buffer, so it lives behind a
// unique_ptr and is not copied.
struct Transfer {
  std::shared_ptr<HttpRequestShared> st;
  Loop* loop = nullptr;
  CURL* easy = nullptr;
  HttpOptions opts;
  std::vector<uint8_t> body;  // without a body file
  std::FILE* file = nullptr;  // with one
  bool fileHandedOut = false;
  bool writeFailed = false;
  uint64_t decoded = 0;  // body bytes after decoding, wherever they went
  bool tooLarge = false;
  std::string lastHeader;  // the last whole header line's name (see onHeader)
  std::string noProxy;
  std::string caFile;
  SteadyClock::time_point lastData = SteadyClock::now();
  char errbuf[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle holds pointers into this object, so it goes first; if it was added to the
    // multi handle, run() has taken it out by then.
    if (easy != nullptr) curlApi().easy_cleanup(easy);
    closeFile();
    if (!fileHandedOut) removeBodyFile(opts.bodyFile);
  }

  bool openFile() {
    if (opts.bodyFile.empty()) return true;
    file = std::fopen(opts.bodyFile.c_str(), "wb");
    return file != nullptr;
  }
  bool closeFile() {
    if (file == nullptr) return true;
    // fclose writes out what is still buffered, so a full disk may show only here. A second call
    // finds no file and returns true, which lets discardFile() and the destructor call it freely.
    const bool ok = std::fclose(file) == 0;
    file = nullptr;
    return ok;
  }
  // A failed body's file goes before the failure is reported: whoever hears of it finds none.
  void discardFile() {
    closeFile();
    removeBodyFile(opts.bodyFile);
  }
  // Stores decoded body bytes; false when the file cannot take them.
  bool keep(const char* data, size_t len) {
    if (opts.bodyFile.empty()) {
      body.insert(body.end(), reinterpret_cast<const uint8_t*>(data),
                  reinterpret_cast<const uint8_t*>(data) + len);
    } else if (file == nullptr || std::fwrite(data, 1, len, file) != len) {
      writeFailed = true;
      return false;
    }
    decoded += len;
    return true;
  }

  long responseCode() const {
    long code = 0;
    curlApi().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
  }
  int64_t statedLength() const {
    curl_off_t cl = -1;
    curlApi().easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl);
    return static_cast<int64_t>(cl);
  }
  // Body bytes as they came over the wire (before any decoding).
  uint64_t receivedBytes() const {
    curl_off_t n = 0;
    curlApi().easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &n);
    return n > 0 ? static_cast<uint64_t>(n) : 0;
  }
  bool stalled(SteadyClock::time_point now) const {
    return opts.stallMs > 0 && now - lastData > std::chrono::milliseconds(opts.stallMs);
  }
};

bool is2xx(long code) { return code >= 200 && code < 300; }

size_t onHeader(char* line, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  t->lastData = SteadyClock::now();
  // libcurl does not end the line with a null, so its length must come from size * count.
  // "Content-Type: text/html" leaves "Content-Type" in lastHeader; the blank line that ends the
  // headers has no colon and changes nothing.
  const std::string_view text(line, size * count);
  // The name of the last whole header line, for the message of one that comes after it too
  // large to be taken (libcurl hands out only whole lines).
  if (const size_t colon = text.find(':'); colon != std::string_view::npos)
    t->lastHeader.assign(text.substr(0, std::min<size_t>(colon, 80)));
  else if (text.starts_with("HTTP/"))
    t->lastHeader = "the status line";
  return size * count;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * count;
  if (t->st->ended.load()) return 0;  // aborts the transfer
  t->lastData = SteadyClock::now();
  // The body of an error answer is never handed out: it is neither kept nor reported.
  if (!is2xx(t->responseCode())) return len;
  const int64_t stated = t->statedLength();
  // The stated length counts wire bytes, so the second test catches a small compressed body that
  // unpacks too far. With maxBytes 1000 and 900 decoded, a chunk of 200 makes 1100 and is refused
  // before it is stored; a chunk of 100 still fits.
  if ((stated > 0 && static_cast<uint64_t>(stated) > t->opts.maxBytes) ||
      t->decoded + len > t->opts.maxBytes) {
    // Returning 0 gives a plain write error in libcurl; this flag lets finish() tell why.
    t->tooLarge = true;
    return 0;
  }
  if (!t->keep(data, len)) return 0;
  t->st->total.store(stated > 0 ? static_cast<uint64_t>(stated) : 0);
  t->st->loaded.store(t->receivedBytes());
  // At most one progress report waits on the loop; it reads the newest counters when it runs.
  if (!t->st->progressQueued.exchange(true)) {
    // The lambda holds the shared state, not `t`, which may be destroyed before the loop gets to
    // it.
    auto st = t->st;
    t->loop->post([st] { deliverProgress(st); }, st->owner);
  }
  return len;
}

HttpError errorFromCurl(CURLcode rc, const char* errbuf) {
  HttpError e;
  switch (rc) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      e.kind = HttpErrorKind::Unreachable;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      e.kind = HttpErrorKind::Timeout;
      break;
    case CURLE_PARTIAL_FILE:
      e.kind = HttpErrorKind::Truncated;
      break;
    case CURLE_FILESIZE_EXCEEDED:
      e.kind = HttpErrorKind::TooLarge;
      break;
    case CURLE_URL_MALFORMAT:
      e.kind = HttpErrorKind::UnsupportedUrl;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      e.kind = HttpErrorKind::Redirects;
      break;
    // The address was checked before the transfer, so an unsupported protocol now is the
    // server's answer (an HTTP/0.9 reply, say), as is a reply that does not parse.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
      e.kind = HttpErrorKind::BadAnswer;
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
      e.kind = HttpErrorKind::Untrusted;
      break;
    default:
      e.kind = HttpErrorKind::Network;
      break;
  }
  e.message = (errbuf != nullptr && errbuf[0] != '\0') ? errbuf : curlApi().easy_strerror(rc);
  if (e.kind == HttpErrorKind::Redirects) e.message = "too many redirects: " + e.message;
  if (e.kind == HttpErrorKind::BadAnswer) e.message = "the answer is not HTTP: " + e.message;
  if (e.kind == HttpErrorKind::Untrusted)
    e.message = "the server's certificate is not trusted: " + e.message;
  return e;
}

}  // namespace

// While the thread runs, it alone drives the multi handle; other threads only call multi_wakeup,
// which libcurl allows from anywhere. The list of active transfers is local to run() and needs no
// lock.
struct Http::Worker {
  Loop& loop;
  CURLM* multi = nullptr;
  std::mutex mu;
  std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mu
  bool stopping = false;                            // guarded by mu
  std::thread thread;

  explicit Worker(Loop& l) : loop(l) {
    multi = curlApi().multi_init();
    thread = std::thread([this] { run(); });
  }
  ~Worker() {
    {
      std::lock_guard<std::mutex> lk(mu);
      stopping = true;
    }
    wake();
    if (thread.joinable()) thread.join();
    incoming.clear();
    if (multi != nullptr) curlApi().multi_cleanup(multi);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void wake() {
    if (multi != nullptr) curlApi().multi_wakeup(multi);
  }

  void submit(std::unique_ptr<Transfer> t) {
    {
      std::lock_guard<std::mutex> lk(mu);
      incoming.push_back(std::move(t));
    }
    // A wake that comes while no poll is waiting is remembered by libcurl and ends the next one at
    // once, so it is not lost.
    wake();
  }

  // The order of the tests decides which cause is named when several hold: a body over maxBytes
  // also ends with a write error, and a 404 may also end in a broken connection.
  void finish(Transfer& t, CURLcode rc) {
    // Nothing is posted for an ended request; the Transfer's destructor removes its file.
    if (t.st->ended.load()) return;
    const long code = t.responseCode();
    const int64_t stated = t.statedLength();
    auto st = t.st;
    auto fail = [&](HttpError e) {
      e.status = static_cast<int>(code);
      t.discardFile();
      t.loop->post([st, e] { deliverError(st, e); }, st->owner);
    };
    // Closed before the tests, so that a failed flush counts and the handler finds the whole file
    // written.
    const bool closed = t.closeFile();
    const uint64_t received = t.receivedBytes();
    if (rc == CURLE_TOO_MANY_REDIRECTS) {
      // Checked before the status: the last answer of a loop is a redirect's.
      fail(errorFromCurl(rc, t.errbuf));
    } else if (code != 0 && !is2xx(code)) {
      fail({HttpErrorKind::HttpStatus, 0, "status " + std::to_string(code)});
    } else if (t.tooLarge) {
      fail({HttpErrorKind::TooLarge, 0,
            "body larger than " + std::to_string(t.opts.maxBytes) + " bytes"});
    } else if (t.writeFailed || !closed) {
      fail({HttpErrorKind::Network, 0,
            "the body cannot be written to " + t.opts.bodyFile.string()});
    } else if (rc == CURLE_OUT_OF_MEMORY && t.decoded == 0 && !t.lastHeader.empty()) {
      // libcurl refuses a header line (or a header block) over its limit as out of memory.
      fail({HttpErrorKind::BadAnswer, 0,
            "the answer is not HTTP as the client takes it: a response header is larger than " +
                std::to_string(CURL_MAX_HTTP_HEADER / 1024) + " KB (the line after " +
                (t.lastHeader == "the status line" ? t.lastHeader : "'" + t.lastHeader + "'") +
                ")"});
    } else if (rc != CURLE_OK) {
      fail(errorFromCurl(rc, t.errbuf));
    } else if (code == 0) {
      fail({HttpErrorKind::Network, 0, "no status received"});
    } else if (!t.opts.headOnly && stated >= 0 && static_cast<uint64_t>(stated) != received) {
      // Both counts are taken before decoding: 500 stated and 480 received fails, whatever the
      // unpacked size. A HEAD answer may state a length without a body, and without a stated
      // length there is nothing to compare.
      fail({HttpErrorKind::Truncated, 0,
            "received " + std::to_string(received) + " of " + std::to_string(stated) +
                " bytes"});
    } else {
      st->loaded.store(received);
      // Shared, so that copying the posted lambda does not copy the body.
      auto resp = std::make_shared<HttpResponse>();
      resp->status = static_cast<int>(code);
      resp->body = std::move(t.body);
      resp->size = t.decoded;
      if (!t.opts.bodyFile.empty()) {
        resp->file = t.opts.bodyFile;
        t.fileHandedOut = true;
      }
      t.loop->post([st, resp] { deliverComplete(st, *resp); }, st->owner);
    }
  }

  void failStalled(Transfer& t) {
    // run() has removed the easy handle first, so no more bytes can come for the closed file.
    t.discardFile();
    if (t.st->ended.load()) return;
    auto st = t.st;
    HttpError e{HttpErrorKind::Stalled, static_cast<int>(t.responseCode()),
                "nothing arrived for " + std::to_string(t.opts.stallMs) + " ms"};
    t.loop->post([st, e] { deliverError(st, e); }, st->owner);
  }

  void run() {
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> adds;
      {
        std::lock_guard<std::mutex> lk(mu);
        if (stopping) break;
        adds.swap(incoming);
      }
      for (auto& t : adds) {
        // A request cancelled while it waited in the queue never opens a connection.
        if (t->st->ended.load()) continue;
        curlApi().multi_add_handle(multi, t->easy);
        active.push_back(std::move(t));
      }
      for (auto it = active.begin(); it != active.end();) {
        if ((*it)->st->ended.load()) {
          curlApi().multi_remove_handle(multi, (*it)->easy);
          // Erasing destroys the Transfer and cleans up its easy handle, which must have left the
          // multi handle by then.
          it = active.erase(it);
        } else {
          ++it;
        }
      }
      int running = 0;
      curlApi().multi_perform(multi, &running);
      // The stall watch counts real time, so it holds whatever the loop's clock does.
      const auto now = SteadyClock::now();
      bool watching = false;
      for (auto it = active.begin(); it != active.end();) {
        // Checked after multi_perform, so bytes that came in this pass have already renewed
        // lastData.
        if ((*it)->stalled(now)) {
          curlApi().multi_remove_handle(multi, (*it)->easy);
          failStalled(**it);
          it = active.erase(it);
        } else {
          watching = watching || (*it)->opts.stallMs > 0;
          ++it;
        }
      }
      int left = 0;
      while (CURLMsg* m = curlApi().multi_info_read(multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        // Copied first: removing the handle makes the message `m` invalid.
        CURL* easy = m->easy_handle;
        const CURLcode rc = m->data.result;
        auto it = std::find_if(active.begin(), active.end(),
                               [easy](const auto& t) { return t->easy == easy; });
        curlApi().multi_remove_handle(multi, easy);
        if (it == active.end()) continue;
        finish(**it, rc);
        active.erase(it);
      }
      // Socket activity or a wake() ends the wait early, but silence does not, so a stall watch
      // needs short waits: with stallMs 500, a stall is noticed by about 600 ms.
      curlApi().multi_poll(multi, nullptr, 0, watching ? 100 : 1000, nullptr);
    }
    for (auto& t : active) curlApi().multi_remove_handle(multi, t->easy);
  }
};

// ---- HttpRequest ----

void HttpRequest::cancel() {
  if (!state_ || state_->state != HttpRequestState::Pending) return;
  endRequest(*state_, HttpRequestState::Cancelled);
  // The state is set before the wake, so the worker finds the request ended and drops it now
  // rather than after a poll of up to a second.
  if (auto w = state_->worker.lock()) w->wake();
}

HttpRequestState HttpRequest::state() const {
  return state_ ? state_->state : HttpRequestState::Empty;
}

const std::string& HttpRequest::url() const {
  static const std::string empty;
  return state_ ? state_->url : empty;
}

// ---- Http ----

// The transfer thread (and libcurl) start with the first request.
Http::Http(Loop& loop, HttpConfig config) : loop_(loop), config_(std::move(config)) {
  ownerListener_ = loop_.addOwnerDroppedListener([this](OwnerId o) { onOwnerDropped(o); });
}

Http::~Http() {
  loop_.removeOwnerDroppedListener(ownerListener_);
  for (auto& w : live_) {
    if (auto st = w.lock(); st && st->state == HttpRequestState::Pending) {
      // Ended before the join, so that the worker stops these transfers. Events already posted may
      // run after this object is gone, as they hold the shared state and not the Http.
      endRequest(*st, HttpRequestState::Cancelled);
    }
  }
  worker_.reset();  // joins the thread; posted results find their request ended
}

// live_ keeps nothing alive: the Transfer or a posted event holds a pending request, even when the
// caller dropped its handle.
void Http::pruneLive() {
  std::erase_if(live_, [](const std::weak_ptr<HttpRequestShared>& w) {
    auto st = w.lock();
    return !st || st->state != HttpRequestState::Pending;
  });
}

size_t Http::activeCount() const {
  size_t n = 0;
  for (const auto& w : live_) {
    if (auto st = w.lock(); st && st->state == HttpRequestState::Pending) ++n;
  }
  return n;
}

void Http::onOwnerDropped(OwnerId owner) {
  bool any = false;
  for (auto& w : live_) {
    if (auto st = w.lock(); st && st->owner == owner && st->state == HttpRequestState::Pending) {
      endRequest(*st, HttpRequestState::Cancelled);
      any = true;
    }
  }
  if (any && worker_) worker_->wake();
  pruneLive();
}

HttpRequest Http::get(std::string url, HttpHandlers handlers, HttpOptions options) {
  pruneLive();
  auto st = std::make_shared<HttpRequestShared>();
  st->url = std::move(url);
  // The owner is read now, since another may be current when an event is posted.
  st->owner = loop_.currentOwner();
  st->handlers = std::move(handlers);
  live_.push_back(st);

  // Failures known at once are posted as well, so no handler runs before get() has returned its
  // handle.
  if (const std::string& missing = curlLoad().error; !missing.empty()) {
    HttpError e{HttpErrorKind::Network, 0, missing};
    loop_.post([st, e] { deliverError(st, e); }, st->owner);
    return HttpRequest(st);
  }
  if (!worker_) worker_ = std::make_shared<Worker>(loop_);
  st->worker = worker_;

  std::string why;
  if (!schemeAllowed(st->url, why)) {
    HttpError e{HttpErrorKind::UnsupportedUrl, 0, why};
    loop_.post([st, e] { deliverError(st, e); }, st->owner);
    return HttpRequest(st);
  }

  auto t = std::make_unique<Transfer>();
  t->st = st;
  t->loop = &loop_;
  t->opts = options;
  t->noProxy = noProxyList();
  t->caFile = config_.caFile.string();
  t->easy = curlApi().easy_init();
  if (t->easy == nullptr || !t->openFile()) {
    HttpError e{HttpErrorKind::Network, 0,
                t->easy == nullptr ? "cannot create a transfer"
                                   : "cannot write the body to " + options.bodyFile.string()};
    loop_.post([st, e] { deliverError(st, e); }, st->owner);
    return HttpRequest(st);
  }
  CURL* c = t->easy;
  // libcurl copies string options, but the error buffer and callback pointers below are kept as
  // given and must outlive the easy handle.
  curlApi().easy_setopt(c, CURLOPT_URL, st->url.c_str());
  curlApi().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // schemeAllowed() saw only the first address; this holds redirects to the same two schemes.
  curlApi().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curlApi().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curlApi().easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curlApi().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curlApi().easy_setopt(c, CURLOPT_NOPROXY, t->noProxy.c_str());
  curlApi().easy_setopt(c, CURLOPT_USERAGENT, "lanternfold");
  curlApi().easy_setopt(c, CURLOPT_ERRORBUFFER, t->errbuf);
  curlApi().easy_setopt(c, CURLOPT_WRITEFUNCTION, &onWrite);
  curlApi().easy_setopt(c, CURLOPT_WRITEDATA, t.get());
  curlApi().easy_setopt(c, CURLOPT_HEADERFUNCTION, &onHeader);
  curlApi().easy_setopt(c, CURLOPT_HEADERDATA, t.get());
  // "": every encoding this libcurl decodes, announced in Accept-Encoding.
  curlApi().easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  if (!t->caFile.empty()) curlApi().easy_setopt(c, CURLOPT_CAINFO, t->caFile.c_str());
  // A negative limit becomes 0, which libcurl takes as no limit.
  curlApi().easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, options.timeoutMs)));
  curlApi().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::max(0, options.connectTimeoutMs)));
  // Refuses a too large stated length before the body starts; onWrite() catches the rest.
  curlApi().easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  if (options.headOnly) curlApi().easy_setopt(c, CURLOPT_NOBODY, 1L);
  // From here the worker owns the transfer and may already be running it.
  worker_->submit(std::move(t));
  return HttpRequest(st);
}

}  // namespace lf
