#include "app/frontend/window_frame.h"

#ifdef LF_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <X11/Xproto.h>

#include <algorithm>
#include <vector>

#include "platform/trace/trace.h"
#endif

namespace lf::frontend {

namespace {
// How long the frame must stand still before it is read as placed: a window manager may map a
// frame and move it in separate steps, and a loaded machine spreads them out.
constexpr uint64_t kSettledMs = 150;
}  // namespace

PlaceKeeper::Step PlaceKeeper::next(const std::optional<FrameReading>& now, uint64_t nowMs) {
  if (done_) return {Step::Kind::Done};
  if (!now || nowMs > untilMs_) {
    done_ = true;
    return {Step::Kind::Done};
  }
  if (!now->shown || !last_ || *last_ != *now) {
    last_ = now->shown ? now : std::nullopt;
    since_ = nowMs;
    return {Step::Kind::Wait};
  }
  if (nowMs - since_ < kSettledMs) return {Step::Kind::Wait};
  done_ = true;
  if (now->x == x_ && now->y == y_) return {Step::Kind::Done};
  return {Step::Kind::Move, now->frameX + x_ - now->x, now->frameY + y_ - now->y};
}

#ifdef LF_HAVE_X11

namespace {
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::optional<X11Window> x11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}
}  // namespace

std::optional<FrameReading> readFrame(SDL_Window* sdlWindow) {
  const auto w = x11Of(sdlWindow);
  if (!w) return std::nullopt;
  Display* d = w->display;
  // What the server holds once it has handled every request sent so far, the window manager's
  // included.
  XSync(d, False);
  FrameReading r;
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w->window, &attrs)) return std::nullopt;
  // A window manager that frames windows maps the window only inside its frame, and shows the
  // frame once it has placed it.
  if (attrs.map_state != IsViewable) return r;
  const Window root = attrs.root;
  Window child = 0;
  if (!XTranslateCoordinates(d, w->window, root, 0, 0, &r.x, &r.y, &child)) return std::nullopt;
  // The frame: the window's ancestor that is a child of the root (the window itself when nothing
  // frames it).
  Window top = w->window;
  for (;;) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, top, &rootReturn, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    top = parent;
  }
  XWindowAttributes frame;
  if (!XGetWindowAttributes(d, top, &frame)) return std::nullopt;
  r.frameX = frame.x;  // the outer corner, relative to the root
  r.frameY = frame.y;
  r.shown = true;
  return r;
}

bool moveFrame(SDL_Window* sdlWindow, int x, int y) {
  const auto w = x11Of(sdlWindow);
  if (!w) return false;
  // A move of the window itself is the window manager's to carry out; with the default
  // gravity, which SDL leaves, the place asked for is that of the frame's top-left corner.
  XMoveWindow(w->display, w->window, x, y);
  XFlush(w->display);
  return true;
}

std::optional<bool> fullscreenManaged(SDL_Window* sdlWindow) {
  const auto w = x11Of(sdlWindow);
  if (!w) return std::nullopt;
  Display* d = w->display;
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w->window, &attrs)) return std::nullopt;
  // A window manager that follows the desktop conventions names its window in
  // _NET_SUPPORTING_WM_CHECK and what it carries out in _NET_SUPPORTED.
  auto property = [&](Window of, const char* name, Atom type, std::vector<unsigned long>* out) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(d, name, False);
    const int read = XGetWindowProperty(d, of, atom, 0, 4096, False, type, &actual, &format, &count,
                                        &after, &data);
    if (read != Success || !data) return false;
    if (actual == type && format == 32) {
      const auto* values = reinterpret_cast<const unsigned long*>(data);
      out->assign(values, values + count);
    }
    XFree(data);
    return !out->empty();
  };
  std::vector<unsigned long> check, supported;
  if (!property(attrs.root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &check)) return false;
  // A window manager that has gone leaves its properties behind: its window is gone with it
  // (asked with the error that answers for a missing window held back).
  XSync(d, False);
  XErrorHandler previous = XSetErrorHandler(ignoreErrors);
  XWindowAttributes wm;
  const bool alive = XGetWindowAttributes(d, static_cast<Window>(check.front()), &wm) != 0;
  XSync(d, False);
  XSetErrorHandler(previous);
  if (!alive) return false;
  if (!property(attrs.root, "_NET_SUPPORTED", XA_ATOM, &supported)) return false;
  const Atom fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  return std::find(supported.begin(), supported.end(), fullscreen) != supported.end();
}

namespace {
XErrorHandler g_beforeTolerant = nullptr;

// An event sent to a window that is gone has nowhere to go: nothing is lost. Every other error
// goes on to the handler that was in place (by default Xlib's, which ends the program).
int tolerateGoneWindows(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow && e->request_code == X_SendEvent) {
    traceDebug("frontend", "an event sent to a window that is gone was dropped");
    return 0;
  }
  return g_beforeTolerant ? g_beforeTolerant(d, e) : 0;
}
}  // namespace

void tolerateEventsToGoneWindows() {
  if (g_beforeTolerant) return;
  g_beforeTolerant = XSetErrorHandler(tolerateGoneWindows);
}

bool placeWindow(SDL_Window* sdlWindow, int x, int y, int width, int height) {
  const auto w = x11Of(sdlWindow);
  if (!w || width <= 0 || height <= 0) return false;
  XMoveResizeWindow(w->display, w->window, x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height));
  XFlush(w->display);
  return true;
}

#else

std::optional<FrameReading> readFrame(SDL_Window*) { return std::nullopt; }
bool moveFrame(SDL_Window*, int, int) { return false; }
std::optional<bool> fullscreenManaged(SDL_Window*) { return std::nullopt; }
bool placeWindow(SDL_Window*, int, int, int, int) { return false; }
void tolerateEventsToGoneWindows() {}

#endif

}  // namespace lf::frontend
