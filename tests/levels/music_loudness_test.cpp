// The music as a player hears it: the whole shell started on SDL's disk audio driver, its map's
// music and each level's, opened from the map onto its start screen (and on into the game where
// the music starts with it), written to a file by the real sound device path (the library the
// movie made, the mixer, SDL_mixer and the synthesizer) and measured over one loop. None is
// silent, and all sound equally loud.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "levels/music.h"
#include "levels/shipped.h"
#include "platform/sound/music.h"
#include "platform/sound/sdl_mixer_backend.h"
#include "shell/frame/music.h"
#include "tests/shell_hosting/harness.h"

namespace lf::leveltest {
namespace {

namespace fs = std::filesystem;
using shell::hostingtest::HostingRun;
using shell::hostingtest::RunOptions;
using shell::hostingtest::TempFolder;

constexpr int kRate = 44100;       // the device as the mixer opens it: signed 16-bit stereo
constexpr size_t kFrameBytes = 4;

bool haveSoundFont() {
  for (const auto& f : SdlMixerBackend::defaultSoundFonts())
    if (fs::exists(f)) return true;
  return false;
}

// One run of the shell whose sound goes to `file` through the disk driver, written faster than
// real time (a millisecond's pause for each device buffer of 23 ms).
RunOptions diskRun(const fs::path& file, std::function<void(movie::MovieRegistry&)> levels,
                   std::vector<int> shipped) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  RunOptions o;
  o.shipped = std::move(shipped);
  o.registerShipped = std::move(levels);
  o.soundBackend = [](Loop& loop) -> std::unique_ptr<SoundBackend> {
    return SdlMixerBackend::open(loop, SdlMixerBackend::defaultSoundFonts(),
                                 SdlMixerBackend::Synthesis::AsItPlays, {});
  };
  return o;
}

bool plays(const HostingRun& run, const std::string& className) {
  for (const auto& ch : run.mixer.playing())
    if (ch->className() == className && ch->endless()) return true;
  return false;
}

// The RMS, in dB of full scale, of `ms` of what the device wrote to `file` from the moment of
// this call on (a second later, past the sounds of the screen's opening): waits in real time
// until the device has written that far. -inf for silence; NaN when the file stops growing.
double loudnessFromNow(const fs::path& file, double ms) {
  std::error_code ec;
  const auto from = (fs::file_size(file, ec) / kFrameBytes + kRate) * kFrameBytes;
  const auto bytes = static_cast<uintmax_t>(ms * kRate / 1000) * kFrameBytes;
  uintmax_t size = 0;
  for (int waited = 0; (size = fs::file_size(file, ec)) < from + bytes; ++waited) {
    if (waited > 1200) return std::nan("");  // two minutes
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  std::vector<int16_t> samples(bytes / 2);
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
  if (!in) return std::nan("");
  double energy = 0;
  for (int16_t v : samples) energy += (v / 32768.0) * (v / 32768.0);
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST(levels_music, the_map_and_every_level_play_their_music_at_one_loudness) {
  if (!haveSoundFont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  TempFolder out;
  std::map<std::string, double> loudness;  // by movie

  {
    const fs::path file = out.path() / "map.raw";
    TempFolder dir;
    HostingRun run(dir.path(), diskRun(file, {}, {}));
    if (dynamic_cast<SdlMixerBackend*>(&run.mixer.backend()) == nullptr)
      GTEST_SKIP() << "no disk audio driver";
    ASSERT_TRUE(run.toMap());
    ASSERT_TRUE(plays(run, "Mainsound"));
    loudness["map"] = loudnessFromNow(file, scoreMs(shell::kMapMusic));
  }
  for (const levels::LevelMusic& music : levels::levelMusic()) {
    const int n = music.level;
    SCOPED_TRACE("level " + std::to_string(n));
    const fs::path file = out.path() / ("level" + std::to_string(n) + ".raw");
    TempFolder dir;
    HostingRun run(dir.path(), diskRun(
                                   file, [n](movie::MovieRegistry& r) {
                                     levels::registerBuiltLevel(r, n);
                                   },
                                   {}));
    ASSERT_TRUE(run.toMap());
    run.openLevel(n);
    ASSERT_TRUE(run.waitHosted(n));
    for (int i = 0; i < 20000 && run.levelLabel() != "start"; ++i) run.loop.advance(1);
    ASSERT_EQ(run.levelLabel(), "start");
    if (!plays(run, "bgSound")) {
      // A level whose music starts with the game: played from its start screen into the game.
      ASSERT_TRUE(run.tapLevel("gameMc.playbtn"));
      ASSERT_EQ(run.levelLabel(), "inst");
      ASSERT_TRUE(run.tapLevel("gameMc.backbtn"));
      run.loop.advance(500);
    }
    ASSERT_TRUE(plays(run, "bgSound")) << "the level's music plays";
    loudness["level " + std::to_string(n)] = loudnessFromNow(file, scoreMs(*music.score));
    fs::remove(file);
  }

  std::ostringstream table;
  double low = 0, high = -200;
  for (const auto& [who, db] : loudness) {
    table << who << ": " << db << " dB\n";
    EXPECT_FALSE(std::isnan(db)) << who << ": the device stopped writing";
    EXPECT_GT(db, -70) << who << " is silent";
    low = std::min(low, db);
    high = std::max(high, db);
  }
  EXPECT_LE(high - low, 3.0) << "the loudest and the quietest piece differ by " << high - low
                             << " dB:\n"
                             << table.str();
  std::cout << "RMS over one loop, as played:\n" << table.str();
}

}  // namespace
}  // namespace lf::leveltest
