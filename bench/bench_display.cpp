// CPU per display frame of a busy scene: 2,000 clips on the stage (40 groups of 50, one in ten
// playing a 12-frame timeline, a few with enter-frame listeners) and 50 tweens running that
// restart themselves from their completions, the way strips and fly-ins keep moving.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/tween/tween.h"

namespace {

using namespace std::chrono_literals;
using lf::tween::Prop;

constexpr int kGroups = 40;
constexpr int kPerGroup = 50;
constexpr int kTweens = 50;

class Scene {
 public:
  explicit Scene(int tweens)
      : loop_(30), scope_(loop_), stage_(lf::Stage::create(800, 480, &loop_)) {
    auto animated = std::make_shared<lf::SymbolInfo>();
    animated->name = "Spinner";
    animated->frames = 12;
    animated->bounds = {0, 0, 16, 16};
    for (int g = 0; g < kGroups; ++g) {
      auto group = std::make_shared<lf::Sprite>();
      group->setName("g" + std::to_string(g));
      group->setPosition((g % 8) * 100.0, (g / 8) * 96.0);
      stage_->addChild(group);
      for (int i = 0; i < kPerGroup; ++i) {
        auto clip = std::make_shared<lf::MovieClip>();
        clip->setName("c" + std::to_string(i));
        if (i % 10 == 0) {
          clip->bindSymbol(animated, nullptr);
        } else {
          clip->setSymbolName("Item");
          clip->setPlaceholder({0, 0, 12, 12});
        }
        clip->setPosition((i % 10) * 10.0, (i / 10) * 18.0);
        group->addChild(clip);
        if (i == 0) clip->on(lf::ev::EnterFrame, [this](lf::Event&) { ++enterFrames_; });
        clips_.push_back(clip);
      }
    }
    for (int k = 0; k < tweens; ++k) bounce(clips_[static_cast<size_t>(k * 37) % clips_.size()], k);
  }

  void frame() { loop_.advance(1000.0 / loop_.frameRate()); }
  const lf::Stage& stage() const { return *stage_; }

 private:
  // Back and forth for ever, each leg 0.4 to 1.2 s, with a different ease per tween.
  void bounce(const std::shared_ptr<lf::MovieClip>& clip, int k) {
    const double dx = (k % 2 == 0) ? 40 : -40;
    const auto ease = static_cast<lf::tween::Ease>(k % 4);
    lf::tween::to(clip, {{Prop::X, clip->x() + dx}, {Prop::Alpha, k % 3 == 0 ? 0.3 : 1.0}},
                  lf::tween::msecs(400 + 100 * (k % 9)), ease,
                  [this, clip, k] { bounce(clip, k + 1); });
  }

  lf::Loop loop_;
  lf::Loop::Scope scope_;
  std::shared_ptr<lf::Stage> stage_;
  std::vector<std::shared_ptr<lf::MovieClip>> clips_;
  long enterFrames_ = 0;
};

// Timelines, enter-frame listeners and tweens of one frame.
void BM_DisplayFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.frame();
  state.counters["clips"] = kGroups * kPerGroup;
  state.counters["tweens"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DisplayFrame)->Arg(0)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

// The same plus the draw list the front-end renders from.
void BM_DisplayFrameWithDrawList(benchmark::State& state) {
  Scene scene(kTweens);
  size_t items = 0;
  for (auto _ : state) {
    scene.frame();
    auto list = lf::buildDrawList(scene.stage());
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["draw_items"] = static_cast<double>(items);
}
BENCHMARK(BM_DisplayFrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
