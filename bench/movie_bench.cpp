// Reading movie descriptions.
// BM_LargeDescription: memory and time of reading a large description (a downloaded level may be
// far larger than the shipped ones): a 5 MB description of many symbols with placements and
// texts, read from a file. Prints the peak growth of the resident set while it is read, against
// the size of the description.
// BM_MovieLabels: one symbol of N frame labels: the time per label should not grow with N (the
// fitted order printed at the end should be N, not N squared).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/movie/movie.h"

namespace {

// "VmRSS" or "VmHWM" of this process, in bytes.
double statusBytes(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) * 1024;
  return 0;
}

// A description of about `bytes` bytes: symbols of twenty placements and a text each.
std::string description(size_t bytes) {
  std::string s = R"({"movie": "big", "stage": {"width": 800, "height": 480}, "symbols": {)";
  for (int i = 0; s.size() < bytes; ++i) {
    if (i) s += ",\n";
    s += "\"S" + std::to_string(i) + R"(": {"frames": 3, "labels": {"one": 1, "two": 2}, )";
    s += R"("bounds": [0, 0, 40, 30], "placements": [)";
    for (int k = 0; k < 20; ++k) {
      if (k) s += ", ";
      s += R"({"name": "p)" + std::to_string(k) + R"(", "symbol": "Leaf", "x": )" +
           std::to_string(k * 7) + R"(, "y": 12.5, "frames": [1, 2]})";
    }
    s += R"(], "texts": [{"name": "label", "text": "Hello", "w": 120, "h": 20, "size": 14}]})";
  }
  return s + R"(, "Leaf": {"bounds": [0, 0, 4, 4]}}, "root": "S0"})";
}

void BM_LargeDescription(benchmark::State& state) {
  const std::string text = description(5u << 20);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lf_big_movie_" + std::to_string(::getpid()));
  {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  double growth = 0, ms = 0;
  size_t symbols = 0;
  for (auto _ : state) {
    { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak starts again from here
    const double before = statusBytes("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    lf::MovieLoad load = lf::loadMovieFile(file.string());
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    growth = statusBytes("VmHWM") - before;
    if (!load.movie) {
      state.SkipWithError(load.error.c_str());
      break;
    }
    symbols = load.movie->symbols.size();
  }
  std::filesystem::remove(file);
  state.counters["description_mb"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["symbols"] = static_cast<double>(symbols);
  state.counters["read_ms"] = ms;
  state.counters["peak_growth_vs_size"] = growth / static_cast<double>(text.size());
}
BENCHMARK(BM_LargeDescription)->Iterations(1)->Unit(benchmark::kMillisecond);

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
