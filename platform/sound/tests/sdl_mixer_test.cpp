/*
 * Runs the sound mixer and library over a real SDL backend on SDL's dummy driver, so that voices
 * play without a sound card. The backend is opened first, then moved into the mixer, and the
 * library plays through that mixer. Both tests skip when no device opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/sdl_mixer_backend.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf {
namespace {

// Keeps the expected warnings out of the output, and lets a test look at them.
struct Warnings {
  std::vector<std::string> lines;
  // Installing the sink is the initializer of this member, so a Warnings object records from its
  // construction on. The sink captures this and fills lines, which is why lines is declared first
  // and why the object must stay where it was built.
  TraceSink prev = setTraceSink([this](TraceLevel level, std::string_view, std::string_view m) {
    if (level >= TraceLevel::Warn) lines.emplace_back(m);
  });
  ~Warnings() { setTraceSink(prev); }
  bool any(std::string_view part) const {
    for (const auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

std::unique_ptr<SdlMixerBackend> openDummy(Loop& loop) {
  // SDL reads the variable when its audio starts, so it must be set before open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return SdlMixerBackend::open(loop);
}

TEST(sound_sdl, plays_and_stops_tones_on_the_dummy_device) {
  Warnings warnings;
  Loop loop;
  auto backend = openDummy(loop);
  if (!backend) GTEST_SKIP() << "no audio device";
  // Taken before the move below; the mixer then owns the backend, so this pointer is good while
  // the mixer lives.
  SdlMixerBackend* sdl = backend.get();
  EXPECT_EQ(SdlMixerBackend::open(loop), nullptr);  // one open device at a time
  SoundMixer mixer(loop, std::move(backend));
  SoundLibrary lib(mixer);
  lib.add("Mainsound", 400);
  lib.add("Click", 60);
  lib.add("Missing", 60, "/nonexistent/click.wav");  // falls back to the tone

  auto music = lib.play("Mainsound", -1, 0.5);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  music->setVolume(0.2);
  std::vector<SoundChannelPtr> effects;
  // Even turns play Missing and odd ones Click, 20 of each; with the music that makes 41 voices.
  for (int i = 0; i < 40; ++i) effects.push_back(lib.play(i % 2 ? "Click" : "Missing", 0, 0.8));
  for (const auto& e : effects) ASSERT_NE(e, nullptr);  // more than the first channels
  EXPECT_EQ(sdl->activeCount(), 41u);
  EXPECT_TRUE(warnings.any("/nonexistent/click.wav"));

  music->stop();
  EXPECT_FALSE(music->isPlaying());
  mixer.stopAll();
  EXPECT_EQ(sdl->activeCount(), 0u);
  loop.runUntil([] { return false; }, 100, 50);  // late notices of the halted channels
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(sound_sdl, a_one_shot_reports_its_end_from_the_audio_thread) {
  Loop loop;
  auto backend = openDummy(loop);
  if (!backend) GTEST_SKIP() << "no audio device";
  SoundMixer mixer(loop, std::move(backend));
  SoundLibrary lib(mixer);
  lib.add("Click", 40);
  bool done = false;
  auto ch = lib.play("Click");
  ASSERT_NE(ch, nullptr);
  ch->setOnComplete([&] { done = true; });
  EXPECT_TRUE(loop.runUntil([&] { return done; }, 1e9, 20000));
  EXPECT_FALSE(ch->isPlaying());
}

}  // namespace
}  // namespace lf
