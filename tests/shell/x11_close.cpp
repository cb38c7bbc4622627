// Presses a window's close button the way a window manager does: sends WM_DELETE_WINDOW to the
// top-level window of that name, waiting up to SECONDS for it to appear. With --find it only
// waits for the window.
//   x11_close [--find] NAME [SECONDS]
// Exit 0 when the window was found (and the request sent), 1 when none appeared, 2 without a
// display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

Window findByName(Display* d, Window w, const std::string& name, int depth) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) && title) {
    const bool same = name == title;
    XFree(title);
    if (same) return w;
  }
  if (depth == 0) return 0;
  Window root = 0, parent = 0, *kids = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned int i = 0; i < n && !found; ++i) found = findByName(d, kids[i], name, depth - 1);
    if (kids) XFree(kids);
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  int a = 1;
  const bool findOnly = argc > 1 && std::string(argv[1]) == "--find";
  if (findOnly) ++a;
  if (argc <= a) {
    std::fprintf(stderr, "usage: x11_close [--find] NAME [SECONDS]\n");
    return 2;
  }
  const std::string name = argv[a];
  const int tenths = (argc > a + 1 ? std::atoi(argv[a + 1]) : 10) * 10;
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x11_close: no display\n");
    return 2;
  }
  Window w = 0;
  for (int i = 0; i < tenths && !w; ++i) {
    w = findByName(d, XDefaultRootWindow(d), name, 2);
    if (!w) usleep(100000);
  }
  if (!w) {
    std::fprintf(stderr, "x11_close: no window named '%s'\n", name.c_str());
    XCloseDisplay(d);
    return 1;
  }
  if (findOnly) {
    XCloseDisplay(d);
    return 0;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return 0;
}
