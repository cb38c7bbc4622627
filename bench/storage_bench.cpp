// The whole-record save that follows nearly every action (encode, temp file, fsync, backup
// link, rename, folder fsync) and the read at start-up, on a real folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/main_record.h"
#include "platform/amf/amf3.h"
#include "platform/storage/storage.h"

namespace {

constexpr char kName[] = "Orvandel51Games.conf";

// A fresh folder under the system temp folder, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lf_bench_XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void reportSize(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}

// Saves within one run: the previous file is known good, so it becomes the backup unread.
void BM_SaveMainRecord(benchmark::State& state) {
  BenchDir dir;
  lf::Storage store(dir.path());
  const lf::Value record(lf::bench::makeMainRecord());
  for (auto _ : state) {
    lf::StorageResult r = store.writeValue(kName, record);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
  }
  reportSize(state, lf::amf::encode(record).size());
}

// The first save of a run: the file left by the previous run is decoded before it may
// become the backup.
void BM_SaveMainRecordFirstOfRun(benchmark::State& state) {
  BenchDir dir;
  const lf::Value record(lf::bench::makeMainRecord());
  if (!lf::Storage(dir.path()).writeValue(kName, record)) state.SkipWithError("setup failed");
  for (auto _ : state) {
    lf::Storage store(dir.path());
    lf::StorageResult r = store.writeValue(kName, record);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
  }
  reportSize(state, lf::amf::encode(record).size());
}

void BM_LoadMainRecord(benchmark::State& state) {
  BenchDir dir;
  lf::Storage store(dir.path());
  const lf::Value record(lf::bench::makeMainRecord());
  if (!store.writeValue(kName, record)) state.SkipWithError("setup failed");
  for (auto _ : state) {
    lf::ReadResult r = store.readObject(kName);
    if (r.status != lf::ReadStatus::Ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.value);
  }
  reportSize(state, lf::amf::encode(record).size());
}

BENCHMARK(BM_SaveMainRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveMainRecordFirstOfRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadMainRecord)->Unit(benchmark::kMillisecond);

}  // namespace
