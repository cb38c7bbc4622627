// CPU per drawn frame on the game's busiest screens, the whole app in-process: the level map
// and level 1's first room, reached through the real start-up chain and taps. Each iteration
// is one game frame, then the draw list, then the renderer's own work (SDL's software renderer
// into an offscreen surface of the window's usual size, no window), each timed on its own.
// The ratio printed is a drawn frame's CPU (draw list + renderer) against the 4 ms aim.
// BM_SnapshotPng: a drawn screen written as a PNG snapshot (what every step of a walkthrough
// writes), the map and level 1's first room: the time of one picture and its size in bytes.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "app/frontend/fonts.h"
#include "app/frontend/renderer.h"
#include "app/script/script.h"
#include "levels/shipped.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"
#include "shell/frame/app_hook.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 576;
constexpr double kAimMs = 4.0;

constexpr const char* kToMap = R"(
wait-label root lang 20000
tap root.languagePanel.l1
tap root.Titlecontinue
wait-label root gameselection 5000
advance 2000
)";

constexpr const char* kToRoom = R"(
tap root.titlemove.TotalLevel.L1
wait-label root "game page" 2000
advance 4000
tap root.MC1.MainRefMc.gameMc.playbtn
wait-label root.MC1.MainRefMc.gameMc inst 2000
tap root.MC1.MainRefMc.gameMc.backbtn
wait-label root.MC1.MainRefMc.gameMc main1 2000
tap root.MC1.MainRefMc.gameMc.taskcompl.btclose
advance 500
)";

// The app on a fresh storage folder, walked to a screen by script.
class App {
 public:
  App() : loop_(30), scope_(loop_), mixer_(loop_, std::make_unique<lf::NullSoundBackend>(loop_)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lf_frame_XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    SDL_Init(0);
    TTF_Init();
    fonts_ = std::make_unique<lf::frontend::FontLibrary>();
    stage_ = lf::Stage::create(800, 480, &loop_);
    lf::shell::ShellAppOptions options;
    options.storage = dir_;
    options.headless = true;
    options.registerShipped = &lf::levels::registerShippedLevels;
    app_ = lf::shell::ShellApp::start(*stage_, loop_, mixer_, std::move(options), &error_);
    if (!app_) return;
    canvas_ = lf::frontend::OffscreenCanvas::create(kWidth, kHeight, &error_);
    if (canvas_) renderer_ = std::make_unique<lf::frontend::Renderer>(canvas_->renderer(), *fonts_);
  }
  ~App() {
    renderer_.reset();
    canvas_.reset();
    mixer_.stopAll();
    app_.reset();
    stage_->removeChildren();
    stage_.reset();
    fonts_.reset();
    TTF_Quit();
    SDL_Quit();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // Runs the script steps; false with the reason in error().
  bool walk(const char* steps) {
    if (!app_ || !renderer_) return false;
    lf::script::Context ctx(*stage_, loop_);
    ctx.setRoot(app_->shell());
    std::ostringstream out;
    ctx.setOutput(out);
    if (!lf::script::runText(steps, lf::script::Registry::standard(), ctx)) {
      error_ = out.str();
      return false;
    }
    return true;
  }

  void frame() { loop_.advance(1000.0 / loop_.frameRate()); }
  const lf::Stage& stage() const { return *stage_; }
  lf::frontend::Renderer& renderer() { return *renderer_; }
  const lf::frontend::OffscreenCanvas& canvas() const { return *canvas_; }
  const std::filesystem::path& dir() const { return dir_; }
  const std::string& error() const { return error_; }

 private:
  lf::Loop loop_;
  lf::Loop::Scope scope_;
  lf::SoundMixer mixer_;
  std::filesystem::path dir_;
  std::unique_ptr<lf::frontend::FontLibrary> fonts_;
  std::shared_ptr<lf::Stage> stage_;
  std::unique_ptr<lf::shell::ShellApp> app_;
  std::unique_ptr<lf::frontend::OffscreenCanvas> canvas_;
  std::unique_ptr<lf::frontend::Renderer> renderer_;
  std::string error_;
};

using Clock = std::chrono::steady_clock;

double elapsedUs(Clock::time_point since) {
  return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

void frames(benchmark::State& state, bool room) {
  App app;
  if (!app.walk(kToMap) || (room && !app.walk(kToRoom))) {
    state.SkipWithError(("cannot reach the screen: " + app.error()).c_str());
    return;
  }
  double gameUs = 0, listUs = 0, renderUs = 0;
  size_t items = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    app.frame();
    gameUs += elapsedUs(t0);
    t0 = Clock::now();
    const std::vector<lf::DrawItem> list = lf::buildDrawList(app.stage());
    listUs += elapsedUs(t0);
    t0 = Clock::now();
    app.renderer().draw(list, app.stage().stageWidth(), app.stage().stageHeight());
    renderUs += elapsedUs(t0);
    items = list.size();
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["game_frame_us"] = gameUs / n;
  state.counters["draw_list_us"] = listUs / n;
  state.counters["renderer_us"] = renderUs / n;
  state.counters["draw_items"] = static_cast<double>(items);
  state.counters["drawn_frame_vs_aim"] = (listUs + renderUs) / n / (kAimMs * 1000);
}

// A frame on the still map, where nothing plays and nobody listens for frames, against the
// busiest drawn frame (level 1's first room: game frame, draw list and renderer), one app.
void BM_IdleFrameMap(benchmark::State& state) {
  constexpr int kFrames = 300;
  double idleUs = 0, busyUs = 0;
  uint64_t redraws = 0;
  for (auto _ : state) {
    App app;
    if (!app.walk(kToMap)) {
      state.SkipWithError(("cannot reach the map: " + app.error()).c_str());
      return;
    }
    const uint64_t before = app.stage().drawRevision();
    auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) app.frame();
    idleUs += elapsedUs(t0) / kFrames;
    redraws += app.stage().drawRevision() != before;
    if (!app.walk(kToRoom)) {
      state.SkipWithError(("cannot reach the room: " + app.error()).c_str());
      return;
    }
    t0 = Clock::now();
    for (int i = 0; i < kFrames / 10; ++i) {
      app.frame();
      const std::vector<lf::DrawItem> list = lf::buildDrawList(app.stage());
      app.renderer().draw(list, app.stage().stageWidth(), app.stage().stageHeight());
    }
    busyUs += elapsedUs(t0) / (kFrames / 10);
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["idle_frame_us"] = idleUs / n;
  state.counters["busiest_frame_us"] = busyUs / n;
  state.counters["idle_vs_busiest"] = idleUs / busyUs;
  state.counters["idle_vs_30us_aim"] = idleUs / n / 30;
  state.counters["map_redrawn"] = static_cast<double>(redraws);
}

void BM_SnapshotPng(benchmark::State& state) {
  const bool room = state.range(0) != 0;
  state.SetLabel(room ? "level 1's first room" : "map");
  App app;
  if (!app.walk(kToMap) || (room && !app.walk(kToRoom))) {
    state.SkipWithError(("cannot reach the screen: " + app.error()).c_str());
    return;
  }
  app.frame();
  app.renderer().draw(lf::buildDrawList(app.stage()), app.stage().stageWidth(),
                      app.stage().stageHeight());
  const std::filesystem::path file = app.dir() / "snapshot.png";
  double us = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const std::string err = app.canvas().savePng(file);
    us += elapsedUs(t0);
    if (!err.empty()) {
      state.SkipWithError(err.c_str());
      return;
    }
  }
  std::error_code ec;
  state.counters["picture_us"] = us / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
}

void BM_FrameMap(benchmark::State& state) { frames(state, false); }
void BM_FrameLevel1FirstRoom(benchmark::State& state) { frames(state, true); }

BENCHMARK(BM_IdleFrameMap)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLevel1FirstRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotPng)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
