// The music of the map and of each level: a piece of its own for every movie, written as a
// standard MIDI file, and heard as notes when rendered through SDL's disk audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "levels/level01/music.h"
#include "levels/music.h"
#include "platform/sound/music.h"
#include "platform/sound/sdl_mixer_backend.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"
#include "shell/frame/music.h"

namespace lf {
namespace {

// The map's piece and every built level's.
const std::map<std::string, const Score*>& pieces() {
  static const std::map<std::string, const Score*> all = [] {
    std::map<std::string, const Score*> m = {{"map", &shell::kMapMusic}};
    for (const levels::LevelMusic& l : levels::levelMusic())
      m.emplace("level " + std::to_string(l.level), l.score);
    return m;
  }();
  return all;
}

TEST(sound_music, every_movie_has_a_piece_of_its_own_whose_parts_keep_time) {
  std::set<std::vector<int>> tunes;
  for (const auto& [who, score] : pieces()) {
    SCOPED_TRACE(who);
    std::string why;
    const std::vector<uint8_t> midi = standardMidiFile(*score, &why);
    ASSERT_FALSE(midi.empty()) << why;
    ASSERT_GE(midi.size(), 22u);
    EXPECT_EQ(std::string(midi.begin(), midi.begin() + 4), "MThd");
    // Every part lasts as long as the piece: a part that runs short or long drifts off the
    // others at each loop.
    const int eighths = scoreEighths(*score);
    EXPECT_GE(eighths, 32) << "a piece of at least four bars";
    std::vector<int> tune;
    for (const MusicPart& part : score->parts) {
      int length = 0;
      auto notes = readNotes(part.notes, &why, &length);
      ASSERT_TRUE(notes) << why;
      EXPECT_EQ(length, eighths) << "channel " << part.channel;
      if (tune.empty())
        for (const MusicNote& n : *notes) tune.push_back(n.key);
    }
    EXPECT_TRUE(tunes.insert(tune).second) << "the same tune as another movie's";
  }
}

TEST(sound_music, notes_are_read_from_the_note_language) {
  struct Case {
    const char* notes;
    std::vector<MusicNote> want;
    int eighths;
  };
  const Case cases[] = {
      {"C4 D4:1 E4", {{0, 2, 60}, {2, 1, 62}, {3, 1, 64}}, 4},
      {"A4:4 | r:2 F#3 Bb5", {{0, 4, 69}, {6, 2, 54}, {8, 2, 82}}, 10},
      {"C4+E4+G4:8", {{0, 8, 60}, {0, 8, 64}, {0, 8, 67}}, 8},
      {"n36:1 n42:1", {{0, 1, 36}, {1, 1, 42}}, 2},
      {"B-1:1 G9", {{0, 1, 11}, {1, 1, 127}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes);
    int eighths = 0;
    std::string why;
    auto got = readNotes(c.notes, &why, &eighths);
    ASSERT_TRUE(got) << why;
    ASSERT_EQ(got->size(), c.want.size());
    for (size_t i = 0; i < got->size(); ++i) {
      EXPECT_EQ((*got)[i].start, c.want[i].start) << i;
      EXPECT_EQ((*got)[i].length, c.want[i].length) << i;
      EXPECT_EQ((*got)[i].key, c.want[i].key) << i;
    }
    EXPECT_EQ(eighths, c.eighths);
  }
  for (const char* bad : {"H4", "C", "C4:", "C4:0", "C4:x", "n128", "C4+", "G#9", "Cb-1"}) {
    std::string why;
    EXPECT_FALSE(readNotes(bad, &why)) << bad;
    EXPECT_NE(why, "") << bad;
  }
}

// ---- heard ----

// What a rendering holds: how much of it sounds, and the strongest key of each moment.
struct Hearing {
  double soundingShare = 0;  // of the windows, those that are not silent
  std::set<int> keys;        // the strongest MIDI key of each sounding window
};

// Signed 16-bit stereo at 44.1 kHz, as the mixer opens the device.
Hearing listen(const std::filesystem::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<double> mono(bytes.size() / 4);
  for (size_t i = 0; i < mono.size(); ++i) {
    int16_t l = 0, r = 0;
    std::memcpy(&l, &bytes[i * 4], 2);
    std::memcpy(&r, &bytes[i * 4 + 2], 2);
    mono[i] = (l + r) / 2.0;
  }
  constexpr int kRate = 44100, kWindow = 4096;
  Hearing h;
  // The device plays silence until the sound starts (a piece is synthesized first): the
  // hearing starts with the first sound.
  int windows = 0, sounding = 0;
  for (size_t at = 0; at + kWindow <= mono.size(); at += kWindow) {
    double energy = 0;
    for (int i = 0; i < kWindow; ++i) energy += mono[at + i] * mono[at + i];
    const bool silent = std::sqrt(energy / kWindow) < 200;
    if (silent && sounding == 0) continue;
    ++windows;
    if (silent) continue;
    ++sounding;
    // Goertzel's filter on each key from E2 to C7: the strongest is the window's key.
    int best = 0;
    double bestPower = 0;
    for (int key = 40; key <= 96; ++key) {
      const double f = 440.0 * std::pow(2.0, (key - 69) / 12.0);
      const double w = 2 * std::cos(2 * std::numbers::pi * f / kRate);
      double s1 = 0, s2 = 0;
      for (int i = 0; i < kWindow; ++i) {
        const double s0 = mono[at + i] + w * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      const double power = s1 * s1 + s2 * s2 - w * s1 * s2;
      if (power > bestPower) {
        bestPower = power;
        best = key;
      }
    }
    h.keys.insert(best);
  }
  if (windows > 0) h.soundingShare = static_cast<double>(sounding) / windows;
  return h;
}

// Plays the sound looped on SDL's disk driver for `ms` of real time; the file it wrote.
std::filesystem::path render(const std::string& name, const SoundAsset& asset,
                             const std::vector<std::string>& fonts, double ms, bool* synth) {
  const auto file = std::filesystem::path(::testing::TempDir()) / ("music_" + std::to_string(getpid()) + "_" + name + ".raw");
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Loop loop;
  auto backend = SdlMixerBackend::open(loop, fonts);
  if (!backend) return {};
  *synth = backend->synthesizes();
  SoundMixer mixer(loop, std::move(backend));
  SoundLibrary lib(mixer);
  lib.add(asset);
  if (!lib.play(asset.className, -1, 0.8)) return {};
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(ms)));
  return file;
}

SoundAsset musicAsset(const Score& score) {
  SoundAsset a{"bgSound", scoreMs(score), {}, {}};
  a.midi = std::make_shared<const std::vector<uint8_t>>(standardMidiFile(score));
  return a;
}

bool haveSoundFont() {
  for (const auto& f : SdlMixerBackend::defaultSoundFonts())
    if (std::filesystem::exists(f)) return true;
  return false;
}

TEST(sound_music, level_music_rendered_on_the_disk_driver_is_notes_not_a_beep) {
  if (!haveSoundFont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  for (const char* who : {"level 1", "level 2"}) {
    SCOPED_TRACE(who);
    bool synth = false;
    const auto file =
        render(who, musicAsset(*pieces().at(who)), SdlMixerBackend::defaultSoundFonts(), 3000,
               &synth);
    if (file.empty()) GTEST_SKIP() << "no disk audio driver";
    ASSERT_TRUE(synth) << "a soundfont is installed but the music is not synthesized";
    const Hearing h = listen(file);
    EXPECT_GT(h.soundingShare, 0.8) << "music sounds most of the time";
    EXPECT_GE(h.keys.size(), 4u) << "a tune has more than one pitch";
  }
}

TEST(sound_music, without_a_soundfont_the_placeholder_tone_stays_and_nothing_is_said) {
  std::vector<std::string> said;
  TraceSink prev = setTraceSink([&](TraceLevel level, std::string_view, std::string_view m) {
    if (level >= TraceLevel::Warn) said.emplace_back(m);
  });
  bool synth = true;
  SoundAsset a = musicAsset(level01::kMusic);
  a.durationMs = 1000;  // one beep a second
  const auto file = render("placeholder", a, {"/nonexistent/none.sf2"}, 2500, &synth);
  setTraceSink(prev);
  if (file.empty()) GTEST_SKIP() << "no disk audio driver";
  EXPECT_FALSE(synth);
  EXPECT_EQ(said, std::vector<std::string>{});
  // The same reading tells the beep from music: one pitch, silent most of the time.
  const Hearing h = listen(file);
  EXPECT_GT(h.soundingShare, 0.0);
  EXPECT_LT(h.soundingShare, 0.5);
  EXPECT_EQ(h.keys.size(), 1u);
}

// The samples a piece played `plays` times leaves on the disk driver, from its first sound on;
// with a `cache` folder, the piece is read from there or kept there.
std::vector<int16_t> playedSamples(const std::string& name, const SoundAsset& asset, int plays,
                                   SdlMixerBackend::Synthesis synthesis, double ms,
                                   const std::filesystem::path& cache = {},
                                   const std::vector<std::string>& fonts =
                                       SdlMixerBackend::defaultSoundFonts()) {
  const auto file = std::filesystem::path(::testing::TempDir()) /
                    ("music_" + std::to_string(getpid()) + "_" + name + ".raw");
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Loop loop;
    auto backend =
        SdlMixerBackend::open(loop, fonts, synthesis, cache);
    if (!backend || !backend->synthesizes()) return {};
    SoundMixer mixer(loop, std::move(backend));
    SoundLibrary lib(mixer);
    lib.add(asset);
    if (!lib.play(asset.className, plays, 1.0)) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(ms)));
    loop.pumpPosted();  // what the audio thread handed over: a finished piece is kept here
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v != 0; });
  samples.erase(samples.begin(), first - (first - samples.begin()) % 2);  // whole frames
  return samples;
}

// A piece synthesized as it plays sounds exactly as one synthesized whole before it starts:
// the same samples through both plays (the second from the finished chunk), the same cut and
// fade at the end of each, the same loudness it is made to.
TEST(sound_music, a_piece_synthesized_as_it_plays_is_the_piece_synthesized_whole) {
  if (!haveSoundFont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const Score score{.bpm = 240,
                    .parts = {{.channel = 0, .program = 8, .notes = "C5:2 E5:2 G5:2 C6:1 r:1"},
                              {.channel = 1, .program = 32, .notes = "C3:4 G2:4"}}};
  SoundAsset piece = musicAsset(score);  // one second
  piece.loudnessDb = -24;
  const auto whole = playedSamples("whole", piece, 2, SdlMixerBackend::Synthesis::Whole, 3000);
  const auto streamed =
      playedSamples("streamed", piece, 2, SdlMixerBackend::Synthesis::AsItPlays, 3000);
  if (whole.empty()) GTEST_SKIP() << "no disk audio driver or no synthesizer";
  const size_t twoPlays = 2 * 2 * 44100;  // stereo samples of two one-second plays
  ASSERT_GE(whole.size(), twoPlays);
  ASSERT_GE(streamed.size(), twoPlays);
  size_t differ = 0, firstDiffer = twoPlays;
  for (size_t i = 0; i < twoPlays; ++i) {
    if (whole[i] != streamed[i]) {
      ++differ;
      firstDiffer = std::min(firstDiffer, i);
    }
  }
  EXPECT_EQ(differ, 0u) << "first at frame " << firstDiffer / 2;
  // Measured over the first play, the piece is as loud as it was asked to be.
  for (const auto* samples : {&whole, &streamed}) {
    double energy = 0;
    for (size_t i = 0; i < twoPlays / 2; ++i) energy += std::pow((*samples)[i] / 32768.0, 2);
    EXPECT_NEAR(10 * std::log10(energy / static_cast<double>(twoPlays / 2)), -24, 1.0);
  }
}

// The stereo frames where two renderings of two one-second plays differ: how many, and the first.
std::string differences(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
  const size_t twoPlays = 2 * 2 * 44100;
  if (a.size() < twoPlays || b.size() < twoPlays) return "too short";
  size_t differ = 0, first = twoPlays;
  for (size_t i = 0; i < twoPlays; ++i) {
    if (a[i] != b[i]) {
      ++differ;
      first = std::min(first, i);
    }
  }
  return differ == 0 ? "" : std::to_string(differ) + ", first at frame " + std::to_string(first / 2);
}

// A piece synthesized once is kept, and read back at the next run in place of synthesizing it:
// the same samples either way. A damaged file is synthesized anew, sounds the same, and is
// replaced by the piece it should have been.
TEST(sound_music, a_piece_read_from_the_cache_is_the_piece_synthesized) {
  if (!haveSoundFont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const Score score{.bpm = 240,
                    .parts = {{.channel = 0, .program = 0, .notes = "E5:2 G5:2 B5:1 r:1 E6:2"},
                              {.channel = 1, .program = 33, .notes = "E3:4 B2:4"}}};
  const SoundAsset piece = musicAsset(score);  // one second
  const auto cache = std::filesystem::path(::testing::TempDir()) /
                     ("music_" + std::to_string(getpid()) + "_cache");
  std::filesystem::remove_all(cache);
  std::vector<std::string> said;
  TraceSink prev = setTraceSink([&](TraceLevel, std::string_view, std::string_view m) {
    said.emplace_back(m);
  });
  auto saidAny = [&](std::string_view part) {
    return std::any_of(said.begin(), said.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  auto keptFiles = [&] {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cache, ec), end; !ec && it != end; ++it)
      files.push_back(it->path());
    return files;
  };
  const auto synthesized =
      playedSamples("synthesized", piece, 2, SdlMixerBackend::Synthesis::AsItPlays, 3000, cache);
  if (synthesized.empty()) {
    setTraceSink(prev);
    GTEST_SKIP() << "no disk audio driver or no synthesizer";
  }
  const auto files = keptFiles();
  ASSERT_EQ(files.size(), 1u) << "the finished piece is kept";
  EXPECT_FALSE(saidAny("read from the cache"));
  std::ifstream in(files[0], std::ios::binary);
  std::vector<char> kept((std::istreambuf_iterator<char>(in)), {});
  in.close();

  const auto read =
      playedSamples("read", piece, 2, SdlMixerBackend::Synthesis::AsItPlays, 3000, cache);
  EXPECT_TRUE(saidAny("read from the cache"));
  EXPECT_EQ(differences(synthesized, read), "");

  // A sample in the middle of the file changed.
  std::vector<char> damaged = kept;
  damaged[damaged.size() / 2] ^= 0x40;
  std::ofstream(files[0], std::ios::binary | std::ios::trunc)
      .write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
  said.clear();
  const auto again =
      playedSamples("again", piece, 2, SdlMixerBackend::Synthesis::AsItPlays, 3000, cache);
  setTraceSink(prev);
  EXPECT_TRUE(saidAny("damaged"));
  EXPECT_FALSE(saidAny("read from the cache"));
  EXPECT_EQ(differences(synthesized, again), "");
  std::ifstream replaced(files[0], std::ios::binary);
  EXPECT_TRUE(std::vector<char>((std::istreambuf_iterator<char>(replaced)), {}) == kept)
      << "the damaged file is replaced by the piece";
  std::filesystem::remove_all(cache);
}

// A piece kept for one soundfont is not played for a changed one: it is synthesized with the
// new soundfont and kept beside the old piece.
TEST(sound_music, a_piece_kept_for_a_soundfont_is_not_used_once_the_soundfont_changed) {
  std::string original;
  for (const auto& f : SdlMixerBackend::defaultSoundFonts())
    if (original.empty() && std::filesystem::exists(f)) original = f;
  if (original.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("music_" + std::to_string(getpid()) + "_font");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto font = dir / "font.sf2";
  std::filesystem::copy_file(original, font);
  const auto cache = dir / "cache";
  const Score score{.bpm = 480, .parts = {{.channel = 0, .program = 4, .notes = "A4:2 C5:2 E5:4"}}};
  const SoundAsset piece = musicAsset(score);  // half a second
  auto files = [&] {
    std::error_code ec;
    return std::distance(std::filesystem::directory_iterator(cache, ec),
                         std::filesystem::directory_iterator());
  };
  std::vector<std::string> said;
  TraceSink prev = setTraceSink([&](TraceLevel, std::string_view, std::string_view m) {
    said.emplace_back(m);
  });
  const auto first = playedSamples("font1", piece, 1, SdlMixerBackend::Synthesis::AsItPlays,
                                   1500, cache, {font.string()});
  if (first.empty()) {
    setTraceSink(prev);
    GTEST_SKIP() << "no disk audio driver or no synthesizer";
  }
  EXPECT_EQ(files(), 1);
  std::filesystem::last_write_time(font, std::filesystem::last_write_time(font) +
                                             std::chrono::hours(1));
  playedSamples("font2", piece, 1, SdlMixerBackend::Synthesis::AsItPlays, 1500, cache,
                {font.string()});
  setTraceSink(prev);
  EXPECT_EQ(std::count_if(said.begin(), said.end(),
                          [](const std::string& l) {
                            return l.find("read from the cache") != std::string::npos;
                          }),
            0);
  EXPECT_EQ(files(), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lf
