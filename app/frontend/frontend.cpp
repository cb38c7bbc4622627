#include "app/frontend/frontend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::frontend {

namespace {

constexpr double kMaxStepMs = 1000;  // a longer stall (window dragged, debugger) is not replayed
constexpr double kMaxWaitMs = 100;   // the longest sleep between passes

struct Mapping {
  double sx = 1, sy = 1;  // stage units per window unit
};

Mapping mapping(SDL_Window* w, const Stage& stage) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  Mapping m;
  if (ww > 0) m.sx = stage.stageWidth() / ww;
  if (wh > 0) m.sy = stage.stageHeight() / wh;
  return m;
}

}  // namespace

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
  if (SDL_Init(flags) != 0) {
    if (error) *error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    // PNG writing does not need the loader; only --verify-png reads PNG files.
    traceWarn("frontend", std::string("SDL_image cannot load PNG: ") + IMG_GetError());
  }
  return std::unique_ptr<SdlSession>(new SdlSession(video));
}

SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

int runWindow(Stage& stage, Loop& loop, FontLibrary& fonts, const WindowOptions& opts,
              std::ostream& err) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A click that focuses the window is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_Window* window =
      SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       opts.width, opts.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    err << "lanternfold: cannot open a window: " << SDL_GetError() << "\n";
    return 3;
  }
  SDL_Renderer* sdl =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    err << "lanternfold: cannot draw into the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window);
    return 3;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  traceInfo("frontend",
            std::string("renderer: ") + (info.name ? info.name : "?") + (vsync ? " (vsync)" : ""));

  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  int status = 0;
  {
    Renderer renderer(sdl, fonts);
    renderer.setDebugCaptions(opts.debugCaptions);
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
            Mapping m = mapping(window, stage);
            stage.pointerMove(e.motion.x * m.sx, e.motion.y * m.sy);
            break;
          }
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Mapping m = mapping(window, stage);
            double x = e.button.x * m.sx, y = e.button.y * m.sy;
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
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
              gate.invalidate();
            break;
          case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
              stage.backKey();
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F3) {
              renderer.setDebugCaptions(!renderer.debugCaptions());
              gate.invalidate();
            }
            break;
          default:
            break;
        }
      }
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
        renderer.drawStage(stage);
        std::string e2 = renderer.savePng(opts.snapshot);
        if (!e2.empty()) {
          err << "lanternfold: window snapshot " << opts.snapshot.string() << ": " << e2 << "\n";
          status = 1;
        }
      } else if (running && gate.due(stage, loop.frameCount())) {
        renderer.drawStage(stage);
        gate.drawn(stage, loop.frameCount());
        SDL_RenderPresent(sdl);  // waits for the display's refresh with vsync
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
  if (hand) SDL_FreeCursor(hand);
  if (arrow) SDL_FreeCursor(arrow);
  SDL_DestroyRenderer(sdl);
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
  return renderer_.savePng(file);
}

}  // namespace lf::frontend
