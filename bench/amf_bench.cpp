// AMF3 encode and decode throughput on the records the game writes after nearly every action,
// each beside a flat baseline on the same bytes:
// - decode: a walker that only checks the bytes and copies every string into one buffer (no
//   tree), the least a decoder can do; beside it the same walk allocating the containers a
//   tree needs (alloc_floor), the least any tree of shared containers costs;
// - encode: a plain writer of the same bytes from the same tree (a string table, a growing
//   buffer, no container references).
// The paired benchmarks time the codec and its baseline alternately in one loop and print the
// ratio (codec / baseline), so machine noise hits both alike.
#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/main_record.h"
#include "platform/amf/amf3.h"

namespace {

// ---- flat decode baseline ----

class FlatDecoder {
 public:
  // With `allocate`, it also makes each container as a tree needs it (an Array with room for
  // its dense part, an Object) and drops them at the end: the allocation floor of any tree.
  explicit FlatDecoder(const std::vector<uint8_t>& in, bool allocate = false)
      : in_(in), allocate_(allocate) {
    text_.reserve(in.size());
  }

  // Walks one value; returns the number of scalars met (so the walk cannot be optimised away).
  size_t run() {
    value();
    return scalars_ + text_.size();
  }

 private:
  const std::vector<uint8_t>& in_;
  bool allocate_;
  std::vector<std::shared_ptr<void>> containers_;
  size_t pos_ = 0;
  size_t scalars_ = 0;
  std::string text_;                                // every string, copied
  std::vector<std::pair<size_t, size_t>> strings_;  // offset, length in text_
  std::vector<uint32_t> traits_;                    // sealed member count per trait

  uint8_t byte() {
    if (pos_ >= in_.size()) throw std::runtime_error("truncated");
    return in_[pos_++];
  }
  uint32_t u29() {
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
      const uint8_t b = byte();
      if ((b & 0x80) == 0) return (v << 7) | b;
      v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | byte();
  }
  void skip(size_t n) {
    if (n > in_.size() - pos_) throw std::runtime_error("truncated");
    pos_ += n;
  }
  // Returns the string's length (0 ends a member list).
  size_t str() {
    const uint32_t u = u29();
    if ((u & 1) == 0) {
      const auto [off, len] = strings_.at(u >> 1);
      text_.append(text_, off, len);
      return len;
    }
    const size_t len = u >> 1;
    skip(len);
    if (len > 0) {
      strings_.emplace_back(text_.size(), len);
      text_.append(reinterpret_cast<const char*>(in_.data() + pos_ - len), len);
    }
    return len;
  }
  void value() {
    const uint8_t m = byte();
    switch (m) {
      case 0x00:
      case 0x01:
      case 0x02:
      case 0x03:
        ++scalars_;
        return;
      case 0x04:
        u29();
        ++scalars_;
        return;
      case 0x05:
        skip(8);
        ++scalars_;
        return;
      case 0x06:
        str();
        return;
      case 0x08:
        if (u29() & 1) skip(8);
        return;
      case 0x09: {
        const uint32_t u = u29();
        if ((u & 1) == 0) return;
        if (allocate_) {
          auto a = std::make_shared<lf::Array>();
          a->dense().reserve(u >> 1);
          containers_.push_back(std::move(a));
        }
        while (str() != 0) value();
        for (uint32_t i = 0; i < (u >> 1); ++i) value();
        return;
      }
      case 0x0A: {
        const uint32_t u = u29();
        if ((u & 1) == 0) return;
        if (allocate_) containers_.push_back(std::make_shared<lf::Object>());
        uint32_t sealed = 0;
        if ((u & 2) == 0) {
          sealed = traits_.at(u >> 2);
        } else {
          sealed = u >> 4;
          str();  // class name
          for (uint32_t i = 0; i < sealed; ++i) str();
          traits_.push_back(sealed);
        }
        for (uint32_t i = 0; i < sealed; ++i) value();
        while (str() != 0) value();
        return;
      }
      default:
        throw std::runtime_error("marker not in the baseline");
    }
  }
};

// ---- plain encode baseline ----

class PlainEncoder {
 public:
  std::vector<uint8_t> out;

  explicit PlainEncoder(size_t expected) { out.reserve(expected); }

  void value(const lf::Value& v) {
    switch (v.type()) {
      case lf::ValueType::Undefined:
        out.push_back(0x00);
        return;
      case lf::ValueType::Null:
        out.push_back(0x01);
        return;
      case lf::ValueType::Boolean:
        out.push_back(v.asBool() ? 0x03 : 0x02);
        return;
      case lf::ValueType::Int:
      case lf::ValueType::UInt: {
        const double d = v.toNumber();
        if (d >= -(1 << 28) && d < (1 << 28)) {
          out.push_back(0x04);
          u29(static_cast<uint32_t>(v.toInt()) & 0x1FFFFFFF);
        } else {
          dbl(d);
        }
        return;
      }
      case lf::ValueType::Number:
        dbl(v.toNumber());
        return;
      case lf::ValueType::String:
        out.push_back(0x06);
        str(v.asString());
        return;
      case lf::ValueType::Array: {
        const lf::Array& a = *v.asArray();
        out.push_back(0x09);
        u29((static_cast<uint32_t>(a.length()) << 1) | 1);
        members(a.associative());
        for (const lf::Value& e : a.dense()) value(e);
        return;
      }
      case lf::ValueType::Object:
        out.push_back(0x0A);
        if (traitWritten_) {
          out.push_back(0x01);
        } else {
          traitWritten_ = true;
          out.push_back(0x0B);
          out.push_back(0x01);
        }
        members(v.asObject()->entries());
        return;
      default:
        throw std::runtime_error("type not in the baseline");
    }
  }

 private:
  std::unordered_map<std::string_view, uint32_t> strings_;
  bool traitWritten_ = false;

  void u29(uint32_t v) {
    if (v < 0x80) {
      out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
      out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
      out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
      out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
  }
  void dbl(double d) {
    out.push_back(0x05);
    const auto bits = std::bit_cast<uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
  }
  void str(std::string_view s) {
    if (s.empty()) {
      out.push_back(0x01);
      return;
    }
    const auto [it, fresh] = strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
    if (!fresh) {
      u29(it->second << 1);
      return;
    }
    u29((static_cast<uint32_t>(s.size()) << 1) | 1);
    out.insert(out.end(), s.begin(), s.end());
  }
  void members(const auto& entries) {
    for (const auto& [k, e] : entries) {
      str(k);
      value(e);
    }
    out.push_back(0x01);
  }
};

// ---- helpers ----

void reportSize(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}

using Clock = std::chrono::steady_clock;

double elapsedNs(Clock::time_point since) {
  return std::chrono::duration<double, std::nano>(Clock::now() - since).count();
}

// Accumulates the two sides of a paired benchmark and reports both and their ratio.
struct Pair {
  double codecNs = 0;
  double baselineNs = 0;
  double floorNs = 0;  // decode only: the flat walk plus the containers' allocations
  void report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    if (n == 0 || baselineNs == 0) return;
    state.counters["codec_us"] = codecNs / n / 1000;
    state.counters["baseline_us"] = baselineNs / n / 1000;
    state.counters["ratio"] = codecNs / baselineNs;
    if (floorNs > 0) {
      state.counters["alloc_floor_us"] = floorNs / n / 1000;
      state.counters["floor_ratio"] = floorNs / baselineNs;
    }
  }
};

bool decodeOnce(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  lf::amf::DecodeResult r = lf::amf::decode(bytes);
  if (!r.ok) {
    state.SkipWithError(r.error.c_str());
    return false;
  }
  benchmark::DoNotOptimize(r.value);
  return true;
}

// ---- the benchmarks ----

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
    if (!decodeOnce(state, bytes)) break;
  }
  reportSize(state, bytes.size());
}

void decodeVsFlat(benchmark::State& state, const lf::Value& record) {
  const std::vector<uint8_t> bytes = lf::amf::encode(record);
  Pair pair;
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (!decodeOnce(state, bytes)) break;
    pair.codecNs += elapsedNs(t0);
    t0 = Clock::now();
    {
      FlatDecoder flat(bytes);
      benchmark::DoNotOptimize(flat.run());
    }
    pair.baselineNs += elapsedNs(t0);
    t0 = Clock::now();
    {
      FlatDecoder floor(bytes, /*allocate=*/true);
      benchmark::DoNotOptimize(floor.run());
    }
    pair.floorNs += elapsedNs(t0);
  }
  pair.report(state);
  reportSize(state, bytes.size());
}

void encodeVsPlain(benchmark::State& state, const lf::Value& record) {
  const std::vector<uint8_t> expected = lf::amf::encode(record);
  {
    PlainEncoder check(expected.size());
    check.value(record);
    if (check.out != expected) {
      state.SkipWithError("the plain encoder writes other bytes than the codec");
      return;
    }
  }
  Pair pair;
  for (auto _ : state) {
    auto t0 = Clock::now();
    std::vector<uint8_t> out = lf::amf::encode(record);
    benchmark::DoNotOptimize(out.data());
    pair.codecNs += elapsedNs(t0);
    t0 = Clock::now();
    // The baseline grows its buffer the way a writer that does not know the size would.
    PlainEncoder plain(0);
    plain.value(record);
    benchmark::DoNotOptimize(plain.out.data());
    pair.baselineNs += elapsedNs(t0);
  }
  pair.report(state);
  reportSize(state, expected.size());
}

const lf::Value& mainRecord() {
  static const lf::Value v(lf::bench::makeMainRecord());
  return v;
}
// A range file's content, rewritten at every filing of a level record.
const lf::Value& rangeObject() {
  static const lf::Value v(lf::bench::makeRangeObject(1, 20, 1));
  return v;
}

void BM_EncodeMainRecord(benchmark::State& state) { encodeBench(state, mainRecord()); }
void BM_DecodeMainRecord(benchmark::State& state) { decodeBench(state, mainRecord()); }
void BM_EncodeRangeObject(benchmark::State& state) { encodeBench(state, rangeObject()); }
void BM_DecodeRangeObject(benchmark::State& state) { decodeBench(state, rangeObject()); }
void BM_DecodeVsFlat_MainRecord(benchmark::State& state) { decodeVsFlat(state, mainRecord()); }
void BM_DecodeVsFlat_RangeObject(benchmark::State& state) { decodeVsFlat(state, rangeObject()); }
void BM_EncodeVsPlain_MainRecord(benchmark::State& state) { encodeVsPlain(state, mainRecord()); }
void BM_EncodeVsPlain_RangeObject(benchmark::State& state) { encodeVsPlain(state, rangeObject()); }

BENCHMARK(BM_EncodeMainRecord);
BENCHMARK(BM_DecodeMainRecord);
BENCHMARK(BM_EncodeRangeObject);
BENCHMARK(BM_DecodeRangeObject);
BENCHMARK(BM_DecodeVsFlat_MainRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeVsFlat_RangeObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeVsPlain_MainRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeVsPlain_RangeObject)->Unit(benchmark::kMicrosecond);

}  // namespace
