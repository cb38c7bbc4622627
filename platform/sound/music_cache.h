// Finished pieces of synthesized music kept on disk, so that a piece is synthesized once rather
// than at every start. A file holds the samples of one piece and the whole key they were made
// under (the MIDI file itself, the soundfont, the synthesizer, the device's format): a file
// whose key is not the one asked for, or that is cut or damaged, is a miss and is removed. The
// folder is kept under a size: past it the least recently used pieces go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lf {

class MusicCache {
 public:
  static constexpr uint64_t kDefaultLimitBytes = uint64_t{64} << 20;

  // Pieces in `dir` (made when the first is written); an empty `dir` keeps nothing.
  explicit MusicCache(std::filesystem::path dir, uint64_t limitBytes = kDefaultLimitBytes);

  // The user's cache folder for the game's music: $XDG_CACHE_HOME/lanternfold/music, else
  // ~/.cache/lanternfold/music; empty when neither variable is set.
  static std::filesystem::path defaultDir();

  // The samples kept under `key`, or nullopt: none kept (said nothing), or a file that is cut,
  // damaged or made under another key (traced, and removed). A hit counts as a use.
  std::optional<std::vector<uint8_t>> read(const std::string& key) const;

  // Keeps `size` bytes of samples under `key`: written to a temporary file, then renamed over
  // the piece's file, so that a reader never sees half a piece. Then drops the least recently
  // used pieces while the folder is over its size (never the one just written). False, traced
  // only, when it cannot be written: the music plays on without the cache.
  bool write(const std::string& key, const uint8_t* samples, size_t size) const;

  // The file a key's piece is kept in.
  std::filesystem::path fileFor(const std::string& key) const;

  const std::filesystem::path& dir() const { return dir_; }

 private:
  void trim(const std::filesystem::path& keep) const;

  std::filesystem::path dir_;
  uint64_t limitBytes_;
};

}  // namespace lf
