/*
 * Runs the Http client against the suite's local content server, using faults set on Game23 for
 * bad answers and raw sockets for replies that server does not give. A test calls get(), which
 * returns before any handler runs, then turns the loop with runFor until its Recorder holds an
 * outcome. Where a test must show that nothing more arrives, settle keeps the loop turning for a
 * while before the events are counted. Handlers point back at their Recorder, so it has to stay in
 * place while its request can still report. The base fixture clears faults before each test, so a
 * fault does not leak into the next one.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/net/tests/net_test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

using nettest::Recorder;
using nettest::runFor;
using nettest::settle;

// The scope is built on the loop, so loop must be declared first; members are destroyed in reverse
// order, which ends the scope while the loop still exists.
class net_http : public nettest::ServerSuite {
 protected:
  Loop loop;
  Loop::Scope scope{loop};
};

TEST_F(net_http, download_completes_with_progress_on_the_loop_thread) {
  Http http(loop);
  Recorder r;
  HttpRequest req = http.get(level(22), r.handlers());
  EXPECT_EQ(r.events(), 0) << "nothing runs inside get()";
  EXPECT_TRUE(req.pending());
  ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
  // Leaves time for a second completion or a stray error to arrive, without which the exact counts
  // below would prove little.
  settle(loop);

  EXPECT_EQ(r.completes, 1);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.offThread, 0);
  EXPECT_EQ(req.state(), HttpRequestState::Complete);
  EXPECT_EQ(r.response.status, 200);
  // Stops the test on a wrong length, before the next line compares and prints 3,145,745 bytes of
  // content.
  ASSERT_EQ(r.response.body.size(), bigFile.size());
  EXPECT_EQ(r.response.text(), bigFile);

  ASSERT_FALSE(r.progress.empty());
  for (size_t i = 1; i < r.progress.size(); ++i) {
    // Strictly greater: a report that repeats the same byte count is a failure too.
    EXPECT_GT(r.progress[i].first, r.progress[i - 1].first) << "progress goes forward";
  }
  for (const auto& [loaded, total] : r.progress) EXPECT_EQ(total, bigFile.size());
  EXPECT_EQ(r.progress.back().first, bigFile.size()) << "the last report shows the whole body";
  EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(net_http, text_documents_arrive_as_text) {
  Http http(loop);
  Recorder r;
  // The query string must not change which document comes back. The returned handle is dropped at
  // once and the download still completes, so a request does not depend on anyone keeping its
  // handle.
  http.get(server->url(std::string(nettest::kLevels) + "LevelVersionCheck.xml") + "?12345",
           r.handlers());
  ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
  ASSERT_EQ(r.completes, 1) << r.error.message;
  EXPECT_EQ(r.response.text(), "<versions><L22>2</L22><L23>1</L23></versions>");
}

// Each row must end in one error and no completion. The status is kept when an answer had begun,
// so a truncated body reports 200, while a closed connection or a time-out reports 0. The
// status:301 row ends as HttpStatus, unlike the redirect301 fault used further down, which is
// followed to its target.
TEST_F(net_http, failures_give_exactly_one_error_of_the_right_kind) {
  struct Case {
    const char* fault;  // mode set on Game23, or nullptr
    std::string url;
    HttpErrorKind kind;
    int status;
  };
  const std::string game23 = level(23);
  const Case cases[] = {
      {nullptr, server->url("no/such/file"), HttpErrorKind::HttpStatus, 404},
      {"status:404", game23, HttpErrorKind::HttpStatus, 404},
      {"status:500", game23, HttpErrorKind::HttpStatus, 500},
      {"status:301", game23, HttpErrorKind::HttpStatus, 301},
      {"truncate:1000", game23, HttpErrorKind::Truncated, 200},
      {"truncate:0", game23, HttpErrorKind::Truncated, 200},
      {"wronglength", game23, HttpErrorKind::Truncated, 200},
      {"close", game23, HttpErrorKind::Network, 0},
      {"stall:3000", game23, HttpErrorKind::Timeout, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault ? c.fault : c.url.c_str());
    // Faults stay on the server until cleared, so a row would otherwise inherit the one before it.
    ASSERT_TRUE(server->clearFaults());
    if (c.fault) {
      ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", c.fault));
    }
    Http http(loop);
    Recorder r;
    HttpOptions opts;
    // Far below the 3000 ms stall, so that row ends by time-out and not by a late answer. The
    // limit holds for the other rows as well.
    opts.timeoutMs = 300;
    HttpRequest req = http.get(c.url, r.handlers(), opts);
    ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
    settle(loop, 50);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.completes, 0);
    EXPECT_EQ(r.offThread, 0);
    EXPECT_EQ(r.error.kind, c.kind) << httpErrorKindName(r.error.kind) << ": " << r.error.message;
    EXPECT_EQ(r.error.status, c.status);
    EXPECT_FALSE(r.error.message.empty());
    EXPECT_EQ(req.state(), HttpRequestState::Failed);
    if (c.kind == HttpErrorKind::HttpStatus) {
      EXPECT_TRUE(r.progress.empty()) << "an error answer's body is not reported";
    }
  }
}

TEST_F(net_http, refused_connection_is_unreachable) {
  // The object must live until the request has ended: it keeps the port bound, so no other process
  // can start listening there. A port of 0 means the socket or the bind failed.
  nettest::RefusingPort port;
  ASSERT_GT(port.port(), 0);
  Http http(loop);
  Recorder r;
  http.get(port.url(), r.handlers());
  ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
  EXPECT_EQ(r.errors, 1);
  EXPECT_EQ(r.error.kind, HttpErrorKind::Unreachable) << r.error.message;
  EXPECT_EQ(r.offThread, 0);
}

TEST_F(net_http, only_http_and_https_are_fetched) {
  Http http(loop);
  // Text without a scheme and the empty string are refused with the same kind as a real scheme
  // other than http or https.
  for (const char* url :
       {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "no scheme at all", ""}) {
    SCOPED_TRACE(url);
    Recorder r;
    HttpRequest req = http.get(url, r.handlers());
    EXPECT_EQ(r.events(), 0) << "refusal is delivered later, on the loop";
    ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.error.kind, HttpErrorKind::UnsupportedUrl);
    EXPECT_EQ(req.state(), HttpRequestState::Failed);
  }
}

TEST_F(net_http, body_larger_than_the_limit_is_refused) {
  Http http(loop);
  Recorder r;
  HttpOptions opts;
  opts.maxBytes = 1000;  // Game23 has 4000 bytes
  http.get(level(23), r.handlers(), opts);
  ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
  EXPECT_EQ(r.completes, 0);
  EXPECT_EQ(r.error.kind, HttpErrorKind::TooLarge) << r.error.message;
}

// Game22 has a body of about 3 MB, but a HEAD answer carries none, so the empty body has to count
// as a completion and not as Truncated.
TEST_F(net_http, head_request_completes_without_a_body) {
  Http http(loop);
  Recorder r;
  HttpOptions opts;
  opts.headOnly = true;
  http.get(level(22), r.handlers(), opts);
  ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
  ASSERT_EQ(r.completes, 1) << r.error.message;
  EXPECT_EQ(r.response.status, 200);
  EXPECT_TRUE(r.response.body.empty());
}

TEST_F(net_http, cancelled_requests_send_nothing_more) {
  Http http(loop);
  // One cancelled at once, one cancelled from its own first progress report.
  Recorder atOnce, inProgress, later;
  HttpRequest a = http.get(level(23), atOnce.handlers());
  a.cancel();
  EXPECT_EQ(a.state(), HttpRequestState::Cancelled);
  HttpRequest b;
  // The handler cancels through b, which is still empty at this point. That works because get()
  // runs no handler itself: b is assigned on the next line, before the loop can deliver any
  // progress.
  inProgress.onFirstProgress = [&] { b.cancel(); };
  b = http.get(level(22), inProgress.handlers());
  ASSERT_TRUE(runFor(loop, [&] { return !inProgress.progress.empty(); }));
  EXPECT_EQ(b.state(), HttpRequestState::Cancelled);

  // A later request to the same server ends after the cancelled ones would have.
  http.get(level(23), later.handlers());
  ASSERT_TRUE(runFor(loop, [&] { return later.done(); }));
  EXPECT_EQ(later.completes, 1);
  settle(loop, 300);

  EXPECT_EQ(atOnce.events(), 0);
  // Body bytes of the large file may already have been received when the handler cancels, but they
  // must not lead to a second report.
  EXPECT_EQ(inProgress.progress.size(), 1u);
  EXPECT_EQ(inProgress.completes + inProgress.errors, 0);
  a.cancel();  // cancelling again, or after the end, does nothing
  b.cancel();
  EXPECT_EQ(a.state(), HttpRequestState::Cancelled);
  // Cancelled requests count as finished here, just as completed ones do.
  EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(net_http, stalled_request_cancelled_while_waiting_reports_nothing) {
  ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", "stall:400"));
  Http http(loop);
  Recorder r;
  HttpRequest req = http.get(level(23), r.handlers());
  // The cancel comes about 100 ms in, while the server holds its answer back for 400 ms. The 500
  // ms that follow reach well past that point.
  settle(loop, 100);
  EXPECT_TRUE(req.pending());
  req.cancel();
  settle(loop, 500);  // the stalled answer would have arrived by now
  EXPECT_EQ(r.events(), 0);
}

TEST_F(net_http, destroying_http_drops_results_in_flight) {
  // Declared outside the block so that it outlives the Http object: a late event would be counted
  // here instead of writing to a destroyed recorder.
  Recorder r;
  {
    Http http(loop);
    for (int i = 0; i < 3; ++i) http.get(level(22), r.handlers());
    // Stops at the first progress report, while the large bodies are still on their way, so the
    // Http object is destroyed with work in flight. The outcome of the wait is not checked; after
    // 2000 ms the block ends either way.
    runFor(
        loop, [&] { return !r.progress.empty(); }, 2000);
  }
  const int seen = r.events();
  settle(loop, 300);
  EXPECT_EQ(r.events(), seen) << "nothing arrives once the Http object is gone";
  EXPECT_EQ(r.completes + r.errors, 0);
}

TEST_F(net_http, dropping_the_requesting_owner_cancels_its_requests) {
  Http http(loop);
  const OwnerId level40 = loop.newOwner("level40");
  Recorder owned, app;
  HttpRequest ownedReq;
  {
    // A request belongs to the owner that is current when get() is called. The scope closes before
    // the second get(), so appReq falls outside level40 and survives the drop.
    Loop::OwnerScope os(loop, level40);
    ownedReq = http.get(level(22), owned.handlers());
  }
  HttpRequest appReq = http.get(level(23), app.handlers());
  loop.dropOwner(level40);
  // The state changes within dropOwner() itself; the loop has not run since.
  EXPECT_EQ(ownedReq.state(), HttpRequestState::Cancelled);
  ASSERT_TRUE(runFor(loop, [&] { return app.done(); }));
  settle(loop, 200);
  EXPECT_EQ(owned.events(), 0);
  EXPECT_EQ(app.completes, 1) << "other owners' requests go on";
}

TEST_F(net_http, results_run_with_the_requesting_owner_current) {
  Http http(loop);
  const OwnerId owner = loop.newOwner("screen");
  std::optional<OwnerId> seen;
  HttpHandlers h;
  h.onComplete = [&](const HttpResponse&) { seen = loop.currentOwner(); };
  // Filling seen on an error too ends the wait at once instead of letting it run for its full ten
  // seconds.
  h.onError = [&](const HttpError&) { seen = 0; };
  {
    // The scope is closed before the loop runs, so the owner seen in the handler must have been
    // restored for the call and cannot be left over from here.
    Loop::OwnerScope os(loop, owner);
    http.get(level(23), std::move(h));
  }
  ASSERT_TRUE(runFor(loop, [&] { return seen.has_value(); }));
  EXPECT_EQ(*seen, owner);
}

TEST_F(net_http, concurrent_downloads_each_get_their_own_body) {
  Http http(loop);
  // The vector gets its full size up front because the handlers hold the address of their
  // Recorder; growing it later would move the elements and leave those addresses dangling.
  std::vector<Recorder> rs(6);
  // Even indexes fetch the large file and odd ones the small, so a body delivered to a
  // neighbouring request would differ in length.
  for (size_t i = 0; i < rs.size(); ++i) http.get(level(i % 2 == 0 ? 22 : 23), rs[i].handlers());
  ASSERT_TRUE(runFor(loop, [&] {
    for (auto& r : rs) {
      if (!r.done()) return false;
    }
    return true;
  }));
  const std::string small = nettest::patternBytes(4000);
  for (size_t i = 0; i < rs.size(); ++i) {
    ASSERT_EQ(rs[i].completes, 1) << rs[i].error.message;
    EXPECT_EQ(rs[i].response.text(), i % 2 == 0 ? bigFile : small);
  }
}

// Answers an ordinary static server or CDN gives: no stated length, redirects (absolute and
// relative). Each arrives whole.
TEST_F(net_http, chunked_and_redirected_answers_arrive_whole) {
  struct Case {
    const char* name;
    std::string fault;  // set on Game23
    uint64_t total;     // the stated total progress reports carry
  };
  // The leading slash makes this a path that a relative redirect can use as it stands. url() takes
  // paths without one, hence the substr(1) in the absolute row.
  const std::string game22 = std::string("/") + nettest::kLevels + "Game22";
  const Case cases[] = {
      {"chunked", "chunked", 0},
      {"relative 302", "redirect302:" + game22, bigFile.size()},
      {"absolute 301", "redirect301:" + server->url(game22.substr(1)), bigFile.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(server->clearFaults());
    ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", c.fault));
    Http http(loop);
    Recorder r;
    http.get(level(23), r.handlers());
    ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
    ASSERT_EQ(r.completes, 1) << r.error.message;
    const std::string expected = c.fault == "chunked" ? nettest::patternBytes(4000) : bigFile;
    EXPECT_EQ(r.response.text(), expected);
    ASSERT_FALSE(r.progress.empty());
    // The chunked row ends with (4000, 0), since no length was stated. The redirect rows end with
    // (3145745, 3145745): the total is that of the redirect's target, not of the redirect answer.
    EXPECT_EQ(r.progress.back(), std::make_pair(uint64_t{expected.size()}, c.total));
  }
}

// Failures a plain status would hide are named for what they are.
TEST_F(net_http, redirect_loops_and_answers_that_are_not_http_are_named) {
  // Game23 redirects to itself, so following it can never reach a body.
  ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23",
                               std::string("redirect302:/") + nettest::kLevels + "Game23"));
  nettest::RawServer http09("just some bytes\n");
  ASSERT_GT(http09.port(), 0);
  // A header line of 1 MB, then a body.
  nettest::RawServer bigHeader("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Padding: " +
                               std::string(1 << 20, 'a') + "\r\n\r\nok");
  ASSERT_GT(bigHeader.port(), 0);
  struct Case {
    std::string url;
    HttpErrorKind kind;
    const char* said;
  };
  const Case cases[] = {
      {level(23), HttpErrorKind::Redirects, "too many redirects"},
      {http09.url(), HttpErrorKind::BadAnswer, "not HTTP"},
      {bigHeader.url(), HttpErrorKind::BadAnswer,
       "a response header is larger than 100 KB (the line after 'Content-Length')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Http http(loop);
    Recorder r;
    http.get(c.url, r.handlers());
    ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.error.kind, c.kind) << httpErrorKindName(r.error.kind) << ": " << r.error.message;
    // The message is searched for the phrase, so further text around it is accepted.
    EXPECT_NE(r.error.message.find(c.said), std::string::npos) << r.error.message;
  }
}

// With a body file the body goes to disk as it arrives; the file is there while the handler runs
// and gone afterwards, and a failed or cancelled request leaves none.
TEST_F(net_http, a_body_file_holds_the_body_only_while_the_handler_runs) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("lf-http-body-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Http http(loop);
  {
    HttpOptions o;
    o.bodyFile = dir / "ok.part";
    std::string seen;
    uint64_t size = 0;
    bool done = false;
    HttpHandlers h;
    // The file has to be read inside the handler, since it is removed once the handler returns.
    // r.size carries the length because r.body stays empty.
    h.onComplete = [&](const HttpResponse& r) {
      done = true;
      size = r.size;
      EXPECT_TRUE(r.body.empty()) << "the body is not also held in memory";
      EXPECT_EQ(r.file, o.bodyFile);
      std::ifstream in(r.file, std::ios::binary);
      seen.assign(std::istreambuf_iterator<char>(in), {});
    };
    h.onError = [&](const HttpError& e) {
      done = true;
      ADD_FAILURE() << e.message;
    };
    http.get(level(22), std::move(h), o);
    ASSERT_TRUE(runFor(loop, [&] { return done; }));
    EXPECT_EQ(size, bigFile.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of 3 MB each.
    EXPECT_TRUE(seen == bigFile);
    EXPECT_FALSE(std::filesystem::exists(o.bodyFile));
  }
  // One failure strikes after part of the body has arrived, the other is known from the status
  // already; neither may leave a file behind.
  for (const char* fault : {"truncate:1000", "status:500"}) {
    SCOPED_TRACE(fault);
    ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", fault));
    HttpOptions o;
    o.bodyFile = dir / "failed.part";
    Recorder r;
    http.get(level(23), r.handlers(), o);
    ASSERT_TRUE(runFor(loop, [&] { return r.done(); }));
    EXPECT_EQ(r.errors, 1);
    EXPECT_FALSE(std::filesystem::exists(o.bodyFile));
  }
  {
    HttpOptions o;
    o.bodyFile = dir / "cancelled.part";
    Recorder r;
    HttpRequest req;
    r.onFirstProgress = [&] { req.cancel(); };
    // The status:500 fault is still set on Game23, so this case uses Game22, whose large body also
    // lets the cancel fall in the middle of the transfer.
    req = http.get(level(22), r.handlers(), o);
    ASSERT_TRUE(runFor(loop, [&] { return !r.progress.empty(); }));
    settle(loop, 300);
    EXPECT_FALSE(std::filesystem::exists(o.bodyFile));
  }
  std::filesystem::remove_all(dir);
}

// The stall watch counts wall time: it ends a transfer that receives nothing for stallMs even
// while the loop's clock stands still, and leaves one alone that the loop's clock races past.
TEST_F(net_http, the_stall_watch_counts_real_time) {
  ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", "stall:2000"));
  Http http(loop);
  HttpOptions o;
  // With 0 there is no overall time limit, which leaves the stall watch as the one thing that can
  // end the request early.
  o.timeoutMs = 0;
  o.stallMs = 300;
  Recorder stalled;
  const auto started = std::chrono::steady_clock::now();
  http.get(level(23), stalled.handlers(), o);
  // The wait is limited to 1500 ms, less than the server's 2000 ms stall, so an error that comes
  // only with the server's late answer would be too late to pass.
  ASSERT_TRUE(runFor(loop, [&] { return stalled.done(); }, 1500));
  // Accepts 10 ms less than the 300 ms of stallMs, so small differences in timing do not fail the
  // test.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(290));
  EXPECT_EQ(stalled.error.kind, HttpErrorKind::Stalled) << stalled.error.message;

  ASSERT_TRUE(server->setFault(std::string(nettest::kLevels) + "Game23", "stall:300"));
  o.stallMs = 1500;
  Recorder slow;
  http.get(level(23), slow.handlers(), o);
  // The server pauses for 300 ms of real time, well within the 1500 ms allowed, while the loop's
  // clock jumps by 600,000 ms. A watch that counted loop time would end the request here.
  loop.advance(600000);  // ten minutes of loop time at once
  ASSERT_TRUE(runFor(loop, [&] { return slow.done(); }));
  EXPECT_EQ(slow.completes, 1) << slow.error.message;
}

}  // namespace
}  // namespace lf
