// Reading movie descriptions.
// BM_LargeDescription: memory and time of reading a large description (a downloaded level may be
// far larger than the shipped ones): a 5 MB description of many symbols with placements and
// texts, read from a file. Prints the peak growth of the resident set while it is read, against
// the size of the description.
// BM_MovieLabels: one symbol of N frame labels: the time per label should not grow with N (the
// fitted order printed at the end should be N, not N squared).
// BM_CompiledIn: the descriptions compiled into the program (the shell's, the common
// user-interface movie's, level 1's), read from their JSON text (as a built-in description) and
// from their compact form in alternation; prints the median time of each and their ratio.
// BM_EveryDescription: every description compiled into the program (the shell's, the common
// user-interface movie's, every level's) read from its JSON text twice over: as a built-in
// description (the start's path when a compact form is missing) and as a downloaded one (the
// full check, then the read); prints the median milliseconds of each whole pass.
// BM_Checksum: the checksum (CRC-32C) of every compact form compiled in, as the game checks each
// when it reads it: bytes a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common_ui.h"
#include "levels/shipped.h"
#include "platform/movie/image.h"
#include "platform/movie/movie.h"
#include "shell/frame/start.h"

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

// Microseconds of one call.
template <class F>
double micros(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void BM_CompiledIn(benchmark::State& state) {
  std::string_view json, image;
  switch (state.range(0)) {
    case 0:
      state.SetLabel("shell");
      json = lf::shell::shellMovieJson();
      image = lf::shell::shellMovieImage();
      break;
    case 1:
      state.SetLabel("common user interface");
      json = lf::engine::commonUiDescription();
      image = lf::engine::commonUiImage();
      break;
    default:
      state.SetLabel("level 1");
      json = lf::levels::shippedLevel(1)->description();
      image = lf::levels::shippedLevel(1)->image();
  }
  std::vector<double> fromJson, fromImage;
  for (auto _ : state) {
    fromJson.push_back(micros([&] {
      lf::MovieLoad r = lf::parseBuiltInMovie(json, "json");
      if (!r) state.SkipWithError(r.error.c_str());
      benchmark::DoNotOptimize(r);
    }));
    fromImage.push_back(micros([&] {
      lf::MovieLoad r = lf::readMovieImage(image, "image");
      if (!r) state.SkipWithError(r.error.c_str());
      benchmark::DoNotOptimize(r);
    }));
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["json_kb"] = static_cast<double>(json.size()) / 1024;
  state.counters["image_kb"] = static_cast<double>(image.size()) / 1024;
  state.counters["json_us"] = median(fromJson);
  state.counters["image_us"] = median(fromImage);
  state.counters["image_vs_json"] = median(fromImage) / median(fromJson);
}
BENCHMARK(BM_CompiledIn)->DenseRange(0, 2)->Iterations(41)->Unit(benchmark::kMillisecond);

void BM_EveryDescription(benchmark::State& state) {
  std::vector<std::string_view> texts = {lf::shell::shellMovieJson(),
                                         lf::engine::commonUiDescription()};
  for (std::span<const lf::levels::ShippedLevel> list :
       {lf::levels::shippedLevels(), lf::levels::inProgressLevels()})
    for (const lf::levels::ShippedLevel& level : list) texts.push_back(level.description());
  size_t bytes = 0;
  for (std::string_view t : texts) bytes += t.size();
  std::vector<double> builtIn, downloaded;
  auto pass = [&](auto read) {
    return micros([&] {
      for (std::string_view t : texts) {
        lf::MovieLoad r = read(t);
        if (!r) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
      }
    }) / 1000;
  };
  for (auto _ : state) {
    builtIn.push_back(pass([](std::string_view t) { return lf::parseBuiltInMovie(t, "json"); }));
    downloaded.push_back(pass([](std::string_view t) { return lf::parseMovie(t, "json"); }));
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["descriptions"] = static_cast<double>(texts.size());
  state.counters["json_kb"] = static_cast<double>(bytes) / 1024;
  state.counters["built_in_ms"] = median(builtIn);
  state.counters["downloaded_ms"] = median(downloaded);
}
BENCHMARK(BM_EveryDescription)->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_Checksum(benchmark::State& state) {
  std::vector<std::string_view> images = {lf::shell::shellMovieImage(), lf::engine::commonUiImage()};
  for (int n = 1; n <= 256; ++n)
    if (const auto* level = lf::levels::shippedLevel(n)) images.push_back(level->image());
  size_t bytes = 0;
  for (auto _ : state) {
    for (std::string_view image : images) benchmark::DoNotOptimize(lf::movieImageChecksum(image));
    for (std::string_view image : images) bytes += image.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["images"] = static_cast<double>(images.size());
}
BENCHMARK(BM_Checksum)->Unit(benchmark::kMicrosecond);

}  // namespace
