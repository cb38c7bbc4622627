// The whole-record save that follows nearly every action (encode, temp file, fsync, backup
// link, rename, folder fsync) and the read at start-up, on a real folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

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

// A save by a Storage that never read the file: the file left by the previous run is decoded
// before it may become the backup. (The app reads it at start, so its first save does not.)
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

using Clock = std::chrono::steady_clock;

double elapsedNs(Clock::time_point since) {
  return std::chrono::duration<double, std::nano>(Clock::now() - since).count();
}

// The least a durable save can cost: the encoded bytes written over one file and fsynced.
bool bareWrite(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

// Which save of a run is timed.
enum class Save {
  Later,       // the file was written by this Storage before
  FirstOfRun,  // a fresh Storage that read the file at start, as the app does
  UnreadFile,  // a fresh Storage that never read the file: it is decoded before it is kept
};

// The whole save beside a bare write + fsync of the same bytes, alternately in one loop;
// prints the ratio.
void saveVsBare(benchmark::State& state, Save which) {
  BenchDir dir;
  const lf::Value record(lf::bench::makeMainRecord());
  const std::vector<uint8_t> bytes = lf::amf::encode(record);
  lf::Storage kept(dir.path());
  if (!kept.writeValue(kName, record)) state.SkipWithError("setup failed");
  double saveNs = 0, bareNs = 0;
  for (auto _ : state) {
    lf::StorageResult r;
    std::optional<lf::Storage> fresh;
    if (which != Save::Later) fresh.emplace(dir.path());
    if (which == Save::FirstOfRun && fresh->readObject(kName).status != lf::ReadStatus::Ok) {
      state.SkipWithError("the start-up read failed");
      break;
    }
    auto t0 = Clock::now();
    r = (fresh ? *fresh : kept).writeValue(kName, record);
    saveNs += elapsedNs(t0);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    t0 = Clock::now();
    if (!bareWrite(dir.path() / "bare.conf", bytes)) {
      state.SkipWithError("bare write failed");
      break;
    }
    bareNs += elapsedNs(t0);
  }
  const double n = static_cast<double>(state.iterations());
  if (n > 0 && bareNs > 0) {
    state.counters["save_ms"] = saveNs / n / 1e6;
    state.counters["bare_ms"] = bareNs / n / 1e6;
    state.counters["ratio"] = saveNs / bareNs;
  }
  reportSize(state, bytes.size());
}

void BM_SaveVsBareWrite(benchmark::State& state) { saveVsBare(state, Save::Later); }
void BM_SaveVsBareWrite_FirstOfRun(benchmark::State& state) { saveVsBare(state, Save::FirstOfRun); }
void BM_SaveVsBareWrite_UnreadFile(benchmark::State& state) { saveVsBare(state, Save::UnreadFile); }

BENCHMARK(BM_SaveVsBareWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveVsBareWrite_FirstOfRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveVsBareWrite_UnreadFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveMainRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveMainRecordFirstOfRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadMainRecord)->Unit(benchmark::kMillisecond);

}  // namespace
