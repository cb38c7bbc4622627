#include "app/frontend/frontend.h"

#include "app/frontend/window_frame.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::frontend {

namespace {

constexpr double kMaxStepMs = 1000;  // a longer stall (window dragged, debugger) is not replayed
constexpr double kMaxWaitMs = 100;   // the longest sleep between passes

// Window coordinates (the mouse's) to stage coordinates, through the stage's place in the
// drawn output (whose pixels may be finer than the window's units).
struct Mapping {
  double toOutputX = 1, toOutputY = 1;
  StageFit fit;
  double stageX(double wx) const { return (wx * toOutputX - fit.x) / fit.scale; }
  double stageY(double wy) const { return (wy * toOutputY - fit.y) / fit.scale; }
};

Mapping mapping(SDL_Window* w, SDL_Renderer* r, const Stage& stage) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GetRendererOutputSize(r, &ow, &oh);
  Mapping m;
  if (ww > 0 && ow > 0) m.toOutputX = static_cast<double>(ow) / ww;
  if (wh > 0 && oh > 0) m.toOutputY = static_cast<double>(oh) / wh;
  m.fit = fitStage(ow, oh, stage.stageWidth(), stage.stageHeight());
  return m;
}

constexpr int kMinSide = 16;
constexpr Uint64 kPlacingMs = 5000;  // how long after opening the window is put back in place
constexpr int kMaxSide = 16384;

// A kept place is used when most of it lies on one of the displays now attached; otherwise the
// window opens centred.
bool onSomeDisplay(const WindowPlace& p) {
  const SDL_Rect want{p.x, p.y, p.width, p.height};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, common;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    if (SDL_IntersectRect(&want, &bounds, &common) &&
        2LL * common.w * common.h >= 1LL * want.w * want.h)
      return true;
  }
  return false;
}

// The name of the OpenGL driver behind the current context ("" when there is none).
std::string openGlDriver() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// An OpenGL driver that draws on the CPU (no GPU behind the display).
bool drawsOnCpu(const std::string& driver) {
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (driver.find(cpu) != std::string::npos) return true;
  return false;
}

// The window's picture: the renderer it is drawn with and the way that picture reaches the
// screen, which are made together and only together. A renderer of SDL's own presents its
// picture (SDL_RenderPresent); the software renderer on the window's surface draws into pixels
// the window keeps, so only what changed is drawn again, and that part of the surface is sent to
// the display. Shown the other's way, either leaves the window black.
class WindowOutput {
 public:
  enum class Way {
    Present,  // a renderer of SDL's, the whole stage drawn and presented each time
    Surface,  // the software renderer on the window's surface, the changed part sent
  };

  // The renderer for `window`: SDL's accelerated one, unless its OpenGL is drawn on the CPU
  // (there the software renderer does the same work with less of it) or the software renderer
  // is asked for (SDL_RENDER_DRIVER=software); then, and when no accelerated renderer can be
  // made, the software renderer on the window's surface. A renderer asked for by another name is
  // used as SDL makes it. nullptr with the reason in *error when nothing can draw.
  static std::unique_ptr<WindowOutput> open(SDL_Window* window, FontLibrary& fonts,
                                            bool debugCaptions, std::string* error) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool softwareAsked = asked && SDL_strcasecmp(asked, "software") == 0;
    const bool named = asked && *asked && !softwareAsked;
    std::string why;
    if (!softwareAsked) {
      auto out = make(window, Way::Present, fonts, debugCaptions);
      if (out && !named && drawsOnCpu(out->glDriver_)) {
        traceInfo("frontend", "OpenGL draws on the CPU here (" + out->glDriver_ +
                                  "): the software renderer is used");
        out.reset();
      } else if (out) {
        return out;
      } else {
        why = SDL_GetError();
      }
    }
    if (auto out = make(window, Way::Surface, fonts, debugCaptions)) return out;
    if (why.empty()) why = SDL_GetError();
    // Whatever SDL can still draw with, shown its own way.
    if (auto out = make(window, Way::Present, fonts, debugCaptions, 0)) return out;
    *error = why;
    return nullptr;
  }

  ~WindowOutput() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
  }
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  Renderer& renderer() { return *renderer_; }

  // The window's size changed. A surface's renderer is made again on the window's new surface
  // (the old one is gone); false with the reason in *error when it cannot be.
  bool resized(std::string* error) {
    renderer_->invalidate();
    if (way_ != Way::Surface) return true;
    const bool debug = renderer_->debugCaptions();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    sdl_ = create(window_, way_, 0);
    if (!sdl_) {
      *error = SDL_GetError();
      return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, fonts_);
    renderer_->setDebugCaptions(debug);
    return true;
  }

  // Draws the stage as it is now and shows it.
  void show(const Stage& stage) {
    if (way_ == Way::Surface) {
      // Only the changed part is drawn, and only it is sent to the display.
      const SDL_Rect changed = renderer_->drawChanges(stage);
      if (changed.w > 0 && changed.h > 0) {
        SDL_RenderFlush(sdl_);
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
      }
    } else {
      renderer_->drawStage(stage);
      SDL_RenderPresent(sdl_);  // waits for the display's refresh with vsync
    }
  }

  // What draws the window, for the trace.
  std::string describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    std::string d = std::string("renderer: ") + (info.name ? info.name : "?");
    if (way_ == Way::Surface)
      d += " on the window's surface";
    else if (info.flags & SDL_RENDERER_PRESENTVSYNC)
      d += " (vsync)";
    if (!glDriver_.empty()) d += ", OpenGL by " + glDriver_;
    return d;
  }

 private:
  static constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;

  WindowOutput(SDL_Window* window, SDL_Renderer* sdl, Way way, FontLibrary& fonts)
      : window_(window),
        sdl_(sdl),
        way_(way),
        fonts_(fonts),
        renderer_(std::make_unique<Renderer>(sdl, fonts)) {}

  // The renderer of one way; nullptr (SDL_GetError says why) when it cannot be made.
  static SDL_Renderer* create(SDL_Window* window, Way way, Uint32 flags) {
    if (way == Way::Present) return SDL_CreateRenderer(window, -1, flags);
    // The window's surface in the display's own memory: SDL would otherwise put an OpenGL
    // texture behind it when it can, which without a GPU is several milliseconds of CPU per
    // shown picture for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }

  static std::unique_ptr<WindowOutput> make(SDL_Window* window, Way way, FontLibrary& fonts,
                                            bool debugCaptions, Uint32 flags = kAccelerated) {
    SDL_Renderer* sdl = create(window, way, flags);
    if (!sdl) return nullptr;
    std::unique_ptr<WindowOutput> out(new WindowOutput(window, sdl, way, fonts));
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0 && info.name &&
        SDL_strncmp(info.name, "opengl", 6) == 0)
      out->glDriver_ = openGlDriver();
    out->renderer_->setDebugCaptions(debugCaptions);
    return out;
  }

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  const Way way_;
  FontLibrary& fonts_;
  std::unique_ptr<Renderer> renderer_;
  std::string glDriver_;  // the OpenGL driver behind an OpenGL renderer
};

}  // namespace

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file) {
  std::ifstream in(file);
  WindowPlace p;
  if (!(in >> p.x >> p.y >> p.width >> p.height)) return std::nullopt;
  if (p.width < kMinSide || p.height < kMinSide || p.width > kMaxSide || p.height > kMaxSide)
    return std::nullopt;
  if (std::abs(p.x) > 4 * kMaxSide || std::abs(p.y) > 4 * kMaxSide) return std::nullopt;
  return p;
}

bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& p) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << p.x << ' ' << p.y << ' ' << p.width << ' ' << p.height << '\n';
    if (!out.flush()) return false;
  }
  std::filesystem::rename(part, file, ec);
  return !ec;
}

bool DrawGate::due(const Stage& stage, uint64_t loopFrame) const {
  return lost_ || (stage.drawRevision() != revision_ && loopFrame != frame_);
}

void DrawGate::drawn(const Stage& stage, uint64_t loopFrame) {
  lost_ = false;
  revision_ = stage.drawRevision();
  frame_ = loopFrame;
}

std::unique_ptr<SdlSession> SdlSession::start(bool video, std::string* error) {
  // SIGINT and SIGTERM are the executable's to handle (it keeps the progress first).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Uint32 flags = video ? (SDL_INIT_VIDEO | SDL_INIT_EVENTS) : 0;
  if (video) tolerateEventsToGoneWindows();
  if (SDL_Init(flags) != 0) {
    if (error) *error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (video) {
    // With no display SDL falls back to a driver that shows nothing: a window nobody sees is
    // no window, unless the user asked for that driver by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = name.empty() || name == "offscreen" || name == "dummy";
    if (invisible && (asked == nullptr || name.empty() || SDL_strcasecmp(asked, name.c_str()) != 0)) {
      if (error) {
        *error = name.empty() ? std::string("no video driver")
                              : "only the '" + name + "' video driver, which shows nothing";
      }
      SDL_Quit();
      return nullptr;
    }
  }
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<SdlSession>(new SdlSession(video));
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_Quit();
}

int runWindow(Stage& stage, Loop& loop, FontLibrary& fonts, const WindowOptions& opts,
              std::ostream& err) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A click that focuses the window is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.width, opts.height};
  bool placeKept = false;
  if (!opts.placeFile.empty()) {
    if (auto kept = readWindowPlace(opts.placeFile)) {
      if (!opts.sizeGiven) {
        place.width = kept->width;
        place.height = kept->height;
      }
      if (onSomeDisplay({kept->x, kept->y, place.width, place.height})) {
        place.x = kept->x;
        place.y = kept->y;
        placeKept = true;
      }
    }
  }
  SDL_Window* window =
      SDL_CreateWindow(opts.title.c_str(), place.x, place.y, place.width, place.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) {
    err << "lanternfold: cannot open a window: " << SDL_GetError() << "\n";
    return 3;
  }
  // Set while the window is hidden: the window manager frames and places it once, with its size
  // hints final.
  SDL_SetWindowMinimumSize(window, kMinSide * 10, kMinSide * 6);
  SDL_ShowWindow(window);
  // The size and place the window has out of full screen: what is kept for the next start.
  auto windowed = [window] {
    WindowPlace p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    return p;
  };
  WindowPlace lastWindowed = windowed();
  // Under a window manager the window is put back on its kept place once it has been framed
  // (see window_frame.h).
  std::optional<PlaceKeeper> keeper;
  if (placeKept && !opts.fullscreen)
    keeper.emplace(place.x, place.y, SDL_GetTicks64() + kPlacingMs);
  auto keepPlace = [&] {
    if (!keeper || keeper->done()) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
      keeper.reset();
      return;
    }
    const std::optional<FrameReading> now = readFrame(window);
    const PlaceKeeper::Step step = keeper->next(now, SDL_GetTicks64());
    if (step.kind != PlaceKeeper::Step::Kind::Move) return;
    traceDebug("frontend", "the window opened at " + std::to_string(now->x) + "," +
                               std::to_string(now->y) + " in a frame at " +
                               std::to_string(now->frameX) + "," + std::to_string(now->frameY) +
                               "; the frame goes to " + std::to_string(step.frameX) + "," +
                               std::to_string(step.frameY));
    moveFrame(window, step.frameX, step.frameY);
  };
  bool fullscreen = false;
  auto setFullscreen = [&](bool on) {
    if (on == fullscreen) return;
    if (on) lastWindowed = windowed();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      traceInfo("frontend", std::string("full screen: ") + SDL_GetError());
      return;
    }
    fullscreen = on;
    // Where no window manager carries the request out, the window covers the display (and comes
    // back) by itself.
    if (fullscreenManaged(window) != false) return;
    SDL_Rect to{lastWindowed.x, lastWindowed.y, lastWindowed.width, lastWindowed.height};
    if (on && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &to) != 0)
      return;
    traceDebug("frontend", std::string("no window manager for full screen: the window ") +
                               (on ? "covers the display" : "goes back to its place"));
    placeWindow(window, to.x, to.y, to.w, to.h);
  };
  if (opts.fullscreen) setFullscreen(true);
  std::string why;
  auto output = WindowOutput::open(window, fonts, opts.debugCaptions, &why);
  if (!output) {
    err << "lanternfold: cannot draw into the window: " << why << "\n";
    SDL_DestroyWindow(window);
    return 3;
  }
  traceInfo("frontend", output->describe());

  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  int status = 0;
  {
    // A resized window may have a new surface: the output is told once its events are read.
    bool resized = false;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    bool running = true;
    bool handShown = false;
    DrawGate gate;
    while (running) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT:
            running = false;
            break;
          case SDL_MOUSEMOTION: {
            Mapping m = mapping(window, output->sdl(), stage);
            stage.pointerMove(m.stageX(e.motion.x), m.stageY(e.motion.y));
            break;
          }
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Mapping m = mapping(window, output->sdl(), stage);
            double x = m.stageX(e.button.x), y = m.stageY(e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
              stage.pointerDown(x, y);
            else
              stage.pointerUp(x, y);
            break;
          }
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) stage.pointerLeave();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && opts.onFocusLost) opts.onFocusLost();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && opts.onFocusGained)
              opts.onFocusGained();
            if ((e.window.event == SDL_WINDOWEVENT_MOVED ||
                 e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                !fullscreen && !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN))
              lastWindowed = windowed();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
              gate.invalidate();
              output->renderer().invalidate();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized = true;
            break;
          case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
              stage.backKey();
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F11) setFullscreen(!fullscreen);
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F3) {
              Renderer& renderer = output->renderer();
              renderer.setDebugCaptions(!renderer.debugCaptions());
              gate.invalidate();
              renderer.invalidate();
            }
            break;
          default:
            break;
        }
      }
      if (resized) {
        resized = false;
        gate.invalidate();
        if (!output->resized(&why)) {
          err << "lanternfold: cannot draw into the resized window: " << why << "\n";
          status = 3;
          break;
        }
      }
      keepPlace();
      const Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - last) * 1000.0 / static_cast<double>(freq);
      last = now;
      loop.advance(std::clamp(elapsed, 0.0, kMaxStepMs));

      bool wantHand = stage.handCursor();
      if (wantHand != handShown && hand && arrow) {
        SDL_SetCursor(wantHand ? hand : arrow);
        handShown = wantHand;
      }

      const double sinceStart =
          static_cast<double>(now - start) * 1000.0 / static_cast<double>(freq);
      const bool timeUp = opts.quitAfterMs >= 0 && sinceStart >= opts.quitAfterMs;
      if (timeUp || (opts.quitRequested && opts.quitRequested())) running = false;
      if (!running && !opts.snapshot.empty()) {
        // The picture is read back before it is presented: drawn again for that.
        output->renderer().drawStage(stage);
        std::string e2 = output->renderer().savePng(opts.snapshot);
        if (!e2.empty()) {
          err << "lanternfold: window snapshot " << opts.snapshot.string() << ": " << e2 << "\n";
          status = 1;
        }
      } else if (running && gate.due(stage, loop.frameCount())) {
        output->show(stage);
        gate.drawn(stage, loop.frameCount());
      }
      if (running) {
        // Sleep until the loop has something to run (the next frame or timer) or input comes.
        double waitMs = std::clamp(loop.nextDueTime() - loop.now(), 0.0, kMaxWaitMs);
        if (opts.quitAfterMs >= 0) {
          const double nowMs = static_cast<double>(SDL_GetPerformanceCounter() - start) *
                               1000.0 / static_cast<double>(freq);
          waitMs = std::min(waitMs, std::max(0.0, opts.quitAfterMs - nowMs));
        }
        // Rounded up: waking early would only spin until the frame is due.
        if (waitMs > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitMs)));
      }
    }
  }
  if (!fullscreen) lastWindowed = windowed();
  if (!opts.placeFile.empty() && !writeWindowPlace(opts.placeFile, lastWindowed))
    traceWarn("frontend", "cannot keep the window's place in " + opts.placeFile.string());
  if (hand) SDL_FreeCursor(hand);
  if (arrow) SDL_FreeCursor(arrow);
  output.reset();
  SDL_DestroyWindow(window);
  return status;
}

std::unique_ptr<OffscreenView> OffscreenView::create(int width, int height, FontLibrary& fonts,
                                                     std::string* error) {
  auto canvas = OffscreenCanvas::create(width, height, error);
  if (!canvas) return nullptr;
  return std::unique_ptr<OffscreenView>(new OffscreenView(std::move(canvas), fonts));
}

OffscreenView::OffscreenView(std::unique_ptr<OffscreenCanvas> canvas, FontLibrary& fonts)
    : canvas_(std::move(canvas)), renderer_(canvas_->renderer(), fonts) {}

std::string OffscreenView::snapshot(const Stage& stage, const std::filesystem::path& file) {
  renderer_.drawStage(stage);
  return canvas_->savePng(file);
}

std::vector<ShownCaption> OffscreenView::captions(const Stage& stage) {
  return renderer_.captionList(buildDrawList(stage), stage.stageWidth(), stage.stageHeight());
}

std::vector<ShownText> OffscreenView::texts(const Stage& stage) {
  return renderer_.textList(buildDrawList(stage), stage.stageWidth(), stage.stageHeight());
}

std::string OffscreenView::wordLines(const Stage& stage) {
  const std::vector<DrawItem> items = buildDrawList(stage);
  return captionLines(renderer_.captionList(items, stage.stageWidth(), stage.stageHeight()),
                      renderer_.textList(items, stage.stageWidth(), stage.stageHeight()));
}

}  // namespace lf::frontend
