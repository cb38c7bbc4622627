// What the X server shows of a window, for the window tests: its pixels read with XGetImage
// (the screen's picture, not one the program read back from its renderer), compared with the
// game's own pictures where the window's size differs; and the window driven as a player does
// (keys and clicks through XTEST, a resize asked of the window manager).
//
//   window_screen find NAME MAXMS                the id of the shown window named NAME
//   window_screen wm MAXMS                       waits until a window manager runs
//   window_screen grab WINDOW OUT.png            the window's pixels as the screen holds them
//   window_screen wait-size WINDOW WxH|screen MAXMS   until the window has that size
//   window_screen wait-like WINDOW REF.png OUT.png MAXMS
//                                                until the window shows what REF shows (OUT:
//                                                the last picture read, matching or not)
//   window_screen compare SCREEN.png REF.png     whether the two show the same stage
//   window_screen wait-still WINDOW OUT.png MAXMS [X Y W H]...
//                                                until the window's readings, half a second
//                                                apart, stay the same for a second outside the
//                                                stage rectangles given
//   window_screen redraw WINDOW OUT.png MAXMS    the window's pixels wiped and exposed, so that
//                                                the game draws it whole again; OUT: that picture
//   window_screen same A.png B.png [X Y W H]...  whether two pictures of one size are the same,
//                                                pixel for pixel, outside the stage rectangles
//   window_screen key WINDOW KEYSYM              a key pressed and released in the window
//   window_screen click WINDOW X Y               a left click at stage point (X, Y)
//   window_screen resize WINDOW W H              asks for the window's inside to be W×H
//
// Pictures hold the 800×480 stage fitted to the window as the game fits it (uniform scale,
// centred, bars beside it); two pictures are compared on the stage's rectangle, point by point.
// Exit 0 on success, 1 when the condition is not met (the reason printed), 2 on bad use or
// without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
// A point differs when a channel differs by more than this (smoothing and scaled text shift
// colours a little; a wrong or missing picture differs by far more).
constexpr int kChannelTolerance = 48;
// Two pictures show the same stage when at most this share of the stage's points differ.
constexpr double kSameSize = 0.005;  // the same size: only edges may differ
constexpr double kScaled = 0.04;     // scaled: outlines and text are drawn at another size
constexpr int kPollMs = 50;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

uint64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Waits a moment before the next reading; false once `until` has passed.
bool moreTime(uint64_t until) {
  if (nowMs() >= until) return false;
  usleep(kPollMs * 1000);
  return true;
}

bool readPng(const std::string& file, Picture* out, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    *error = file + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr)) {
    *error = file + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool writePng(const std::string& file, const Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, file.c_str(), 0, p.rgb.data(), 0, nullptr)) {
    std::fprintf(stderr, "window_screen: cannot write %s: %s\n", file.c_str(), image.message);
    return false;
  }
  return true;
}

// Why the picture shows nothing ("" when it shows something): a window whose pixels are all
// one colour (black where nothing reached the screen) shows no game.
std::string blankness(const Picture& p) {
  if (p.width == 0 || p.height == 0) return "the picture is empty";
  const uint8_t* first = p.at(0, 0);
  for (size_t i = 0; i < p.rgb.size(); i += 3)
    if (p.rgb[i] != first[0] || p.rgb[i + 1] != first[1] || p.rgb[i + 2] != first[2]) return "";
  char why[96];
  std::snprintf(why, sizeof why, "every pixel of the %dx%d picture is #%02x%02x%02x", p.width,
                p.height, first[0], first[1], first[2]);
  return why;
}

struct Fit {
  double scale = 1, x = 0, y = 0;
};
// The game's own fit of the stage into an output of w×h pixels.
Fit fitOf(int w, int h) {
  Fit f;
  f.scale = std::min(w / kStageWidth, h / kStageHeight);
  f.x = std::floor((w - kStageWidth * f.scale) / 2);
  f.y = std::floor((h - kStageHeight * f.scale) / 2);
  return f;
}

struct Difference {
  double share = 1;  // of the stage's points of `a` that nothing near in `b` matches
  double limit = 0;
  bool same() const { return share <= limit; }
};

// Each stage point of `a` against the same stage point of `b` and its neighbours (a pixel's
// rounding differs between sizes).
Difference compare(const Picture& a, const Picture& b) {
  Difference d;
  const bool sameSize = a.width == b.width && a.height == b.height;
  d.limit = sameSize ? kSameSize : kScaled;
  if (a.width == 0 || b.width == 0) return d;
  const Fit fa = fitOf(a.width, a.height), fb = fitOf(b.width, b.height);
  const int x0 = static_cast<int>(fa.x), y0 = static_cast<int>(fa.y);
  const int x1 = std::min(a.width, static_cast<int>(fa.x + kStageWidth * fa.scale));
  const int y1 = std::min(a.height, static_cast<int>(fa.y + kStageHeight * fa.scale));
  const int reach = sameSize ? 1 : 2;
  uint64_t points = 0, differing = 0;
  for (int y = y0; y < y1; ++y) {
    const double sy = (y + 0.5 - fa.y) / fa.scale;
    const int by = static_cast<int>(std::floor(fb.y + sy * fb.scale));
    for (int x = x0; x < x1; ++x) {
      const double sx = (x + 0.5 - fa.x) / fa.scale;
      const int bx = static_cast<int>(std::floor(fb.x + sx * fb.scale));
      const uint8_t* pa = a.at(x, y);
      bool matched = false;
      for (int dy = -reach; dy <= reach && !matched; ++dy)
        for (int dx = -reach; dx <= reach && !matched; ++dx) {
          const int qx = bx + dx, qy = by + dy;
          if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height) continue;
          const uint8_t* pb = b.at(qx, qy);
          matched = std::abs(pa[0] - pb[0]) <= kChannelTolerance &&
                    std::abs(pa[1] - pb[1]) <= kChannelTolerance &&
                    std::abs(pa[2] - pb[2]) <= kChannelTolerance;
        }
      ++points;
      if (!matched) ++differing;
    }
  }
  d.share = points ? static_cast<double>(differing) / static_cast<double>(points) : 1;
  return d;
}

// Stage rectangles left out of a comparison (a clock that ticks on between two readings).
struct StageRect {
  double x = 0, y = 0, w = 0, h = 0;
};

// Parses "X Y W H" groups; false when they are not whole groups of numbers.
bool stageRects(const std::vector<std::string>& args, size_t from, std::vector<StageRect>* out) {
  if ((args.size() - from) % 4 != 0) return false;
  for (size_t i = from; i < args.size(); i += 4) {
    StageRect r;
    double* v[4] = {&r.x, &r.y, &r.w, &r.h};
    for (size_t k = 0; k < 4; ++k) {
      char* end = nullptr;
      *v[k] = std::strtod(args[i + k].c_str(), &end);
      if (end == args[i + k].c_str() || *end) return false;
    }
    out->push_back(r);
  }
  return true;
}

// The pixels in which two pictures of one size differ at all, outside the stage rectangles
// given: how many, and the stage box around them.
struct Exact {
  bool sized = false;  // both pictures have the same size
  uint64_t differing = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Exact exactly(const Picture& a, const Picture& b, const std::vector<StageRect>& left) {
  Exact e;
  e.sized = a.width == b.width && a.height == b.height && a.width > 0;
  if (!e.sized) return e;
  const Fit f = fitOf(a.width, a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t *pa = a.at(x, y), *pb = b.at(x, y);
      if (pa[0] == pb[0] && pa[1] == pb[1] && pa[2] == pb[2]) continue;
      const double sx = (x + 0.5 - f.x) / f.scale, sy = (y + 0.5 - f.y) / f.scale;
      bool out = false;
      for (const StageRect& r : left)
        out = out || (sx >= r.x && sx < r.x + r.w && sy >= r.y && sy < r.y + r.h);
      if (out) continue;
      if (e.differing == 0) {
        e.x0 = e.x1 = sx;
        e.y0 = e.y1 = sy;
      }
      e.x0 = std::min(e.x0, sx);
      e.x1 = std::max(e.x1, sx);
      e.y0 = std::min(e.y0, sy);
      e.y1 = std::max(e.y1, sy);
      ++e.differing;
    }
  return e;
}

std::string describe(const Exact& e, const Picture& a, const Picture& b) {
  char text[200];
  if (!e.sized)
    std::snprintf(text, sizeof text, "the pictures differ in size (%dx%d, %dx%d)", a.width,
                  a.height, b.width, b.height);
  else if (e.differing == 0)
    std::snprintf(text, sizeof text, "every pixel is the same");
  else
    std::snprintf(text, sizeof text,
                  "%llu pixels differ, within stage x %.0f..%.0f, y %.0f..%.0f",
                  static_cast<unsigned long long>(e.differing), e.x0, e.x1, e.y0, e.y1);
  return text;
}

std::string describe(const Difference& d, const Picture& a, const Picture& b) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%.2f %% of the stage differs (at most %.1f %%), %dx%d against %dx%d",
                d.share * 100, d.limit * 100, a.width, a.height, b.width, b.height);
  return text;
}

// The shown window named `name` below `w` (a window manager puts it inside its frame).
Window findByName(Display* d, Window w, const std::string& name, int depth) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) && title) {
    const bool same = name == title;
    XFree(title);
    XWindowAttributes attrs;
    if (same && XGetWindowAttributes(d, w, &attrs) && attrs.map_state == IsViewable) return w;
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

// A window that went away between two requests is not an error to stop at: its readings fail.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's pixels, as the X server holds them; nullopt when the window cannot be read (not
// shown, gone).
std::optional<Picture> grab(Display* d, Window w) {
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w, &attrs) || attrs.map_state != IsViewable) return std::nullopt;
  XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(attrs.width),
                            static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const Visual* v = attrs.visual;
  auto channel = [](unsigned long pixel, unsigned long mask) {
    if (mask == 0) return uint8_t{0};
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
  };
  Picture p;
  p.width = image->width;
  p.height = image->height;
  p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      uint8_t* out = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
      out[0] = channel(pixel, v->red_mask);
      out[1] = channel(pixel, v->green_mask);
      out[2] = channel(pixel, v->blue_mask);
    }
  XDestroyImage(image);
  return p;
}

bool windowSize(Display* d, Window w, int* width, int* height) {
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w, &attrs)) return false;
  *width = attrs.width;
  *height = attrs.height;
  return true;
}

// The window's point (x, y) on the root window.
bool toRoot(Display* d, Window w, int x, int y, int* rx, int* ry) {
  Window child = 0;
  return XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, rx, ry, &child);
}

// The pointer over the window's middle and the input focus on it, so that a key reaches it.
bool focus(Display* d, Window w) {
  int width = 0, height = 0, rx = 0, ry = 0;
  if (!windowSize(d, w, &width, &height) || !toRoot(d, w, width / 2, height / 2, &rx, &ry))
    return false;
  XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
  XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
  XSync(d, False);
  return true;
}

int usage() {
  std::fprintf(
      stderr,
      "usage: window_screen find NAME MAXMS | wm MAXMS | grab WINDOW OUT.png |\n"
      "       wait-size WINDOW WxH|screen MAXMS | wait-like WINDOW REF.png OUT.png MAXMS |\n"
      "       compare SCREEN.png REF.png | key WINDOW KEYSYM | click WINDOW X Y |\n"
      "       resize WINDOW W H | wait-still WINDOW OUT.png MAXMS [X Y W H]... |\n"
      "       redraw WINDOW OUT.png MAXMS | same A.png B.png [X Y W H]...\n");
  return 2;
}

Window windowArg(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);

  if (command == "compare") {
    if (args.size() != 2) return usage();
    Picture a, b;
    std::string error;
    if (!readPng(args[0], &a, &error) || !readPng(args[1], &b, &error)) {
      std::fprintf(stderr, "window_screen: %s\n", error.c_str());
      return 2;
    }
    const std::string blank = blankness(a);
    if (!blank.empty()) {
      std::printf("%s shows nothing: %s\n", args[0].c_str(), blank.c_str());
      return 1;
    }
    const Difference diff = compare(a, b);
    std::printf("%s: %s\n", diff.same() ? "the same stage" : "another picture",
                describe(diff, a, b).c_str());
    return diff.same() ? 0 : 1;
  }

  if (command == "same") {
    std::vector<StageRect> left;
    if (args.size() < 2 || !stageRects(args, 2, &left)) return usage();
    Picture a, b;
    std::string error;
    if (!readPng(args[0], &a, &error) || !readPng(args[1], &b, &error)) {
      std::fprintf(stderr, "window_screen: %s\n", error.c_str());
      return 2;
    }
    const Exact e = exactly(a, b, left);
    std::printf("%s\n", describe(e, a, b).c_str());
    return e.sized && e.differing == 0 ? 0 : 1;
  }

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "window_screen: no display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  int status = 2;
  if (command == "find" && args.size() == 2) {
    const uint64_t until = nowMs() + std::strtoull(args[1].c_str(), nullptr, 10);
    Window w = 0;
    while (!(w = findByName(d, DefaultRootWindow(d), args[0], 3)) && moreTime(until)) {
    }
    if (w)
      std::printf("%lu\n", w);
    else
      std::printf("no shown window named '%s'\n", args[0].c_str());
    status = w ? 0 : 1;
  } else if (command == "wm" && args.size() == 1) {
    const uint64_t until = nowMs() + std::strtoull(args[0].c_str(), nullptr, 10);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    status = 1;
    do {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      const int read = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
      if (read == Success && data) {
        XFree(data);
        if (count == 1) status = 0;
      }
    } while (status != 0 && moreTime(until));
    if (status != 0) std::printf("no window manager came up\n");
  } else if (command == "grab" && args.size() == 2) {
    const auto p = grab(d, windowArg(args[0].c_str()));
    if (!p) std::printf("the window cannot be read\n");
    status = p && writePng(args[1], *p) ? 0 : 1;
  } else if (command == "wait-size" && args.size() == 3) {
    const Window w = windowArg(args[0].c_str());
    int wantW = 0, wantH = 0;
    if (args[1] == "screen") {
      wantW = DisplayWidth(d, DefaultScreen(d));
      wantH = DisplayHeight(d, DefaultScreen(d));
    } else if (std::sscanf(args[1].c_str(), "%dx%d", &wantW, &wantH) != 2) {
      XCloseDisplay(d);
      return usage();
    }
    const uint64_t until = nowMs() + std::strtoull(args[2].c_str(), nullptr, 10);
    int width = 0, height = 0;
    status = 1;
    do {
      if (windowSize(d, w, &width, &height) && width == wantW && height == wantH) status = 0;
    } while (status != 0 && moreTime(until));
    if (status != 0) std::printf("the window is %dx%d, not %dx%d\n", width, height, wantW, wantH);
  } else if (command == "wait-like" && args.size() == 4) {
    const Window w = windowArg(args[0].c_str());
    Picture ref;
    std::string error;
    if (!readPng(args[1], &ref, &error)) {
      std::fprintf(stderr, "window_screen: %s\n", error.c_str());
    } else {
      const uint64_t until = nowMs() + std::strtoull(args[3].c_str(), nullptr, 10);
      std::optional<Picture> last;
      std::string why = "the window cannot be read";
      status = 1;
      do {
        if (auto p = grab(d, w)) {
          const std::string blank = blankness(*p);
          const Difference diff = compare(*p, ref);
          why = !blank.empty() ? "the window shows nothing: " + blank : describe(diff, *p, ref);
          if (blank.empty() && diff.same()) status = 0;
          last = std::move(p);
        }
      } while (status != 0 && moreTime(until));
      if (last) writePng(args[2], *last);
      std::printf("%s: %s\n", status == 0 ? "the window shows it" : "the window does not show it",
                  why.c_str());
    }
  } else if (command == "wait-still" && args.size() >= 3) {
    std::vector<StageRect> left;
    if (!stageRects(args, 3, &left)) {
      XCloseDisplay(d);
      return usage();
    }
    const Window w = windowArg(args[0].c_str());
    const uint64_t until = nowMs() + std::strtoull(args[2].c_str(), nullptr, 10);
    std::optional<Picture> last;
    std::string why = "the window cannot be read";
    status = 1;
    // Still for a whole second (three readings alike): a frame late on a loaded machine does not
    // pass for the end of a movement.
    int alike = 0;
    for (;;) {
      std::optional<Picture> p = grab(d, w);
      if (p && last) {
        const Exact e = exactly(*last, *p, left);
        why = describe(e, *last, *p);
        alike = e.sized && e.differing == 0 && blankness(*p).empty() ? alike + 1 : 0;
        if (alike >= 2) status = 0;
      }
      if (p) last = std::move(p);
      if (status == 0 || nowMs() >= until) break;
      usleep(500 * 1000);
    }
    if (last) writePng(args[1], *last);
    std::printf("%s: %s\n", status == 0 ? "the window stands still" : "the window keeps changing",
                why.c_str());
  } else if (command == "redraw" && args.size() == 3) {
    // The window's pixels are wiped in a colour the game never draws and the window is told it
    // was uncovered: the game draws it whole again. Its picture is read once no wiped pixel is
    // left.
    const Window w = windowArg(args[0].c_str());
    const uint64_t until = nowMs() + std::strtoull(args[2].c_str(), nullptr, 10);
    XWindowAttributes attrs;
    status = 1;
    if (XGetWindowAttributes(d, w, &attrs)) {
      // Full red and blue, no green, on the window's own true-colour visual.
      XSetWindowBackground(d, w, attrs.visual->red_mask | attrs.visual->blue_mask);
      XClearArea(d, w, 0, 0, 0, 0, True);
      XSetWindowBackgroundPixmap(d, w, None);
      XSync(d, False);
      std::optional<Picture> p;
      bool wiped = true;
      while (wiped) {
        p = grab(d, w);
        wiped = !p;
        if (p)
          for (size_t i = 0; i < p->rgb.size() && !wiped; i += 3)
            wiped = p->rgb[i] == 0xFF && p->rgb[i + 1] == 0 && p->rgb[i + 2] == 0xFF;
        if (wiped && !moreTime(until)) break;
      }
      if (p) writePng(args[1], *p);
      status = wiped ? 1 : 0;
      std::printf("%s\n", wiped ? "the window was not drawn again" : "the window was drawn again");
    } else {
      std::printf("the window cannot be read\n");
    }
  } else if (command == "key" && args.size() == 2) {
    const KeySym sym = XStringToKeysym(args[1].c_str());
    const KeyCode code = sym != NoSymbol ? XKeysymToKeycode(d, sym) : 0;
    if (code == 0) {
      std::fprintf(stderr, "window_screen: no key '%s'\n", args[1].c_str());
    } else if (focus(d, windowArg(args[0].c_str()))) {
      XTestFakeKeyEvent(d, code, True, CurrentTime);
      XTestFakeKeyEvent(d, code, False, CurrentTime);
      XSync(d, False);
      status = 0;
    } else {
      std::printf("the window cannot be read\n");
      status = 1;
    }
  } else if (command == "click" && args.size() == 3) {
    const Window w = windowArg(args[0].c_str());
    int width = 0, height = 0, rx = 0, ry = 0;
    const Fit f = windowSize(d, w, &width, &height) ? fitOf(width, height) : Fit{};
    const int x = static_cast<int>(f.x + std::atof(args[1].c_str()) * f.scale);
    const int y = static_cast<int>(f.y + std::atof(args[2].c_str()) * f.scale);
    if (width > 0 && focus(d, w) && toRoot(d, w, x, y, &rx, &ry)) {
      XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
      XTestFakeButtonEvent(d, 1, True, CurrentTime);
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
      XSync(d, False);
      status = 0;
    } else {
      std::printf("the window cannot be read\n");
      status = 1;
    }
  } else if (command == "resize" && args.size() == 3) {
    XResizeWindow(d, windowArg(args[0].c_str()), static_cast<unsigned>(std::atoi(args[1].c_str())),
                  static_cast<unsigned>(std::atoi(args[2].c_str())));
    XSync(d, False);
    status = 0;
  } else {
    XCloseDisplay(d);
    return usage();
  }
  XCloseDisplay(d);
  return status;
}
