// CPU per display frame of a busy scene: 2,000 clips on the stage (40 groups of 50, one in ten
// playing a 12-frame timeline, a few with enter-frame listeners) and 50 tweens running that
// restart themselves from their completions, the way strips and fly-ins keep moving.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/tween/tween.h"

namespace {

// The heap kept as the game keeps it (see lf::keepFreedHeap).
[[maybe_unused]] const bool kHeapKept = (lf::keepFreedHeap(), true);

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

// A frame of N new children in one container: entering it (each child made, named, stacked
// and added) and leaving it again, then a lookup of every child by name while they stand.
class Plain : public lf::SymbolSource {
 public:
  std::shared_ptr<lf::DisplayObject> instantiate(std::string_view) override {
    auto c = std::make_shared<lf::MovieClip>();
    c->bindSymbol(leaf_, nullptr);
    return c;
  }

 private:
  std::shared_ptr<lf::SymbolInfo> leaf_ = [] {
    auto s = std::make_shared<lf::SymbolInfo>();
    s->name = "Leaf";
    s->bounds = {0, 0, 4, 4};
    return s;
  }();
};

struct Crowd {
  explicit Crowd(int n) : loop(30), scope(loop), stage(lf::Stage::create(800, 480, &loop)) {
    auto info = std::make_shared<lf::SymbolInfo>();
    info->name = "Crowd";
    info->frames = 2;
    for (int i = 0; i < n; ++i) {
      lf::Placement p;
      p.name = "c" + std::to_string(i);
      p.symbol = "Leaf";
      p.first = p.last = 2;
      p.x = i % 100;
      p.y = i / 100;
      info->placements.push_back(std::move(p));
    }
    clip = std::make_shared<lf::MovieClip>();
    clip->bindSymbol(info, std::make_shared<Plain>());
    stage->addChild(clip);
    clip->gotoAndStop(1);
    for (int i = 0; i < n; ++i) names.push_back("c" + std::to_string(i));
  }
  lf::Loop loop;
  lf::Loop::Scope scope;
  std::shared_ptr<lf::Stage> stage;
  std::shared_ptr<lf::MovieClip> clip;
  std::vector<std::string> names;
};

void BM_EnterLeaveChildren(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    crowd.clip->gotoAndStop(2);
    crowd.clip->gotoAndStop(1);
  }
  state.counters["children"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_EnterLeaveChildren)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_LookUpEveryChild(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  crowd.clip->gotoAndStop(2);
  for (auto _ : state)
    for (const auto& n : crowd.names) benchmark::DoNotOptimize(crowd.clip->getChildByName(n));
  state.counters["children"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LookUpEveryChild)->Arg(800)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The growth from 800 to 8,000 children, paired in one run (10 for linear, 100 for quadratic).
double perRound(void (*round)(Crowd&), int n, int rounds) {
  Crowd crowd(n);
  round(crowd);  // warm
  double best = 1e300;
  for (int r = 0; r < 5; ++r) {
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < rounds; ++k) round(crowd);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
                              .count() / rounds);
  }
  return best;
}

void BM_ChildrenGrowth(benchmark::State& state) {
  auto enterLeave = [](Crowd& c) {
    c.clip->gotoAndStop(2);
    c.clip->gotoAndStop(1);
  };
  auto lookUp = [](Crowd& c) {
    if (c.clip->currentFrame() != 2) c.clip->gotoAndStop(2);
    for (const auto& n : c.names) benchmark::DoNotOptimize(c.clip->getChildByName(n));
  };
  double enter = 0, look = 0;
  for (auto _ : state) {
    enter = perRound(enterLeave, 8000, 2) / perRound(enterLeave, 800, 20);
    look = perRound(lookUp, 8000, 2) / perRound(lookUp, 800, 20);
  }
  state.counters["enter_leave_8000_vs_800"] = enter;
  state.counters["lookup_all_8000_vs_800"] = look;
}
BENCHMARK(BM_ChildrenGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
