// The end-to-end harness of level 4: the engine's shell double with level 4 loaded from the
// shipped registry the way the shell loads a level (its own loop owner, a library whose parent
// is the shell's, the document added to the stage, then `getAccess`).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/level04/game_mc_4.h"
#include "platform/movie/loader/registry.h"
#include "tests/engine/double_host.h"
#include "tests/level04/moves.h"

namespace lf::level04test {

inline constexpr const char* kMc = kLevelMc;

class Level4Harness : public enginetest::DoubleHost {
 public:
  Level4Harness();

  // Loads "Game4" from the registry and hands it the shell.
  void load(const std::string& language = "english");

  // Gives the shell a saved record for the level (the marker, the scene `label`, the strip
  // `frames`, the task panel already seen, and `flags` set true), loads it and continues it.
  bool startSaved(const std::vector<std::string>& flags, const std::vector<int>& frames,
                  const std::string& label);

  level04::GameMc_4& mc();
  level04::Data_4& data() { return mc().data(); }
  // The number of the slot that shows `item`, 0 when none.
  int slotOf(int item);
  // Writes a PNG of the stage into the snapshot folder; false (with error()) when the build
  // has no offscreen renderer.
  bool snapshot(const std::string& file);
  static bool canSnapshot();
  static std::filesystem::path snapshotDir();

 private:
  movie::MovieRegistry registry_;
};

}  // namespace lf::level04test
