#include "platform/sound/music_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace/trace.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// What the cache says, at every level.
struct Said {
  std::vector<std::string> lines;
  TraceSink prev = setTraceSink([this](TraceLevel level, std::string_view, std::string_view m) {
    lines.emplace_back((level >= TraceLevel::Warn ? "warn: " : "") + std::string(m));
  });
  ~Said() { setTraceSink(prev); }
  bool any(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

fs::path freshDir(const std::string& name) {
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("music_cache_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  return dir;
}

std::vector<uint8_t> someSamples(size_t n, uint8_t seed) {
  std::vector<uint8_t> s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<uint8_t>(i * 7 + seed);
  return s;
}

std::vector<uint8_t> fileBytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void putBytes(const fs::path& f, const std::vector<uint8_t>& bytes) {
  std::ofstream out(f, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::string kKey = "font /x.sf2 10 1.0\ndevice 44100 32784 2\nmidi 4\nMThd";

TEST(sound_music_cache, a_kept_piece_reads_back_as_written_under_its_own_key_only) {
  MusicCache cache(freshDir("roundtrip"));
  const auto samples = someSamples(4000, 3);
  EXPECT_EQ(cache.read(kKey), std::nullopt);  // nothing kept yet
  ASSERT_TRUE(cache.write(kKey, samples.data(), samples.size()));
  EXPECT_EQ(cache.read(kKey), samples);
  EXPECT_EQ(cache.read(kKey + "x"), std::nullopt);  // another piece
  EXPECT_NE(cache.fileFor(kKey), cache.fileFor(kKey + "x"));
  // Written again (a replaced piece), the new samples are read.
  const auto other = someSamples(4, 9);
  ASSERT_TRUE(cache.write(kKey, other.data(), other.size()));
  EXPECT_EQ(cache.read(kKey), other);
  // No temporary file is left beside the piece.
  int files = 0;
  for (const auto& e : fs::directory_iterator(cache.dir())) {
    ++files;
    EXPECT_EQ(e.path().extension(), ".piece") << e.path();
  }
  EXPECT_EQ(files, 1);
}

// Every way a file can go wrong is a miss that says why and takes the file away, so that the
// piece is synthesized and written anew.
TEST(sound_music_cache, cut_damaged_and_foreign_files_are_misses_said_and_removed) {
  const fs::path dir = freshDir("bad");
  MusicCache cache(dir);
  const auto samples = someSamples(1000, 1);
  ASSERT_TRUE(cache.write(kKey, samples.data(), samples.size()));
  const fs::path file = cache.fileFor(kKey);
  const std::vector<uint8_t> good = fileBytes(file);
  const size_t keyAt = 12, lengthAt = keyAt + kKey.size(), crcAt = lengthAt + 8,
               samplesAt = crcAt + 4;
  ASSERT_EQ(good.size(), samplesAt + samples.size());
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* said;
  };
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "not a piece"},
      {"a sound file of another kind",
       [](auto& b) { std::memcpy(b.data(), "RIFF\x24\0\0\0WAVE", 12); }, "not a piece"},
      {"a key length past any key", [](auto& b) { std::memset(&b[8], 0xff, 4); }, "not a piece"},
      {"cut inside the key", [&](auto& b) { b.resize(keyAt + 5); }, "cut inside its key"},
      {"cut before the samples", [&](auto& b) { b.resize(lengthAt + 3); }, "cut before"},
      {"cut by one byte", [](auto& b) { b.pop_back(); }, "bytes where"},
      {"cut to half its samples", [&](auto& b) { b.resize(samplesAt + 500); }, "bytes where"},
      {"a byte too many", [](auto& b) { b.push_back(0); }, "bytes where"},
      {"a samples' length past the file",
       [&](auto& b) { std::memset(&b[lengthAt], 0x7f, 8); }, "bytes where"},
      {"a sample changed", [&](auto& b) { b[samplesAt + 700] ^= 0x10; }, "damaged"},
      {"the checksum changed", [&](auto& b) { b[crcAt] ^= 0x01; }, "damaged"},
      {"made under another key", [&](auto& b) { b[keyAt + 3] ^= 0x20; }, "another piece"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    c.spoil(bytes);
    putBytes(file, bytes);
    Said said;
    EXPECT_EQ(cache.read(kKey), std::nullopt);
    EXPECT_TRUE(said.any(c.said)) << (said.lines.empty() ? "" : said.lines.front());
    EXPECT_FALSE(said.any("warn: "));
    EXPECT_FALSE(fs::exists(file));
    // Made again, it reads.
    ASSERT_TRUE(cache.write(kKey, samples.data(), samples.size()));
    EXPECT_EQ(cache.read(kKey), samples);
  }
  // A pipe in the piece's place is a miss, not a wait for a writer; a piece renamed over it
  // takes its place.
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  Said said;
  EXPECT_EQ(cache.read(kKey), std::nullopt);
  EXPECT_TRUE(said.any("not a file"));
  ASSERT_TRUE(cache.write(kKey, samples.data(), samples.size()));
  EXPECT_EQ(cache.read(kKey), samples);
}

TEST(sound_music_cache, keeps_to_its_size_dropping_the_least_recently_used) {
  const size_t piece = 10000;
  const auto samples = someSamples(piece, 5);
  const std::vector<std::string> keys = {kKey + "a", kKey + "b", kKey + "c"};
  const std::string added = kKey + "d";
  // Each of the three kept pieces in turn is the least recently used one: it is the one to go.
  for (size_t oldest = 0; oldest < keys.size(); ++oldest) {
    SCOPED_TRACE("the least recently used: " + keys[oldest]);
    // Room for three pieces and their headers, not four.
    MusicCache cache(freshDir("bound"), 3 * (piece + 200));
    for (const std::string& k : keys) ASSERT_TRUE(cache.write(k, samples.data(), piece));
    // Made an hour apart; then the piece that was made first is played, which makes it the
    // most recently used, so that the one after `oldest` is the oldest made.
    const auto now = fs::file_time_type::clock::now();
    for (size_t i = 0; i < keys.size(); ++i) {
      const size_t k = (oldest + keys.size() - 1 + i) % keys.size();
      fs::last_write_time(cache.fileFor(keys[k]), now - std::chrono::hours(4 - i));
    }
    ASSERT_TRUE(cache.read(keys[(oldest + keys.size() - 1) % keys.size()]));
    ASSERT_TRUE(cache.write(added, samples.data(), piece));
    for (size_t k = 0; k < keys.size(); ++k)
      EXPECT_EQ(fs::exists(cache.fileFor(keys[k])), k != oldest) << keys[k];
    EXPECT_TRUE(fs::exists(cache.fileFor(added)));
    // A piece larger than the whole bound is still kept: the one just written never goes.
    MusicCache small(cache.dir(), 100);
    ASSERT_TRUE(small.write(keys[oldest], samples.data(), piece));
    EXPECT_TRUE(small.read(keys[oldest]));
    EXPECT_FALSE(fs::exists(cache.fileFor(added)));
  }
}

TEST(sound_music_cache, a_folder_that_cannot_be_written_is_no_error) {
  const fs::path dir = freshDir("unwritable");
  fs::create_directories(dir);
  putBytes(dir / "file", {1, 2, 3});
  const auto samples = someSamples(100, 2);
  Said said;
  // A folder under a plain file cannot be made, whoever runs the test.
  MusicCache cache(dir / "file" / "music");
  EXPECT_FALSE(cache.write(kKey, samples.data(), samples.size()));
  EXPECT_EQ(cache.read(kKey), std::nullopt);
  EXPECT_TRUE(said.any("cannot keep the music"));
  EXPECT_FALSE(said.any("warn: "));
  // No folder at all: nothing is kept and nothing said.
  MusicCache none({});
  EXPECT_FALSE(none.write(kKey, samples.data(), samples.size()));
  EXPECT_EQ(none.read(kKey), std::nullopt);
}

TEST(sound_music_cache, the_default_folder_follows_the_users_cache_folder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  };
  const Case cases[] = {
      {"/c", "/h", "/c/lanternfold/music"},
      {"", "/h", "/h/.cache/lanternfold/music"},
      {nullptr, "/h", "/h/.cache/lanternfold/music"},
      {nullptr, nullptr, ""},
  };
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    c.xdg ? setenv("XDG_CACHE_HOME", c.xdg, 1) : unsetenv("XDG_CACHE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(MusicCache::defaultDir(), fs::path(c.want));
  }
  xdg ? setenv("XDG_CACHE_HOME", oldXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  home ? setenv("HOME", oldHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace lf
