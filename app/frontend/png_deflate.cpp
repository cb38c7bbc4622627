#include "app/frontend/png_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lf::frontend {

namespace {

constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
constexpr size_t kWindow = 32768;
// A repeat this long is taken without looking for a longer one: the others would mostly be
// scanned over the same bytes again.
constexpr size_t kGoodMatch = 32;

// Deflate's codes are sent from their highest bit, into a stream filled from each byte's lowest.
uint32_t reversed(uint32_t code, int bits) {
  uint32_t r = 0;
  for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1u) << (bits - 1 - i);
  return r;
}

// One code with its extra bits, ready to send.
struct Code {
  uint32_t bits = 0;
  int count = 0;
};

// The fixed literal/length code of a symbol (0-255 literals, 256 the end, 257-285 lengths).
Code fixedSymbol(int s) {
  if (s < 144) return {reversed(0x30u + static_cast<uint32_t>(s), 8), 8};
  if (s < 256) return {reversed(0x190u + static_cast<uint32_t>(s - 144), 9), 9};
  if (s < 280) return {reversed(static_cast<uint32_t>(s - 256), 7), 7};
  return {reversed(0xC0u + static_cast<uint32_t>(s - 280), 8), 8};
}

struct Tables {
  std::array<Code, 256> literal;
  Code end;
  std::array<Code, kMaxMatch + 1> length;  // by match length, its extra bits included
};

const Tables& tables() {
  static const Tables t = [] {
    static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    Tables out;
    for (int s = 0; s < 256; ++s) out.literal[static_cast<size_t>(s)] = fixedSymbol(s);
    out.end = fixedSymbol(256);
    for (int len = static_cast<int>(kMinMatch); len <= static_cast<int>(kMaxMatch); ++len) {
      int k = 28;
      while (kBase[k] > len) --k;
      Code c = fixedSymbol(257 + k);
      c.bits |= static_cast<uint32_t>(len - kBase[k]) << c.count;
      c.count += kExtra[k];
      out.length[static_cast<size_t>(len)] = c;
    }
    return out;
  }();
  return t;
}

// The fixed distance code of a distance (1-32768) with its extra bits.
Code distanceCode(size_t d) {
  static constexpr int kBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static constexpr int kExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  int k = 29;
  while (static_cast<size_t>(kBase[k]) > d) --k;
  Code c{reversed(static_cast<uint32_t>(k), 5), 5};
  c.bits |= static_cast<uint32_t>(d - static_cast<size_t>(kBase[k])) << c.count;
  c.count += kExtra[k];
  return c;
}

// Bits into a buffer large enough for the whole stream.
class BitWriter {
 public:
  explicit BitWriter(uint8_t* out) : out_(out) {}
  void put(Code c) {
    acc_ |= static_cast<uint64_t>(c.bits) << count_;
    count_ += c.count;
    if (count_ >= 32) {
      const auto word = static_cast<uint32_t>(acc_);
      const uint8_t b[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                            static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
      std::memcpy(out_, b, 4);
      out_ += 4;
      acc_ >>= 32;
      count_ -= 32;
    }
  }
  // The last bits, the rest of their byte zero; returns the end of the stream.
  uint8_t* finish() {
    for (; count_ > 0; count_ -= 8, acc_ >>= 8) *out_++ = static_cast<uint8_t>(acc_);
    count_ = 0;
    return out_;
  }

 private:
  uint8_t* out_;
  uint64_t acc_ = 0;
  int count_ = 0;
};

// How many bytes from `a` on equal those from `b` on, at most `most`.
size_t matchLength(const uint8_t* a, const uint8_t* b, size_t most) {
  size_t len = 0;
#ifdef __SSE2__
  for (; len + 16 <= most; len += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + len));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + len));
    const auto same = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
    if (same != 0xFFFF) return len + static_cast<size_t>(std::countr_one(same));
  }
#endif
  for (; len + 8 <= most; len += 8) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a + len, 8);
    std::memcpy(&y, b + len, 8);
    if (x != y) return len + static_cast<size_t>(std::countr_zero(x ^ y)) / 8;
  }
  while (len < most && a[len] == b[len]) ++len;
  return len;
}

}  // namespace

std::vector<uint8_t> deflateRows(const uint8_t* data, size_t n, size_t rowBytes) {
  const Tables& t = tables();
  // At worst every byte is a 9-bit literal; then the header, the end code and the check.
  const size_t bound = n + n / 8 + 16;
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(bound);
  buffer[0] = 0x78;  // deflate with a 32 KiB window
  buffer[1] = 0x01;  // no preset dictionary; the check bits make the pair a multiple of 31
  BitWriter bits(buffer.get() + 2);
  bits.put({1u | (1u << 1), 3});  // the last block, with the fixed codes
  // The repeats looked for: the row above, the byte before, the pixel before.
  struct Back {
    size_t distance;
    Code code;
  };
  std::array<Back, 3> backs{};
  size_t nBacks = 0;
  if (rowBytes > 3 && rowBytes <= kWindow) backs[nBacks++] = {rowBytes, distanceCode(rowBytes)};
  backs[nBacks++] = {1, distanceCode(1)};
  backs[nBacks++] = {3, distanceCode(3)};
  size_t last = 0;  // the repeat that served last is tried first: repeats come in stretches
  size_t i = 0;
  while (i < n) {
    const size_t most = std::min(kMaxMatch, n - i);
    size_t best = 0, bestK = 0;
    if (most >= kMinMatch)
      for (size_t j = 0; j < nBacks && best < std::min(most, kGoodMatch); ++j) {
        const size_t k = j == 0 ? last : (j <= last ? j - 1 : j);
        if (backs[k].distance > i) continue;
        const size_t len = matchLength(data + i, data + i - backs[k].distance, most);
        if (len > best) {
          best = len;
          bestK = k;
        }
      }
    if (best >= kMinMatch) {
      bits.put(t.length[best]);
      bits.put(backs[bestK].code);
      last = bestK;
      i += best;
    } else {
      bits.put(t.literal[data[i]]);
      ++i;
    }
  }
  bits.put(t.end);
  uint8_t* end = bits.finish();
  const uint32_t check = libdeflate_adler32(1, data, n);
  for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<uint8_t>(check >> shift);
  return std::vector<uint8_t>(buffer.get(), end);
}
}  // namespace lf::frontend
