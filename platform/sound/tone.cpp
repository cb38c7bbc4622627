/*
 * Turns a class name and a duration into a beep in three steps, each using the one before: the
 * spec, its 16-bit samples, and a WAV image of those samples. Nothing is kept between calls, so
 * equal input gives equal output.
 */
#include "platform/sound/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {

ToneSpec placeholderTone(std::string_view className, double durationMs) {
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  // unsigned char matters: where plain char is signed, bytes from 128 up would be sign-extended
  // and change the hash.
  for (unsigned char c : className) {
    h ^= c;
    h *= 16777619u;
  }
  // 0 to 35, three octaves: 0 gives 220 Hz, 12 gives 440 and 35 about 1661.
  const int semitone = static_cast<int>(h % 36u);
  const double total = durationMs > 0 ? std::min(durationMs, kToneMaxMs) : kToneBeepMs;
  return ToneSpec{220.0 * std::pow(2.0, semitone / 12.0), std::min(kToneBeepMs, total), total};
}

std::vector<int16_t> renderTone(const ToneSpec& tone, int sampleRate) {
  const auto rate = static_cast<double>(std::max(sampleRate, 1));
  const auto total = static_cast<size_t>(std::llround(tone.totalMs * rate / 1000.0));
  // Capped at total, which keeps the writes to out in range.
  const auto beep = std::min(total, static_cast<size_t>(std::llround(tone.beepMs * rate / 1000.0)));
  // 5 ms ramps at both ends of the beep keep it from clicking.
  const double ramp = std::max(1.0, std::min(0.005 * rate, static_cast<double>(beep) / 2));
  std::vector<int16_t> out(total, 0);
  constexpr double kAmplitude = 0.3 * 32767;
  for (size_t i = 0; i < beep; ++i) {
    const double t = static_cast<double>(i);
    // For a full beep at 8000 Hz the ramp is 40 samples: the gain is 0 at i = 0, 0.5 at 20 and 1
    // from 40, then falls to 1/40 at the last sample.
    const double env = std::min({1.0, t / ramp, static_cast<double>(beep - i) / ramp});
    const double s = std::sin(2 * std::numbers::pi * tone.frequencyHz * t / rate);
    out[i] = static_cast<int16_t>(std::lround(kAmplitude * env * s));
  }
  return out;
}

namespace {

// Little-endian writes into a buffer sized up front.
struct WavWriter {
  std::vector<uint8_t>& b;
  size_t at = 0;
  void u16(uint32_t v) {
    b[at++] = static_cast<uint8_t>(v & 0xff);
    b[at++] = static_cast<uint8_t>((v >> 8) & 0xff);
  }
  void u32(uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  }
  void tag(const char* t) {
    for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(t[i]);
  }
};

}  // namespace

std::vector<uint8_t> toneWav(const ToneSpec& tone, int sampleRate) {
  const std::vector<int16_t> pcm = renderTone(tone, sampleRate);
  const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  // The same lower bound as in renderTone, so header and samples agree on the rate.
  const auto rate = static_cast<uint32_t>(std::max(sampleRate, 1));
  std::vector<uint8_t> b(44 + static_cast<size_t>(dataBytes));
  WavWriter w{b};
  w.tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples.
  w.u32(36 + dataBytes);
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);  // fmt chunk size
  w.u16(1);   // PCM
  w.u16(1);   // mono
  w.u32(rate);
  w.u32(rate * 2);  // bytes per second
  w.u16(2);         // block align
  w.u16(16);        // bits per sample
  w.tag("data");
  w.u32(dataBytes);
  for (int16_t s : pcm) w.u16(static_cast<uint16_t>(s));
  return b;
}

}  // namespace lf
