// content-server: serves a content folder read-only on 127.0.0.1 for local play and tests.
// Prints "listening on 127.0.0.1:<port>" once it accepts connections; stops on SIGTERM/SIGINT.
#include <pthread.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/trace/trace.h"
#include "tools/content-server/content_server.h"

int main(int argc, char** argv) {
  CLI::App app{"Serves a content folder read-only over HTTP on 127.0.0.1."};
  std::string root;
  int port = 0;
  std::vector<std::string> faults;
  app.add_option("--root", root, "the content folder to serve")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--port", port, "the port to listen on (0: chosen by the system)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--fault", faults,
                 "PATH=MODE, repeatable; MODE is status:<code>, truncate:<bytes>, wronglength, "
                 "stall:<ms>, close, chunked, redirect301:<location> or redirect302:<location>");
  CLI11_PARSE(app, argc, argv);

  // Signals are taken by sigwait below, never by a server thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Blocked before the server thread exists, because a new thread inherits the mask; a stop signal
  // that comes early stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client that hangs up in mid-answer then causes a write error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  lf::contentserver::ContentServer server(root);
  for (const std::string& f : faults) {
    // The last '=' splits, so the path may hold one itself: "a=b.bin=close" sets close on
    // "a=b.bin".
    const size_t eq = f.rfind('=');
    if (eq == std::string::npos || !server.setFault(f.substr(0, eq), f.substr(eq + 1))) {
      lf::traceError("content-server", "bad --fault " + f + " (want PATH=MODE)");
      return 2;
    }
  }
  // Bound before the thread starts, so that a port of 0 is already the real number when it is
  // printed.
  const int bound = server.bind(port);
  if (bound < 0) {
    lf::traceError("content-server", "cannot listen on 127.0.0.1:" + std::to_string(port));
    return 1;
  }

  bool served = true;
  std::thread serving([&] {
    served = server.listen();
    if (!served) kill(getpid(), SIGTERM);  // wakes the main thread
  });
  std::printf("listening on 127.0.0.1:%d\n", bound);
  // Into a pipe stdout is fully buffered, so without the flush a waiting parent would not see the
  // line.
  std::fflush(stdout);

  int sig = 0;
  sigwait(&stopSignals, &sig);
  server.stop();
  serving.join();
  // The join above makes the thread's write to served visible here.
  return served ? 0 : 1;
}
