/*
 * Checks the placeholder tone at three levels: the spec derived from a class name and a duration,
 * the samples rendered from it, and the WAV bytes wrapped around them. Expected sizes and limits
 * are worked out from the sample rate and the tone constants, and the two readers below decode the
 * header independently of the writer.
 */
#include "platform/sound/tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace lf {
namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened to unsigned before its shift, since a value of 128 or more moved up 24
  // bits does not fit a signed int. There is no bounds check: at + 4 must not exceed the size.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(sound_tone, pitch_comes_from_the_class_name) {
  const ToneSpec a = placeholderTone("Click", 300);
  EXPECT_EQ(a.frequencyHz, placeholderTone("Click", 900).frequencyHz);  // name only
  std::set<double> pitches;
  for (const char* name :
       {"Click", "Mainsound", "bgSound", "Door", "Pick", "Wrong", "Win", "Coin", "Hint", "Drop"}) {
    const double f = placeholderTone(name, 100).frequencyHz;
    EXPECT_GE(f, 220.0 - 1e-9);
    EXPECT_LT(f, 880.0 * 2);
    // A semitone of the scale from 220 Hz.
    const double semis = 12 * std::log2(f / 220.0);
    EXPECT_NEAR(semis, std::round(semis), 1e-9);
    pitches.insert(f);
  }
  // Names may share one of the 36 pitches, so ten names need not give ten.
  EXPECT_GE(pitches.size(), 6u);
}

TEST(sound_tone, the_tone_lasts_the_sound_with_a_short_beep_then_silence) {
  struct Case {
    double durationMs, beepMs, totalMs;
  };
  // A sound shorter than the beep cuts it (50), a zero or negative duration falls back to the beep
  // alone, and an hour is cut to kToneMaxMs.
  const Case cases[] = {{1000, kToneBeepMs, 1000},
                        {50, 50, 50},
                        {0, kToneBeepMs, kToneBeepMs},
                        {-5, kToneBeepMs, kToneBeepMs},
                        {3600000, kToneBeepMs, kToneMaxMs}};
  for (const auto& c : cases) {
    const ToneSpec t = placeholderTone("Door", c.durationMs);
    EXPECT_DOUBLE_EQ(t.beepMs, c.beepMs) << c.durationMs;
    EXPECT_DOUBLE_EQ(t.totalMs, c.totalMs) << c.durationMs;
  }

  const ToneSpec t = placeholderTone("Door", 1000);
  const std::vector<int16_t> pcm = renderTone(t, 8000);
  ASSERT_EQ(pcm.size(), 8000u);
  // 8000 Hz is 8 samples per ms, so the 180 ms beep fills the first 1440.
  const size_t beepEnd = static_cast<size_t>(kToneBeepMs * 8);
  int peak = 0;
  for (size_t i = 0; i < beepEnd; ++i) peak = std::max(peak, std::abs(int{pcm[i]}));
  EXPECT_GT(peak, 5000);
  EXPECT_LE(peak, 0.3 * 32767 + 1);
  EXPECT_LT(std::abs(int{pcm[0]}), 200);  // ramped in: no click
  for (size_t i = beepEnd; i < pcm.size(); ++i) ASSERT_EQ(pcm[i], 0) << i;
}

TEST(sound_tone, wav_wraps_the_samples_in_a_pcm_header) {
  const ToneSpec t = placeholderTone("Coin", 100);
  const auto pcm = renderTone(t, 22050);
  const auto wav = toneWav(t, 22050);
  // 100 ms at 22050 Hz are 2205 samples, or 4410 bytes, which makes a file of 4454.
  ASSERT_EQ(wav.size(), 44 + pcm.size() * 2);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(le16(wav, 20), 1);  // PCM
  EXPECT_EQ(le16(wav, 22), 1);  // mono
  EXPECT_EQ(le32(wav, 24), 22050u);
  EXPECT_EQ(le16(wav, 34), 16);  // bits
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(le32(wav, 40), pcm.size() * 2);
  for (size_t i = 0; i < pcm.size(); ++i) {
    ASSERT_EQ(static_cast<int16_t>(le16(wav, 44 + 2 * i)), pcm[i]);
  }
}

}  // namespace
}  // namespace lf
