// Reading a movie description with one symbol of N frame labels: the time per label should not
// grow with N (the fitted order printed at the end should be N, not N squared).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/movie/movie.h"

namespace {

std::string labelled(int n) {
  std::string s = R"({"movie": "m", "symbols": {"A": {"frames": )" + std::to_string(n) +
                  R"(, "labels": {)";
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ",";
    s += "\"l" + std::to_string(i) + "\": " + std::to_string(i);
  }
  return s + "}}}}";
}

void BM_MovieLabels(benchmark::State& state) {
  const std::string text = labelled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    lf::MovieLoad r = lf::parseMovie(text, "bench.json");
    if (!r) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MovieLabels)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
