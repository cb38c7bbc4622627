/*
 * Drives the reachability monitor with real probes against the local content server, a refusing
 * port and a raw socket, and compares the sequence of reported results. Probes are spaced in loop
 * time but limited in real time, so the tests turn the loop and wait on the number of reports. The
 * reports vector is shared by all monitors of a test. Each monitor is a local of its test and so
 * is destroyed before the fixture's Http object, as it must be.
 */
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/net/tests/net_test_support.h"

namespace lf {
namespace {

using nettest::runFor;
using nettest::settle;

// The order of the members matters: http is built on loop, so loop comes first and is destroyed
// last.
class net_reachability : public nettest::ServerSuite {
 protected:
  Loop loop;
  Loop::Scope scope{loop};
  Http http{loop};
  std::vector<bool> reports;
  int offThread = 0;

  void watch(Reachability& r) {
    const auto id = std::this_thread::get_id();
    r.onStatus = [this, id](const ReachabilityStatus& s) {
      if (std::this_thread::get_id() != id) ++offThread;
      reports.push_back(s.available);
    };
  }
};

TEST_F(net_reachability, reachable_server_reports_available) {
  Reachability mon(loop, http, {server->url("probe.txt"), 1000, 2000});
  watch(mon);
  EXPECT_FALSE(mon.available());
  mon.start();
  ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_TRUE(mon.available());
  EXPECT_EQ(offThread, 0);

  // Later probes with the same result report nothing.
  const double until = loop.now() + 5000;
  // Five seconds of loop time at an interval of 1000 ms let about five more probes fall due, and
  // each finds the server available again.
  runFor(loop, [&] { return loop.now() >= until; });
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(net_reachability, any_answer_counts_as_available) {
  Reachability mon(loop, http, {server->url("no/such/file"), 1000, 2000});
  watch(mon);
  mon.start();
  ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
  EXPECT_EQ(reports, std::vector<bool>{true}) << "a 404 still comes from the network";

  // So does an answer that is not HTTP at all, and a redirect loop.
  nettest::RawServer http09("just some bytes\n");
  ASSERT_TRUE(server->setFault("probe.txt", "redirect302:/probe.txt"));
  for (const std::string& url : {http09.url(), server->url("probe.txt")}) {
    SCOPED_TRACE(url);
    // The first monitor is still running and writes to the same vector. Its address keeps
    // answering 404, so its result stays true and it adds nothing after this clear.
    reports.clear();
    Reachability other(loop, http, {url, 1000, 2000});
    watch(other);
    other.start();
    ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{true});
  }
}

TEST_F(net_reachability, refused_address_reports_unavailable) {
  nettest::RefusingPort port;
  Reachability mon(loop, http, {port.url(), 1000, 2000});
  watch(mon);
  mon.start();
  ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
  // available() is false from the beginning, yet the report must still come: the first result
  // after start() is reported even though nothing changed.
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_FALSE(mon.available());
}

TEST_F(net_reachability, status_changes_are_reported_on_the_interval) {
  Reachability mon(loop, http, {server->url("probe.txt"), 500, 2000});
  watch(mon);
  mon.start();
  ASSERT_TRUE(runFor(loop, [&] { return reports.size() == 1; }));
  // Each wait ends on a count of reports, so probes that repeat the last result in between do no
  // harm. The change shows at the first probe that meets the new server state.
  ASSERT_TRUE(server->setFault("probe.txt", "close"));
  ASSERT_TRUE(runFor(loop, [&] { return reports.size() == 2; }));
  ASSERT_TRUE(server->clearFaults());
  ASSERT_TRUE(runFor(loop, [&] { return reports.size() == 3; }));
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

TEST_F(net_reachability, probe_that_times_out_is_unavailable) {
  ASSERT_TRUE(server->setFault("probe.txt", "stall:2000"));
  // The 200 ms allowed for a probe run out long before the stalled answer is due at 2000 ms.
  Reachability mon(loop, http, {server->url("probe.txt"), 10000, 200});
  watch(mon);
  mon.start();
  ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(net_reachability, stop_ends_reports_and_restart_reports_again) {
  Reachability mon(loop, http, {server->url("probe.txt"), 500, 2000});
  watch(mon);
  mon.start();
  mon.stop();  // the first probe is still in flight
  EXPECT_FALSE(mon.running());
  settle(loop, 200);
  EXPECT_TRUE(reports.empty());

  mon.start();
  mon.start();  // no effect while running
  ASSERT_TRUE(runFor(loop, [&] { return !reports.empty(); }));
  mon.stop();
  // The loop does not run between stop() and start(), and the server's state is the same, so the
  // second report can only come from the restart and not from a change.
  mon.start();  // each start reports its first result, even when unchanged
  ASSERT_TRUE(runFor(loop, [&] { return reports.size() == 2; }));
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace lf
