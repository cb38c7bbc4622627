// AMF3 encode and decode throughput on the records the game writes after nearly every action.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/main_record.h"
#include "platform/amf/amf3.h"

namespace {

void reportSize(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}

void encodeBench(benchmark::State& state, const lf::Value& record) {
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> out = lf::amf::encode(record);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  reportSize(state, bytes);
}

void decodeBench(benchmark::State& state, const lf::Value& record) {
  const std::vector<uint8_t> bytes = lf::amf::encode(record);
  for (auto _ : state) {
    lf::amf::DecodeResult r = lf::amf::decode(bytes);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.value);
  }
  reportSize(state, bytes.size());
}

void BM_EncodeMainRecord(benchmark::State& state) {
  encodeBench(state, lf::Value(lf::bench::makeMainRecord()));
}
void BM_DecodeMainRecord(benchmark::State& state) {
  decodeBench(state, lf::Value(lf::bench::makeMainRecord()));
}
// A range file's content, rewritten at every filing of a level record.
void BM_EncodeRangeObject(benchmark::State& state) {
  encodeBench(state, lf::Value(lf::bench::makeRangeObject(1, 20, 1)));
}
void BM_DecodeRangeObject(benchmark::State& state) {
  decodeBench(state, lf::Value(lf::bench::makeRangeObject(1, 20, 1)));
}

BENCHMARK(BM_EncodeMainRecord);
BENCHMARK(BM_DecodeMainRecord);
BENCHMARK(BM_EncodeRangeObject);
BENCHMARK(BM_DecodeRangeObject);

}  // namespace
