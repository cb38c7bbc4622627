// The X error the game drops on its way out, on an X server of the test's own: an event sent to
// a window that is gone. Every other error still reaches the handler that was in place.
#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/frontend/window_frame.h"

namespace lf::frontend {
namespace {

// Xvfb on a free display, ready once it has written that display's number (-displayfd).
class OwnXServer {
 public:
  OwnXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "64x64x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Bounded well past the second or so a start takes on a busy machine.
    while (poll(&p, 1, 120000) == 1) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~OwnXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Seen {
  int error;
  int request;
};
std::vector<Seen> g_seen;
int record(Display*, XErrorEvent* e) {
  g_seen.push_back({e->error_code, e->request_code});
  return 0;
}

void sendTo(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.format = 32;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
}

TEST(app_x11, an_event_sent_to_a_window_that_is_gone_is_dropped_and_other_errors_go_on) {
  if (system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
  OwnXServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  // One connection makes and destroys the window; the other sends to it afterwards, as SDL's
  // second connection does.
  Display* owner = XOpenDisplay(server.display().c_str());
  Display* sender = XOpenDisplay(server.display().c_str());
  ASSERT_TRUE(owner && sender);
  const Window w = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
  XSync(owner, False);
  XDestroyWindow(owner, w);
  XSync(owner, False);

  XSetErrorHandler(record);
  sendTo(sender, w);
  ASSERT_EQ(g_seen.size(), 1u) << "sending to a destroyed window raises no error here";
  EXPECT_EQ(g_seen[0].error, BadWindow);
  EXPECT_EQ(g_seen[0].request, X_SendEvent);

  g_seen.clear();
  tolerateEventsToGoneWindows();
  sendTo(sender, w);
  EXPECT_TRUE(g_seen.empty());

  XMapWindow(sender, w);
  XSync(sender, False);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].error, BadWindow);
  EXPECT_EQ(g_seen[0].request, X_MapWindow);

  XCloseDisplay(sender);
  XCloseDisplay(owner);
}

}  // namespace
}  // namespace lf::frontend
